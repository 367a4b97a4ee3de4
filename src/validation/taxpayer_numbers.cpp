#include "validation/taxpayer_numbers.h"

#include <array>
#include <span>

#include "validation/formatting.h"

namespace quelvaro {
namespace {

// The weights of the second check digit. The first takes the same without the leading one.
constexpr std::array cpfWeights{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array cnpjWeights{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

// Whether the digit behind the weighted ones is their check digit.
bool checkDigitFollows(std::span<const char> digits, std::span<const int> weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += digitValue(digits[i]) * weights[i];
  const int remainder = sum % 11;
  return digitValue(digits[weights.size()]) == (remainder < 2 ? 0 : 11 - remainder);
}

bool checkDigitsAgree(std::string_view text, std::span<const int> weights) {
  std::array<char, cnpjWeights.size() + 1> digits{};
  digits.fill(ZeroFill);
  DigitChars.copy(text, digits);
  return !isBlank(text) && checkDigitFollows(digits, weights.subspan(1)) &&
         checkDigitFollows(digits, weights);
}

}  // namespace

bool Verifica_CPF(std::string_view text) { return checkDigitsAgree(text, cpfWeights); }
bool Verifica_CNPJ(std::string_view text) { return checkDigitsAgree(text, cnpjWeights); }

}  // namespace quelvaro
