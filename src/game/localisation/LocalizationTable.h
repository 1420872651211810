#pragma once

#include <string>
#include <vector>

namespace Railway {

/// Authored texts that replace built-in ones or add new keys; merged by `Loc::AddTable`.
struct LocalizationTable {
    struct Entry {
        std::string key;  ///< an entry without a key is ignored
        std::string ru;
        std::string en;  ///< when empty, the Russian text is shown in English too
    };

    std::vector<Entry> entries;
};

}  // namespace Railway
