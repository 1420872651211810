#include "engine/system/Preferences.h"

#include <atomic>
#include <mutex>
#include <variant>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

namespace Engine {
namespace {

constexpr std::string_view FileName = "preferences.json";
/// Far above what they hold, the largest being a whole saved game; a file beyond it is not theirs, or is damaged.
constexpr std::size_t MostBytes = 32 << 20;

using Value = std::variant<int, std::string>;

struct Store {
    std::string path;  ///< empty until first used
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
} store;

std::mutex writeLock;                  ///< one write at a time, so that none overtakes a newer one
std::atomic<unsigned> newest{0};       ///< the version of the newest text taken to be written
std::atomic<bool> writeFailed{false};  ///< the newest text taken did not reach the disk

/// A text that JSON cannot hold, such as the backup of a damaged save, is kept as a list of its bytes.
void WriteValue(JsonWriter& out, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return out.Integer(std::get<int>(value));
    if (Utf8::Encode(Utf8::Decode(*text)) == *text) return out.Text(*text);
    out.BeginArray();
    for (const unsigned char byte : *text) out.Integer(byte);
    out.EndArray();
}

Value ReadValue(const JsonNode& node) {
    if (node.IsText()) return node.Text();
    if (!node.IsArray()) return static_cast<int>(node.Integer(INT32_MIN, INT32_MAX));
    std::string bytes;
    for (std::size_t i = 0; i < node.Count(); ++i) bytes += static_cast<char>(node.Item(i).Integer(0, UINT8_MAX));
    return bytes;
}

Store& Loaded() {
    const std::string path = Paths::User(FileName);
    if (store.path == path) return store;
    store = {path, {}};
    try {
        const FileStart file = Files::ReadBounded(path, MostBytes).value_or(FileStart{"{}"});
        if (file.cut) throw FileError(path + ": larger than any preferences");
        const JsonDocument document(file.bytes);
        // One value that some other program wrote in a way of its own costs only that value.
        document.Root().ForEachMember([](std::string_view key, const JsonNode& node) {
            try {
                store.values.emplace(key, ReadValue(node));
            } catch (const JsonError& error) {
                Log::Warning("A preference is dropped: " + std::string(error.what()));
            }
        });
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences could not be read: " + std::string(error.what()));
    }
    return store;
}

template <class T> const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = Loaded().values.try_emplace(std::string(key), value);
    store.changed |= added || entry->second != value;
    entry->second = value;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Loaded().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    if (Loaded().values.erase(std::string(key)) > 0) store.changed = true;
}

void Preferences::MarkUnsaved() {
    Loaded().changed = true;
}

bool Preferences::Save() {
    const std::optional<Unsaved> unsaved = TakeUnsaved();
    return !unsaved || Write(*unsaved);
}

std::optional<Preferences::Unsaved> Preferences::TakeUnsaved() {
    if (!Loaded().changed && !writeFailed.exchange(false)) return std::nullopt;
    JsonWriter out;
    out.BeginObject();
    for (const auto& [key, value] : store.values) {
        out.Key(key);
        WriteValue(out, value);
    }
    out.EndObject();
    store.changed = false;
    return Unsaved{store.path, out.Take(), ++newest};
}

bool Preferences::Write(const Unsaved& unsaved) {
    const std::lock_guard guard(writeLock);
    if (unsaved.version != newest) return true;
    try {
        Files::Replace(unsaved.path, unsaved.text);
    } catch (...) {
        // Whatever went wrong, the text is still owed.
        const Log::Caught fault = Log::Current();
        Log::Warning("The preferences could not be saved: " +
                     (fault.message.empty() ? fault.ShortType() : fault.message));
        writeFailed = true;
        return false;
    }
    return true;
}

void Preferences::Reset() {
    store = {};
    writeFailed = false;
}

}  // namespace Engine
