// The Inscrição Estadual, a taxpayer's number with one state. Every state has its own forms.
#pragma once

#include <string_view>

namespace quelvaro {

// Only the registration's digits count. The key is a state code in capitals, "CNPJ" or "CPF".
bool Verifica_InscEst(std::string_view registration, std::string_view key);

}  // namespace quelvaro
