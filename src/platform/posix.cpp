/*
 * Finds and reads files beside the host's executable and writes short dates, by means of POSIX
 * calls, /proc and the C library's locales. A path goes from locateBesideExecutable to InputFile,
 * and failure needs no separate check on the way: an empty path does not open, and read then
 * returns none. Dates depend on one constant object built while the library loads, so
 * writeShortDate must not be called from a static initialiser that may run earlier.
 */
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <ctime>
#include <cwchar>

#include "platform/platform.h"

namespace quelvaro::platform {
namespace {

// The environment's LC_TIME, held in a locale object of our own so that the host's stays as it is.
class ShortDateFormat {
 public:
  ShortDateFormat() : locale_{newlocale(LC_TIME_MASK, "", nullptr)} {
    // The first call fails if the environment names a locale that is not installed; "C" always
    // exists.
    if (locale_ == nullptr) locale_ = newlocale(LC_TIME_MASK, "C", nullptr);
    const std::string_view name = nl_langinfo_l(NL_LOCALE_NAME(LC_TIME), locale_);
    // "C", "POSIX" and names such as "C.UTF-8" express no regional choice, so they get
    // day/month/year.
    const bool isRegional = name != "C" && name != "POSIX" && name.find("C.") != 0;
    adopt(isRegional ? reinterpret_cast<const wchar_t*>(nl_langinfo_l(_NL_WD_FMT, locale_))
                     : L"%d/%m/%Y");
  }
  // A copy would free the same locale twice.
  ShortDateFormat(const ShortDateFormat&) = delete;
  ShortDateFormat& operator=(const ShortDateFormat&) = delete;
  ~ShortDateFormat() { freelocale(locale_); }

  std::wstring_view write(const std::tm& date, std::span<wchar_t> buffer) const {
    // wcsftime_l returns 0 when the buffer is too small, which makes the view empty.
    return {buffer.data(),
            wcsftime_l(buffer.data(), buffer.size(), format_.data(), &date, locale_)};
  }

 private:
  // Turns %Y into %04Y on the way, so that a year has four digits as it has on Windows.
  void adopt(std::wstring_view format) {
    constexpr std::wstring_view paddedYear = L"%04";
    std::size_t size = 0;
    // Leaves space for a whole piece and a closing 0, which is already there because format_
    // starts zeroed.
    for (; !format.empty() && size + paddedYear.size() < format_.size(); format.remove_prefix(1)) {
      // Only the % is replaced; the Y follows on the next turn. Thus %d/%m/%Y becomes %d/%m/%04Y.
      const auto piece = format.find(L"%Y") == 0 ? paddedYear : std::wstring_view{format.data(), 1};
      for (const wchar_t c : piece) format_[size++] = c;
    }
  }

  locale_t locale_;
  std::array<wchar_t, 128> format_{};
};

const ShortDateFormat formatAtLoad;

}  // namespace

void locateBesideExecutable(std::string_view fileName, Path& path) {
  // Keeps space for the name and its closing 0, so fileName must be shorter than the path: 12
  // characters leave 4096 - 12 - 1 = 4083.
  const std::size_t room = path.size() - fileName.size() - 1;
  const ssize_t length = readlink("/proc/self/exe", path.data(), room);
  // readlink cuts a long target without an error, so a completely filled room counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) == room) {
    path.front() = '\0';
    return;
  }
  // The new name overwrites the executable's: /opt/app/host with a.txt gives /opt/app/a.txt.
  // readlink adds no closing 0, so the copy must.
  const std::string_view executable{path.data(), static_cast<std::size_t>(length)};
  *std::ranges::copy(fileName, &path[executable.rfind('/') + 1]).out = '\0';
}

// Without O_NONBLOCK, a named pipe in the file's place would hang the host.
InputFile::InputFile(const Path& path)
    : handle_{open(path.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)} {}

InputFile::~InputFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

std::optional<std::size_t> InputFile::read(std::span<char> buffer) const {
  // A file that did not open skips the loop. A read interrupted by a signal is repeated; other
  // errors end in none, which stays distinct from the 0 at the end of the file.
  while (handle_ >= 0) {
    const ssize_t count = ::read(static_cast<int>(handle_), buffer.data(), buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) break;
  }
  return std::nullopt;
}

std::wstring_view writeShortDate(std::chrono::year_month_day date, std::span<wchar_t> buffer) {
  std::tm fields{};
  // tm counts years from 1900 and months from 0: 5 March 2024 becomes 124, 2 and 5.
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  // The user's format may print the weekday, which wcsftime_l does not work out from the date.
  // Both sides count Sunday as 0.
  fields.tm_wday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
  return formatAtLoad.write(fields, buffer);
}

}  // namespace quelvaro::platform
