// State codes (UF), postal codes (CEP) and e-mail addresses.
#pragma once

#include <array>
#include <string_view>

namespace quelvaro {

// Whatever may stand in a UF field. Brasília's DF counts as a state, and a foreign party has EX.
inline constexpr auto StateCodes = std::to_array<std::string_view>(
    {"MG", "SP", "RJ", "AL", "AM", "BA", "DF", "MS", "MT", "TO", "AC", "MA", "RO", "RR",
     "PE", "RS", "PA", "PB", "CE", "GO", "SC", "ES", "AP", "PI", "RN", "SE", "PR", "EX"});

// Takes either case, whereas Verifica_CEP_UF and Verifica_InscEst know only capitals.
bool Verifica_UF(std::string_view uf);
bool Verifica_CEP(std::string_view cep);
bool Verifica_CEP_UF(std::string_view cep, std::string_view uf);
bool Verifica_EMail(std::string_view address);

}  // namespace quelvaro
