// Code page 437, the PC's character set: what a screen byte looks like as Unicode, and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taxsuite::rt {

// The glyph the PC's text screen shows for the byte (control codes show as their symbols; NUL as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The byte whose glyph is the code point, if any (a NUL never comes back: U+0020 is the blank).
std::optional<uint8_t> UnicodeToCp437(char32_t code);

// UTF-8 of a code point, and of every byte of a CP437 text.
void AppendUtf8(std::string& out, char32_t code);
std::string Cp437ToUtf8(std::string_view bytes);

// Decodes the UTF-8 sequence at text[pos], advancing pos; a malformed byte gives nullopt (and is skipped).
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos);

}  // namespace taxsuite::rt
