#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
struct UpdateNotes;

/// Reads the hand-written data files into definitions; docs/data-files.md describes them.
///
/// A mistake in a file never stops the game: an unknown key, name or id, or a number out of its range, is logged as a
/// warning that says which entry it is in, and the rest is read as the editor of an asset would have left it
/// (`DataEntry`). A file that is missing or is no JSON at all is a warning too, and the game goes on without it: with
/// no catalog, or with a catalog that has no balance.
namespace GameData {

/// catalog.json with balance.json attached, from the game's data folder or another; none when catalog.json cannot be
/// read.
std::shared_ptr<GameCatalog> LoadCatalog();
std::shared_ptr<GameCatalog> LoadCatalog(const std::string& folder);

/// update_notes.json. Throws FileError.
std::shared_ptr<UpdateNotes> LoadUpdateNotes();

/// These throw JsonError for a text that is no JSON, and gather every other problem in `problems`.
std::shared_ptr<GameCatalog> ParseCatalog(std::string_view json, std::vector<std::string>& problems);
std::shared_ptr<GameBalance> ParseBalance(std::string_view json, const GameCatalog& catalog,
                                          std::vector<std::string>& problems);
/// The same, logging each problem as a warning.
std::shared_ptr<GameCatalog> ParseCatalog(std::string_view json);
std::shared_ptr<GameBalance> ParseBalance(std::string_view json, const GameCatalog& catalog);

}  // namespace GameData
}  // namespace Railway::Game
