// Numbers as hosts write them.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "validation/text.h"

namespace quelvaro {

// The value of a text made only of digits of the base, unless it is above `limit`.
constexpr std::optional<std::int64_t> readDigits(std::string_view digits, int base,
                                                 std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    const int digit = isDigit(c) ? digitValue(c) : toUpper(c) - 'A' + 10;
    if (digit >= base || (!isDigit(c) && digit < 10)) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

// Reads " 12", "+12", "-12" and the hexadecimal "$C", "xC" and "0xC". Blanks may lead, but nothing
// may follow the digits. Hexadecimal digits give the number's 32 bits, so "$FFFFFFFF" is -1.
constexpr std::optional<std::int32_t> toInteger(std::string_view text) {
  text = slice(text, text.find_first_not_of(' '));
  if (text.empty()) return std::nullopt;

  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t allBits = std::numeric_limits<std::uint32_t>::max();
  const char first = toUpper(text.front());
  std::optional<std::int64_t> value;
  if (first == '$' || first == 'X') {
    value = readDigits(slice(text, 1), 16, allBits);
  } else if (first == '0' && text.size() > 1 && toUpper(text[1]) == 'X') {
    value = readDigits(slice(text, 2), 16, allBits);
  } else if (first == '-') {
    value = readDigits(slice(text, 1), 10, largest + 1);
  } else {
    value = readDigits(slice(text, first == '+' ? 1 : 0), 10, largest);
  }
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(first == '-' ? -*value : *value);
}

}  // namespace quelvaro
