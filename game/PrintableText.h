#pragma once
// Text from a file or the command line made safe to print in an error message: control
// characters and bytes that are not UTF-8 are written as escapes (\n, \t, \r, \\, \", \xNN), so a
// message cannot move the cursor or change the terminal, and a long word is cut to a few dozen
// bytes, ending in "...".
#include <cstddef>
#include <string>
#include <string_view>

namespace Game {

inline constexpr size_t PrintableTextMaxBytes = 40;
// Paths are shown longer: their end tells one file from another.
inline constexpr size_t PrintablePathMaxBytes = 512;

std::string PrintableText(std::string_view text, size_t maxBytes = PrintableTextMaxBytes);

// The printable text between double quotes.
std::string Quoted(std::string_view text, size_t maxBytes = PrintableTextMaxBytes);

} // namespace Game
