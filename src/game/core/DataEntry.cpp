#include "game/core/DataEntry.h"

#include "game/Prelude.h"

namespace Railway::Game {
namespace {

/// What the designer calls an item of a list, which is easier to find than its position. Empty when it has no name.
std::string NameOf(const JsonNode& item) {
    if (item.IsText()) return {};
    for (const std::string_view key : {"id", "key"}) {
        if (const auto name = item.Member(key); name && name->IsText()) return name->Text();
    }
    return {};
}

}  // namespace

void DataEntry::Fail(std::string_view key, std::string_view problem) const {
    node.Member(key).value_or(node).Fail(problem);
}

std::optional<JsonNode> DataEntry::Take(std::string_view key) {
    knownKeys.push_back(key);
    const auto member = node.Member(key);
    return member && !member->IsNull() ? member : std::nullopt;
}

void DataEntry::ForEachItem(std::string_view key, const std::function<void(const JsonNode&)>& read) {
    const auto list = Take(key);
    for (std::size_t i = 0; list && i < list->Count(); ++i) {
        const JsonNode item = list->Item(i);
        const std::string name = NameOf(item);
        try {
            read(item);
        } catch (const JsonError& error) {
            if (name.empty()) throw;
            throw JsonError(Format("{0} (in \"{1}\")", error.what(), name));
        }
    }
}

void DataEntry::RejectUnknownKeys() const {
    node.ForEachMember([this](std::string_view key, const JsonNode& member) {
        if (std::ranges::find(knownKeys, key) == knownKeys.end()) member.Fail("unknown key");
    });
}

}  // namespace Railway::Game
