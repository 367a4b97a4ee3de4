// A host's side of the interface. Tests write and compare UTF-8; these types convert.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "quelvaro.h"

using Texts = std::vector<std::string>;

// Each code point up to U+00FF stands for the byte of its value.
std::string toBytes(std::string_view utf8);
std::string toUtf8(std::string_view bytes);

std::string textOf(const ShortText& text);
ShortText shortText(std::string_view utf8);

// An input that ends with its last character, so that AddressSanitizer sees any read beyond it.
class Input {
 public:
  explicit Input(std::string_view utf8);
  operator const ShortText*() const { return reinterpret_cast<const ShortText*>(bytes_.data()); }

 private:
  std::vector<char> bytes_;
};

// A ShortText variable.
struct Short {
  std::string text() const { return textOf(value); }

  ShortText value{};
};

// A LongText variable.
struct Long {
  Long() = default;
  explicit Long(std::string_view utf8);
  Long(const Long&) = delete;
  Long& operator=(const Long&) = delete;
  ~Long() { quelvaro_long_release(&value); }

  std::string text() const;

  LongText value = nullptr;
};

// An open session, for as long as the object lives.
struct Session {
  Session() { Inicia_SIntegra(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { Finaliza_SIntegra(); }
};

std::filesystem::path executableFolder();

// A file beside the executable, for as long as the object lives.
struct ReferenceFile {
  ReferenceFile(std::string_view name, std::string_view bytes);
  ReferenceFile(const ReferenceFile&) = delete;
  ReferenceFile& operator=(const ReferenceFile&) = delete;
  ~ReferenceFile();

  std::filesystem::path path;
};

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }
inline std::string zeros(std::size_t count) { return std::string(count, '0'); }
