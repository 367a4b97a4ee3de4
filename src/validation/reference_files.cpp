#include "validation/reference_files.h"

#include <array>
#include <cstddef>

#include "platform/platform.h"
#include "validation/formatting.h"
#include "validation/session_state.h"

namespace quelvaro {
namespace {

constexpr std::size_t blockSize = 32768;  // lives on the host's stack
constexpr char endOfFileMark = '\x1A';    // Ctrl-Z

// Compares a code with the start of each line while the file streams by. No line is kept, so lines
// may be of any length and may straddle blocks.
class CodeSearch {
 public:
  CodeSearch(std::string_view code, std::size_t columns) : code_{code}, columns_{columns} {}

  void read(std::string_view block) {
    if (block.empty()) return;
    insideLine_ = block.back() != '\n';
    for (auto end = block.find('\n'); end != std::string_view::npos; end = block.find('\n')) {
      compare({block.data(), end});
      endLine();
      block.remove_prefix(end + 1);
    }
    compare(block);
  }

  // Whether any line matched, counting a last one that has no line end.
  bool found() const { return found_ || (insideLine_ && lineMatches()); }

 private:
  void compare(std::string_view pieceOfLine) {
    for (const char c : pieceOfLine) {
      if (differs_ || compared_ == columns_) return;
      if (c == '\r') continue;
      differs_ = compared_ == code_.size() || c != code_[compared_];
      ++compared_;
    }
  }

  bool lineMatches() const { return !differs_ && compared_ == code_.size(); }

  void endLine() {
    found_ = found_ || lineMatches();
    differs_ = false;
    compared_ = 0;
  }

  std::string_view code_;
  std::size_t columns_;
  std::size_t compared_ = 0;
  bool differs_ = true;  // so that the header never matches
  bool insideLine_ = false;
  bool found_ = false;
};

bool isListed(const platform::Path& path, std::string_view code, std::size_t columns) {
  if (!session.SessionOpen) return false;
  const platform::InputFile file{path};
  CodeSearch search{code, columns};
  std::array<char, blockSize> buffer;
  while (const auto count = file.read(buffer)) {
    const std::string_view block{buffer.data(), *count};
    const std::size_t mark = block.find(endOfFileMark);
    search.read(slice(block, 0, mark));
    if (block.empty() || mark != std::string_view::npos) return search.found();
  }
  return false;
}

}  // namespace

bool Verifica_CFOP(std::string_view code) { return isListed(session.CfopTablePath, code, 4); }

bool Verifica_NCM(std::string_view code) {
  return isListed(session.NcmTablePath, RemoveInvalid(DigitChars, code), 8);
}

}  // namespace quelvaro
