#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/JsonText.h"
#include "engine/base/Math.h"

/// Records to and from JSON. A record lists its fields once, in key order, and needs no include to do so:
///
///     struct StockEntry {
///         std::string good;
///         float amount = 0;
///         template <class V> void Fields(V& v) { v("good", good); v("amount", amount); }
///     };
///
/// A field is a bool, number, text, enumeration, record, Vec2/3/4, Quat or Color, or a vector, array, map by text,
/// optional or shared_ptr of those. Vectors and quaternions are written as {"x":..,"y":..} and also read from [x, y];
/// colours as {"r":..}, also read from [r, g, b(, a)] and "#rrggbb(aa)". An empty optional is left out; an empty
/// shared_ptr is written as a default record. Enumerations are written as integers, and also read by name when a
/// function beside the type lists the names from 0 up:
///
///     constexpr auto EnumNames(Currency) { return std::array{"Coins", "Gems", "Science"}; }
namespace Engine::Json {

/// Missing keys and nulls always keep their defaults.
enum class Mode {
    Lenient,  ///< for stored data: unknown keys are dropped
    Strict,   ///< for hand-written data: an unknown key, or a number that no enumerator has, is an error
};

namespace Detail {

template <class T, template <class...> class Template> inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
concept FixedArray =
    std::is_array_v<T> || std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept Coordinates = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat>;

template <Coordinates T> auto ComponentsOf(T& value) {
    if constexpr (std::same_as<T, Vec2>) {
        return std::array{&value.x, &value.y};
    } else if constexpr (std::same_as<T, Vec3>) {
        return std::array{&value.x, &value.y, &value.z};
    } else {
        return std::array{&value.x, &value.y, &value.z, &value.w};
    }
}

void WriteCoordinates(JsonWriter& out, std::span<float* const> components);
void WriteColor(JsonWriter& out, Color color);
void ReadCoordinates(const JsonNode& node, std::span<float* const> components, Mode mode);
void ReadColor(const JsonNode& node, Color& color, Mode mode);
int ReadEnumerator(const JsonNode& node, std::span<const std::string_view> names, Mode mode);
void RejectUnknownKeys(const JsonNode& node, std::span<const std::string_view> known);

template <class T> void WriteValue(JsonWriter& out, const T& value);
template <class T> void ReadValue(const JsonNode& node, T& value, Mode mode);

struct FieldWriter {
    JsonWriter& out;

    template <class T> void operator()(std::string_view name, const T& field) {
        if constexpr (IsA<T, std::optional>) {
            if (field) (*this)(name, *field);
        } else {
            out.Key(name);
            WriteValue(out, field);
        }
    }
};

struct FieldReader {
    const JsonNode& node;
    Mode mode;
    std::vector<std::string_view> known = {};

