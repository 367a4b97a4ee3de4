// The federal taxpayer numbers: a person's CPF (111.444.777-35) and a firm's CNPJ
// (11.222.333/0001-81). Each ends in two modulo-11 check digits.
//
// Only the check digits are tested. A short number is completed with zeros on the right, so a text
// without digits passes unless it is blank: hosts pass the empty input mask "   .   .   -  ".
#pragma once

#include <string_view>

namespace quelvaro {

bool Verifica_CPF(std::string_view text);
bool Verifica_CNPJ(std::string_view text);

}  // namespace quelvaro
