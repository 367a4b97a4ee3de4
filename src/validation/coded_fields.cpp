/*
 * Decides whether a code may stand in its field. Codes are read as a number in a range, judged by
 * their first character or looked up in a table; a CST takes two of these ways, and a country
 * passes unread. The range checks see "1" and "01" as the same number, but a table lookup compares
 * the text as it stands, so some checks pad or trim it first. Nothing is kept between calls, and a
 * refusal is just false, with the message left to the caller.
 */
#include "validation/coded_fields.h"

#include <algorithm>
#include <array>
#include <span>

#include "validation/formatting.h"
#include "validation/integers.h"

namespace quelvaro {
namespace {

constexpr auto ShippingDocumentTypeCodes = std::to_array<std::string_view>(
    {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12",
     "13", "14", "16", "17", "18", "19", "20", "91", "92", "93", "99"});
constexpr auto DocumentModelCodes = std::to_array<std::string_view>(
    {"01", "1B", "02", "2D", "2E", "04", "06", "07", "08", "8B", "09", "10",
     "11", "13", "14", "15", "17", "16", "18", "20", "21", "22", "23", "24",
     "25", "26", "27", "28", "29", "30", "55", "57", "59", "60", "65"});
// These follow the origin digit of a CST and are matched without it, whereas the CSOSN codes below
// are matched whole.
constexpr auto CstCodes = std::to_array<std::string_view>(
    {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"});
constexpr auto CsosnCodes = std::to_array<std::string_view>(
    {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"});
constexpr auto SefazItemCodes = std::to_array<std::string_view>(
    {"0000", "1001", "1002", "2107", "2113", "2115", "3001", "2201", "2202", "2203",
     "2212", "2213", "2214", "2217", "2306", "2408", "2410", "2412", "2413", "2414",
     "2415", "2416", "2417", "2418", "2423", "2504", "2506", "2507", "2508", "8888"});
constexpr auto GenerationCommands = std::to_array<std::string_view>({"RFD", "APL", "ALT"});
constexpr auto DocumentDenominations =
    std::to_array<std::string_view>({"MF", "RZ", "LX", "CM", "RV", "CC", "CN", "NC", "RG"});
constexpr auto EanVersionCodes = std::to_array<std::string_view>({"08", "12", "13", "14"});
// A set of one-character codes, not a list of words: "24" stands for the two codes 2 and 4.
constexpr std::string_view DocumentStatusCodes = "24ENSX";

// A text that is no number has no value and fails. So does an empty one, which keeps a range that
// starts at 0 from letting a missing code through. Leading blanks and a plus sign are accepted: "
// 2" and "+2" both count as 2.
bool isBetween(std::string_view code, int lowest, int highest) {
  const auto value = toInteger(code);
  return value && *value >= lowest && *value <= highest;
}

// The match is exact, case and blanks included: "1b" does not find "1B", nor "1" the entry "01".
bool isListed(std::string_view code, std::span<const std::string_view> table) {
  return std::ranges::find(table, code) != table.end();
}

}  // namespace

bool Verifica_Convenio(std::string_view code) { return isBetween(code, 1, 3); }
bool Verifica_Operacao(std::string_view code) { return isBetween(code, 1, 3); }
bool Verifica_Finalidade(std::string_view code) {
  return isBetween(code, 1, 3) || isBetween(code, 5, 6);
}
bool Verifica_Relacionamento(std::string_view code) { return isBetween(code, 0, 2); }
bool Verifica_Tipo_Operacao(std::string_view code) { return isBetween(code, 0, 3); }
bool Verifica_NumeroItem(std::string_view code) { return isBetween(code, 1, 999); }
bool Verifica_Posse(std::string_view code) { return isBetween(code, 1, 3); }
bool Verifica_Tipo_Receita(std::string_view code) { return isBetween(code, 1, 2); }
bool Verifica_Equipamento(std::string_view code) { return isBetween(code, 1, 3); }
bool Verifica_Beneficio(std::string_view code) { return isBetween(code, 0, 2); }
bool Verifica_ME_EPP(std::string_view code) { return isBetween(code, 0, 2); }
bool Verifica_Ressarcimento(std::string_view code) { return isBetween(code, 0, 1); }
bool Verifica_Modal_Transporte(std::string_view code) { return isBetween(code, 1, 7); }

bool Verifica_Situacao(std::string_view code) { return startsWithOneOf(code, DocumentStatusCodes); }
bool Verifica_Natureza_Exportacao(std::string_view code) { return startsWithOneOf(code, "1234"); }
bool Verifica_Emitente(std::string_view code) { return startsWithOneOf(code, "PT"); }
bool Verifica_CIF_FOB(std::string_view code) { return startsWithOneOf(code, "012"); }
bool Verifica_Tipo_Informacao(std::string_view code) { return startsWithOneOf(code, "ABC"); }
bool Verifica_Antecipacao(std::string_view code) {
  // The empty text has a test of its own. A blank is among the listed characters, so a field
  // filled with blanks passes as well, but "0" does not.
  return code.empty() || startsWithOneOf(code, " 12345");
}
bool Verifica_Incentivo(std::string_view code) { return startsWithOneOf(code, "NS"); }
bool Verifica_Motivo_Intervencao(std::string_view code) {
  return startsWithOneOf(code, "12345678");
}
bool Verifica_Desconto(std::string_view code) { return startsWithOneOf(code, "NS"); }
bool Verifica_Tipo_Desconto(std::string_view code) { return startsWithOneOf(code, "PV"); }
bool Verifica_Tipo_Acrescimo(std::string_view code) { return startsWithOneOf(code, "PV"); }
bool Verifica_Indicador_Cancelamento(std::string_view code) { return startsWithOneOf(code, "NS"); }
bool Verifica_Regra_de_Calculo(std::string_view code) { return startsWithOneOf(code, "AT"); }
bool Verifica_Indicador_Estorno(std::string_view code) { return startsWithOneOf(code, "NPS"); }

// The code is not padded here, so a model must come with both its characters: "01" passes and "1"
// does not.
bool Verifica_Modelo(std::string_view code) { return isListed(code, DocumentModelCodes); }
bool Verifica_Conhecimento(std::string_view code) {
  // Pads "8" to "08", the form the table has. NumStuff does not cut a longer text, so "008" stays
  // as it is and finds no match.
  return isListed(NumStuff(code, 2), ShippingDocumentTypeCodes);
}
bool Verifica_Versao_Cod_EAN(std::string_view code) {
  return isListed(NumStuff(code, 2), EanVersionCodes);
}
// A text field comes with blanks behind the code, as in the 88E line, where the field is 14 wide.
// Without the trim no such field would match a four-character entry.
bool Verifica_Codigo_Sefaz(std::string_view code) { return isListed(trim(code), SefazItemCodes); }
bool Verifica_Comando_Geracao(std::string_view code) { return isListed(code, GenerationCommands); }
bool Verifica_Denominacao(std::string_view code) { return isListed(code, DocumentDenominations); }

// A CST is a digit for the goods' origin and two for their taxation; the rest is not looked at.
// Firms under the Simples Nacional give a CSOSN instead.
bool Verifica_CST(std::string_view code) {
  // In "010" the origin is 0 and "10" is listed. In "101" the part "01" is not, so the whole code
  // is sought among the CSOSN codes and passes there. "900" gets there as well, since 9 is no
  // origin digit.
  return (startsWithOneOf(code, "01234567") && isListed(slice(code, 1, 2), CstCodes)) ||
         isListed(code, CsosnCodes);
}

// The library has no table of countries, and hosts rely on any code passing.
bool Verifica_Pais(std::string_view /*code*/) { return true; }

}  // namespace quelvaro
