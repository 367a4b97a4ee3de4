// The type-88 lines of Paraíba that check their fields. GIM is its Guia de Informação Mensal.
#include <cstddef>

#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr Message badRegistration = "-1   Inscrição Estadual Inválida :: "_cp1252;

// Nobody is exempt here: the field is a number, so "ISENTO" becomes zeros and fails.
static constexpr void PbRegistrationCheck(Line& line, Field ie, Message message) {
  if (line.checking() && !Verifica_InscEst(ie, "PB")) line.refuse(message, ie);
}

static constexpr void GimTypeCheck(Line& line, Field gimType, Message message) {
  FlagCheck(line, gimType, "NS", message);
}

// The first three fields of the GIM lines, with their checks.
static constexpr void gimStart(Line& line, std::size_t widthOfNumber2) {
  const auto ie = line.number(9);
  line.number(widthOfNumber2);
  const auto gimType = line.text(1);

  PbRegistrationCheck(line, ie, badRegistration);
  GimTypeCheck(line, gimType, "-2   Tipo de GIM (Guia de Informação Mensal) inválido :: "_cp1252);
}

// Arguments 4 to 11 of records 8801, 8802 and 8806.
static constexpr void gimNumbers(Line& line) {
  for (int argument = 4; argument <= 11; ++argument) line.number(13);
}

static constexpr void layout8801And8802_PB(Line& line) {
  gimStart(line, 6);
  gimNumbers(line);
  line.blanks(2);
}
constexpr Record<11> record8801_PB{"8801", 126, Count88, layout8801And8802_PB};
constexpr Record<11> record8802_PB{"8802", 126, Count88, layout8801And8802_PB};

static constexpr void layout8804_PB(Line& line) {
  const auto ie = line.number(9);
  line.number(6);  // number2
  const auto gimType = line.text(1);
  line.number(13);  // number4
  line.number(13);  // number5
  const auto email = line.text(40);
  const auto activeSince = line.date();
  line.text(4);  // text8
  const auto paymentRegime = line.number(1);
  line.blanks(27);

  DateCheck(line, activeSince,
            "-1   Data de início de atividades da empresa Inválida (AAAAMMDD) :: "_cp1252);
  PbRegistrationCheck(line, ie, "-2   Inscrição Estadual Inválida :: "_cp1252);
  GimTypeCheck(line, gimType, "-3   Tipo de GIM (Guia de Informação Mensal) inválido :: "_cp1252);
  FlagCheck(line, paymentRegime, "17",
            "-4   Regime de Pagamento do contribuinte inválido :: "_cp1252);
  line.check(Verifica_EMail, email, "-5   Email Inválido :: "_cp1252);
}
constexpr Record<9> record8804_PB{"8804", 126, Count88, layout8804_PB};

static constexpr void layout8805_PB(Line& line) {
  const auto cnpj = line.text(14);  // a text field here, so the CPF test can read it as well
  line.text(10);                    // text2
  line.text(40);                    // text3
  line.text(12);                    // text4
  const auto email = line.text(40);
  line.blanks(6);

  CnpjCpfCheck(line, {cnpj, cnpj}, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  line.resumeChecks();  // when both are wrong, the e-mail address is reported
  line.check(Verifica_EMail, email, "-2   Email Inválido :: "_cp1252);
}
constexpr Record<5> record8805_PB{"8805", 126, Count88, layout8805_PB};

static constexpr void layout8806_PB(Line& line) {
  gimStart(line, 4);
  gimNumbers(line);
  line.blanks(4);
}
constexpr Record<11> record8806_PB{"8806", 126, Count88, layout8806_PB};

static constexpr void layout8818_PB(Line& line) {
  gimStart(line, 6);
  line.number(9);  // number4
  line.number(9);  // number5
  line.number(9);  // number6
  line.number(9);  // number7
  line.number(9);  // number8
  line.number(9);  // number9
  line.number(9);  // number10
  line.number(1);  // number11
  line.number(9);  // number12
  line.number(9);  // number13
  line.number(3);  // number14
  line.number(9);  // number15
  line.number(9);  // number16
  line.number(1);  // number17
  line.blanks(2);
}
constexpr Record<17> record8818_PB{"8818", 126, Count88, layout8818_PB};

static constexpr void layout8822_PB(Line& line) {
  line.number(1);  // number1
  line.text(20);   // text2
  const auto ie = line.number(9);
  line.number(13);  // number4
  line.blanks(79);

  PbRegistrationCheck(line, ie, badRegistration);
}
constexpr Record<4> record8822_PB{"8822", 126, Count88, layout8822_PB};

static constexpr void layout8824_PB(Line& line) {
  line.number(6);   // number1
  line.text(20);    // text2
  line.number(13);  // number3
  const auto ie = line.number(9);
  line.blanks(74);

  PbRegistrationCheck(line, ie, badRegistration);
}
constexpr Record<4> record8824_PB{"8824", 126, Count88, layout8824_PB};

static constexpr void layout8826_PB(Line& line) {
  const auto ie = line.number(9);
  line.number(6);   // number2
  line.text(1);     // text3
  line.number(13);  // number4
  line.number(1);   // number5
  line.blanks(92);

  PbRegistrationCheck(line, ie, badRegistration);
}
constexpr Record<5> record8826_PB{"8826", 126, Count88, layout8826_PB};

// One fiscal document, whose party may be of any state.
static constexpr void layout8850_PB(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(3);  // text6
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  line.text(30);    // text9
  line.number(15);  // number10
  line.blanks(23);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-2   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-3   Número da Nota Fiscal Inválido :: "_cp1252);
  DateCheck(line, issued, "-4   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  line.check(Verifica_UF, uf, "-5   Unidade da Federação Inválida :: "_cp1252);
  ModelCheck(line, model, "-6   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-7   Inscrição Estadual Inválida :: "_cp1252);
}
constexpr Record<10> record8850_PB{"8850", 125, Count88, layout8850_PB};

}  // namespace quelvaro
