// Records 10 and 11, which open the file: who delivers it, and for which period.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

static void rememberInformant(const TaxpayerNumber& cnpj, Field ie, Field uf, Field start,
                              Field end) {
  Informant& informant = session.informant;
  informant.InformantCnpj = cnpj.field;
  informant.InformantCnpjAsPassed = cnpj.asPassed;
  informant.InformantIe = ie;
  informant.InformantUf = uf;
  informant.PeriodStart = SintegraDatetoDateTime(start);
  informant.PeriodEnd = SintegraDatetoDateTime(end);
  informant.PeriodText = "de ";
  informant.PeriodText.append(regionalDate(informant.PeriodStart));
  informant.PeriodText.append(" até "_cp1252);
  informant.PeriodText.append(regionalDate(informant.PeriodEnd));
}

static constexpr void layout10(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto name = line.text(35);
  const auto municipality = line.text(30);
  const auto uf = line.text(2);
  line.number(10);  // fax
  const auto start = line.date();
  const auto end = line.date();
  const auto agreement = line.text(1);
  const auto nature = line.text(1);
  const auto purpose = line.text(1);

  DateCheck(line, start, "-1   Data Inicial Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, end, "-2   Data Final Inválida (AAAAMMDD) :: "_cp1252);
  DateOrderCheck(line, start, end, "-3   Data Final deve ser maior que Data Inicial"_cp1252);
  CnpjCpfCheck(line, cnpj, "-6   CGC/MF ou CPF Inválido :: "_cp1252);
  line.check(Verifica_UF, uf, "-7   Unidade da Federação Inválida :: "_cp1252);
  IeCheck(line, ie, uf, "-8   Inscrição Estadual Inválida :: "_cp1252);
  FilledCheck(line, name, "-9   Nome do Contribuinte Inválido :: Preenchimento Obrigatório"_cp1252);
  FilledCheck(line, municipality, "-10  Município Inválido :: Preenchimento Obrigatório"_cp1252);
  line.check(Verifica_Convenio, agreement, "-12  Código de Convênio Inválido :: "_cp1252);
  line.check(Verifica_Operacao, nature, "-13  Código de Natureza da Operação Inválido :: "_cp1252);
  line.check(Verifica_Finalidade, purpose,
             "-14  Código da Finalidade do Arquivo Magnético Inválido :: "_cp1252);
  OnceOnlyCheck(
      line, Count10,
      "-15  Só deve haver 1(um) Registro10 no arquivo do Sintegra :: Função Registro10 chamada mais de 1(uma) vez"_cp1252);

  if (line.passed()) rememberInformant(cnpj, ie, uf, start, end);
}
constexpr Record<11> record10{"10", 126, Count10, layout10};

// The informant's address.
static constexpr void layout11(Line& line) {
  line.text(34);  // street
  const auto number = line.number(5);
  const auto complement = line.text(22);
  line.text(15);  // district
  const auto cep = line.number(8);
  line.text(28);    // contact
  line.number(12);  // telephone

  line.check(Verifica_CEP, cep, "-1   CEP Inválido :: "_cp1252);
  line.require(
      !isBlank(complement) || !isZero(number),
      "-2   Complemento ou Número Inválido  :: Pelo menos 1 dos campos deve ser preenchido"_cp1252);
  OnceOnlyCheck(
      line, Count11,
      "-3   Só deve haver 1(um) Registro11 no arquivo do Sintegra :: Função Registro11 chamada mais de 1(uma) vez"_cp1252);
}
constexpr Record<7> record11{"11", 126, Count11, layout11};

}  // namespace quelvaro
