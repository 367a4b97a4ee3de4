// All that the library asks of the operating system.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quelvaro::platform {

// A 0-terminated file name, with room for the longest that the system allows.
#ifdef _WIN32
using Path = std::array<wchar_t, 32768>;
#else
using Path = std::array<char, 4096>;
#endif

// Names a file in the folder of the host's executable, or leaves the path empty if it cannot.
void locateBesideExecutable(std::string_view fileName, Path& path);

class InputFile {
 public:
  explicit InputFile(const Path& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // The count of bytes read: 0 at the end, and none if the file did not open or cannot be read.
  std::optional<std::size_t> read(std::span<char> buffer) const;

 private:
  std::intptr_t handle_;
};

// Writes the date in the short format that the user had when the library was loaded.
std::wstring_view writeShortDate(std::chrono::year_month_day date, std::span<wchar_t> buffer);

}  // namespace quelvaro::platform
