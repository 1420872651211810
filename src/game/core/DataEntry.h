#pragma once

#include "engine/base/Format.h"
#include "engine/base/Json.h"

namespace Railway::Game {

struct GameCatalog;

/// One object of a hand-written data file while it is being read into a definition.
///
/// A `Describe(DataEntry&, Definition&)` names each field and what is expected of it. A missing key keeps the field's
/// default; everything else that is amiss throws `JsonError` with the path of the entry.
class DataEntry {
public:
    /// What ids refer to. While the catalog itself is read, it holds the lists that came before.
    const GameCatalog& catalog;

    template <class Record> static void Read(const Engine::JsonNode& node, const GameCatalog& catalog, Record& record) {
        node.ExpectObject();
        DataEntry entry(node, catalog);
        Describe(entry, record);
        entry.RejectUnknownKeys();
    }

    /// A text, flag, enumerator, colour or any number, or a list of them.
    template <class T> void Value(std::string_view key, T& field) {
        if (const auto member = Take(key)) Engine::Json::ReadInto(*member, field, Engine::Json::Mode::Strict);
    }

    template <class T>
    void Number(std::string_view key, T& field, std::type_identity_t<T> least = 0,
                std::type_identity_t<T> most = std::numeric_limits<T>::max()) {
        Value(key, field);
        if (field < least) Fail(key, Engine::Format("must be at least {0}", least));
        if (field > most) Fail(key, Engine::Format("must be at most {0}", most));
    }

    template <class Record> void Nested(std::string_view key, Record& field) {
        if (const auto member = Take(key)) Read(*member, catalog, field);
    }

    template <class Record> void List(std::string_view key, std::vector<Record>& list) {
        ForEachItem(key, [&](const Engine::JsonNode& item) { Read(item, catalog, list.emplace_back()); });
    }
    template <class Record> void List(std::string_view key, std::vector<std::shared_ptr<Record>>& list) {
        ForEachItem(key, [&](const Engine::JsonNode& item) {
            Read(item, catalog, *list.emplace_back(std::make_shared<Record>()));
        });
    }

    template <class Item> using Lookup = std::shared_ptr<Item> (GameCatalog::*)(std::string_view) const;

    /// The id of something in the catalog.
    template <class Item> void Reference(std::string_view key, std::shared_ptr<Item>& field, Lookup<Item> lookup) {
        if (const auto member = Take(key)) field = Resolve(*member, lookup);
    }
    template <class Item>
    void References(std::string_view key, std::vector<std::shared_ptr<Item>>& list, Lookup<Item> lookup) {
        ForEachItem(key, [&](const Engine::JsonNode& item) { list.push_back(Resolve(item, lookup)); });
    }

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    DataEntry(const Engine::JsonNode& node, const GameCatalog& catalog) : catalog(catalog), node(node) {}

    /// None when the key is missing or null.
    std::optional<Engine::JsonNode> Take(std::string_view key);
    void ForEachItem(std::string_view key, const std::function<void(const Engine::JsonNode&)>& read);
    void RejectUnknownKeys() const;

    template <class Item> std::shared_ptr<Item> Resolve(const Engine::JsonNode& id, Lookup<Item> lookup) const {
        auto item = (catalog.*lookup)(id.Text());
        if (!item) id.Fail(Engine::Format("unknown id \"{0}\"", id.Text()));
        return item;
    }

    const Engine::JsonNode& node;
    std::vector<std::string_view> knownKeys;
};

}  // namespace Railway::Game
