// Records 50, 51 and 53: an invoice's totals. The party is its sender or its recipient.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// ICMS.
static constexpr void layout50(Line& line) {
  // The order of these calls is the order of the host's arguments as well as that of the columns,
  // because each call takes the next argument. The fields kept are views of the line's columns, so
  // the checks below see the text as formatted.
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  // The view shows the date after its reordering: an argument of 31012024 reaches the checks as
  // 20240131.
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(3);  // series
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  const auto issuer = line.text(1);
  line.number(13);  // total value
  line.number(13);  // ICMS base
  line.number(13);  // ICMS amount
  line.number(13);  // exempt value
  line.number(13);  // other values
  line.number(4);   // ICMS rate
  const auto situation = line.text(1);

  // Comes first although its message is numbered -7. The first refusal is the answer and stops the
  // later checks, so moving this call would change which error the host gets for a line with
  // several faults.
  SituationGate(line, situation,
                "-7   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  // Takes uf before Verifica_UF has seen it, so it can be given two columns that name no state.
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  ModelNot02Check(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  // Follows the DateCheck on the same field, so that a date refused there is answered with -1 and
  // is not tried against the period.
  PeriodCheck(
      line, issued,
      "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_Emitente, issuer, "-9   Emitente Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-10  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
// The widths are 2 for the type, 54 up to the issuer, 5 times 13 for the values, 4 for the rate
// and 1 for the situation, which makes 126.
constexpr Record<16> record50{"50", 126, Count50, layout50};

// IPI.
static constexpr void layout51(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto issued = line.date();
  const auto uf = line.text(2);
  // Unlike records 50 and 53, this one takes no model before the series, and so has no model
  // check.
  line.text(3);  // series
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  line.number(13);  // total value
  line.number(13);  // IPI amount
  line.number(13);  // exempt value
  line.number(13);  // other values
  // Fills columns 106 to 125 without taking an argument, which leaves column 126 for the
  // situation.
  line.blanks(20);
  const auto situation = line.text(1);

  // Here -5 is the situation, while in records 50 and 53 it is the model. An error number has a
  // meaning only together with the record type.
  SituationGate(line, situation,
                "-5   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-7   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-8  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<12> record51{"51", 126, Count51, layout51};

// ICMS withheld by tax substitution.
static constexpr void layout53(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(3);  // series
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  const auto issuer = line.text(1);
  line.number(13);  // substitution base
  line.number(13);  // ICMS withheld
  line.number(13);  // expenses
  const auto situation = line.text(1);
  // This and the situation are both one-column texts. Exchanging them would change neither the
  // width nor the number of arguments, so the compile-time trial would not notice.
  const auto anticipation = line.text(1);
  line.blanks(29);

  SituationGate(line, situation,
                "-7   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  ModelNot02Check(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_Emitente, issuer, "-9   Emitente Inválido :: "_cp1252);
  // Record 50 has no such check, which is why the CFOP error is -10 there and -11 here.
  line.check(Verifica_Antecipacao, anticipation,
             "-10  Antecipação do Documento Fiscal quanto ao Cancelamento :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-11  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<14> record53{"53", 126, Count53, layout53};

}  // namespace quelvaro
