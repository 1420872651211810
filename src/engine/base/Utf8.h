#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that count characters, not bytes. A malformed byte counts as one replacement character.
namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// The character at byte `offset`, which must be inside the text and moves past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// At most `count` characters from character `start`; shorter or empty where the text ends first.
std::string Substring(std::string_view text, int start, int count = 0x7fffffff);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Casing covers ASCII, Latin-1 and Cyrillic.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Every piece between separators, the empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace Engine::Utf8
