/*
 * Signs save texts and classifies the signatures of those being loaded. Sign computes the MAC
 * while the "_sig" field is empty and then fills the field; Verify empties it again and compares,
 * so both must hash the same bytes. A preference that outlives the process records that signing
 * has happened here, and CheckSave uses it to tell a missing signature from an old unsigned save.
 */
#include "game/core/AntiCheat.h"

#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "engine/system/Hmac.h"
#include "engine/system/Preferences.h"
#include "game/Prelude.h"
#include "game/core/GameSettings.h"
#include "game/core/StorePlatform.h"

namespace Railway::Game {
namespace {

constexpr std::string_view SignaturePrefix = R"("_sig":")";
constexpr std::string_view EmptySignature = R"("_sig":"")";
constexpr std::string_view SignedSeenKey = "railway_sig_seen";

std::string_view lastStatus;
bool signedMarked = false;  ///< MarkSigned has run in this process

// Only the state of this run is cleared; the stored preference stays.
const StartupHook resetHook(StartupHook::Reset, [] {
    lastStatus = {};
    signedMarked = false;
});

struct SignatureField {
    std::string _sig;

    JSON_FIELDS(_sig);
};

Signature Verify(std::string_view raw) {
    const std::size_t prefix = raw.find(SignaturePrefix);
    // The search is for the exact spelling without blanks, so a field written as "_sig" : "ab" is
    // not found by it. The parser still reads that one, and the result is Bad. Blank text skips
    // the parser and counts as Unsigned.
    if (prefix == raw.npos) {
        // Not as the game writes it. If it holds a signature all the same, somebody has reformatted it.
        const bool claimsSignature = !Utf8::Trim(raw).empty() && !Json::Read<SignatureField>(raw)._sig.empty();
        return claimsSignature ? Signature::Bad : Signature::Unsigned;
    }

    const std::size_t start = prefix + SignaturePrefix.size();
    const std::size_t end = raw.find('"', start);
    if (end == raw.npos) return Signature::Bad;
    if (end == start) return Signature::Unsigned;
    // Only the characters between the quotes are cut out, which restores the empty field that Sign
    // hashed. Any other changed byte, even a blank, gives a different MAC.
    const std::string expected = AntiCheat::Mac(std::string(raw).erase(start, end - start));
    return SecretsEqual(expected, raw.substr(start, end - start)) ? Signature::Ok : Signature::Bad;
}

}  // namespace

std::string AntiCheat::Mac(std::string_view text) {
    const std::string& setting = GameSettings::Current.saveSigningKey;
    const std::vector<std::uint8_t> key(setting.begin(), setting.end());
    return ToHex(HmacSha256(key, text));
}

std::optional<std::string> AntiCheat::Sign(std::string_view json) {
    const std::size_t field = json.find(EmptySignature);
    if (field == json.npos) return std::nullopt;
    try {
        const std::string mac = Mac(json);
        // Comes after Mac, so a failure there does not mark the device as one that signs.
        MarkSigned();
        // In {"_sig":""} the field starts at 1 and the prefix has 8 characters, so the MAC goes in
        // at 9, between the quotes.
        return std::string(json).insert(field + SignaturePrefix.size(), mac);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Railway] Подпись сохранения: ") + error.what());
        return std::nullopt;
    }
}

Signature AntiCheat::SignatureStatus(std::string_view raw) {
    try {
        return Verify(raw);
    } catch (const std::exception& error) {
        // Text that the parser rejects with an exception arrives here and becomes Error.
        Log::Warning(std::string("[Railway] Проверка подписи сохранения: ") + error.what());
        return Signature::Error;
    }
}

Signature AntiCheat::CheckSave(std::string_view raw) {
    Signature status = SignatureStatus(raw);
    if (status == Signature::Unsigned) status = SignedSeen() ? Signature::Missing : Signature::Legacy;
    lastStatus = ToString(status);
    return status;
}

std::string_view AntiCheat::SaveStatus() {
    return lastStatus;
}

void AntiCheat::MarkSigned() {
    // Later calls in the same run return here without touching the preferences.
    if (std::exchange(signedMarked, true)) return;
    if (Preferences::GetInt(SignedSeenKey) == 0) Preferences::SetInt(SignedSeenKey, 1);
}

bool AntiCheat::SignedSeen() {
    return Preferences::GetInt(SignedSeenKey) == 1;
}

bool AntiCheat::RejectBadSaves() {
    // On the premium PC store the setting has no say.
    return StorePlatform::IsPremiumPc || GameSettings::Current.rejectBadSaves;
}

}  // namespace Railway::Game
