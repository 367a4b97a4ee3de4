/*
 * Tells whether a state code, a postal code or an e-mail address may stand in its field. Both
 * postal checks first reduce the text to a three-digit prefix, with 0 for what is no postal code.
 * One then asks only for a prefix of at least 10, while the other looks for a range of the given
 * state that holds it.
 */
#include "validation/addresses.h"

#include <algorithm>

#include "validation/formatting.h"
#include "validation/integers.h"

namespace quelvaro {
namespace {

// The first three digits of a state's postal codes. 789 belongs to no state.
struct PrefixRange {
  std::string_view uf;
  int first;
  int last;
};

// AM has two rows because RR's 693 lies between them, and DF and GO share 700 to 767, so a prefix
// alone does not always settle the state.
constexpr auto PostalPrefixRanges = std::to_array<PrefixRange>({
    {"SP", 10, 199},  {"RJ", 200, 289}, {"ES", 290, 299}, {"MG", 300, 399}, {"BA", 400, 489},
    {"SE", 490, 499}, {"PE", 500, 569}, {"AL", 570, 579}, {"PB", 580, 589}, {"RN", 590, 599},
    {"CE", 600, 639}, {"PI", 640, 649}, {"MA", 650, 659}, {"PA", 660, 688}, {"AM", 690, 692},
    {"AM", 694, 698}, {"AP", 689, 689}, {"RR", 693, 693}, {"AC", 699, 699}, {"DF", 700, 767},
    {"GO", 700, 767}, {"TO", 770, 779}, {"MT", 780, 788}, {"MS", 790, 799}, {"RO", 768, 769},
    {"PR", 800, 879}, {"SC", 880, 899}, {"RS", 900, 999},
});

// The first three digits, or 0 when the text is no postal code at all.
int postalPrefix(std::string_view cep) {
  const ShortString digits = RemoveInvalid(DigitChars, cep);
  // "01310-100" becomes "01310100", which is 1,310,100 and gives the prefix 13, inside SP's 10 to
  // 199. Eight digits worth 1,000,000 or less give 0.
  if (digits.size() < 8 || toInteger(digits).value_or(0) <= 1'000'000) return 0;
  return toInteger(slice(digits, 0, 3)).value_or(0);
}

}  // namespace

bool Verifica_UF(std::string_view uf) {
  // Only `uf` is raised to capitals, so the table must be written in them. The lengths must agree
  // too: "SP " with a blank fails.
  return std::ranges::any_of(
      StateCodes, [&](std::string_view code) { return std::ranges::equal(uf, code, {}, toUpper); });
}

bool Verifica_CEP(std::string_view cep) { return postalPrefix(cep) >= 10; }

bool Verifica_CEP_UF(std::string_view cep, std::string_view uf) {
  const int prefix = postalPrefix(cep);
  return std::ranges::any_of(PostalPrefixRanges, [&](const PrefixRange& range) {
    return range.uf == uf && prefix >= range.first && prefix <= range.last;
  });
}

bool Verifica_EMail(std::string_view address) {
  return contains(address, '@') && contains(address, '.');
}

}  // namespace quelvaro
