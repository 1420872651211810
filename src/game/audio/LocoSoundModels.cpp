/*
 * Strips both texts of separators and case, then looks for known class codes in them.
 */
#include "game/audio/LocoSoundModels.h"

#include "engine/base/Utf8.h"

namespace Railway {
namespace {

namespace Utf8 = Engine::Utf8;

struct ClassCode {
    std::string_view latin, cyrillic;
    LocoSoundModel model;
};

/// The first match wins.
constexpr ClassCode ClassCodes[] = {
    {"ED4M", "ЭД4М", LocoSoundModel::ED4M},    {"VL60", "ВЛ60", LocoSoundModel::VL60},
    {"TEP70", "ТЭП70", LocoSoundModel::TEP70}, {"TE116", "ТЭ116", LocoSoundModel::TE116},
    {"EP20", "ЭП20", LocoSoundModel::EP20},    {"ER2", "ЭР2", LocoSoundModel::ER2},
};

}  // namespace

std::string LocoSoundModels::Norm(std::string_view text) {
    std::string plain = Utf8::ToUpper(text);
    // These bytes never occur inside a multi-byte UTF-8 character, so Cyrillic letters stay whole.
    std::erase_if(plain, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '_'; });
    return plain;
}

LocoSoundModel LocoSoundModels::Detect(std::string_view id, std::string_view name) {
    // The bar keeps the end of the id and the start of the name from forming a code together, as
    // "VL" and "60" would. "2ТЭ-116" becomes "2ТЭ116" and matches TE116.
    const std::string names = Norm(id) + "|" + Norm(name);
    for (const ClassCode& code : ClassCodes)
        if (Utf8::Contains(names, code.latin) || Utf8::Contains(names, code.cyrillic)) return code.model;
    return LocoSoundModel::Generic;
}

}  // namespace Railway
