// Filters a text's characters and brings it to the width of its field.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "validation/cp1252.h"
#include "validation/text.h"

namespace quelvaro {

// Lets a character pass when its upper-case form is listed.
class CharFilter {
 public:
  constexpr explicit CharFilter(std::string_view listed) {
    for (const char c : listed) passes_[indexOf(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c) passes_[indexOf(c)] = passes_[indexOf(toUpper(c))];
  }

  // Copies the characters that pass until `target` is full, and returns their count.
  constexpr std::size_t copy(std::string_view text, std::span<char> target) const {
    std::size_t count = 0;
    for (const char c : text) {
      if (count == target.size()) break;
      if (passes_[indexOf(c)]) target[count++] = c;
    }
    return count;
  }

 private:
  static constexpr std::size_t indexOf(char c) { return static_cast<unsigned char>(c); }

  std::array<bool, 256> passes_{};
};

inline constexpr CharFilter AllowedTextChars{
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "àâêôûãõáéíóúçü"
    "ÀÂÊÔÛÃÕÁÉÍÓÚÇÜ"
    " 0123456789"
    ".;,<>?/[]{}*&^%$#@!_+-=\"`~|\\"_cp1252};
inline constexpr CharFilter AlphanumericChars{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};
inline constexpr CharFilter DigitChars{"0123456789"};
inline constexpr char BlankFill = ' ';
inline constexpr char ZeroFill = '0';

// The first 255 characters that pass, each in the case it had.
constexpr ShortString RemoveInvalid(const CharFilter& allowed, std::string_view text) {
  std::array<char, shortTextCapacity> kept;
  return ShortString{{kept.data(), allowed.copy(text, kept)}};
}

// Fills with blanks on the right. A longer text is not cut, except that width 0 empties it.
constexpr ShortString AlfaStuff(std::string_view text, std::size_t width) {
  if (width == 0) return {};
  ShortString filled{text};
  filled.append(width - std::min(width, text.size()), BlankFill);
  return filled;
}

// As AlfaStuff, with zeros on the left.
constexpr ShortString NumStuff(std::string_view text, std::size_t width) {
  if (width == 0) return {};
  ShortString filled;
  filled.append(width - std::min(width, text.size()), ZeroFill);
  filled.append(text);
  return filled;
}

// Writes a text field: left-aligned, cut or blank-filled on the right. The trim comes before the
// filter, so blanks behind a dropped first character stay.
constexpr void FormatoAlfa(std::string_view text, std::span<char> field) {
  const std::size_t count = AllowedTextChars.copy(trimLeft(text), field);
  std::ranges::fill(field.subspan(count), BlankFill);
}

// Writes a number field: the digits alone, zero-filled on the left. Signs are dropped and an
// overlong value keeps its leftmost digits; hosts pass a date with its time and rely on the cut.
constexpr void FormatoNum(std::string_view text, std::span<char> field) {
  const auto digits = field.first(DigitChars.copy(text, field));
  if (digits.size() == field.size()) return;
  std::ranges::copy_backward(digits, field.end());
  std::ranges::fill(field.first(field.size() - digits.size()), ZeroFill);
}

}  // namespace quelvaro
