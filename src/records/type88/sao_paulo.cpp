// The type-88 lines of São Paulo.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr void partyChecks(Line& line, const TaxpayerNumber& cnpj, Field ie, Field uf) {
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
}

// The first four fields of 88SP03 to 88SP05, with their checks.
static constexpr void partyAndDate(Line& line, Message badDate) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.text(14);  // not cleaned: separators stay, and count toward the width
  const auto date = line.date();
  const auto uf = line.text(2);

  DateCheck(line, date, badDate);
  partyChecks(line, cnpj, ie, uf);
}

static constexpr Message badCfop =
    "-5   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252;

static constexpr void layout88SP01(Line& line) {
  line.text(20);   // text1
  line.number(3);  // number2
  const auto equipment = line.number(1);

  line.check(Verifica_Equipamento, equipment,
             "-1   Código do tipo de equipamento inválido :: "_cp1252);
}
constexpr Record<3> record88SP01{"88SP01", 30, Count88, layout88SP01};

static constexpr void layout88SP02(Line& line) {
  const auto counted = line.date();
  line.text(14);    // text2
  line.text(53);    // text3
  line.text(6);     // text4
  line.number(13);  // number5
  line.number(13);  // number6
  line.number(13);  // number7
  line.text(1);     // text8
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto uf = line.text(2);

  DateCheck(line, counted, "-1   Data de Estoque Inválida (AAAAMMDD) :: "_cp1252);
  partyChecks(line, cnpj, ie, uf);
}
constexpr Record<11> record88SP02{"88SP02", 157, Count88, layout88SP02};

static constexpr void layout88SP03(Line& line) {
  partyAndDate(line, "-1   Data_Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  line.number(2);  // number5
  line.text(3);    // text6
  line.number(6);  // number7
  const auto cfop = line.number(4);
  line.text(1);     // text9
  line.number(13);  // number10
  line.number(13);  // number11
  line.number(13);  // number12
  line.number(13);  // number13
  line.number(13);  // number14
  line.number(4);   // number15
  line.text(1);     // text16
  const auto interstateStatus = line.number(1);
  line.number(4);  // number18
  line.date();     // date19
  const auto smallEnterprise = line.number(1);

  line.check(Verifica_CFOP, cfop, badCfop);
  line.check(Verifica_Beneficio, interstateStatus,
             "-6   Código da situação da operação interestadual inválido :: "_cp1252);
  line.check(Verifica_ME_EPP, smallEnterprise,
             "-7   Código da situação Micro Empresa ou EPP inválido :: "_cp1252);
}
constexpr Record<20> record88SP03{"88SP03", 144, Count88, layout88SP03};

static constexpr void layout88SP04(Line& line) {
  partyAndDate(line, "-1   Data de Utilização Inválida (AAAAMMDD) :: "_cp1252);
  line.number(2);  // number5
  line.text(1);    // text6
  line.text(2);    // text7
  line.number(6);  // number8
  const auto cfop = line.number(4);
  line.number(13);                      // number10
  line.number(13);                      // number11
  line.number(13);                      // number12
  line.number(13);                      // number13
  line.number(13);                      // number14
  line.number(1);                       // number15
  const auto text16 = line.argument();  // passed before number17, but written after it
  line.number(4);                       // number17
  line.text(1, text16);
  line.number(4);  // number18
  line.date();     // date19
  line.number(1);  // number20

  line.check(Verifica_CFOP, cfop, badCfop);
}
constexpr Record<20> record88SP04{"88SP04", 143, Count88, layout88SP04};

static constexpr void layout88SP05(Line& line) {
  partyAndDate(line, "-1   Data Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  line.number(2);  // number5
  line.text(1);    // text6
  line.number(6);  // number7
  const auto cfop = line.number(4);
  const auto deductReimbursement = line.number(1);
  const auto visaDate = line.date();

  line.check(Verifica_CFOP, cfop, badCfop);
  line.check(Verifica_Ressarcimento, deductReimbursement,
             "-6   Opção de abatimento do valor do ressarcimento Inválida :: "_cp1252);
  DateCheck(line, visaDate, "-7   Data Visto Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<10> record88SP05{"88SP05", 66, Count88, layout88SP05};

}  // namespace quelvaro
