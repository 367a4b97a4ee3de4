/*
 * Keeps lines in a singly linked list that grows at its tail, and digests them as one text without
 * ever joining them in memory.
 */
#include "validation/line_list.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace quelvaro {

// The line's characters follow the node in the same block.
struct LineList::Node {
  Node* next;
  std::size_t size;

  char* chars() { return reinterpret_cast<char*>(this + 1); }
};

bool LineList::append(std::string_view line) {
  // Linking comes after the only step that can fail, so a refused line leaves the list as it was.
  void* block = std::malloc(sizeof(Node) + line.size());
  if (block == nullptr) return false;
  auto* node = new (block) Node{nullptr, line.size()};
  std::copy(line.begin(), line.end(), node->chars());
  (empty() ? first_ : last_->next) = node;
  last_ = node;
  return true;
}

void LineList::clear() {
  while (!empty()) std::free(std::exchange(first_, first_->next));
  // The loop has freed the node that last_ still points at.
  last_ = nullptr;
}

HexDigest LineList::digest() const {
  Md5 md5;
  for (Node* node = first_; node != nullptr; node = node->next) {
    const std::string_view line{node->chars(), node->size};
    if (node != first_) md5.add("\r\n");
    md5.add(node == last_ ? trim(line) : line);
  }
  return md5.finish();
}

}  // namespace quelvaro
