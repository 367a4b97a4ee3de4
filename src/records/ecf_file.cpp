// The E records, which make up the fiscal printer's (ECF) own file. Their dates are reordered but
// never checked. COO counts a printer's operations, CCF its coupons, CRZ its Z reductions, CRO its
// restarts and GNF its non-fiscal operations.
#include "records/checks.h"
#include "records/records.h"

namespace quelvaro {

// Keeps an accepted line for the digest of record EAD. It is a layout's last step, since a line
// that is kept must also reach the host.
static constexpr void keepLine(Line& line) {
  if (line.passed() && !session.EcfLines.append(line.columns())) line.refuse(outOfMemory);
}

static constexpr void fileBegunCheck(Line& line) {
  if (line.checking() && session.EcfLines.empty()) {
    line.refuse("-0   Função RegistroE00 não chamada"_cp1252);
  }
}

// The last step of every line that must follow record E00.
static constexpr void continueFile(Line& line) {
  fileBegunCheck(line);
  keepLine(line);
}

// The first four fields of records E12 to E21.
static constexpr void printerAndUser(Line& line) {
  line.text(20);   // printer serial number
  line.text(1);    // additional fiscal memory
  line.text(20);   // printer model
  line.number(2);  // user's order number
}

// The file's head.
static constexpr void layoutE00(Line& line) {
  line.text(20);   // printer serial number
  line.text(1);    // additional fiscal memory
  line.number(2);  // number3
  line.text(7);    // printer type
  line.text(20);   // printer brand
  line.text(20);   // printer model
  line.number(6);  // number7
  line.number(2);  // number8
  const auto cnpj = line.cnpjOrCpf();
  line.registration();
  line.number(14);  // number11
  line.text(40);    // text12
  line.text(40);    // text13
  line.text(10);    // text14
  line.text(42);    // text15
  line.text(42);    // text16

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  OnceOnlyCheck(
      line, CountE00,
      "-2   Só deve haver 1(um) RegistroE00 no arquivo do Sintegra :: Função RegistroE00 chamada mais de 1(uma) vez"_cp1252);
  keepLine(line);
}
constexpr Record<16> recordE00{"E00", 297, CountE00, layoutE00};

// The printer, and how the file was generated.
static constexpr void layoutE01(Line& line) {
  line.text(20);    // printer serial number
  line.text(1);     // additional fiscal memory
  line.text(7);     // printer type
  line.text(20);    // printer brand
  line.text(20);    // printer model
  line.text(10);    // version of the basic software
  line.date();      // its installation
  line.number(6);   // time of that installation
  line.number(3);   // printer's number in the establishment
  line.number(14);  // user's CNPJ
  const auto command = line.text(3);
  line.number(6);  // first CRZ
  line.number(6);  // last CRZ
  line.date();     // first day
  line.date();     // last day
  line.text(8);    // version of the printer's library
  line.text(15);   // version of the file's layout

  line.check(Verifica_Comando_Geracao, command, "-1   Comando de Geração Inválido :: "_cp1252);
  OnceOnlyCheck(
      line, CountE01,
      "-2   Só deve haver 1(um) RegistroE01 no arquivo do Sintegra :: Função RegistroE01 chamada mais de 1(uma) vez"_cp1252);
  continueFile(line);
}
constexpr Record<17> recordE01{"E01", 166, CountE01, layoutE01};

// The printer's current user.
static constexpr void layoutE02(Line& line) {
  line.text(20);  // printer serial number
  line.text(1);   // additional fiscal memory
  line.text(20);  // printer model
  const auto cnpj = line.cnpjOrCpf();
  line.registration();
  line.text(40);    // name
  line.text(120);   // address
  line.date();      // user's enrolment in the printer
  line.number(6);   // time of that enrolment
  line.number(6);   // CRO
  line.number(18);  // grand total
  line.number(2);   // user's order number

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  OnceOnlyCheck(
      line, CountE02,
      "-2   Só deve haver 1(um) RegistroE02 no arquivo do Sintegra :: Função RegistroE02 chamada mais de 1(uma) vez"_cp1252);
  continueFile(line);
}
constexpr Record<12> recordE02{"E02", 272, CountE02, layoutE02};

// A Z reduction, the printer's closing of a day.
static constexpr void layoutE12(Line& line) {
  printerAndUser(line);
  line.number(6);   // CRZ
  line.number(6);   // COO
  line.number(6);   // CRO
  line.date();      // movement
  line.date();      // issue
  line.number(6);   // time of issue
  line.number(14);  // gross sales
  const auto issqnDiscount = line.text(1);

  line.check(Verifica_Desconto, issqnDiscount,
             "-1   Incidência de Desconto ISSQN Inválido :: "_cp1252);
  continueFile(line);
}
constexpr Record<12> recordE12{"E12", 101, Uncounted, layoutE12};

// A partial total of a Z reduction.
static constexpr void layoutE13(Line& line) {
  printerAndUser(line);
  line.number(6);   // CRZ
  line.text(7);     // totaliser
  line.number(13);  // accumulated value

  continueFile(line);
}
constexpr Record<7> recordE13{"E13", 72, Uncounted, layoutE13};

// A fiscal coupon.
static constexpr void layoutE14(Line& line) {
  printerAndUser(line);
  line.number(6);   // CCF
  line.number(6);   // COO
  line.date();      // when the coupon was begun
  line.number(14);  // subtotal
  line.number(13);  // discount
  const auto discountType = line.text(1);
  line.number(13);  // surcharge
  const auto surchargeType = line.text(1);
  line.number(14);  // net total
  const auto cancelled = line.text(1);
  line.number(13);  // cancelled surcharge
  line.text(1);     // order of discount and surcharge
  line.text(40);    // buyer's name
  const auto buyer = line.cnpjOrCpf();

  CnpjCpfCheck(line, buyer, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  line.check(Verifica_Tipo_Desconto, discountType,
             "-2   Indicador do Tipo de Desconto sobre subtotal Inválido :: "_cp1252);
  line.check(Verifica_Tipo_Acrescimo, surchargeType,
             "-3   Indicador do Tipo de Acréscimo sobre subtotal Inválido :: "_cp1252);
  line.check(Verifica_Indicador_Cancelamento, cancelled,
             "-4   Indicador de Cancelamento Inválido :: "_cp1252);
  continueFile(line);
}
constexpr Record<18> recordE14{"E14", 191, Uncounted, layoutE14};

// One item of a coupon.
static constexpr void layoutE15(Line& line) {
  printerAndUser(line);
  line.number(6);   // COO
  line.number(6);   // CCF
  line.number(3);   // item number
  line.text(14);    // product code
  line.text(100);   // description
  line.number(7);   // quantity
  line.text(3);     // unit
  line.number(8);   // unit value
  line.number(8);   // discount
  line.number(8);   // surcharge
  line.number(14);  // net total
  line.text(7);     // totaliser
  const auto cancelled = line.text(1);
  line.number(7);   // cancelled quantity
  line.number(13);  // cancelled value
  line.number(13);  // cancelled surcharge
  const auto calculationRule = line.text(1);
  line.number(1);  // decimals of the quantity
  line.number(1);  // decimals of the unit value

  line.check(Verifica_Indicador_Cancelamento, cancelled,
             "-1   Indicador de Cancelamento Inválido :: "_cp1252);
  line.check(Verifica_Regra_de_Calculo, calculationRule,
             "-2   Regra de Cálculo Inválida :: "_cp1252);
  continueFile(line);
}
constexpr Record<23> recordE15{"E15", 267, Uncounted, layoutE15};

// Any other document that the printer issued.
static constexpr void layoutE16(Line& line) {
  printerAndUser(line);
  line.number(6);  // COO
  line.number(6);  // GNF
  line.number(6);  // management-report counter
  line.number(4);  // credit or debit voucher counter
  line.number(6);  // CRZ
  const auto denomination = line.text(2);
  line.date();     // issue
  line.number(6);  // time of issue

  line.check(Verifica_Denominacao, denomination,
             "-1   Denominação do documento fiscal Inválida :: "_cp1252);
  continueFile(line);
}
constexpr Record<12> recordE16{"E16", 90, Uncounted, layoutE16};

// A payment.
static constexpr void layoutE21(Line& line) {
  printerAndUser(line);
  line.number(6);   // COO
  line.number(6);   // CCF
  line.number(6);   // GNF
  line.text(15);    // means of payment
  line.number(13);  // amount paid
  const auto reversal = line.text(1);
  line.number(13);  // reversed amount

  line.check(Verifica_Indicador_Estorno, reversal, "-1   Indicador de Estorno Inválido :: "_cp1252);
  continueFile(line);
}
constexpr Record<11> recordE21{"E21", 106, Uncounted, layoutE21};

// Closes the file with the first half of its lines' digest.
static constexpr void layoutEAD(Line& line) {
  fileBegunCheck(line);
  OnceOnlyCheck(
      line, CountEAD,
      "-1   Só deve haver 1(um) RegistroEAD no arquivo do Sintegra :: Função RegistroEAD chamada mais de 1(uma) vez"_cp1252);

  line.text(16, line.passed() ? session.EcfLines.digest() : HexDigest{});
}
constexpr Record<0> recordEAD{"EAD", 19, CountEAD, layoutEAD};

}  // namespace quelvaro
