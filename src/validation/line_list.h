#pragma once

#include <cstddef>
#include <string_view>

#include "validation/md5.h"

namespace quelvaro {

// The lines of a file, in order. Each has a block of its own, so that a growing list is never
// copied and never needs a large free stretch of a 32-bit host's address space.
class LineList {
 public:
  constexpr LineList() = default;
  LineList(const LineList&) = delete;
  LineList& operator=(const LineList&) = delete;
  ~LineList() { clear(); }

  bool empty() const { return first_ == nullptr; }

  // False, with the list unchanged, when memory has run out.
  [[nodiscard]] bool append(std::string_view line);
  void clear();

  // What Md5HexDigest gives for the lines joined by CR LF. As it trims its text, the blanks that
  // end the last line are left out.
  HexDigest digest() const;

 private:
  struct Node;

  Node* first_ = nullptr;
  Node* last_ = nullptr;
};

}  // namespace quelvaro
