/*
 * Converts between the tests' UTF-8 and the library's one-byte characters, and owns the memory and
 * files that a call needs. Text goes in through toBytes, into a ShortText, an Input or a Long, and
 * comes back through toUtf8. Reference files are written beside the executable and removed with
 * their object.
 */
#include "host/host.h"

#include <array>
#include <fstream>

std::string toBytes(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const int lead = static_cast<unsigned char>(utf8[i]);
    // Expects two-byte sequences only, with the second byte present: ç is C3 A7, so 3 << 6 gives
    // C0, and 27 from the second byte makes E7.
    bytes += static_cast<char>(lead < 0x80 ? lead : (lead & 3) << 6 | (utf8[++i] & 0x3F));
  }
  return bytes;
}

std::string toUtf8(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const int code = static_cast<unsigned char>(c);
    if (code >= 0x80) utf8 += static_cast<char>(0xC0 | code >> 6);
    utf8 += static_cast<char>(code & (code >= 0x80 ? 0xBF : 0x7F));
  }
  return utf8;
}

std::string textOf(const ShortText& text) { return toUtf8({text.chars, text.length}); }

ShortText shortText(std::string_view utf8) {
  ShortText text{};
  // copy returns the number of bytes that it wrote, at most the size of chars, so the length
  // always fits its byte.
  text.length = static_cast<std::uint8_t>(toBytes(utf8).copy(text.chars, sizeof text.chars));
  return text;
}

Input::Input(std::string_view utf8) {
  const ShortText text = shortText(utf8);
  const auto* start = reinterpret_cast<const char*>(&text);
  // The length byte comes first, so 1 + length bytes are the used part of the variable and nothing
  // after it is allocated.
  bytes_.assign(start, start + 1 + text.length);
}

Long::Long(std::string_view utf8) {
  const std::string bytes = toBytes(utf8);
  value = quelvaro_long_make(bytes.data(), bytes.size());
}

std::string Long::text() const {
  return toUtf8({quelvaro_long_read(value), quelvaro_long_length(value)});
}

std::filesystem::path executableFolder() {
#ifdef _WIN32
  std::array<wchar_t, 1024> path{};
  GetModuleFileNameW(nullptr, path.data(), path.size());
  return std::filesystem::path{path.data()}.parent_path();
#else
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

ReferenceFile::ReferenceFile(std::string_view name, std::string_view bytes)
    : path{executableFolder() / name} {
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before a builder can read it. Binary mode keeps the line ends as given.
  std::ofstream{path, std::ios::binary} << bytes;
}

ReferenceFile::~ReferenceFile() { std::filesystem::remove(path); }
