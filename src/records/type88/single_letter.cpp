// The type-88 lines named by one letter, Paraná's 88A among them.
#include <algorithm>

#include "records/checks.h"
#include "records/type88/records.h"

namespace quelvaro {

// A plate's state may be left out.
static bool isUfOrBlank(Field uf) { return isBlank(uf) || Verifica_UF(uf); }

// The transport of a document's goods.
static constexpr void layout88A_PR(Line& line) {
  // The order of these calls is the order of the fields in the line, so a call moved or resized
  // shifts all that follows. Values needed by the checks below are kept in names; the rest are
  // only written.
  const auto model = line.number(2);
  line.text(3);     // text2
  line.number(6);   // number3
  line.number(10);  // number4
  // A text field here: separators stay, and count toward the width.
  const auto carrierAsPassed = line.argument();
  // Keeps both forms of the carrier's number for the check. With separators "11.222.333/0001-81"
  // has 18 characters, and a field of 14 holds only "11.222.333/000", which no longer shows the
  // whole number.
  const TaxpayerNumber carrier{line.text(14, carrierAsPassed), carrierAsPassed};
  line.text(34);  // text6
  const auto senderUf = line.text(2);
  const auto transportMeans = line.number(1);
  line.text(7);  // plate 1
  const auto plate1Uf = line.text(2);
  line.text(7);  // plate 2
  const auto plate2Uf = line.text(2);
  line.text(7);  // plate 3
  const auto plate3Uf = line.text(2);
  line.text(16);  // text15
  const auto departed = line.date();

  CnpjCpfCheck(line, carrier, "-1   CNPJ ou CPF do Transportador Inválido :: "_cp1252);
  DateCheck(line, departed, "-2   Data de Saída Inválida (AAAAMMDD) :: "_cp1252);
  // Unlike a plate's state, the sender's must be given: StateCodes has no blank entry, so a blank
  // fails.
  line.check(Verifica_UF, senderUf, "-3   Unidade da Federação do Remetente Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate1Uf,
             "-4   Unidade da Federação correspondente à placa 1 Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate2Uf,
             "-5   Unidade da Federação correspondente à placa 2 Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate3Uf,
             "-6   Unidade da Federação correspondente à placa 3 Inválida :: "_cp1252);
  // The checks follow the numbers in their messages, not the order of the fields: the model is the
  // first field and is tested next to last.
  ModelCheck(line, model, "-8   Código do modelo do documento fiscal Inválido :: "_cp1252);
  line.check(Verifica_Modal_Transporte, transportMeans,
             "-9   Meio de Transporte Inválido :: "_cp1252);
}
// The widths add up to 123, the date taking 8, and the three characters of "88A" bring the line to
// 126. The 16 is the number of fields above. A change to the layout has to keep both in step.
constexpr Record<16> record88A_PR{"88A", 126, Count88, layout88A_PR};

static constexpr void layout88C(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto model = line.number(2);
  line.text(3);    // text3
  line.number(6);  // number4
  const auto cfop = line.number(4);
  line.number(3);   // number6
  line.text(14);    // text7
  line.number(11);  // number8
  line.number(12);  // number9
  line.number(12);  // number10
  line.number(12);  // number11
  line.number(12);  // number12
  line.number(12);  // number13
  // The 13 fields take 117 characters; these six blanks and the "88C" make up the 126. The blanks
  // are not counted in the record's 13.
  line.blanks(6);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  line.check(Verifica_CFOP, cfop,
             "-2   Código Fiscal de Operações e Prestações (CFOP) Inválido :: "_cp1252);
  ModelCheck(line, model, "-3   Código de Modelo de Documento Fiscal Inválido :: "_cp1252);
}
constexpr Record<13> record88C{"88C", 126, Count88, layout88C};

// Who sent the goods, where they left from, and where they were delivered.
static constexpr void layout88D(Line& line) {
  const auto sender = line.cnpjOrCpf();
  const auto senderIe = line.registration();
  const auto senderUf = line.text(2);
  line.number(2);  // number4
  line.text(3);    // text5
  line.number(6);  // number6
  const auto issuer = line.text(1);
  const auto issued = line.date();
  const auto moved = line.date();
  const auto origin = line.cnpjOrCpf();
  // At the origin and the destination the state comes before the registration, the other way round
  // from the sender above. A swap here would also hand the wrong texts to the checks.
  const auto originUf = line.text(2);
  const auto originIe = line.registration();
  const auto destination = line.cnpjOrCpf();
  const auto destinationUf = line.text(2);
  const auto destinationIe = line.registration();
  line.blanks(5);

  CnpjCpfCheck(line, sender, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  CnpjCpfCheck(line, origin, "-2   CNPJ ou CPF do Local de Saída Inválido :: "_cp1252);
  CnpjCpfCheck(line, destination,
               "-3   CNPJ ou CPF do Local de Recebimento/Entrega Inválido :: "_cp1252);
  line.check(Verifica_Emitente, issuer, "-4   Emitente Inválido :: "_cp1252);
  DateCheck(line, issued, "-5   Data de Emissão Inválida (AAAAMMDD) :: "_cp1252);
  DateCheck(line, moved, "-6   Data de Entrada e Saida de Produtos Inválida (AAAAMMDD) :: "_cp1252);
  // Each state is tested before the registration that is judged by it, so a wrong code gets a
  // message of its own, -7 to -9.
  line.check(Verifica_UF, senderUf, "-7   Unidade da Federação do Remetente Inválida :: "_cp1252);
  line.check(Verifica_UF, destinationUf,
             "-8   Unidade da Federação do Local de Recebimento/Entrega Inválida :: "_cp1252);
  line.check(Verifica_UF, originUf,
             "-9   Unidade da Federação do Local de Saida Inválida :: "_cp1252);
  IeCheck(line, senderIe, senderUf, "-10   Inscrição Estadual do Remetente Inválida :: "_cp1252);
  IeCheck(line, destinationIe, destinationUf,
          "-11   Inscrição Estadual do Local de Recebimento/Entrega Inválida :: "_cp1252);
  IeCheck(line, originIe, originUf,
          "-12   Inscrição Estadual do Local de Saída Inválida :: "_cp1252);
}
constexpr Record<15> record88D{"88D", 126, Count88, layout88D};

// Tries the number under one state after another and stops at the first that accepts it. A number
// valid in some state other than the sender's therefore passes.
static bool isRegistrationOfAnyState(Field ie) {
  return std::ranges::any_of(StateCodes, [&](Field uf) { return isRegistration(ie, uf); });
}

// A code of the SEFAZ table. The line does not say which state the sender is in.
static constexpr void layout88E(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto senderIe = line.registration();
  line.text(14);  // text3
  const auto sefazCode = line.text(14);
  // Four fields of 14 characters make 56; these 67 blanks and the "88E" bring that to 126.
  line.blanks(67);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  line.check(isRegistrationOfAnyState, senderIe,
             "-2   Inscrição Estadual do remetente Inválida :: "_cp1252);
  // Codes in the SEFAZ table have four characters, "1001" for one. The rest of the 14 are blanks,
  // which the check trims off before it looks the code up.
  line.check(Verifica_Codigo_Sefaz, sefazCode,
             "-3   Código do Produto ou Serviço da tabela SEFAZ inválido :: "_cp1252);
}
constexpr Record<4> record88E{"88E", 126, Count88, layout88E};

// No movement.
static constexpr void layout88M(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  // The phrase has 34 characters in Windows-1252, where "í" is a single byte, and 14 + 34 + 75 + 3
  // gives the 126. In UTF-8 it would take 35 and push the line to 127.
  line.literal("Sem Movimento de Entradas / Saídas"_cp1252);
  line.blanks(75);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
}
// The phrase is fixed and the blanks carry nothing, so the CNPJ or CPF is the one field counted.
constexpr Record<1> record88M{"88M", 126, Count88, layout88M};

// A transport.
static constexpr void layout88T(Line& line) {
  const auto cnpj = line.cnpjOrCpf();
  const auto issued = line.date();
  const auto senderUf = line.text(2);
  const auto model = line.number(2);
  line.text(3);    // text5
  line.number(6);  // number6
  const auto issuer = line.text(1);
  const auto freightMode = line.number(1);
  const auto origin = line.cnpjOrCpf();
  const auto carrierUf = line.text(2);
  const auto ie = line.registration();  // checked in the carrier's state, whatever its message says
  const auto transportMeans = line.number(1);
  line.text(7);  // text13
  const auto plate1Uf = line.text(2);
  line.text(7);  // text15
  const auto plate2Uf = line.text(2);
  line.text(7);  // text17
  const auto plate3Uf = line.text(2);
  // The 18 fields take 95 characters, so 28 blanks are needed to reach 123 before the "88T" is
  // added.
  line.blanks(28);

  CnpjCpfCheck(line, cnpj, "-1   CNPJ ou CPF Inválido :: "_cp1252);
  CnpjCpfCheck(line, origin, "-2   CNPJ ou CPF do Local de Saída Inválido :: "_cp1252);
  // Takes 0, 1 or 2, so a zero passes here, whereas the means of transport below starts at 1.
  line.check(Verifica_CIF_FOB, freightMode,
             "-3   Modalidade do Frete (CIF/FOB) Inválida :: "_cp1252);
  // The numbers are part of the messages and not a running count: -4, -6 and -14 are not used on
  // this line.
  DateCheck(line, issued, "-5   Data de Emissão Inválida (AAAAMMDD) :: "_cp1252);
  line.check(Verifica_UF, senderUf, "-7   Unidade da Federação do Remetente Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate1Uf,
             "-8   Unidade da Federação correspondente à placa 1 Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate2Uf,
             "-9   Unidade da Federação correspondente à placa 2 Inválida :: "_cp1252);
  line.check(isUfOrBlank, plate3Uf,
             "-10  Unidade da Federação correspondente à placa 3 Inválida :: "_cp1252);
  line.check(Verifica_UF, carrierUf,
             "-11  Unidade da Federação do Transportador inválida :: "_cp1252);
  IeCheck(line, ie, carrierUf, "-12  Inscrição Estadual do remetente Inválida :: "_cp1252);
  ModelCheck(line, model, "-13  Código do modelo do documento fiscal Inválido :: "_cp1252);
  line.check(Verifica_Modal_Transporte, transportMeans,
             "-15  Modal de Transporte Inválida :: "_cp1252);
  line.check(Verifica_Emitente, issuer, "-16  Emitente Inválido :: "_cp1252);
}
constexpr Record<18> record88T{"88T", 126, Count88, layout88T};

}  // namespace quelvaro
