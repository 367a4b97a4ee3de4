// Texts of single-byte Windows-1252 characters. Any byte may occur in them, 0 included.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace quelvaro {

// A text that lives in its own fixed buffer. What does not fit is cut off.
template <std::size_t Capacity>
class FixedText {
 public:
  // Only a constant must have all its bytes set; at run time, clearing them would cost a builder
  // a quarter of its time.
  constexpr FixedText() {
    if (std::is_constant_evaluated()) chars_ = {};
  }
  constexpr explicit FixedText(std::string_view text) : FixedText{} { append(text); }

  constexpr FixedText& operator=(std::string_view text) {
    size_ = 0;
    append(text);
    return *this;
  }

  constexpr operator std::string_view() const { return {chars_.data(), size_}; }
  constexpr std::size_t size() const { return size_; }

  // Lengthens the text and hands out the new characters to be written.
  constexpr std::span<char> extend(std::size_t count) {
    const std::span<char> added{chars_.data() + size_, std::min(count, Capacity - size_)};
    size_ += added.size();
    return added;
  }

  constexpr void append(std::string_view text) {
    const auto added = extend(text.size());
    std::copy_n(text.begin(), added.size(), added.begin());
  }

  constexpr void append(std::size_t count, char c) { std::ranges::fill(extend(count), c); }

 private:
  std::array<char, Capacity> chars_;
  std::size_t size_ = 0;
};

// As much as a host's ShortText holds.
inline constexpr std::size_t shortTextCapacity = 255;
using ShortString = FixedText<shortTextCapacity>;

// As many of the characters from `start` on as exist. Unlike substr, it cannot throw.
constexpr std::string_view slice(std::string_view text, std::size_t start,
                                 std::size_t count = std::string_view::npos) {
  text.remove_prefix(std::min(start, text.size()));
  return {text.data(), std::min(count, text.size())};
}

constexpr bool contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

constexpr bool startsWithOneOf(std::string_view text, std::string_view accepted) {
  return !text.empty() && contains(accepted, text.front());
}

// Trimming takes the control characters along with the blank.
constexpr bool isTrimmable(char c) { return static_cast<unsigned char>(c) <= ' '; }

constexpr std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isTrimmable(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view trim(std::string_view text) {
  while (!text.empty() && isTrimmable(text.back())) text.remove_suffix(1);
  return trimLeft(text);
}

constexpr bool isBlank(std::string_view text) { return trimLeft(text).empty(); }

// Accented letters keep their case.
constexpr char toUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr int digitValue(char c) { return c - '0'; }

}  // namespace quelvaro
