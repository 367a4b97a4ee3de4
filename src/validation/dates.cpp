/*
 * Reads the dates and months that lines carry, and turns dates into day counts and day counts into
 * regional text. Both checks and the conversion to a count go through readDate, which gives
 * nothing unless the calendar has such a day, so what IsSintegraDate accepts can also be
 * converted. regionalDate starts from the count and judges nothing.
 */
#include "validation/dates.h"

#include <array>
#include <chrono>
#include <optional>

#include "platform/platform.h"
#include "validation/cp1252.h"
#include "validation/integers.h"

namespace quelvaro {
namespace {

using Date = std::chrono::year_month_day;

// Day 0 of every DateValue: 1 January 1900 is 2, and earlier dates than this one are negative.
constexpr std::chrono::sys_days dayZero = std::chrono::year{1899} / 12 / 30;

std::optional<Date> readDate(std::string_view yearText, std::string_view monthText,
                             std::string_view dayText) {
  const int year = toInteger(yearText).value_or(0);
  const int month = toInteger(monthText).value_or(0);
  const int day = toInteger(dayText).value_or(0);
  // The calendar types wrap large values around, so the ranges are tested first.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const Date date = std::chrono::year{year} / month / day;
  // The ranges above let 30 February through; ok() knows the length of each month and leap years,
  // and refuses it.
  return date.ok() ? std::optional{date} : std::nullopt;
}

// The length is not fixed: the day is whatever follows the month, up to eight characters.
std::optional<Date> readSintegraDate(std::string_view text) {
  return readDate(slice(text, 0, 4), slice(text, 4, 2), slice(text, 6, 8));
}

}  // namespace

bool IsSintegraDate(std::string_view aaaammdd) { return readSintegraDate(aaaammdd).has_value(); }

bool IsSintegraMesAno(std::string_view mmaaaa) {
  return readDate(slice(mmaaaa, 2, 4), slice(mmaaaa, 0, 2), "1").has_value();
}

DateValue SintegraDatetoDateTime(std::string_view aaaammdd) {
  const auto date = readSintegraDate(aaaammdd);
  return date ? static_cast<DateValue>((std::chrono::sys_days{*date} - dayZero).count()) : 0;
}

ShortString regionalDate(DateValue date) {
  std::array<wchar_t, shortTextCapacity + 1> buffer{};
  ShortString text;
  for (const wchar_t c : platform::writeShortDate(dayZero + std::chrono::days{date}, buffer)) {
    // The regional format may hold characters that a host's Windows-1252 text cannot take over
    // unchanged; each of them becomes a question mark.
    text.append(1, isLatin1(static_cast<char32_t>(c)) ? static_cast<char>(c) : '?');
  }
  return text;
}

}  // namespace quelvaro
