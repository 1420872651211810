#include "game/photo/PhotoSaver.h"

#include "engine/base/Format.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"

namespace Railway::Game {
namespace {

std::string FreePath(const std::string& stem) {
    std::string path = stem + ".jpg";
    for (int number = 2; Files::Exists(path); ++number) path = Format("{0}_{1}.jpg", stem, number);
    return path;
}

}  // namespace

std::string PhotoSaver::Gallery() {
    return Paths::Join(Paths::PicturesFolder(), "Dovrana");
}

bool PhotoSaver::Save(std::string_view jpg, const std::string& name) {
    try {
        Files::CreateFolder(Gallery());
        // A new photo never lands in a file elsewhere, whatever link was left under its name.
        Files::Replace(FreePath(Paths::Join(Gallery(), name)), jpg, LinkAtPath::Refuse);
        return true;
    } catch (const FileError& error) {
        Log::Warning(std::string("[Railway] Фото не сохранено: ") + error.what());
        return false;
    }
}

}  // namespace Railway::Game
