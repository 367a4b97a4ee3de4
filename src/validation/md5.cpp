/*
 * Computes MD5 over text that arrives in pieces of any size. add gathers the bytes in block_ and
 * has digestBlock fold each full block of 64 into state_. finish sends its padding through the
 * same add, then writes state_ as hexadecimal digits and wipes the object. length_ counts the
 * bytes so far and, modulo 64, also tells where the next one goes, so it must move in step with
 * block_.
 */
#include "validation/md5.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

namespace quelvaro {
namespace {

static_assert(std::endian::native == std::endian::little, "MD5's words are read as they lie");

// The whole part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> sines{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

// For each round of 16 steps, the four rotations that it cycles through.
constexpr std::array<std::array<int, 4>, 4> rotations{
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

// Writes through volatile, or the compiler would drop stores that nothing reads.
void wipe(std::span<std::byte> bytes) {
  for (volatile std::byte& byte : bytes) byte = std::byte{};
}

}  // namespace

void Md5::add(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto filled = static_cast<std::size_t>(length_ % blockSize);
    // With 60 bytes waiting, a piece of 10 is split: 4 complete the block, which is digested at
    // once, and 6 begin the next.
    const std::string_view piece = slice(bytes, 0, blockSize - filled);
    std::copy(piece.begin(), piece.end(), block_.data() + filled);
    length_ += piece.size();
    bytes.remove_prefix(piece.size());
    if (length_ % blockSize == 0) digestBlock();
  }
}

void Md5::digestBlock() {
  const auto words = std::bit_cast<std::array<std::uint32_t, 16>>(block_);
  // The steps work on copies, since the old state_ is still to be added to their result.
  auto [a, b, c, d] = state_;
#pragma GCC unroll 64
  for (std::size_t step = 0; step < sines.size(); ++step) {
    const std::size_t round = step / 16;
    std::uint32_t sum = a + sines[step];
    if (round == 0) sum += words[step] + ((b & c) | (~b & d));
    if (round == 1) sum += words[(5 * step + 1) % 16] + ((b & d) | (c & ~d));
    if (round == 2) sum += words[(3 * step + 5) % 16] + (b ^ c ^ d);
    if (round == 3) sum += words[(7 * step) % 16] + (c ^ (b | ~d));
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, rotations[round][step % 4]);
  }
  state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

HexDigest Md5::finish() {
  // Taken before the padding, which add counts in length_ as well.
  const auto bitCount = std::bit_cast<std::array<char, 8>>(length_ * 8);
  // The mark is added even to a full block. After 55 bytes, mark and bit count just fill the block
  // (55 + 1 + 8 = 64); after 56, it takes 63 zeros and a second block.
  add("\x80");
  while ((length_ + bitCount.size()) % blockSize != 0) add({"\0", 1});
  // These 8 bytes complete the block, so state_ is final from here on.
  add({bitCount.data(), bitCount.size()});

  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  HexDigest digest;
  for (const unsigned byte : std::bit_cast<std::array<std::uint8_t, 16>>(state_)) {
    digest.append(1, hexDigits[byte / 16]);
    digest.append(1, hexDigits[byte % 16]);
  }
  wipe(std::as_writable_bytes(std::span{this, 1}));
  return digest;
}

HexDigest Md5HexDigest(std::string_view text) {
  Md5 md5;
  md5.add(trim(text));
  return md5.finish();
}

}  // namespace quelvaro
