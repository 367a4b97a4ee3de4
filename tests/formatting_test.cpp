/*
 * Runs the exported text helpers on short inputs and compares the answers as UTF-8, although the
 * helpers themselves work on one byte per character. The two small helpers above the tests do the
 * conversions: one formats a variable in place, the other passes two long texts and reads back a
 * short one. Widths and capacities therefore count characters, so "São" fills a width of 3.
 */
#include <doctest.h>

#include <algorithm>

#include "host/host.h"

namespace {

struct Case {
  std::string text;
  std::uint8_t width;
  std::string expected;
};

std::string formatted(decltype(&FormatoAlfa) format, std::string_view utf8, std::uint8_t width,
                      int capacity = 255) {
  // The conversion keeps at most 255 bytes, so a longer test input would be cut before the
  // formatter sees it.
  ShortText text = shortText(utf8);
  format(&text, capacity, width);
  return textOf(text);
}

std::string filtered(std::string_view allowed, std::string_view text) {
  ShortText answer;
  // Both temporaries live until the end of this statement, so their long texts are released only
  // after the call has returned.
  RemoveInvalid(&answer, Long{allowed}.value, Long{text}.value);
  return textOf(answer);
}

}  // namespace

TEST_CASE("FormatoAlfa trims, filters, cuts and fills, in that order") {
  // "(  AB" shows that trimming precedes filtering: the parenthesis shields the two blanks, then
  // drops out, and "  AB" is filled to 5. The braces with an explicit length keep the zero byte in
  // "a\0b", which a plain literal would end at.
  for (const Case& c : std::vector<Case>{
           {"  São Paulo", 9, "São Paulo"},
           {"\t\r\nSão Paulo", 3, "São"},
           {"São Paulo", 12, "São Paulo   "},
           {"Rua: 7 (fundos)", 15, "Rua 7 fundos   "},
           {"(  AB", 5, "  AB "},
           {"Ñandu", 5, "andu "},
           {{"a\0b", 3}, 3, "ab "},
           {"abc", 0, ""},
           {"", 255, blanks(255)},
       }) {
    CHECK(formatted(FormatoAlfa, c.text, c.width) == c.expected);
  }
}

TEST_CASE("FormatoAlfa keeps exactly the allowed characters") {
  // The leading "A" keeps the blank, code 32, from being trimmed as the start of the text. With
  // codes 1 to 254 it makes 255 bytes, exactly what a ShortText holds, so code 255 has no room.
  std::string bytes = "A";
  for (int code = 1; code < 255; ++code) bytes += static_cast<char>(code);
  // 120 characters survive, and the width of 121 adds one blank. That final blank proves that
  // nothing else was kept, since a further character would take its place.
  CHECK(formatted(FormatoAlfa, toUtf8(bytes), 121) ==
        "A !\"#$%&*+,-./0123456789;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~ÀÁÂÃÇÉÊÍÓÔÕÚÛÜàáâãçéêíóôõúûü ");
}

TEST_CASE("FormatoNum keeps the leftmost digits and zero-fills") {
  for (const Case& c : std::vector<Case>{
           {"12.345,67", 13, "0000001234567"},
           {"-5", 3, "005"},
           {"", 8, "00000000"},
           {"1234567", 4, "1234"},
           {"12", 0, ""},
       }) {
    CHECK(formatted(FormatoNum, c.text, c.width) == c.expected);
  }
}

TEST_CASE("the in-place formatters never write past the capacity") {
  CHECK(formatted(FormatoAlfa, "ab", 10, 4) == "ab  ");
  CHECK(formatted(FormatoNum, "12", 10, 4) == "0012");
  // The capacity cuts between trimming and filtering: " ab:cdef" becomes "ab:c", then "abc", then
  // "abc ". Filtering first would give "abcd".
  CHECK(formatted(FormatoAlfa, " ab:cdef", 4, 4) == "abc ");
  CHECK(formatted(FormatoNum, "12", 10, -1) == "");
  CHECK(formatted(FormatoNum, "12", 3, 1000) == "012");
  for (const auto format : {FormatoAlfa, FormatoNum}) {
    ShortText text = shortText("12");
    format(&text, 4, 200);
    // The variable starts zeroed and neither fill character is a zero byte, so a write beyond the
    // fourth character would lower this count of 255 - 4 = 251.
    CHECK(std::count(text.chars + 4, text.chars + 255, '\0') == 251);
  }
}

TEST_CASE("AlfaStuff and NumStuff fill without cutting, also into their own input") {
  const auto stuffed = [](auto stuff, std::string_view utf8, std::uint8_t width) {
    ShortText text = shortText(utf8);
    // Source and target are the same variable, so NumStuff has to move "-12" right before it puts
    // zeros in front. A width of 0 empties the text, although other short widths leave it whole.
    stuff(&text, &text, width);
    return textOf(text);
  };
  CHECK(stuffed(AlfaStuff, "(a", 4) == "(a  ");
  CHECK(stuffed(AlfaStuff, "abc", 2) == "abc");
  CHECK(stuffed(AlfaStuff, "abc", 0) == "");
  CHECK(stuffed(NumStuff, "-12", 5) == "00-12");
  CHECK(stuffed(NumStuff, "123", 2) == "123");
  CHECK(stuffed(NumStuff, "123", 0) == "");
}

TEST_CASE("RemoveInvalid keeps the characters whose capital is allowed") {
  CHECK(filtered("ABC", "aXbYC") == "abC");
  // Only the character's capital is looked up, so a lowercase letter in the allowed list matches
  // nothing, not even itself.
  CHECK(filtered("abc", "abcABC") == "");
  // Capitals are formed for plain letters only: ç is not turned into Ç and is dropped.
  CHECK(filtered("Ç", "çÇ") == "Ç");
  CHECK(filtered("", "abc") == "");
  CHECK(filtered("ABC", "") == "");
  CHECK(filtered({"\0", 1}, {"a\0b", 3}) == std::string(1, '\0'));
  // The input is read past 255 characters and the cut applies to what was kept: "1" and the first
  // 254 zeros.
  CHECK(filtered("01", blanks(1000) + "1" + zeros(1000)) == "1" + zeros(254));
}
