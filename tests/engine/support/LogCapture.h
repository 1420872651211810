#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace Engine {

/// Collects the texts that are logged at or above a level while it lives.
struct LogCapture {
    explicit LogCapture(Log::Level lowest = Log::Level::Error)
        : listener([this, lowest](const Log::Entry& entry) {
              if (entry.level >= lowest) lines.push_back(entry.text);
          }) {}

    std::vector<std::string> lines;
    Log::Listener listener;
};

}  // namespace Engine
