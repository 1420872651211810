/*
 * Appends one JSON line for each event and keeps a running byte count, so that the file is read
 * back only when it outgrows the cap. `Activate` sets the path, so it must come before the first
 * `Report`.
 */
#include "app/standins/AnalyticsFile.h"

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"

#include <fmt/format.h>

namespace Railway::App {

using namespace Engine;

void AnalyticsFile::Activate(const Configuration&) {
    path = Paths::User(Name());
    size = Files::ReadIfExists(path).value_or("").size();
}

void AnalyticsFile::Report(const std::string& name, const std::string& json) {
    // Only the name is escaped: `json` goes in as it is and must already be a JSON value.
    const std::string line = fmt::format(R"({{"time":{},"event":"{}","data":{}}})"
                                         "\n",
                                         Clock::UnixNow(), Game::Analytics::Escape(name), json);
    Files::Append(path, line);
    size += line.size();
    if (size <= maxBytes) return;

    const std::string lines = Files::Read(path);
    // Cuts after the first line end at or past the middle, so no line is split. With ten lines of
    // 10 bytes the search starts at 50, finds the end at 59 and keeps the last 40 bytes.
    const std::string newer = lines.substr(lines.find('\n', lines.size() / 2) + 1);
    Files::Replace(path, newer);
    size = newer.size();
}

}  // namespace Railway::App
