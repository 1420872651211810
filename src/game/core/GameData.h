#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
struct UpdateNotes;

/// Reads the hand-written data files into definitions; docs/data-files.md describes them.
///
/// Reading is strict, because a typo that is quietly skipped costs a designer an afternoon: an unknown key, name or id,
/// or a number out of its range, is an error that says which entry it is in.
namespace GameData {

/// catalog.json with balance.json attached, from the game's data folder or another. Throws FileError.
std::shared_ptr<GameCatalog> LoadCatalog();
std::shared_ptr<GameCatalog> LoadCatalog(const std::string& folder);

/// update_notes.json. Throws FileError.
std::shared_ptr<UpdateNotes> LoadUpdateNotes();

/// These throw JsonError.
std::shared_ptr<GameCatalog> ParseCatalog(std::string_view json);
std::shared_ptr<GameBalance> ParseBalance(std::string_view json, const GameCatalog& catalog);

}  // namespace GameData
}  // namespace Railway::Game
