// Records 60 and 61: retail sales, with and without a fiscal printer.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

static constexpr Message badDate = "-1   Data de Emissão Inválida (AAAAMMDD) :: "_cp1252;
static constexpr Message badMonth = "-1   Mês/Ano de Emissão Inválido (MMAAAA) :: "_cp1252;
static constexpr Message outsidePeriod60 =
    "-8   Data de Emissão Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252;

// One fiscal printer's totals for one day.
static constexpr void layout60M(Line& line) {
  const auto issued = line.date();
  line.text(20);   // printer serial number
  line.number(3);  // printer's number in the establishment
  const auto model = line.text(2);
  line.number(6);   // first COO of the day
  line.number(6);   // last COO of the day
  line.number(6);   // Z-reduction counter
  line.number(3);   // restart counter
  line.number(16);  // gross sales
  line.number(16);  // grand total
  line.blanks(37);

  DateCheck(line, issued, badDate);
  ModelCheck(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  PeriodCheck(line, issued, outsidePeriod60);
}
constexpr Record<10> record60M{"60M", 126, Count60, layout60M};

// One printer's day under one tax situation or rate.
static constexpr void layout60A(Line& line) {
  const auto issued = line.date();
  line.text(20);    // printer serial number
  line.text(4);     // tax situation or rate
  line.number(12);  // accumulated value
  line.blanks(79);

  DateCheck(line, issued, badDate);
  PeriodCheck(line, issued, outsidePeriod60);
}
constexpr Record<4> record60A{"60A", 126, Count60, layout60A};

// One product's day on one printer.
static constexpr void layout60D(Line& line) {
  const auto issued = line.date();
  line.text(20);    // printer serial number
  line.text(14);    // product code
  line.number(13);  // quantity
  line.number(16);  // value
  line.number(16);  // ICMS base
  line.text(4);     // tax situation or rate
  line.number(13);  // ICMS amount
  line.blanks(19);

  DateCheck(line, issued, badDate);
  PeriodCheck(line, issued, outsidePeriod60);
}
constexpr Record<8> record60D{"60D", 126, Count60, layout60D};

// One item of a printed document.
static constexpr void layout60I(Line& line) {
  const auto issued = line.date();
  line.text(20);    // printer serial number
  line.text(2);     // document model
  line.number(6);   // COO
  line.number(3);   // item number
  line.text(14);    // product code
  line.number(13);  // quantity
  line.number(13);  // unit value
  line.number(12);  // ICMS base
  line.text(4);     // tax situation or rate
  line.number(12);  // ICMS amount
  line.blanks(16);

  DateCheck(line, issued, badDate);
  PeriodCheck(line, issued, outsidePeriod60);
}
constexpr Record<11> record60I{"60I", 126, Count60, layout60I};

// One product's month on the printers.
static constexpr void layout60R(Line& line) {
  const auto month = line.number(6);
  line.text(14);    // product code
  line.number(13);  // quantity
  line.number(16);  // value
  line.number(16);  // ICMS base
  line.text(4);     // tax situation or rate
  line.blanks(54);

  MonthYearCheck(line, month, badMonth);
}
constexpr Record<6> record60R{"60R", 126, Count60, layout60R};

// One day's documents of one model and series, issued without a printer.
static constexpr void layout61(Line& line) {
  line.text(14);  // blank in the layout, but the host's to fill
  line.text(14);  // likewise
  const auto issued = line.date();
  const auto model = line.number(2);
  line.text(3);  // series
  line.text(2);  // subseries
  const auto firstNumber = line.number(6);
  const auto lastNumber = line.number(6);
  line.number(13);  // total value
  line.number(13);  // ICMS base
  line.number(12);  // ICMS amount
  line.number(13);  // exempt value
  line.number(13);  // other values
  line.number(4);   // ICMS rate
  line.text(1);     // blank in the layout

  DateCheck(line, issued, badDate);
  ModelCheck(line, model, "-2   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
  // The message has the rule backwards, and stays so for the hosts that match it.
  line.require(
      firstNumber <= lastNumber,
      "-3   Número de Ordem de Documento Fiscal de mesmo Modelo, Série e Subsérie no Inicio do Dia deve ser Maior que o Número de Fim de Dia"_cp1252);
  PeriodCheck(
      line, issued,
      "-4   Data de Emissão Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: "_cp1252);
}
constexpr Record<15> record61{"61", 126, Count61, layout61};

// One product's month without a printer.
static constexpr void layout61R(Line& line) {
  const auto month = line.number(6);
  line.text(14);    // product code
  line.number(13);  // quantity
  line.number(16);  // gross value
  line.number(16);  // ICMS base
  line.number(4);   // ICMS rate
  line.blanks(54);

  MonthYearCheck(line, month, badMonth);
}
constexpr Record<6> record61R{"61R", 126, Count61, layout61R};

}  // namespace quelvaro
