/*
 * Reads fields of one JSON object while collecting problems instead of stopping at them. Reads go
 * through Take, which records each key asked for; NoteUnknownKeys compares the object with that
 * record, so it must run after all fields are read. Nested entries share one problem list.
 */
#include "game/core/DataEntry.h"

#include "game/Prelude.h"

namespace Railway::Game {
namespace {

/// What the designer calls an item of a list. Empty when it has no name.
std::string NameOf(const JsonNode& item) {
    if (!item.IsObject()) return {};
    // A text under "id" is preferred to one under "key".
    for (const std::string_view key : {"id", "key"}) {
        if (const auto name = item.Member(key); name && name->IsText()) return name->Text();
    }
    return {};
}

}  // namespace

void DataEntry::Note(std::string_view key, std::string_view problem) const {
    // When the key is absent, the problem is reported against the whole object.
    problems.push_back(node.Member(key).value_or(node).Describe(problem));
}

bool DataEntry::IsObject(const JsonNode& node, std::vector<std::string>& problems) {
    if (!node.IsObject()) problems.push_back(node.Describe("ожидается объект"));
    return node.IsObject();
}

std::optional<JsonNode> DataEntry::Take(std::string_view key) {
    // Recorded before the lookup, so a key whose value is null is not reported as unknown. Only a
    // view is stored: the key's characters must outlive the entry.
    knownKeys.push_back(key);
    const auto member = node.Member(key);
    return member && !member->IsNull() ? member : std::nullopt;
}

void DataEntry::ForEachItem(std::string_view key, const std::function<void(const JsonNode&)>& read) {
    const auto list = Take(key);
    if (list && !list->IsArray()) return Note(key, "ожидается список");
    for (std::size_t i = 0; list && i < list->Count(); ++i) {
        const JsonNode item = list->Item(i);
        // Marks where this item's problems begin. If there were 2 before and 5 after, entries 2 to
        // 4 get the name. With nested lists, the inner item's name is added first and the outer
        // one's after it.
        const std::size_t before = problems.size();
        read(item);
        // An item's name is easier to find than its position.
        if (const std::string name = NameOf(item); !name.empty()) {
            for (std::size_t found = before; found < problems.size(); ++found)
                problems[found] += Format(" (в \"{0}\")", name);
        }
    }
}

void DataEntry::NoteUnknownKeys() const {
    node.ForEachMember([this](std::string_view key, const JsonNode& member) {
        if (std::ranges::find(knownKeys, key) == knownKeys.end())
            problems.push_back(member.Describe("неизвестный ключ"));
    });
}

std::optional<std::string> DataEntry::IdText(const JsonNode& id) const {
    try {
        return id.Text();
    } catch (const JsonError& error) {
        problems.emplace_back(error.what());
        // The problem is already noted here, so Resolve returns without adding a second one about
        // an unknown id.
        return std::nullopt;
    }
}

}  // namespace Railway::Game
