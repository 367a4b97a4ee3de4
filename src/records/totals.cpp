// Record 90, which closes the file with the number of lines of each type.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

namespace {

constexpr auto totalledTypes = std::to_array<std::pair<std::string_view, Counter>>({
    {"50", Count50},
    {"51", Count51},
    {"53", Count53},
    {"54", Count54},
    {"55", Count55},
    {"56", Count56},
    {"57", Count57},
    {"60", Count60},
    {"61", Count61},
    {"70", Count70},
    {"71", Count71},
    {"74", Count74},
    {"75", Count75},
    {"76", Count76},
    {"77", Count77},
    {"85", Count85},
    {"86", Count86},
    {"88", Count88},
});

constexpr std::size_t countWidth = 8;
constexpr std::size_t pieceWidth = 2 + countWidth;  // a type and its count
constexpr std::size_t bodyWidth = 125;              // column 126 holds the number of lines

ShortString decimal(std::int64_t value) {
  std::array<char, 20> digits{};
  return ShortString{{digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr}};
}

// The type-90 lines: each repeats the head and takes as many pieces as fit, which is nine.
class TotalsLines {
 public:
  explicit TotalsLines(std::string_view head) : head_{head} {
    std::int64_t total = 2;  // records 10 and 11, whether or not the host built them
    for (const auto& [type, counter] : totalledTypes) {
      const std::int32_t count = session.RecordCounts[counter];
      if (count <= 0) continue;
      total += count;
      makeRoomForPiece();
      addPiece(type, count);
    }
    makeRoomForPiece();
    addPiece("99", total + count_);
  }

  std::int32_t count() const { return count_; }

  RecordAnswer line(std::int32_t index) const {
    RecordAnswer answer{AlfaStuff(lines_[static_cast<std::size_t>(index)], bodyWidth)};
    answer.append(decimal(count_));
    return answer;
  }

 private:
  ShortString& lastLine() { return lines_[static_cast<std::size_t>(count_ - 1)]; }

  void makeRoomForPiece() {
    if (count_ > 0 && lastLine().size() + pieceWidth <= bodyWidth) return;
    ++count_;
    lastLine() = head_;
  }

  void addPiece(std::string_view type, std::int64_t count) {
    lastLine().append(type);
    lastLine().append(NumStuff(decimal(count), countWidth));
  }

  std::string_view head_;
  std::array<ShortString, 3> lines_;
  std::int32_t count_ = 0;
};

}  // namespace

RecordAnswer record90(std::int32_t index) {
  if (!session.SessionOpen) return RecordAnswer{noSession};

  Informant& informant = session.informant;
  Line head{"90", {}, informant};
  const auto cnpj = head.number(14, informant.InformantCnpj);
  const auto ie = head.text(14, IeCleaning(informant.InformantIe));
  // Without a record 10 this turns the empty texts into zeros and blanks, which record 55 can tell.
  informant.InformantCnpj = cnpj;
  informant.InformantIe = ie;

  CnpjCpfCheck(head, {cnpj, informant.InformantCnpjAsPassed},
               "-1   CGC/MF ou CPF Inválido :: "_cp1252);
  IeCheck(head, ie, informant.InformantUf, "-2   Inscrição Estadual Inválida :: "_cp1252);
  if (head.refused()) return head.answer();

  const TotalsLines lines{head.columns()};
  if (index >= 0 && index < lines.count()) return lines.line(index);
  head.refuse("-3   Valor de índice inválido :: "_cp1252, decimal(index),
              " (valor máximo do índice = "_cp1252, decimal(lines.count() - 1), ")");
  return head.answer();
}

}  // namespace quelvaro
