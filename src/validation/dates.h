// Hosts pass dates as DDMMAAAA; lines carry them as AAAAMMDD, and months as MMAAAA.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "validation/text.h"

namespace quelvaro {

// Days since 30 December 1899; 0 also stands for "no date". Hosts get it as a double. Inside it is
// whole, so that the library does no floating-point arithmetic under a host's exception mask.
using DateValue = std::int32_t;

bool IsSintegraDate(std::string_view aaaammdd);
bool IsSintegraMesAno(std::string_view mmaaaa);
DateValue SintegraDatetoDateTime(std::string_view aaaammdd);

// The date in the user's regional short format.
ShortString regionalDate(DateValue date);

// Reorders the text in place without judging it. One that is blank, or too short to hold a day and
// a month, is left alone and gives false.
constexpr bool ddmmaaaaToSintegraDate(std::span<char> text) {
  if (text.size() < 4 || isBlank({text.data(), text.size()})) return false;
  const std::array monthAndDay{text[2], text[3], text[0], text[1]};
  const auto afterYear = std::copy(text.begin() + 4, text.end(), text.begin());
  std::ranges::copy(monthAndDay, afterYear);
  return true;
}

}  // namespace quelvaro
