// Type-88 lines about goods: stock, invoice items, bar codes and returns.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr void layout88STES(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto counted = line.date();
  line.text(60);    // text3
  line.number(13);  // number4
  line.number(12);  // number5
  line.number(12);  // number6
  line.blanks(47);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  DateCheck(line, counted, "-2   Data do Inventário Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<6> record88STES{"88STES", 172, Count88, layout88STES};

static constexpr void layout88STITNF(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(3);    // text3
  line.number(9);  // number4
  const auto cfop = line.number(4);
  const auto cst = line.number(3);
  line.number(3);  // number7
  const auto entered = line.date();
  line.text(60);    // text9
  line.number(11);  // number10
  line.number(12);  // number11
  line.number(12);  // number12
  line.number(12);  // number13
  line.number(12);  // number14
  line.number(4);   // number15
  line.number(4);   // number16
  line.number(12);  // number17
  line.number(44);  // number18

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  ModelNot02Check(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-3   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
  line.check(Verifica_CST, cst, "-4   Código da Situação Tributária (CST) Inválido :: "_cp1252);
  DateCheck(line, entered, "-5   Data da efetiva Entrada Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<18> record88STITNF{"88STITNF", 237, Count88, layout88STITNF};

static constexpr void layout88EAN(Line& line) {
  const auto version = line.number(2);
  line.number(14);  // number2
  line.text(53);    // text3
  line.text(6);     // text4
  line.text(14);    // text5
  line.blanks(32);

  line.check(Verifica_Versao_Cod_EAN, version, "-1   Versao do Codigo de EAN Inválido :: "_cp1252);
}
constexpr Record<5> record88EAN{"88EAN", 126, Count88, layout88EAN};

// A product that was returned or exchanged.
static constexpr void layout88DV(Line& line) {
  const auto invoiceIssued = line.date();
  line.text(3);    // text2
  line.number(6);  // number3
  line.number(6);  // number4
  const auto couponIssued = line.date();
  line.number(3);   // number6
  line.text(14);    // text7
  line.number(13);  // number8
  line.number(6);   // number9
  const auto reportIssued = line.date();
  line.text(20);  // text11
  const auto responsible = line.cnpjOrCpf();
  line.number(12);  // number13
  line.number(12);  // number14
  line.number(12);  // number15

  DateCheck(line, invoiceIssued,
            "-1   Data de emissão da Nota Fiscal global diária Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(
      line, couponIssued,
      "-2   Data de emissão do Cupom Fiscal de venda do produto devolvido ou trocado Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(
      line, reportIssued,
      "-3   Data de emissão do Relatório Gerencial de Devolução/Troca Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, responsible,
               "-4   Nº do CNPJ/CPF do responsável pela devolução/troca Inválido :: "_cp1252);
}
constexpr Record<15> record88DV{"88DV", 149, Count88, layout88DV};

}  // namespace quelvaro
