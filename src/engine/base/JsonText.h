#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// JSON token by token. Records go through Json.h, which stands on this.
namespace Engine {

/// Says what is wrong and where: "goods[3].price: expected a number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds compact JSON, placing the commas itself.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Bool(bool value);
    void Integer(std::int64_t value);
    /// The shortest digits that read back equal. JSON has no NaN, which becomes 0, or infinity: the largest number.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    std::string Take() { return std::move(text); }

private:
    void Separate();

    std::string text;
};

/// A place in a parsed document. It borrows the document and the node that it came from, to name its path in errors.
///
/// Asking for the wrong type throws JsonError.
class JsonNode {
public:
    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;

    std::size_t Count() const;  ///< of an array
    JsonNode Item(std::size_t position) const;

    void ExpectObject() const;
    std::optional<JsonNode> Member(std::string_view name) const;
    void ForEachMember(const std::function<void(std::string_view name, const JsonNode& value)>& visit) const;

    /// The problem with the path of this node before it, as `Fail` throws it.
    std::string Describe(std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;
    JsonNode(const void* parsed, const JsonNode* from, std::string_view name, std::size_t position)
        : value(parsed), parent(from), key(name), index(position) {}
    std::string Path() const;

    const void* value;
    const JsonNode* parent;
    std::string_view key;
    std::size_t index;
};

class JsonDocument {
public:
    /// Throws JsonError for a text that is malformed or absurdly nested.
    explicit JsonDocument(std::string_view text);

    JsonNode Root() const { return {root.get(), nullptr, {}, 0}; }

private:
    std::shared_ptr<const void> root;
};

}  // namespace Engine
