#pragma once

#include "game/core/CatalogDefinitions.h"
#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

/// What the drawn rows of the industries window are made of, and the keeper of their update actions.
///
/// Such a row has too many cells to rebuild four times a second. It is built once for its key, and its builder returns
/// the action that writes its live values at every fill.
class ProductionKit final : public WindowBody {
public:
    using Update = std::function<void()>;  ///< may be empty

    /// Two fractions of the parent's width.
    struct Span {
        float left, right;
    };
    static constexpr Span Whole{0, 1};

    static constexpr Color ChainGold{1, 0.84f, 0.37f, 1};
    static constexpr Color ChainBlue{0.19f, 0.45f, 0.82f, 1};
    static constexpr Color ChainDark{0.105f, 0.14f, 0.2f, 1};
    static constexpr Color ChainMuted{0.72f, 0.8f, 0.91f, 1};
    static constexpr Color GridLine{0.31f, 0.38f, 0.49f, 1};
    static constexpr float TableRow = 40;  ///< the pitch of a table's rows

    using WindowBody::WindowBody;

    /// Another `variant` or another language builds the row afresh.
    UiRect& ProductionRow(const std::string& key, std::string_view variant, float height,
                          const std::function<Update(UiRect&)>& build);

    /// `rise` spans the parent's height, from its foot.
    static Placement ProductionPlace(Span span, Insets insets = {}, Span rise = Whole);
    /// `centre` units above the line at the fraction `anchor` of the parent's height.
    static Placement Band(Span span, float anchor, float centre, float height, float inset);

    /// In the shape of the menu tiles.
    UiImage& ProductionPanel(UiParent parent, const Placement& at, Color color) const;
    /// In the look of the list's buttons; a press refills the window.
    UiButton& ProductionButton(UiParent parent, Span span, std::function<void()> click, Span rise = Whole) const;
    /// Colours a button of a set by whether it is the chosen one.
    void ShowChosen(const UiButton& button, bool chosen) const;
    /// It shrinks to fit.
    static UiText& Caption(UiParent parent, Span span, std::string_view text, int size,
                           Anchor align = Anchor::MiddleCenter, Color color = Color::White);
    /// A site's icon and name; with no site, those of the market.
    static void FactoryHeading(UiParent parent, const FactoryDefinition* site, float right, float centre, float anchor);

    /// With the lines around and between its rows.
    static float TableHeight(std::size_t rows);
    /// Its colour shows between the cells as their grid.
    static UiImage& TableFrame(UiParent parent, std::string name, const Placement& at);
    static UiImage& TableCell(UiParent frame, Span span, int row, bool header = false);
    static UiText& CellText(UiParent frame, Span span, int row, std::string_view text, int size, Anchor align,
                            bool header = false);

private:
    std::map<std::string, Update> productionUpdates;  ///< by key
};

}  // namespace Railway::Game
