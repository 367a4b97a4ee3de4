#include <windows.h>

#include <algorithm>

#include "platform/platform.h"

namespace quelvaro::platform {
namespace {

// One of the user's regional settings. Windows limits those read here to 80 characters.
class Setting {
 public:
  explicit Setting(LCTYPE kind) {
    GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, chars_.data(), static_cast<int>(chars_.size()));
  }

  std::wstring_view text() const { return chars_.data(); }

 private:
  std::array<wchar_t, 128> chars_{};
};

const Setting formatAtLoad{LOCALE_SSHORTDATE};

// Fills in a format such as dd/MM/yyyy. GetDateFormat would, but it refuses years before 1601.
class DateWriter {
 public:
  DateWriter(std::chrono::year_month_day date, std::span<wchar_t> buffer)
      : date_{date}, buffer_{buffer} {}

  std::wstring_view write(std::wstring_view format) {
    bool quoted = false;
    while (!format.empty()) {
      const wchar_t letter = format.front();
      const std::wstring_view run{format.data(),
                                  std::min(format.find_first_not_of(letter), format.size())};
      format.remove_prefix(run.size());
      if (letter == L'\'') {
        put({run.data(), run.size() / 2});  // a doubled quote stands for itself
        quoted = quoted != (run.size() % 2 == 1);
      } else if (quoted) {
        put(run);
      } else {
        putElement(run);
      }
    }
    return {buffer_.data(), size_};
  }

 private:
  void putElement(std::wstring_view run) {
    const auto year = static_cast<unsigned>(static_cast<int>(date_.year()));
    const auto month = static_cast<unsigned>(date_.month());
    const auto weekday = std::chrono::weekday{date_}.iso_encoding();
    const std::size_t count = run.size();
    switch (run.front()) {
      case L'd':
        if (count <= 2) return putNumber(static_cast<unsigned>(date_.day()), count);
        return putName(count == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1, weekday);
      case L'M':
        if (count <= 2) return putNumber(month, count);
        return putName(count == 3 ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1, month);
      case L'y':
        return count <= 2 ? putNumber(year % 100, count) : putNumber(year, 4);
      case L'g':  // the era, which a Gregorian short date does without
        return;
      default:
        return put(run);
    }
  }

  void putName(LCTYPE firstName, unsigned number) { put(Setting{firstName + number - 1}.text()); }

  void putNumber(unsigned value, std::size_t leastDigits) {
    std::array<wchar_t, 4> digits{};
    std::size_t count = 0;
    for (; value > 0 || count < leastDigits; value /= 10) {
      digits[digits.size() - ++count] = static_cast<wchar_t>(L'0' + value % 10);
    }
    put({digits.end() - count, count});
  }

  void put(std::wstring_view text) {
    for (const wchar_t c : text) {
      if (size_ < buffer_.size()) buffer_[size_++] = c;
    }
  }

  std::chrono::year_month_day date_;
  std::span<wchar_t> buffer_;
  std::size_t size_ = 0;
};

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

void locateBesideExecutable(std::string_view fileName, Path& path) {
  const DWORD room = path.size() - fileName.size() - 1;
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), room);
  if (length == 0 || length == room) {
    path.front() = L'\0';
    return;
  }
  const std::wstring_view executable{path.data(), length};
  *std::ranges::copy(fileName, &path[executable.find_last_of(L"\\:") + 1]).out = L'\0';
}

InputFile::InputFile(const Path& path)
    : handle_{reinterpret_cast<std::intptr_t>(CreateFileW(
          path.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr))} {}

InputFile::~InputFile() {
  if (asHandle(handle_) != INVALID_HANDLE_VALUE) CloseHandle(asHandle(handle_));
}

std::optional<std::size_t> InputFile::read(std::span<char> buffer) const {
  DWORD count = 0;
  if (asHandle(handle_) == INVALID_HANDLE_VALUE ||
      ReadFile(asHandle(handle_), buffer.data(), buffer.size(), &count, nullptr) == FALSE) {
    return std::nullopt;
  }
  return count;
}

std::wstring_view writeShortDate(std::chrono::year_month_day date, std::span<wchar_t> buffer) {
  const std::wstring_view format = formatAtLoad.text();
  return DateWriter{date, buffer}.write(format.empty() ? L"dd/MM/yyyy" : format);
}

}  // namespace quelvaro::platform
