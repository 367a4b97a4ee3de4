// Type-88 lines in which the informant declares that it had no movement, or that it has closed.
// They carry record 10's number and registration; the arguments for those are ignored.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr TaxpayerNumber informantNumber(Line& line) {
  line.ignoreArgument();
  const Informant& informant = line.informant();
  return {line.number(14, informant.InformantCnpj), informant.InformantCnpjAsPassed};
}

// A number field, unlike record 10's, so that "ISENTO" becomes zeros.
static constexpr void informantRegistration(Line& line) {
  line.ignoreArgument();
  line.number(14, line.informant().InformantIe);
}

// No entries (SME) or no exits (SMS), as Minas Gerais wants it.
static constexpr void layoutNoMovementMG(Line& line) {
  const auto cnpj = informantNumber(line);
  line.text(34);  // text2
  line.blanks(73);

  CnpjCpfCheck(line, cnpj, "-1   CGC/MF ou CPF Inválido :: "_cp1252);
}
constexpr Record<2> record88SME_MG{"88SME", 126, Count88, layoutNoMovementMG};
constexpr Record<2> record88SMS_MG{"88SMS", 126, Count88, layoutNoMovementMG};

// The same for Mato Grosso do Sul.
static constexpr void layoutNoMovementMS(Line& line) {
  const auto cnpj = informantNumber(line);
  informantRegistration(line);
  line.text(34);  // text3
  line.blanks(59);

  CnpjCpfCheck(line, cnpj, "-1   CGC/MF ou CPF Inválido :: "_cp1252);
}
constexpr Record<3> record88SME_MS{"88SME", 126, Count88, layoutNoMovementMS};
constexpr Record<3> record88SMS_MS{"88SMS", 126, Count88, layoutNoMovementMS};

static constexpr void layout88ENCERRAMENTO(Line& line) {
  const auto cnpj = informantNumber(line);
  informantRegistration(line);
  line.text(35);   // text3
  line.number(8);  // number4
  const auto closed = line.date();
  const auto filed = line.date();
  line.blanks(25);

  DateCheck(line, closed, "-1   Data da Baixa Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, filed,
            "-2   Data do Protocolo de Baixa na Agência Fazendária Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-3   CGC/MF ou CPF Inválido :: "_cp1252);
}
constexpr Record<6> record88ENCERRAMENTO{"88ENCERRAMENTO", 126, Count88, layout88ENCERRAMENTO};

}  // namespace quelvaro
