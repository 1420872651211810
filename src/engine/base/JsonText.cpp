/*
 * Writes JSON by appending to one string, and reads it through light nodes over a tree that the
 * nlohmann library parses. A document checks the raw text before parsing it and then owns the
 * tree; nodes only point into it. Each node also points to the node it was taken from, and that
 * chain is what puts a path into an error message. The writer does not check the order of its
 * calls, so the caller must balance Begin and End and put a Key before each value in an object.
 */
#include "engine/base/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

using Parsed = nlohmann::json;

// Sixty-four open brackets pass and the next one throws. The limit also bounds recursion that
// follows the nesting, as Path does.
constexpr int MaxDepth = 64;

// The header holds parsed values as untyped pointers and so needs no library include. The cast
// holds because nodes are only ever made with the address of a Parsed.
const Parsed& AsParsed(const void* value) {
    return *static_cast<const Parsed*>(value);
}

template <class Number> void AppendDigits(std::string& text, Number number) {
    // Room enough for the longest shortest-form double, 24 characters, and for any 64-bit integer.
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
}

template <class Number> Number Finite(Number number) {
    constexpr Number Largest = std::numeric_limits<Number>::max();
    return std::isnan(number) ? 0 : std::clamp(number, -Largest, Largest);
}

/// Catches what the parser would let through: endless nesting, and a zero byte, which it takes for the text's end.
void CheckShape(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\0') throw JsonError("a zero byte in the text");
        if (c == '"') inText = !inText;
        if (inText) {
            // Steps over the escaped character, so that in "a\"[" the inner quote does not end the
            // text and the bracket is not counted.
            if (c == '\\') ++at;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxDepth) throw JsonError("nested too deeply");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

}  // namespace

// The last character written tells whether a comma is due: none at the start, after an opening
// bracket or after a key's colon. Brackets inside a text cannot mislead it, because a finished
// text ends in its quote.
void JsonWriter::Separate() {
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
}

void JsonWriter::BeginObject() {
    Separate();
    text += '{';
}

void JsonWriter::BeginArray() {
    Separate();
    text += '[';
}

void JsonWriter::EndObject() {
    text += '}';
}
void JsonWriter::EndArray() {
    text += ']';
}

// Text places the comma before the key, and the colon then keeps Separate from placing one before
// the value.
void JsonWriter::Key(std::string_view name) {
    Text(name);
    text += ':';
}

void JsonWriter::Bool(bool value) {
    Separate();
    text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    AppendDigits(text, value);
}

void JsonWriter::Number(float value) {
    Separate();
    AppendDigits(text, Finite(value));
}

void JsonWriter::Number(double value) {
    Separate();
    AppendDigits(text, Finite(value));
}

void JsonWriter::Text(std::string_view value) {
    Separate();
    text += '"';
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        // Must come before the comparison with a space below: where char is signed, these bytes
        // are negative and would be taken for control characters.
        if (c & 0x80) {
            Utf8::Append(text, Utf8::Next(value, at));  // A malformed byte would make the whole text unreadable.
            continue;
        }
        ++at;
        if (c == '"' || c == '\\') text += '\\';
        if (c >= ' ') {
            text += c;
        } else {
            text += c == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }
    text += '"';
}

bool JsonNode::IsNull() const {
    return AsParsed(value).is_null();
}
bool JsonNode::IsText() const {
    return AsParsed(value).is_string();
}
bool JsonNode::IsArray() const {
    return AsParsed(value).is_array();
}
bool JsonNode::IsObject() const {
    return AsParsed(value).is_object();
}

bool JsonNode::Bool() const {
    if (!AsParsed(value).is_boolean()) Fail("expected true or false");
    return AsParsed(value).get<bool>();
}

