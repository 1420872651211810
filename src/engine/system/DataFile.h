#pragma once

#include "engine/base/Json.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

namespace Engine {

/// Reads a shipped, hand-written JSON file strictly: `ReadDataFile<GameCatalog>("catalog.json")`.
///
/// Throws FileError, with one line that names the file and the entry at fault.
template <class Record> Record ReadDataFile(std::string_view name) {
    const std::string path = Paths::Data(name);
    try {
        return Json::Read<Record>(Files::Read(path), Json::Mode::Strict);
    } catch (const JsonError& error) {
        throw FileError(path + ": " + error.what());
    }
}

}  // namespace Engine
