#pragma once

#include "engine/base/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Railway::Game {

/// The news about a new version, which the main screen shows once to each returning player.
struct UpdateNotes {
    static constexpr const char* ResourceName = "RailwayUpdateNotes";

    struct Page {
        std::string photo;  ///< resource name of a picture beside the text; empty = the text takes the whole width
        std::string heading;
        std::string headingEn;
        std::string text;
        std::string textEn;

        JSON_FIELDS(photo, heading, headingEn, text, textEn);

        std::string LocalizedHeading() const;
        std::string LocalizedText() const;
    };

    std::string version;  ///< empty = never shown
    std::string title = "Обновление!";
    std::string titleEn = "Update!";
    std::vector<Page> pages;

    JSON_FIELDS(version, title, titleEn, pages);

    /// The notes registered under ResourceName, or none.
    static std::shared_ptr<UpdateNotes> Load();

    bool HasContent() const { return !version.empty() && !pages.empty(); }
    std::string LocalizedTitle() const;
};

}  // namespace Railway::Game