std::int64_t JsonNode::Integer(std::int64_t min, std::int64_t max) const {
    const Parsed& parsed = AsParsed(value);
    // Judged by value and not by spelling, so 5.0 and 1e3 are whole numbers too.
    if (!parsed.is_number() || Double() != std::trunc(Double())) Fail("expected a whole number");
    // Tested before any conversion to a signed integer: a float of 2^63 or more has no defined
    // result, and a large unsigned number would turn negative.
    const bool fits = parsed.is_number_float()      ? std::abs(Double()) < 0x1p63
                      : parsed.is_number_unsigned() ? parsed.get<std::uint64_t>() <= INT64_MAX
                                                    : true;
    if (!fits || parsed.get<std::int64_t>() < min || parsed.get<std::int64_t>() > max) Fail("out of range");
    return parsed.get<std::int64_t>();
}

float JsonNode::Float() const {
    // The largest float's shortest digits are a little above it.
    constexpr double Largest = std::numeric_limits<float>::max();
    // Number(float) writes infinity as 3.4028235e+38, which as a double exceeds the largest float
    // by about one part in 10^8. The tolerance lets it through, and the clamp brings it back into
    // range for the cast.
    if (std::abs(Double()) > Largest * (1 + 1e-7)) Fail("out of range");
    return static_cast<float>(std::clamp(Double(), -Largest, Largest));
}

double JsonNode::Double() const {
    if (!AsParsed(value).is_number()) Fail("expected a number");
    return AsParsed(value).get<double>();
}

const std::string& JsonNode::Text() const {
    if (!IsText()) Fail("expected a text");
    return AsParsed(value).get_ref<const std::string&>();
}

std::size_t JsonNode::Count() const {
    if (!IsArray()) Fail("expected a list");
    return AsParsed(value).size();
}

// The result points to this node as its parent, so a node kept in a variable needs its parent kept
// as well, not left as a temporary.
JsonNode JsonNode::Item(std::size_t position) const {
    if (position >= Count()) Fail("too few items");
    return {&AsParsed(value)[position], this, {}, position};
}

void JsonNode::ExpectObject() const {
    if (!IsObject()) Fail("expected an object");
}

std::optional<JsonNode> JsonNode::Member(std::string_view name) const {
    ExpectObject();
    const auto& members = AsParsed(value).get_ref<const Parsed::object_t&>();
    const auto found = members.find(name);
    if (found == members.end()) return std::nullopt;
    // The key is taken from the document and not from the argument, whose text may be gone when an
    // error names the path.
    return JsonNode(&found->second, this, found->first, 0);
}

void JsonNode::ForEachMember(const std::function<void(std::string_view, const JsonNode&)>& visit) const {
    ExpectObject();
    // The library keeps an object's members in a map, so they come sorted by name and not in the
    // order of the text.
    for (const auto& [name, member] : AsParsed(value).get_ref<const Parsed::object_t&>()) {
        visit(name, JsonNode(&member, this, name, 0));
    }
}

// Builds the path from the root down by asking the parent first. For the name of the third layer,
// "layers" gains "[2]" and then ".name". The root adds nothing, so its members get no leading dot.
std::string JsonNode::Path() const {
    if (!parent) return {};
    if (parent->IsArray()) return fmt::format("{}[{}]", parent->Path(), index);
    return parent->parent ? fmt::format("{}.{}", parent->Path(), key) : std::string(key);
}

std::string JsonNode::Describe(std::string_view problem) const {
    return parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem);
}

void JsonNode::Fail(std::string_view problem) const {
    throw JsonError(Describe(problem));
}

JsonDocument::JsonDocument(std::string_view text) {
    // Runs first, so that the parser never sees a text nested beyond the limit.
    CheckShape(text);
    try {
        root = std::make_shared<const Parsed>(Parsed::parse(text));
    } catch (const Parsed::exception& error) {
        // Drops the library's "[json.exception.parse_error.101] " and keeps its line and column.
        const std::string_view message = error.what();
        // Without a bracket, find gives npos, and adding 1 wraps it to 0, so the whole message is
        // kept.
        throw JsonError(std::string(Utf8::Trim(message.substr(message.find(']') + 1))));
    }
}

}  // namespace Engine
