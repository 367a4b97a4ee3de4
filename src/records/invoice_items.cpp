// Records 54 to 57: the detail that belongs to an invoice.
#include <cstdint>

#include "records/checks.h"
#include "records/records.h"
#include "validation/integers.h"

namespace quelvaro {

// Item numbers above 990 do not stand for goods, and have no tax situation.
static constexpr bool isSpecialItem(std::int32_t item) { return item > 990; }

// The value that an item number will have once it is cut to its three columns.
static constexpr std::int32_t formattedItemValue(std::string_view item) {
  return toInteger(slice(RemoveInvalid(DigitChars, item), 0, 3)).value_or(0);
}

// A special item's code is written as text, so that an empty one stays blank.
static constexpr Field CstByItem(Line& line, std::string_view cst, std::int32_t item) {
  return isSpecialItem(item) ? line.text(3, cst) : line.number(3, cst);
}

// One item of an invoice.
static constexpr void layout54(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(3);  // series
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  const auto cstAsPassed = line.argument();
  const auto itemAsPassed = line.argument();
  const auto itemValue = formattedItemValue(itemAsPassed);
  const auto cst = CstByItem(line, cstAsPassed, itemValue);
  const auto item = line.number(3, itemAsPassed);
  line.text(14);    // product code
  line.number(11);  // quantity
  line.number(12);  // product value
  line.number(12);  // discount or expense
  line.number(12);  // ICMS base
  line.number(12);  // substitution base
  line.number(12);  // IPI amount
  line.number(4);   // ICMS rate

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  ModelNot02Check(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-3   Número da Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_NumeroItem, item,
             "-4   Número de Ordem do Item na Nota Fiscal Inválido :: "_cp1252);
  line.check(
      isSpecialItem(itemValue) ? isBlank : Verifica_CST, cst,
      "-5   CST/CSOSN Inválido (Cód Sit Tributária/Cód Sit Operação Simples Nacional) :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-6   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<15> record54{"54", 126, Count54, layout54};

// A GNRE, the slip with which the informant paid another state as its tax substitute.
static constexpr void layout55(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();  // in the favoured state
  const auto paid = line.date();
  const auto substituteUf = line.text(2);
  const auto favouredUf = line.text(2);
  line.number(3);   // bank
  line.number(4);   // branch
  line.text(20);    // GNRE number
  line.number(13);  // amount paid
  const auto due = line.date();
  line.number(6);  // reference month
  line.text(30);   // agreement or protocol

  DateCheck(line, due, "-1   Data de Vencimento Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(
      line, paid,
      "-2   Data do GNRE - Guia Nacional de Recolhimento de Tributos Estaduais Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-3   CNPJ Substituto Tributário ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, favouredUf, "-4   Inscrição Estadual Inválida para UF Favorecida :: "_cp1252,
          /*exemption=*/"INEXISTENTE");
  line.check(Verifica_UF, substituteUf,
             "-5   Unidade da Federação do Substituto Tributário Inválida :: "_cp1252);
  line.check(Verifica_UF, favouredUf,
             "-6   Unidade da Federação do Favorecido Inválida :: "_cp1252);
  line.require(
      cnpj.field == line.informant().InformantCnpj,
      "-7   CNPJ Substituto Tributário Inválido :: CNPJ deve ser igual ao do informante do Registro10"_cp1252);
}
constexpr Record<12> record55{"55", 126, Count55, layout55};

// A new motor vehicle that was sold.
static constexpr void layout56(Line& line) {
  const auto buyer = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(3);  // series
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  const auto cstAsPassed = line.argument();
  const auto itemAsPassed = line.argument();
  // Unlike record 54, this goes by the item number before its cut, where that is an integer.
  const auto itemValue = toInteger(itemAsPassed).value_or(formattedItemValue(itemAsPassed));
  const auto cst = CstByItem(line, cstAsPassed, itemValue);
  const auto item = line.number(3, itemAsPassed);
  line.text(14);   // product code
  line.number(1);  // operation type
  const auto dealer = line.cnpjOrCpf();
  line.number(4);  // IPI rate
  line.text(17);   // chassis
  line.blanks(39);

  CnpjCpfCheck(line, buyer, "-1   CNPJ ou CPF do Adquirente Inválido :: "_cp1252);
  CnpjCpfCheck(line, dealer, "-2   CNPJ ou CPF da Concessionária Inválido :: "_cp1252);
  ModelCheck(line, model, "-3   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-4   Número da Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_NumeroItem, item,
             "-5   Número de Ordem do Item na Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_CST, cst, "-6   CST Inválido (Código da Situação Tributária) :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-7  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<12> record56{"56", 126, Count56, layout56};

// The manufacturing batch of an item.
static constexpr void layout57(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  line.registration();
  const auto model = line.number(2);
  line.text(3);    // series
  line.number(6);  // invoice number
  const auto cfop = line.number(4);
  const auto cst = line.text(3);
  line.number(3);  // item number
  line.text(14);   // product code
  line.text(20);   // batch
  line.text(41);   // blank in the layout, but the host's to fill

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  ModelCheck(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-3   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
  line.check(Verifica_CST, cst, "-4   Código da Situação Tributária (CST) Inválido :: "_cp1252);
}
constexpr Record<11> record57{"57", 126, Count57, layout57};

}  // namespace quelvaro
