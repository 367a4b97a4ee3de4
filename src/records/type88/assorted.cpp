// Type-88 lines that belong to no family.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

// Columns 5 to 83 of records 8801 and 8802, with their checks.
static constexpr void startOf8801And8802(Line& line, std::string_view marker) {
  line.number(6);  // number1
  line.literal(marker);
  line.text(49);  // text2
  const auto cfop = line.number(4);
  const auto uf = line.text(2);
  line.text(6);     // text5
  line.number(11);  // number6

  line.check(Verifica_UF, uf, "-1   Unidade da Federação Inválida :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-2  Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
}

// The last four arguments of both.
static constexpr void endOf8801And8802(Line& line) {
  line.number(13);
  line.number(13);
  line.number(13);
  line.number(4);
}

static constexpr void layout8801(Line& line) {
  startOf8801And8802(line, "E");
  endOf8801And8802(line);
}
constexpr Record<10> record8801{"8801", 126, Count88, layout8801};

static constexpr void layout8802(Line& line) {
  startOf8801And8802(line, "S");
  const auto incentive = line.text(1);
  endOf8801And8802(line);

  line.check(Verifica_Incentivo, incentive,
             "-3  Código Situação do Incentivo Fiscal Inválido :: "_cp1252);
}
constexpr Record<11> record8802{"8802", 127, Count88, layout8802};

static constexpr void layout88ST(Line& line) {
  const auto number = line.number(6);
  const auto entered = line.date();
  const auto secondNumber = line.number(7);
  line.registration(9);  // text4
  line.number(5);        // number5
  line.text(25);         // text6
  line.number(8);        // number7
  line.number(9);        // number8
  line.text(2);          // text9
  line.number(10);       // number10
  line.number(7);        // number11
  line.number(9);        // number12
  line.number(9);        // number13

  NonZeroNumberCheck(line, number, "-1   Número da Nota Fiscal Inválido :: "_cp1252);
  NonZeroNumberCheck(line, secondNumber, "-2   Número da Nota Fiscal Inválido :: "_cp1252);
  DateCheck(line, entered, "-3   Data de Entrada Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<13> record88ST{"88ST", 118, Count88, layout88ST};

static constexpr void layout88CF(Line& line) {
  const auto issued = line.date();
  line.text(20);  // text2
  const auto model = line.text(2);
  line.number(6);   // number4
  line.number(6);   // number5
  line.number(14);  // number6
  line.number(13);  // number7
  line.number(13);  // number8
  line.text(4);     // text9
  line.blanks(36);

  DateCheck(line, issued, "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp1252);
  ModelCheck(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
}
constexpr Record<9> record88CF{"88CF", 126, Count88, layout88CF};

// A technical intervention.
static constexpr void layout88IT(Line& line) {
  line.text(20);    // text1
  line.number(3);   // number2
  line.text(5);     // text3
  line.number(16);  // number4
  line.number(6);   // number5
  const auto intervened = line.date();
  const auto startOrEnd = line.text(1);
  const auto dataLost = line.text(1);
  const auto reason = line.number(1);
  line.number(16);  // number10
  line.number(16);  // number11
  line.blanks(29);

  line.check(Verifica_Motivo_Intervencao, reason,
             "-1   Motivo de Intervenção Técnica Inválido :: "_cp1252);
  FlagCheck(line, startOrEnd, "IT",
            "-2   Indicador de Início ou Término de Intervenção Técnica Inválido :: "_cp1252);
  FlagCheck(line, dataLost, "NS",
            "-3   Indicador de Perda de Dados da Memória de Trabalho Inválido :: "_cp1252);
  DateCheck(line, intervened, "-4   Data de Intervenção Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<11> record88IT{"88IT", 126, Count88, layout88IT};

// The accountant.
static constexpr void layout88EC(Line& line) {
  line.text(39);  // text1
  const auto cpf = line.number(11);
  line.text(10);    // text3
  line.number(11);  // number4
  line.text(50);    // text5
  const auto changed = line.number(1);

  line.check(Verifica_CPF, cpf, "-1   CGC/MF ou CPF Inválido :: "_cp1252);
  FlagCheck(line, changed, "01",
            "-2   Indicador de Alteração de Cadastro do Contabilista Inválido :: "_cp1252);
}
constexpr Record<6> record88EC{"88EC", 126, Count88, layout88EC};

// The software house. Its line begins as record 88SF's does, though the layouts differ.
static constexpr void layout88SOFTWARE(Line& line) {
  line.text(35);  // text1
  const auto cnpj = line.number(14);
  const auto technician = line.number(11);
  line.number(11);  // number4
  line.text(50);    // text5
  const auto changed = line.number(1);

  line.check(Verifica_CPF, technician, "-1   CPF do técnico Inválido :: "_cp1252);
  line.check(Verifica_CNPJ, cnpj, "-2   CGC/MF ou CPF Inválido :: "_cp1252);
  FlagCheck(line, changed, "01",
            "-3   Indicador de Alteração de Cadastro da Empresa Inválido :: "_cp1252);
}
constexpr Record<6> record88SOFTWARE{"88SF", 126, Count88, layout88SOFTWARE};

}  // namespace quelvaro
