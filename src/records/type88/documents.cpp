// Type-88 lines that each describe one fiscal document.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr void layout88SF(Line& line) {
  const auto ie = line.registration();
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(2);  // text5
  line.text(2);  // text6
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  line.number(13);  // number9
  line.number(13);  // number10
  line.number(13);  // number11
  line.text(11);    // text12
  line.blanks(33);
  const auto situation = line.text(1);

  SituationGate(line, situation,
                "-7   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp1252);
  DateCheck(line, issued, "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  ModelNot02Check(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-9   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}
constexpr Record<13> record88SF{"88SF", 128, Count88, layout88SF};

// A registration that is exactly `exemption` is neither cleaned nor checked. "ISENTO" always
// passes.
static constexpr void layoutPnAndGt(Line& line, std::string_view exemption) {
  const auto informationType = line.text(1);
  const auto ieAsPassed = line.argument();
  const bool isExempt = ieAsPassed == exemption;
  const auto ie = isExempt ? line.text(14, exemption) : line.text(14, IeCleaning(ieAsPassed));
  const auto issued = line.date();
  const auto uf = line.text(2);
  const auto model = line.number(2);
  line.text(2);  // text6
  const auto number = line.number(6);
  line.number(13);  // number8
  line.number(13);  // number9
  line.number(10);  // number10
  line.date();      // date11
  line.text(43);    // text12

  line.check(Verifica_Tipo_Informacao, informationType,
             "-1   Tipo da Informação Inválido :: "_cp1252);
  DateCheck(line, issued, "-2   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  if (!isExempt) IeCheck(line, ie, uf, "-3   Inscrição Estadual Inválida :: "_cp1252);
  line.check(Verifica_UF, uf, "-4   Unidade da Federação Inválida :: "_cp1252);
  ModelNot02Check(line, model, "-5   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-6   Número da Nota Fiscal Inválido :: "_cp1252);
  PeriodCheck(
      line, issued,
      "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
}
static constexpr void layout88PN(Line& line) { layoutPnAndGt(line, "IMPORTAÇÃO"_cp1252); }
static constexpr void layout88GT(Line& line) { layoutPnAndGt(line, exempt); }
constexpr Record<12> record88PN{"88PN", 126, Count88, layout88PN};
constexpr Record<12> record88GT{"88GT", 126, Count88, layout88GT};

static constexpr void layout88ECF(Line& line) {
  const auto sender = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(3);  // text3
  const auto number = line.number(6);
  const auto cfop = line.number(4);
  line.number(3);  // number6
  line.number(3);  // number7
  line.text(14);   // text8
  line.text(20);   // text9
  line.zeros(11);

  ModelCheck(line, model, "-1   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  CnpjCpfCheck(line, sender, "-2   CNPJ ou CPF do remetente Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-3   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
  NonZeroNumberCheck(line, number, "-4   Número da Nota Fiscal Inválido :: "_cp1252);
}
constexpr Record<9> record88ECF{"88ECF", 85, Count88, layout88ECF};

}  // namespace quelvaro
