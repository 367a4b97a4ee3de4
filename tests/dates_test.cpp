/*
 * Pins the date functions by example: which texts pass as dates, which day count they give, and
 * how reordering treats short texts. Both date functions get the same texts, so that they cannot
 * come to disagree on what a date is.
 */
#include <doctest.h>

#include "host/host.h"

TEST_CASE("an AAAAMMDD text gives its day count") {
  struct Case {
    std::string text;
    double days;
  };
  // Day 0 is 30 December 1899, and earlier days are negative. The odd forms at the end are
  // accepted on purpose: "2019+1$A" gives 43475, the same 10 January 2019 as "201901010".
  for (const Case& c : std::vector<Case>{
           {"18991230", 0},
           {"19000101", 2},
           {"18991229", -1},
           {"00010101", -693593},
           {"99991231", 2958465},
           {"20000229", 36585},
           {"2019011", 43466},
           {"201901010", 43475},
           {"201901 1", 43466},
           {"2019+1$A", 43475},
           {"20190100000001 and the rest", 43466},
       }) {
    CAPTURE(c.text);
    CHECK(IsSintegraDate(Input{c.text}));
    CHECK(SintegraDatetoDateTime(Input{c.text}) == c.days);
  }
}

TEST_CASE("a text that is no date gives false and 0") {
  for (const std::string text : {"", "        ", "201901", "00000000", "20190229", "19000229",
                                 "20190431", "20191301", "20190100", "20190101 ", "-0010101",
                                 "2019-1-1", "201901257", "20190165537", "201901-65535"}) {
    CAPTURE(text);
    CHECK_FALSE(IsSintegraDate(Input{text}));
    // 0 is also the day count of 18991230, so only IsSintegraDate tells a failure from that date.
    CHECK(SintegraDatetoDateTime(Input{text}) == 0);
  }
}

TEST_CASE("IsSintegraMesAno") {
  for (const char* text : {"012019", "129999", "0119", "012019x"})
    CHECK(IsSintegraMesAno(Input{text}));
  for (const char* text : {"132019", "002019", "010000", "01-001", "01", ""})
    CHECK_FALSE(IsSintegraMesAno(Input{text}));
}

TEST_CASE("ddmmaaaaToSintegraDate reorders without judging") {
  const auto reordered = [](std::string_view utf8, int capacity = 255) {
    ShortText text = shortText(utf8);
    ddmmaaaaToSintegraDate(&text, capacity);
    return textOf(text);
  };
  CHECK(reordered("31122019") == "20191231");
  CHECK(reordered("31122019", 4) == "2019");
  // The text is cut by position: all from the fifth character on, then the third and fourth, then
  // the first two.
  CHECK(reordered("abcdefg") == "efgcdab");
  CHECK(reordered("abcd") == "cdab");
  CHECK(reordered("abc") == "abc");
  CHECK(reordered("\t    ") == "\t    ");
}
