// The MD5 message digest of RFC 1321.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "validation/text.h"

namespace quelvaro {

// 32 hexadecimal digits, in upper case.
using HexDigest = FixedText<32>;

// Digests a text that arrives in pieces.
class Md5 {
 public:
  void add(std::string_view bytes);

  // Ends the digest and wipes the state; the object is of no further use.
  HexDigest finish();

 private:
  static constexpr std::size_t blockSize = 64;

  void digestBlock();

  std::array<std::uint32_t, 4> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  std::array<char, blockSize> block_{};
  std::uint64_t length_ = 0;
};

// The digest of the trimmed text.
HexDigest Md5HexDigest(std::string_view text);

}  // namespace quelvaro
