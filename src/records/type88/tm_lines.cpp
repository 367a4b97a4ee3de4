// The 88TM lines. A wrong state code is reported only when the dates are right.
#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

static constexpr void layout88TMA(Line& line) {
  line.number(2);   // number1
  line.text(3);     // text2
  line.number(9);   // number3
  line.text(15);    // text4
  line.number(15);  // number5
  line.number(10);  // number6
  const auto uf = line.text(2);
  const auto credited = line.date();
  line.number(6);   // number9
  line.number(13);  // number10
  line.number(9);   // number11
  line.text(3);     // text12
  const auto invoiceIssued = line.date();
  line.blanks(20);

  line.check(Verifica_UF, uf, "-1   Unidade da Federação Inválida :: "_cp1252);
  line.resumeChecks();
  DateCheck(line, credited,
            "-2   Data da disponibilização de créditos ao usuário Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, invoiceIssued,
            "-3   Data da emissão da nota fiscal de remessa Inválida (AAAAMMDD) :: "_cp1252);
}
constexpr Record<13> record88TMA{"88TMA", 128, Count88, layout88TMA};

static constexpr void layout88TMB(Line& line) {
  line.text(20);  // text1
  const auto uf = line.text(2);
  line.number(13);  // number3
  line.number(13);  // number4
  line.number(13);  // number5
  const auto start = line.date();
  line.number(6);  // number7
  const auto end = line.date();
  line.number(6);  // number9
  line.blanks(32);

  line.check(Verifica_UF, uf, "-1   Unidade da Federação Inválida :: "_cp1252);
  line.resumeChecks();
  DateCheck(line, start, "-2   Data Inicial Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, end, "-3   Data Final Inválida (AAAAMMDD) :: "_cp1252);
  DateOrderCheck(line, start, end, "-4   Data Final deve ser maior que Data Inicial"_cp1252);
}
constexpr Record<9> record88TMB{"88TMB", 126, Count88, layout88TMB};

static constexpr void layout88TMC(Line& line) {
  line.text(11);    // text1
  line.number(15);  // number2
  line.number(10);  // number3
  line.date();      // date4
  line.number(6);   // number5
  line.number(13);  // number6
  line.number(9);   // number7
  line.text(3);     // text8
  line.date();      // date9
  line.number(13);  // number10
  line.number(13);  // number11
  line.number(12);  // number12
  line.blanks(1);
}
constexpr Record<12> record88TMC{"88TMC", 127, Count88, layout88TMC};

}  // namespace quelvaro
