/*
 * Reads coordinates, colours and enumerators from JSON nodes, and writes the first two.
 * Coordinates and colours are passed as spans of pointers to their floats, so one routine for each
 * direction serves two, three or four components. Readers store each component as soon as it is
 * read, so an error midway leaves the target partly changed.
 */
#include "engine/base/Json.h"

#include <charconv>

namespace Engine::Json::Detail {
namespace {

using ComponentNames = std::array<std::string_view, 4>;
// Paired with the components by position, so the order must match that of the pointers passed in.
constexpr ComponentNames Axes = {"x", "y", "z", "w"};
constexpr ComponentNames Channels = {"r", "g", "b", "a"};

void WriteComponents(JsonWriter& out, std::span<float* const> components, const ComponentNames& names) {
    out.BeginObject();
    for (std::size_t i = 0; i < components.size(); ++i) {
        out.Key(names[i]);
        out.Number(*components[i]);
    }
    out.EndObject();
}

// A list must have exactly one number per component in either mode. In an object, a missing or
// null component keeps its value, and Strict rejects names beyond the components in use, such as
// "z" for a Vec2.
void ReadComponents(const JsonNode& node, std::span<float* const> components, const ComponentNames& names, Mode mode) {
    if (node.IsArray()) {
        if (node.Count() != components.size()) node.Fail("expected " + std::to_string(components.size()) + " numbers");
        for (std::size_t i = 0; i < components.size(); ++i) *components[i] = node.Item(i).Float();
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (const auto member = node.Member(names[i])) ReadValue(*member, *components[i], mode);
    }
    if (mode == Mode::Strict) RejectUnknownKeys(node, std::span(names).first(components.size()));
}

void ReadHexChannels(const JsonNode& node, std::span<float* const> channels) {
    const std::string& text = node.Text();
    constexpr std::string_view Expected = "expected a colour as #rrggbb or #rrggbbaa";
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) node.Fail(Expected);
    // Integer division gives the channel count: 7 / 2 is 3 for #rrggbb and 9 / 2 is 4 with alpha.
    // "#ff8000" gives 1, 128 / 255 and 0.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* pair = text.data() + 1 + 2 * i;
        unsigned level = 0;
        // Both characters must be consumed, since the conversion stops quietly after the "1" of
        // "1g".
        if (std::from_chars(pair, pair + 2, level, 16).ptr != pair + 2) node.Fail(Expected);
        *channels[i] = static_cast<float>(level) / 255;
    }
}

}  // namespace

void WriteCoordinates(JsonWriter& out, std::span<float* const> components) {
    WriteComponents(out, components, Axes);
}

void WriteColor(JsonWriter& out, Color color) {
    WriteComponents(out, std::array{&color.r, &color.g, &color.b, &color.a}, Channels);
}

void ReadCoordinates(const JsonNode& node, std::span<float* const> components, Mode mode) {
    ReadComponents(node, components, Axes, mode);
}

void ReadColor(const JsonNode& node, Color& color, Mode mode) {
    const std::array channels{&color.r, &color.g, &color.b, &color.a};
    // Set before reading, so that every form that leaves alpha out gives an opaque colour,
    // whatever the target held.
    color.a = 1;
    if (node.IsText()) return ReadHexChannels(node, channels);
    const bool opaque = node.IsArray() && node.Count() == 3;
    ReadComponents(node, std::span(channels).first(opaque ? 3 : 4), Channels, mode);
}

int ReadEnumerator(const JsonNode& node, std::span<const std::string_view> names, Mode mode) {
    if (!node.IsText()) {
        const bool strict = mode == Mode::Strict;
        // With three names Strict takes 0 to 2; Lenient takes any 32-bit number, so the result may
        // have no name.
        return static_cast<int>(node.Integer(strict ? 0 : INT32_MIN, strict ? std::ssize(names) - 1 : INT32_MAX));
    }
    const auto found = std::ranges::find(names, node.Text());
    if (found != names.end()) return static_cast<int>(found - names.begin());

    std::string problem = '"' + node.Text() + "\" is not one of";
    for (const std::string_view name : names) problem.append(" ").append(name);
    node.Fail(problem);
}

// Fails through the member rather than the object, so that the error's path ends in the offending
// key.
void RejectUnknownKeys(const JsonNode& node, std::span<const std::string_view> known) {
    node.ForEachMember([&](std::string_view name, const JsonNode& member) {
        if (std::ranges::find(known, name) == known.end()) member.Fail("unknown key");
    });
}

}  // namespace Engine::Json::Detail
