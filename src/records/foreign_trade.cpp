// Records 85 and 86: exports.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// One export operation.
static constexpr void layout85(Line& line) {
  line.number(11);  // export declaration
  const auto declared = line.date();
  const auto nature = line.text(1);
  line.number(12);  // export registration
  const auto registered = line.date();
  line.text(16);  // bill of lading
  const auto shipped = line.date();
  const auto billType = line.number(2);
  const auto country = line.number(4);
  line.zeros(8);  // reserved
  const auto endorsed = line.date();
  const auto invoiceNumber = line.number(6);
  const auto invoiceIssued = line.date();
  const auto model = line.number(2);
  line.number(3);  // series
  line.blanks(19);

  DateCheck(line, declared, "-1   Data da Declaração de Exportação Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, registered, "-2   Data do Registro de Exportação Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, shipped, "-3   Data do conhecimento de embarque Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, endorsed,
            "-4   Data da Averbação da Declaração de Exportação Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(
      line, invoiceIssued,
      "-5   Data da emissão da Nota Fiscal de exportação/revenda Inválida (AAAAMMDD) :: "_cp1252);
  line.check(Verifica_Natureza_Exportacao, nature,
             "-6   Natureza da Exportação Inválida :: "_cp1252);
  line.check(Verifica_Conhecimento, billType, "-7   Tipo do Conhecimento Inválido :: "_cp1252);
  ModelCheck(line, model, "-8   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  line.check(Verifica_Pais, country,
             "-9   Código do Pais segundo tabela do SISCOMEX Inválido :: "_cp1252);
  NonZeroNumberCheck(
      line, invoiceNumber,
      "-10  Número de Nota Fiscal de Exportação emitida pela Comercial Exportadora ou \"Trading Company\" Inválido :: "_cp1252);
}
constexpr Record<14> record85{"85", 126, Count85, layout85};

// Goods received in order to be exported. The party is their sender.
static constexpr void layout86(Line& line) {
  line.number(12);  // export registration
  const auto registered = line.date();
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto uf = line.text(2);
  const auto invoiceNumber = line.number(6);
  const auto invoiceIssued = line.date();
  const auto model = line.number(2);
  line.number(3);   // series
  line.text(14);    // product code
  line.number(11);  // quantity
  line.number(12);  // unit value
  line.number(12);  // product value
  const auto relationship = line.number(1);
  line.blanks(5);

  DateCheck(line, registered, "-1   Data do Registro de Exportação Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(
      line, invoiceIssued,
      "-2   Data de emissão da Nota Fiscal da remessa com fim específico Inválida (AAAAMMDD) :: "_cp1252);
  line.check(
      Verifica_Relacionamento, relationship,
      "-3   Código de relacionamento entre Registro de Exportação e Nota Fiscal de remessa com fim específico Inválido :: "_cp1252);
  ModelCheck(line, model, "-4   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  CnpjCpfCheck(line, cnpj, "-5   CNPJ ou CPF do remetente Inválido :: "_cp1252);
  IeCheck(line, ie, uf, "-6   Inscrição Estadual do remetente Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-7   Unidade da Federação Inválida :: "_cp1252);
  NonZeroNumberCheck(
      line, invoiceNumber,
      "-8   Número da Nota Fiscal de remessa com fim específico de exportação recebida Inválido :: "_cp1252);
}
constexpr Record<14> record86{"86", 126, Count86, layout86};

}  // namespace quelvaro
