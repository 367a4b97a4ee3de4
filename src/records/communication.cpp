// Records 76 and 77: invoices for communication services. The party is the service's taker.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// One invoice.
static constexpr void layout76(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto model = line.number(2);
  line.text(2);  // series
  line.text(2);  // subseries
  const auto number = line.number(10);
  const auto cfop = line.number(4);
  const auto revenueType = line.number(1);
  const auto issued = line.date();
  const auto uf = line.text(2);
  line.number(13);  // total value
  line.number(13);  // ICMS base
  line.number(12);  // ICMS amount
  line.number(12);  // exempt value
  line.number(12);  // other values
  line.number(2);   // ICMS rate
  const auto situation = line.text(1);

  SituationGate(line, situation,
                "-7   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual do Tomador Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação do Tomador Inválida :: "_cp1252);
  ModelCheck(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_Tipo_Receita, revenueType,
             "-8   Código da Identificação do Tipo de Receita Inválida :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-9   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-10  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<17> record76{"76", 126, Count76, layout76};

// One service of an invoice.
static constexpr void layout77(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(2);  // series
  line.text(2);  // subseries
  const auto number = line.number(10);
  const auto cfop = line.number(4);
  const auto revenueType = line.number(1);
  const auto item = line.number(3);
  line.text(11);    // service code
  line.number(13);  // quantity
  line.number(12);  // service value
  line.number(12);  // discount or expense
  line.number(12);  // ICMS base
  line.number(2);   // ICMS rate
  const auto destinationOperator = line.cnpjOrCpf();
  line.number(10);  // terminal

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  CnpjCpfCheck(line, destinationOperator, "-2   CNPJ ou CPF Inválido :: "_cp1252);
  ModelCheck(line, model, "-3   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-4   Número da Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_Tipo_Receita, revenueType,
             "-5   Código da Identificação do Tipo de Receita Inválida :: "_cp1252);
  line.check(Verifica_NumeroItem, item,
             "-6   Número de Ordem do Item na Nota Fiscal Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-7   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<16> record77{"77", 126, Count77, layout77};

}  // namespace quelvaro
