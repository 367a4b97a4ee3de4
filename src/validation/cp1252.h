// Sources are UTF-8 and hosts speak Windows-1252: "Inválido"_cp1252 converts while compiling.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quelvaro {

// Windows-1252 shares these code points with Unicode, and Portuguese needs no others.
constexpr bool isLatin1(char32_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

// Never defined: reaching it stops the build with its name in the error.
void literalHasACharacterOutsideLatin1();

template <std::size_t Size>
struct Cp1252Literal {
  std::array<char, Size> chars{};
  std::size_t size = 0;

  consteval Cp1252Literal(const char (&utf8)[Size]) {
    for (std::size_t i = 0; i + 1 < Size; ++i) {
      char32_t c = static_cast<unsigned char>(utf8[i]);
      if (c >= 0x80) c = (c - 0xC0) << 6U | (static_cast<unsigned char>(utf8[++i]) & 0x3FU);
      if (!isLatin1(c)) literalHasACharacterOutsideLatin1();
      chars[size++] = static_cast<char>(c);
    }
  }
};

template <Cp1252Literal Literal>
constexpr std::string_view operator""_cp1252() {
  return {Literal.chars.data(), Literal.size};
}

}  // namespace quelvaro
