#pragma once

#include "game/core/EnumName.h"

#include <optional>
#include <string>
#include <string_view>

namespace Railway::Game {

/// What the signature of a save text says about it.
enum class Signature {
    Ok,
    Bad,       ///< edited or damaged since it was written
    Unsigned,  ///< CheckSave refines this into Missing or Legacy
    Missing,   ///< unsigned, although this device signs its saves
    Legacy,    ///< unsigned, on a device that has never signed one
    Error,     ///< not even JSON
};
constexpr auto EnumNames(Signature) {
    return std::array{"ok", "bad", "unsigned", "missing", "legacy", "error"};
}

/// Signs saved games, so that one that the game wrote can be told from one that was edited.
///
/// The signature is an HMAC-SHA256 of the whole text with its "_sig" field empty, and goes into that field.
class AntiCheat {
public:
    /// 64 lower-case hexadecimal digits.
    static std::string Mac(std::string_view text);

    /// None when the text has no empty "_sig" field or signing fails.
    static std::optional<std::string> Sign(std::string_view json);

    /// Ok, Bad, Unsigned or Error.
    static Signature SignatureStatus(std::string_view raw);

    /// The check of the text being loaded; its result is kept as SaveStatus.
    static Signature CheckSave(std::string_view raw);

    /// The name of the last result of CheckSave; empty before the first.
    static std::string_view SaveStatus();

    /// Remembers, once a run, that this device writes signed saves.
    static void MarkSigned();
    static bool SignedSeen();

    /// Whether a save with a bad signature is refused.
    static bool RejectBadSaves();
};

}  // namespace Railway::Game
