// Records 70 and 71: freight documents (conhecimentos de transporte).
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// A freight document's ICMS amounts.
static constexpr void layout70(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(1);  // series
  line.text(2);  // subseries
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  line.number(13);  // total value
  // This and the next three amounts have 14 columns, one more than the total above them.
  line.number(14);  // ICMS base
  line.number(14);  // ICMS amount
  line.number(14);  // exempt value
  line.number(14);  // other values
  // Written as a number, so an empty argument reaches its check as a zero and not as a blank.
  const auto freightMode = line.number(1);
  const auto situation = line.text(1);

  // Runs before the checks numbered -1 to -6, so its error is the answer even when one of those
  // would fail too.
  SituationGate(line, situation,
                "-7   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data de Emissão/Utilização Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  ModelCheck(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número do Documento Inválido :: "_cp1252);
  line.check(Verifica_CIF_FOB, freightMode,
             "-8   Modalidade do Frete (CIF/FOB) Inválida :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-9   Data de Emissão/Utilização Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-10  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
// The widths are 55 up to the CFOP with the type, 13 for the total, 4 times 14 for the other
// amounts, and 1 each for the freight mode and the situation: 126.
constexpr Record<16> record70{"70", 126, Count70, layout70};

// An invoice whose goods a freight document carried. The party is its sender or its recipient.
static constexpr void layout71(Line& line) {
  const auto taker = line.cnpjOrCpf();
  const auto takerIe = line.registration();
  const auto issued = line.date();
  const auto takerUf = line.text(2);
  // The freight document's model is text, while the invoice's model further down is a number. A
  // passed 8 becomes 08 there but gets no leading zero here.
  const auto model = line.text(2);
  line.text(1);  // series
  line.text(2);  // subseries
  const auto number = line.number(6);
  // The party's state comes before its number and registration, whereas the taker's comes after
  // them. The host must pass the arguments in this uneven order.
  const auto partyUf = line.text(2);
  const auto party = line.cnpjOrCpf();
  const auto partyIe = line.registration();
  const auto invoiceIssued = line.date();
  const auto invoiceModel = line.number(2);
  line.text(3);  // invoice series
  const auto invoiceNumber = line.number(6);
  line.number(14);  // invoice value
  line.blanks(12);

  // With no situation in this record there is no gate, and the checks run in the order of their
  // error numbers.
  DateCheck(line, issued, "-1   Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, invoiceIssued,
            "-2   Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, taker, "-3   CNPJ ou CPF Inválido :: "_cp1252);
  CnpjCpfCheck(line, party, "-4   CNPJ ou CPF do Remetente/Destinatário Inválido :: "_cp1252);
  IeCheck(line, takerIe, takerUf, "-5   Inscrição Estadual do Tomador Inválida :: "_cp1252);
  // Each registration goes with the state of its own holder. Both states are fields of the same
  // kind, so a mix-up would still compile.
  IeCheck(line, partyIe, partyUf,
          "-6   Inscrição Estadual do Remetente/Destinatário Inválida :: "_cp1252);
  line.check(Verifica_UF, takerUf, "-7   Unidade da Federação do Tomador Inválida :: "_cp1252);
  line.check(Verifica_UF, partyUf,
             "-8   Unidade da Federação do Remetente/ Destinatário Inválida :: "_cp1252);
  // The invoice's model is checked before the freight document's, the reverse of their order in
  // the line. The two document numbers below follow the same pattern.
  ModelCheck(line, invoiceModel, "-9   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  ModelCheck(line, model, "-10  Código de Modelo do Conhecimento :: "_cp1252);
  NonZeroNumberCheck(line, invoiceNumber, "-11  Número da Nota Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-12  Número do Conhecimento Inválido :: "_cp1252);
  // Only the freight document's date is held to the period. The invoice's date gets no check
  // beyond its DateCheck.
  PeriodCheck(
      line, issued,
      "-13  Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
}
// The freight document takes 51 columns with the type, the party and its invoice 49, the value 14
// and the blanks 12, which makes 126.
constexpr Record<16> record71{"71", 126, Count71, layout71};

}  // namespace quelvaro
