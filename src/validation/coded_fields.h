// The fields that take one of a few codes. quelvaro.h says what each of them is for.
#pragma once

#include <string_view>

namespace quelvaro {

// Numbers in a range.
bool Verifica_Convenio(std::string_view code);
bool Verifica_Operacao(std::string_view code);
// Takes 1, 2, 3, 5 and 6; the 4 between them is refused.
bool Verifica_Finalidade(std::string_view code);
// Zero is a code here, so "0" passes, but an empty text does not.
bool Verifica_Relacionamento(std::string_view code);
bool Verifica_Tipo_Operacao(std::string_view code);
// Takes 1 to 999 with or without leading zeros: "007" is item 7, while "000" is refused.
bool Verifica_NumeroItem(std::string_view code);
bool Verifica_Posse(std::string_view code);
bool Verifica_Tipo_Receita(std::string_view code);
bool Verifica_Equipamento(std::string_view code);
bool Verifica_Beneficio(std::string_view code);
bool Verifica_ME_EPP(std::string_view code);
bool Verifica_Ressarcimento(std::string_view code);
bool Verifica_Modal_Transporte(std::string_view code);

// Flags, judged by their first character.
bool Verifica_Situacao(std::string_view code);
bool Verifica_Natureza_Exportacao(std::string_view code);
bool Verifica_Emitente(std::string_view code);
bool Verifica_CIF_FOB(std::string_view code);
bool Verifica_Tipo_Informacao(std::string_view code);
// The code may be left out: an empty text passes, and so does a blank one.
bool Verifica_Antecipacao(std::string_view code);
bool Verifica_Incentivo(std::string_view code);
bool Verifica_Motivo_Intervencao(std::string_view code);
bool Verifica_Desconto(std::string_view code);
bool Verifica_Tipo_Desconto(std::string_view code);
bool Verifica_Tipo_Acrescimo(std::string_view code);
bool Verifica_Indicador_Cancelamento(std::string_view code);
bool Verifica_Regra_de_Calculo(std::string_view code);
bool Verifica_Indicador_Estorno(std::string_view code);

// Codes from a table.
bool Verifica_Modelo(std::string_view code);
// A single digit will do, as "8" is taken for "08".
bool Verifica_Conhecimento(std::string_view code);
bool Verifica_Versao_Cod_EAN(std::string_view code);
// Blanks around the code are ignored, so a field can be passed at its full width.
bool Verifica_Codigo_Sefaz(std::string_view code);
bool Verifica_Comando_Geracao(std::string_view code);
bool Verifica_Denominacao(std::string_view code);
// Takes either kind of code: "010" passes as a CST and "101" as a CSOSN.
bool Verifica_CST(std::string_view code);
// Gives true whatever it gets, an empty text included.
bool Verifica_Pais(std::string_view code);

}  // namespace quelvaro
