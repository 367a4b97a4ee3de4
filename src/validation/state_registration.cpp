#include "validation/state_registration.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "validation/formatting.h"

namespace quelvaro {
namespace {

// A registration stands right-aligned in 14 places, and each place has its weight.
constexpr std::size_t places = 14;
using Weights = std::array<int, places>;

namespace RegistrationWeightTables {
constexpr Weights w01{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w02{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
constexpr Weights w03{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2};
constexpr Weights w04{0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 0};
constexpr Weights w05{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
constexpr Weights w06{0, 0, 0, 9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w07{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w08{8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w09{7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0, 0};
constexpr Weights w10{0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0};
constexpr Weights w11{0, 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w12{0, 0, 1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0};
constexpr Weights w13{0, 0, 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
constexpr Weights w21 = w02;
constexpr Weights w22 = w01;
constexpr Weights w31{0, 0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
constexpr Weights w32{0, 0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
}  // namespace RegistrationWeightTables
using namespace RegistrationWeightTables;

// How the weighted sum S and the modulus M give the check value.
enum Rule {
  Remainder,           // S mod M
  TenfoldRemainder,    // 10 S mod M
  Complement,          // M - S mod M
  OffsetComplement,    // the same, after adding 5 + 4 times the substitute digit to S
  DigitSumComplement,  // the same, with every product above 9 lowered by 9
};

struct CheckDigit {
  Rule rule = Complement;
  int modulus = 0;
  Weights weights{};
  int substitute = 0;  // the digit for a check value of 11; a value of 10 is always written as 0
};

// A mask has a character for each digit of the registration: that very digit, N for any, a letter
// of RegistrationDigitClasses, or X and Y for the first and the second check digit.
struct Pattern {
  std::string_view key;
  std::string_view mask;
  CheckDigit x;
  CheckDigit y{};
};

constexpr auto RegistrationDigitClasses = std::to_array<std::string_view>({
    "123456789",  // A
    "03578",      // B
    "47",         // C
    "34",         // D
    "08",         // E
    "015",        // F
    "1789",       // G
    "0123",       // H
    "01234",      // I
    "09",         // J
    "1239",       // K
});

// Several states have issued newer forms since. Hosts rely on the answers of these.
constexpr auto RegistrationPatterns = std::to_array<Pattern>({
    {"AC", "01NNNNNNX", {Complement, 11, w01}},
    {"AC", "01NNNNNNNNNXY", {Complement, 11, w02}, {Complement, 11, w01}},
    {"AL", "24BNNNNNX", {TenfoldRemainder, 11, w01}},
    {"AP", "03NNNNNNX", {OffsetComplement, 11, w01}},
    {"AP", "03NNNNNNX", {OffsetComplement, 11, w01, 1}},
    {"AP", "03NNNNNNX", {Complement, 11, w01}},
    {"AM", "0CNNNNNNX", {Complement, 11, w01}},
    {"BA", "NNNNNNYX", {Complement, 10, w02}, {Complement, 10, w03}},
    {"BA", "NNNNNNYX", {Complement, 11, w02}, {Complement, 11, w03}},
    {"CE", "0NNNNNNNX", {Complement, 11, w01}},
    {"DF", "07DNNNNNNNNXY", {Complement, 11, w02}, {Complement, 11, w01}},
    {"ES", "0ENNNNNNX", {Complement, 11, w01}},
    {"GO", "1FNNNNNNX", {Complement, 11, w01, 1}},
    {"GO", "1FNNNNNNX", {Complement, 11, w01}},
    {"MA", "12NNNNNNX", {Complement, 11, w01}},
    {"MT", "NNNNNNNNNNX", {Complement, 11, w01}},
    {"MS", "28NNNNNNX", {Complement, 11, w01}},
    {"MG", "NNNNNNNNNNNXY", {DigitSumComplement, 10, w10}, {Complement, 11, w11}},
    {"PA", "15NNNNNNX", {Complement, 11, w01}},
    {"PB", "16NNNNNNX", {Complement, 11, w01}},
    {"PR", "NNNNNNNNXY", {Complement, 11, w09}, {Complement, 11, w08}},
    {"PE", "18ANNNNNNNNNNX", {Complement, 11, w07, 1}},
    {"PI", "19NNNNNNX", {Complement, 11, w01}},
    {"RJ", "GNNNNNNX", {Complement, 11, w08}},
    {"RN", "20HNNNNNX", {TenfoldRemainder, 11, w01}},
    {"RS", "INNNNNNNNX", {Complement, 11, w01}},
    {"RO", "ANNNNNNNX", {Complement, 11, w04, 1}},
    {"RO", "NNNNNNNNNNNNNX", {Complement, 11, w01}},
    {"RR", "24NNNNNNX", {Remainder, 9, w05}},
    {"SC", "NNNNNNNNX", {Complement, 11, w01}},
    {"SP", "NNNNNNNNXNNY", {Remainder, 11, w12}, {Remainder, 11, w13}},
    {"SP", "NNNNNNNNXNNN", {Remainder, 11, w12}},
    {"SE", "NNNNNNNNX", {Complement, 11, w01}},
    {"TO", "29JKNNNNNNX", {Complement, 11, w06}},
    {"CNPJ", "NNNNNNNNNNNNXY", {Complement, 11, w21}, {Complement, 11, w22}},
    {"CPF", "NNNNNNNNNXY", {Complement, 11, w31}, {Complement, 11, w32}},
});

int expectedDigit(const CheckDigit& check, std::string_view digits) {
  int sum = 0;
  std::size_t place = places - digits.size();
  for (const char digit : digits) {
    const int product = digitValue(digit) * check.weights[place++];
    sum += check.rule == DigitSumComplement && product > 9 ? product - 9 : product;
  }
  if (check.rule == TenfoldRemainder) sum *= 10;
  if (check.rule == OffsetComplement) sum += 5 + 4 * check.substitute;

  const int remainder = sum % check.modulus;
  const bool asItIs = check.rule == Remainder || check.rule == TenfoldRemainder;
  const int value = asItIs ? remainder : check.modulus - remainder;
  return value == 11 ? check.substitute : value % 10;
}

bool fits(const Pattern& pattern, std::string_view digits) {
  return std::ranges::equal(pattern.mask, digits, [&](char wanted, char digit) {
    if (wanted == 'N') return true;
    if (wanted == 'X') return digitValue(digit) == expectedDigit(pattern.x, digits);
    if (wanted == 'Y') return digitValue(digit) == expectedDigit(pattern.y, digits);
    if (isDigit(wanted)) return digit == wanted;
    return contains(RegistrationDigitClasses[static_cast<std::size_t>(wanted - 'A')], digit);
  });
}

}  // namespace

bool Verifica_InscEst(std::string_view registration, std::string_view key) {
  const ShortString digits = RemoveInvalid(DigitChars, registration);
  return std::ranges::any_of(RegistrationPatterns, [&](const Pattern& pattern) {
    return pattern.mask.size() == digits.size() && pattern.key == key && fits(pattern, digits);
  });
}

}  // namespace quelvaro
