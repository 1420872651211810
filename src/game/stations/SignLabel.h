#pragma once

#include "game/stations/SignLettering.h"

namespace Railway::Game {

/// Lettering that stays in one language: a fixed text, or a site's Russian or English name.
class SignLabel final : public SignLettering {
public:
    static constexpr bool Cloneable = true;

    enum class Source { Text, FactoryRu, FactoryEn };
    using SignLettering::Style;

    using SignLettering::anchor;
    using SignLettering::offset;
    using SignLettering::style;

    Source source = Source::Text;
    std::string text;
    std::string backText;    ///< empty repeats the front
    bool shortName = false;  ///< shows a site's name as `Short` leaves it

    /// The bare place name: "Lakeside stop" becomes "Lakeside".
    static std::string Short(std::string_view name);

private:
    std::string Front() const override;
    std::string Back() const override { return backText.empty() ? Front() : backText; }
};

}  // namespace Railway::Game
