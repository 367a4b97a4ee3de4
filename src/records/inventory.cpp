// Records 74 and 75: the inventory, and the codes of products and services.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// Code 1 is for the informant's goods in its own hands, 2 for its goods with a third party, and 3
// for a third party's goods with the informant. An empty CNPJ passes under 2 and 3 as well, and the
// wording of -9 and -10 seems swapped; both stay as hosts know them.
static constexpr void possessionChecks(Line& line, Field possession, const TaxpayerNumber& cnpj,
                                       Field ie, Field uf) {
  if (possession == "1") {
    line.require(
        isZero(cnpj.field),
        "-5   Código de Posse das Mercadorias Inventariadas Inválido :: CNPJ do Possuidor não deve ser preenchido, se Código de Posse igual a 1"_cp1252);
    line.require(
        isBlank(ie),
        "-8   Código de Posse das Mercadorias Inventariadas Inválido :: Inscrição Estadual do Possuidor não deve ser preenchida, se Código de Posse igual a 1"_cp1252);
  } else if (possession == "2") {
    line.require(
        isCnpjOrCpf(cnpj),
        "-6   Código de Posse das Mercadorias Inventariadas Inválido :: CNPJ do Possuidor deve ser preenchido, se Código de Posse igual a 2"_cp1252);
    line.require(
        isRegistration(ie, uf),
        "-9   Código de Posse das Mercadorias Inventariadas Inválido :: Inscrição Estadual do Possuidor deve ser preenchida com a Inscrição Estadual da proprietária da mercadoria em poder do informante, se Código de Posse igual a 2"_cp1252);
  } else if (possession == "3") {
    line.require(
        isCnpjOrCpf(cnpj),
        "-7   Código de Posse das Mercadorias Inventariadas Inválido :: CNPJ do Possuidor deve ser preenchido com o CNPJ da proprietária da mercadoria em poder do informante, se Código de Posse igual a 3"_cp1252);
    line.require(
        isRegistration(ie, uf),
        "-10  Código de Posse das Mercadorias Inventariadas Inválido :: Inscrição Estadual do Possuidor deve ser preenchida, se Código de Posse igual a 3"_cp1252);
  }
}

// One product in stock. The party is the one that holds or owns it.
static constexpr void layout74(Line& line) {
  const auto counted = line.date();
  line.text(14);  // product code
  const auto quantity = line.number(13);
  const auto value = line.number(13);
  const auto possession = line.text(1);
  const auto cnpj = line.cnpjOrCpf();
  const auto ie = line.registration();
  const auto uf = line.text(2);
  line.blanks(45);

  DateCheck(line, counted, "-1   Data do Inventário Inválida (AAAAMMDD) :: "_cp1252);
  // A wrong number without any digit 0 is left to the possession checks and their codes.
  if (contains(cnpj.field, '0')) {
    CnpjCpfCheck(line, cnpj, "-2   CGC/MF ou CPF do Possuidor Inválido :: "_cp1252);
  }
  if (!isBlank(ie))
    IeCheck(line, ie, uf, "-3   Inscrição Estadual do Possuidor Inválida :: "_cp1252);
  line.check(Verifica_Posse, possession,
             "-4   Código de Posse das Mercadorias Inventariadas Inválido :: "_cp1252);
  possessionChecks(line, possession, cnpj, ie, uf);
  line.check(Verifica_UF, uf, "-12  Unidade da Federação do Possuidor Inválida :: "_cp1252);
  NonZeroNumberCheck(
      line, value,
      "-13  Valor do Produto Inválido :: O Valor informado deve ser maior que 0 (zero)"_cp1252);
  NonZeroNumberCheck(
      line, quantity,
      "-14  Valor da Quantidade Inválida :: O Valor informado deve ser maior que 0 (zero)"_cp1252);
}
constexpr Record<8> record74{"74", 126, Count74, layout74};

// What a product or service code stands for between two dates.
static constexpr void layout75(Line& line) {
  const auto start = line.date();
  const auto end = line.date();
  line.text(14);  // product code
  const auto ncm = line.text(8);
  line.text(53);    // description
  line.text(6);     // unit
  line.number(5);   // IPI rate
  line.number(4);   // ICMS rate
  line.number(5);   // reduction of the ICMS base
  line.number(13);  // substitution base

  DateCheck(line, start, "-1   Data Inicial Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, end, "-2   Data Final Inválida (AAAAMMDD) :: "_cp1252);
  DateOrderCheck(line, start, end, "-3   Data Final deve ser maior que Data Inicial"_cp1252);
  PeriodCheck(
      line, start,
      "-4   Data Inicial Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  PeriodCheck(
      line, end,
      "-5   Data Final Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
  if (!isBlank(ncm)) {
    line.check(Verifica_NCM, ncm,
               "-6   Código de Nomenclatura Comum do Mercosul Invalido :: "_cp1252);
  }
}
constexpr Record<10> record75{"75", 126, Count75, layout75};

}  // namespace quelvaro