    template <class T> void operator()(std::string_view name, T& field) {
        if (mode == Mode::Strict) known.push_back(name);
        if (const auto member = node.Member(name)) ReadValue(*member, field, mode);
    }
};

template <class T> void WriteValue(JsonWriter& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        out.Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        out.Text(value);
    } else if constexpr (Coordinates<T>) {
        T copy = value;
        WriteCoordinates(out, ComponentsOf(copy));
    } else if constexpr (std::same_as<T, Color>) {
        WriteColor(out, value);
    } else if constexpr (IsA<T, std::shared_ptr>) {
        value ? WriteValue(out, *value) : WriteValue(out, typename T::element_type());
    } else if constexpr (IsA<T, std::vector> || FixedArray<T>) {
        out.BeginArray();
        for (const auto& item : value) WriteValue(out, item);
        out.EndArray();
    } else {
        FieldWriter writer{out};
        out.BeginObject();
        if constexpr (IsA<T, std::map>) {
            for (const auto& [name, item] : value) writer(name, item);
        } else {
            const_cast<T&>(value).Fields(writer);  // One list serves reading too, so it cannot be const.
        }
        out.EndObject();
    }
}

template <class T> T ReadEnum(const JsonNode& node, Mode mode) {
    if constexpr (requires { EnumNames(T{}); }) {
        const auto& listed = EnumNames(T{});
        const std::vector<std::string_view> names(std::begin(listed), std::end(listed));
        return static_cast<T>(ReadEnumerator(node, names, mode));
    } else {
        std::underlying_type_t<T> number{};
        ReadValue(node, number, mode);
        return static_cast<T>(number);
    }
}

/// A null in a list of shared records still gives a record, so that no reader of the list meets an empty pointer.
template <class T> T ReadItem(const JsonNode& node, Mode mode) {
    T item{};
    if constexpr (IsA<T, std::shared_ptr>) {
        if (node.IsNull()) item = std::make_shared<typename T::element_type>();
    }
    ReadValue(node, item, mode);
    return item;
}

template <class T> void ReadValue(const JsonNode& node, T& value, Mode mode) {
    if (node.IsNull()) return;
    if constexpr (std::same_as<T, bool>) {
        value = node.Bool();
    } else if constexpr (std::integral<T>) {
        constexpr auto Max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), Max));
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(node, mode);
    } else if constexpr (std::same_as<T, float>) {
        value = node.Float();
    } else if constexpr (std::same_as<T, double>) {
        value = node.Double();
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.Text();
    } else if constexpr (Coordinates<T>) {
        ReadCoordinates(node, ComponentsOf(value), mode);
    } else if constexpr (std::same_as<T, Color>) {
        ReadColor(node, value, mode);
    } else if constexpr (IsA<T, std::optional>) {
        ReadValue(node, value ? *value : value.emplace(), mode);
    } else if constexpr (IsA<T, std::shared_ptr>) {
        using Record = std::remove_const_t<typename T::element_type>;
        auto record = value ? std::make_shared<Record>(*value) : std::make_shared<Record>();
        ReadValue(node, *record, mode);
        value = std::move(record);
    } else if constexpr (IsA<T, std::vector>) {
        value.clear();
        for (std::size_t i = 0, count = node.Count(); i < count; ++i) {
            value.push_back(ReadItem<typename T::value_type>(node.Item(i), mode));
        }
    } else if constexpr (FixedArray<T>) {
        if (node.Count() != std::size(value)) node.Fail("expected " + std::to_string(std::size(value)) + " items");
        for (std::size_t i = 0; i < std::size(value); ++i) ReadValue(node.Item(i), value[i], mode);
    } else if constexpr (IsA<T, std::map>) {
        value.clear();
        node.ForEachMember([&](std::string_view name, const JsonNode& member) {
            value.emplace(name, ReadItem<typename T::mapped_type>(member, mode));
        });
    } else {
        node.ExpectObject();
        FieldReader reader{node, mode};
        value.Fields(reader);
        if (mode == Mode::Strict) RejectUnknownKeys(node, reader.known);
    }
}

}  // namespace Detail

template <class T> std::string Write(const T& record) {
    JsonWriter out;
    Detail::WriteValue(out, record);
    return out.Take();
}

/// Throws JsonError for a text that is malformed or wrongly typed.
template <class T> T Read(std::string_view text, Mode mode = Mode::Lenient) {
    const JsonDocument document(text);
    const JsonNode root = document.Root();
    if (root.IsNull()) root.Fail("expected a value");
    T record{};
    Detail::ReadValue(root, record, mode);
    return record;
}

/// Reads one place of a document over a value, for a reader that walks the rest itself. Throws JsonError.
template <class T> void ReadInto(const JsonNode& node, T& value, Mode mode) {
    Detail::ReadValue(node, value, mode);
}

/// None where Read would throw.
template <class T> std::optional<T> TryRead(std::string_view text, Mode mode = Mode::Lenient) {
    try {
        return Read<T>(text, mode);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Engine::Json
