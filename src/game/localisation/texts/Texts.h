#pragma once

#include <span>
#include <string_view>

/// The source of the built-in table: one file for each area of the game, one paragraph for each family of keys.
///
/// Both texts of a row use the same placeholders ({0}, {1:00}), tags (<b>, <color=#rrggbb>, <size=20>) and line
/// breaks. [coin], [gem] and [science] stand for the currency marks. Russian nouns change with the number before
/// them and names cannot be declined, so Russian texts put a count after a colon and a name in «quotes».
namespace Railway::Texts {

struct Row {
    std::string_view key;
    std::string_view ru;
    std::string_view en;
};

/// The driving buttons, the HUD and its message line.
std::span<const Row> Driving();
/// What happens along the line: limits, signals, events, weather and the map.
std::span<const Row> Line();
/// Hint pages and the help list.
std::span<const Row> Hint();
/// The tutorial, the onboarding missions and what each level unlocks.
std::span<const Row> Guidance();
/// The station window and the results of loading and boarding.
std::span<const Row> Station();
/// Buying, upgrading, orders, prices, tasks and rewards.
std::span<const Row> Economy();
/// Photo mode and the photo tasks.
std::span<const Row> Photo();
/// Offers, ads, notifications, the video contest and the games service.
std::span<const Row> Community();
/// The settings window and the graphics screen.
std::span<const Row> Settings();
/// The main screens: top bar, depot, consist editor, pause and the popups.
std::span<const Row> Screen();
/// The menu windows.
std::span<const Row> Window();
/// Words, units and captions that many screens share.
std::span<const Row> Common();

}  // namespace Railway::Texts
