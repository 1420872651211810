#pragma once

#include "engine/base/Format.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Railway::Game {

struct GameCatalog;

/// One object of a hand-written data file while it is being read into a definition.
///
/// A `Describe(DataEntry&, Definition&)` names each field and what is expected of it. A missing key keeps the field's
/// default. Whatever else is amiss goes into `problems` with the path of the entry, and reading goes on as a designer's
/// editor would have left the data: a value that does not read keeps the default, a number outside its range is
/// brought to the nearer end of it, an id that names nothing refers to nothing and an unknown key is passed over.
class DataEntry {
public:
    /// What ids refer to. While the catalog itself is read, it holds the lists that came before.
    const GameCatalog& catalog;
    std::vector<std::string>& problems;

    /// False, with the problem noted, when the node is no object.
    template <class Record>
    static bool Read(const Engine::JsonNode& node, const GameCatalog& catalog, std::vector<std::string>& problems,
                     Record& record) {
        if (!IsObject(node, problems)) return false;
        DataEntry entry(node, catalog, problems);
        Describe(entry, record);
        entry.NoteUnknownKeys();
        return true;
    }

    /// A text, flag, enumerator, colour or any number, or a list of them.
    template <class T> void Value(std::string_view key, T& field) {
        const auto member = Take(key);
        if (!member) return;
        T value = field;
        try {
            Engine::Json::ReadInto(*member, value, Engine::Json::Mode::Strict);
            field = std::move(value);
        } catch (const Engine::JsonError& error) {
            problems.emplace_back(error.what());
        }
    }

    template <class T>
    void Number(std::string_view key, T& field, std::type_identity_t<T> least = std::numeric_limits<T>::lowest(),
                std::type_identity_t<T> most = std::numeric_limits<T>::max()) {
        Value(key, field);
        if (field < least) Note(key, Engine::Format("меньше {0}; взято {0}", least));
        if (field > most) Note(key, Engine::Format("больше {0}; взято {0}", most));
        field = std::clamp(field, least, most);
    }

    template <class Record> void Nested(std::string_view key, Record& field) {
        if (const auto member = Take(key)) Read(*member, catalog, problems, field);
    }

    template <class Record> void List(std::string_view key, std::vector<Record>& list) {
        ForEachItem(key, [&](const Engine::JsonNode& item) {
            if (!Read(item, catalog, problems, list.emplace_back())) list.pop_back();
        });
    }
    template <class Record> void List(std::string_view key, std::vector<std::shared_ptr<Record>>& list) {
        ForEachItem(key, [&](const Engine::JsonNode& item) {
            if (!Read(item, catalog, problems, *list.emplace_back(std::make_shared<Record>()))) list.pop_back();
        });
    }

    template <class Item> using Lookup = std::shared_ptr<Item> (GameCatalog::*)(std::string_view) const;

    /// The id of something in the catalog. One that names nothing leaves the reference empty.
    template <class Item> void Reference(std::string_view key, std::shared_ptr<Item>& field, Lookup<Item> lookup) {
        if (const auto member = Take(key)) field = Resolve(*member, lookup);
    }
    /// An id that names nothing stays in the list as an empty entry.
    template <class Item>
    void References(std::string_view key, std::vector<std::shared_ptr<Item>>& list, Lookup<Item> lookup) {
        ForEachItem(key, [&](const Engine::JsonNode& item) { list.push_back(Resolve(item, lookup)); });
    }

    void Note(std::string_view key, std::string_view problem) const;

private:
    DataEntry(const Engine::JsonNode& node, const GameCatalog& catalog, std::vector<std::string>& problems)
        : catalog(catalog), problems(problems), node(node) {}

    static bool IsObject(const Engine::JsonNode& node, std::vector<std::string>& problems);
    /// None when the key is missing or null.
    std::optional<Engine::JsonNode> Take(std::string_view key);
    void ForEachItem(std::string_view key, const std::function<void(const Engine::JsonNode&)>& read);
    void NoteUnknownKeys() const;
    /// The text of an id, or none, noted, for a value that is no text.
    std::optional<std::string> IdText(const Engine::JsonNode& id) const;

    template <class Item> std::shared_ptr<Item> Resolve(const Engine::JsonNode& id, Lookup<Item> lookup) const {
        const std::optional<std::string> text = IdText(id);
        if (!text) return nullptr;
        auto item = (catalog.*lookup)(*text);
        if (!item) problems.push_back(id.Describe(Engine::Format("неизвестный id \"{0}\"", *text)));
        return item;
    }

    const Engine::JsonNode& node;
    std::vector<std::string_view> knownKeys;
};

}  // namespace Railway::Game
