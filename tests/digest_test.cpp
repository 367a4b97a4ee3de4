/*
 * Checks the MD5 answers against fixed digests, and then how a LongText answer lies in memory and
 * how the value it replaces is released. The later cases use the same call with answer and input
 * sharing one value, where a release that comes too early would destroy the input.
 */
#include <doctest.h>

#include "host/host.h"

TEST_CASE("Calcula_Hash_MD5 digests the trimmed text") {
  // The lengths 55, 56 and 64 surround the limits of a block: 55 bytes still share it with the
  // padding, 56 need a second one, and 64 fill it exactly.
  for (const auto& [text, digest] : std::vector<std::pair<std::string, std::string>>{
           {"", "D41D8CD98F00B204E9800998ECF8427E"},
           {" \r\n", "D41D8CD98F00B204E9800998ECF8427E"},
           {"\t abc\r\n", "900150983CD24FB0D6963F7D28E17F72"},
           {"ã\r\nb", "826DE63A0F2D1E6B4D54D2A41332627E"},
           {zeros(55), "D7FE636BD28E2EE2BA4D6C5898318699"},
           {zeros(56), "CE992C2AD906967C63C3F9AB0C2294A9"},
           {zeros(64), "10EAB6008D5642CF42ABD2AA41F847CB"},
           {zeros(1000), "88BB69A5D5E02EC7AF5F68D82FEB1F1D"},
       }) {
    Long answer;
    Calcula_Hash_MD5(&answer.value, Long{text}.value);
    CHECK(answer.text() == digest);
  }
}

TEST_CASE("a LongText answer is laid out as a Pascal string, and may replace its own input") {
  Long text{"abc"};
  Calcula_Hash_MD5(&text.value, text.value);
  CHECK(std::string{text.value} == "900150983CD24FB0D6963F7D28E17F72");

  // Steps back from the characters: the length is one word before them, the reference count two,
  // and the 16-bit codes begin the third.
  const auto* words = reinterpret_cast<const std::intptr_t*>(text.value);
  CHECK(words[-1] == 32);
  CHECK(words[-2] == 1);
  const auto* codes = reinterpret_cast<const std::uint16_t*>(words - 3);
  CHECK(codes[0] == 1252);
  CHECK(codes[1] == 1);
}

TEST_CASE("a LongText answer drops one reference of the old value and spares a constant") {
  const Long shared{"abc"};
  Long answer;
  answer.value = shared.value;
  // Two variables hold the value here, so the count is set to match. Replacing one must lower it
  // to 1 and leave the other's text readable.
  quelvaro_long_header(shared.value)->references = 2;
  Calcula_Hash_MD5(&answer.value, shared.value);
  CHECK(quelvaro_long_header(shared.value)->references == 1);
  CHECK(shared.text() == "abc");

  // In read-only memory, where any write would crash.
  static const struct {
    // The count of -1 marks a constant, which must be neither counted down nor freed.
    LongTextHeader header;
    char chars[4];
  } constant{{1252, 1, -1, 3}, "abc"};
  Long fromConstant;
  fromConstant.value = const_cast<char*>(constant.chars);
  Calcula_Hash_MD5(&fromConstant.value, fromConstant.value);
  CHECK(fromConstant.text() == "900150983CD24FB0D6963F7D28E17F72");
}

TEST_CASE("Info_Versao") {
  ShortText answer;
  Info_Versao(&answer);
  CHECK(textOf(answer) == "Quelvaro.dll versão v4.0.29 de 01/03/2019");
}
