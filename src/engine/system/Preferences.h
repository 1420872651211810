#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Small values that outlive a run, in "preferences.json" in the user folder. Main thread only, but for `Write`.
///
/// They are read on first use, and again when the user folder changes. Nothing here throws: a damaged file is
/// logged and counts as empty. Values are bytes, so even a text that is not valid UTF-8 comes back as it was.
class Preferences {
public:
    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);

    /// Counts everything as changed, for a file that is gone: the next `Save` or `TakeUnsaved` writes it whole.
    static void MarkUnsaved();

    /// Replaces the file atomically if anything changed, on this thread, which waits for the disk and for a write that
    /// another thread has under way. False, with a warning, when that fails.
    static bool Save();

    /// What `Save` writes, as it was when it was taken.
    struct Unsaved {
        std::string path;
        std::string text;
        unsigned version = 0;
    };
    /// What `Save` would write now, counted as written; none when nothing changed. For a writer that keeps the disk
    /// off the main thread, and hands the text to `Write` there.
    static std::optional<Unsaved> TakeUnsaved();
    /// From any thread: writes a text from `TakeUnsaved`, unless a newer one has been taken since, which is written in
    /// its place. One write at a time, so that none overtakes a newer one: a caller waits for the one under way. False,
    /// with a warning, when the write fails; the next `Save` then writes again.
    static bool Write(const Unsaved& unsaved);
    /// Forgets what is in memory, as a restart does.
    static void Reset();
};

}  // namespace Engine
