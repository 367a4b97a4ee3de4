#include <doctest.h>

#include <sstream>

#include "host/host.h"

namespace {

using Validator = decltype(&Verifica_UF);

void expect(Validator validator, const Texts& accepted, const Texts& refused) {
  for (const auto& text : accepted) CHECK_MESSAGE(validator(Input{text}), text);
  for (const auto& text : refused) CHECK_FALSE_MESSAGE(validator(Input{text}), text);
}

bool isRegistration(std::string_view registration, std::string_view uf) {
  return Verifica_InscEst(Long{registration}.value, Long{uf}.value);
}

// Those of the candidates that the validator accepts, separated by blanks.
std::string acceptedOf(Validator validator, const Texts& candidates) {
  std::string accepted;
  for (const auto& text : candidates) {
    if (validator(Input{text})) accepted += (accepted.empty() ? "" : " ") + text;
  }
  return accepted;
}

// Every text of the length over the alphabet, in the alphabet's order.
Texts allTexts(std::string_view alphabet, int length) {
  if (length == 0) return {""};
  Texts texts;
  for (const auto& start : allTexts(alphabet, length - 1)) {
    for (const char c : alphabet) texts.push_back(start + c);
  }
  return texts;
}

constexpr std::string_view digits = "0123456789";
constexpr std::string_view alphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

TEST_CASE("CPF and CNPJ check digits") {
  expect(Verifica_CPF,
         {"11144477735", "111.444.777-35", "11144477735999", "11111111111", "12345678909",
          "9876543210", "   .   .   -  "},
         {"", " \t", "11144477725", "11144477736", "00011144477735"});
  expect(Verifica_CNPJ,
         {"11222333000181", "11.222.333/0001-81", "112223330001819", "00000000000000",
          "1122233300190", "abc"},
         {"", "  ", "11222333000171", "11222333000182", "12345678911234"});
}

TEST_CASE("every form of state registration accepts its check digit and no other") {
  struct Case {
    std::string uf;
    std::string right;
    std::string wrong;
  };
  for (const Case& c : std::vector<Case>{
           {"AC", "018563635", "018563636"},
           {"AC", "0111649289155", "0111649289165"},
           {"AL", "240621557", "240621558"},
           {"AP", "037969736", "037969737"},
           {"AP", "037813317", "037813318"},
           {"AP", "039185265", "039185266"},
           {"AM", "044866917", "044866918"},
           {"BA", "49719532", "49719533"},
           {"BA", "35547677", "35547678"},
           {"CE", "065861531", "065861532"},
           {"DF", "0733621682323", "0733621682333"},
           {"ES", "089867823", "089867824"},
           {"GO", "117417271", "117417272"},
           {"GO", "115497390", "115497392"},
           {"MA", "128515724", "128515725"},
           {"MT", "49273928182", "49273928183"},
           {"MS", "281621942", "281621943"},
           {"MG", "5565614417998", "5565614417908"},
           {"PA", "151697191", "151697192"},
           {"PB", "166456624", "166456625"},
           {"PR", "7854531233", "7854531243"},
           {"PE", "18423967434393", "18423967434394"},
           {"PI", "198588275", "198588276"},
           {"RJ", "98781714", "98781715"},
           {"RN", "202386686", "202386687"},
           {"RS", "2325491913", "2325491914"},
           {"RO", "267765392", "267765393"},
           {"RO", "19477293237260", "19477293237261"},
           {"RR", "241134885", "241134886"},
           {"SC", "668376279", "668376270"},
           {"SP", "279292325629", "279292326629"},
           {"SP", "818959334977", "818959335977"},
           {"SE", "848337921", "848337922"},
           {"TO", "29019657639", "29019657630"},
           {"CNPJ", "22811546747619", "22811546747629"},
           {"CPF", "59318917651", "59318917661"},
       }) {
    CHECK_MESSAGE(isRegistration(c.right, c.uf), c.uf);
    CHECK_FALSE_MESSAGE(isRegistration(c.wrong, c.uf), c.uf);
  }
}

TEST_CASE("a state registration needs its exact key, digit count and prefix") {
  CHECK(isRegistration("123.456.785.004", "SP"));
  CHECK(isRegistration(blanks(300) + "1234567890179", "MG"));
  CHECK_FALSE(isRegistration("1234567890178", "MG"));
  CHECK_FALSE(isRegistration("0123456785004", "SP"));
  CHECK_FALSE(isRegistration("ISENTO", "SP"));
  for (const char* key : {"sp", "SP ", "EX", ""}) CHECK_FALSE(isRegistration("123456785004", key));
  // Right check digits, as SC shows, behind a prefix that MS and AM do not have.
  CHECK(isRegistration("050000004", "SC"));
  CHECK_FALSE(isRegistration("050000004", "MS"));
  CHECK_FALSE(isRegistration("050000004", "AM"));
  // A check value of 11 is written as 1 in RO and as 0 in SC.
  CHECK(isRegistration("100000001", "RO"));
  CHECK_FALSE(isRegistration("100000000", "RO"));
  CHECK(isRegistration("000000000", "SC"));
}

TEST_CASE("state codes and e-mail addresses") {
  CHECK(acceptedOf(Verifica_UF, allTexts(alphanumerics, 2)) ==
        "AC AL AM AP BA CE DF ES EX GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO");
  expect(Verifica_UF, {"sp", "Sp"}, {"", " ", "S", "SP ", " SP"});
  expect(Verifica_EMail, {"ana@loja.example", ".@"}, {"", " ", "ana@loja", "loja.example"});
}

TEST_CASE("postal codes") {
  expect(Verifica_CEP, {"01000001", "01310-100", "78900000", "123456789", "01234567890"},
         {"", "CEP", "01000000", "1310100", "00999999", "001234567", "2147483648"});
  CHECK_FALSE(Verifica_CEP_UF(Input{"01310-100"}, Input{"sp"}));
  CHECK_FALSE(Verifica_CEP_UF(Input{"1310100"}, Input{"SP"}));
}

TEST_CASE("each postal prefix belongs to its states") {
  std::string changes;
  std::string previous;
  for (const auto& prefix : allTexts(digits, 3)) {
    std::istringstream states{
        "AC AL AM AP BA CE DF ES EX GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO"};
    std::string owners;
    for (std::string uf; states >> uf;) {
      if (Verifica_CEP_UF(Input{prefix + "12345"}, Input{uf})) owners += uf;
    }
    if (owners != previous) changes += prefix + owners + " ";
    previous = owners;
  }
  CHECK(changes ==
        "010SP 200RJ 290ES 300MG 400BA 490SE 500PE 570AL 580PB 590RN 600CE 640PI 650MA 660PA "
        "689AP 690AM 693RR 694AM 699AC 700DFGO 768RO 770TO 780MT 789 790MS 800PR 880SC 900RS ");
}

TEST_CASE("the one-character codes") {
  const Texts candidates = allTexts(std::string{alphanumerics} + "abcenpstvx", 1);
  for (const auto& [validator, accepted] : std::vector<std::pair<Validator, std::string>>{
           {Verifica_Convenio, "1 2 3"},
           {Verifica_Operacao, "1 2 3"},
           {Verifica_Finalidade, "1 2 3 5 6"},
           {Verifica_Relacionamento, "0 1 2"},
           {Verifica_Tipo_Operacao, "0 1 2 3"},
           {Verifica_Posse, "1 2 3"},
           {Verifica_Tipo_Receita, "1 2"},
           {Verifica_Equipamento, "1 2 3"},
           {Verifica_Beneficio, "0 1 2"},
           {Verifica_ME_EPP, "0 1 2"},
           {Verifica_Ressarcimento, "0 1"},
           {Verifica_Modal_Transporte, "1 2 3 4 5 6 7"},
           {Verifica_Situacao, "2 4 E N S X"},
           {Verifica_Natureza_Exportacao, "1 2 3 4"},
           {Verifica_Emitente, "P T"},
           {Verifica_CIF_FOB, "0 1 2"},
           {Verifica_Tipo_Informacao, "A B C"},
           {Verifica_Incentivo, "N S"},
           {Verifica_Motivo_Intervencao, "1 2 3 4 5 6 7 8"},
           {Verifica_Desconto, "N S"},
           {Verifica_Tipo_Desconto, "P V"},
           {Verifica_Tipo_Acrescimo, "P V"},
           {Verifica_Indicador_Cancelamento, "N S"},
           {Verifica_Regra_de_Calculo, "A T"},
           {Verifica_Indicador_Estorno, "N P S"},
       }) {
    CHECK(acceptedOf(validator, candidates) == accepted);
    expect(validator, {}, {"", " ", {"\0", 1}});
  }
  expect(Verifica_Situacao, {"Normal"}, {" N"});
  expect(Verifica_Antecipacao, {"", " ", " 9", "1", "2", "3", "4", "5"}, {"0", "6", "\t"});
}

TEST_CASE("numeric codes are read as a Pascal host reads integers") {
  expect(Verifica_NumeroItem,
         {"1", "001", "999", "  2", "+3", "$3E7", "xa", "X1", "0x1F", "0X1f", zeros(50) + "1"},
         {"0", "1000", "-1", "2 ", "\t2", "+", "$", "0x", "$3E8", "1A", "$G", "$@", "1.0",
          "4294967297", "$100000001", "-4294967295"});
  expect(Verifica_Beneficio, {"-0", "$0"}, {"-", "x"});
}

TEST_CASE("the code tables") {
  const Texts pairs = allTexts(alphanumerics, 2);
  CHECK(acceptedOf(Verifica_Modelo, pairs) ==
        "01 02 04 06 07 08 09 10 11 13 14 15 16 17 18 1B 20 21 22 23 24 25 26 27 28 29 2D 2E 30 "
        "55 57 59 60 65 8B");
  CHECK(acceptedOf(Verifica_Conhecimento, pairs) ==
        "01 02 03 04 06 07 08 09 10 11 12 13 14 16 17 18 19 20 91 92 93 99");
  CHECK(acceptedOf(Verifica_Versao_Cod_EAN, pairs) == "08 12 13 14");
  CHECK(acceptedOf(Verifica_Denominacao, pairs) == "CC CM CN LX MF NC RG RV RZ");
  CHECK(acceptedOf(Verifica_Codigo_Sefaz, allTexts(digits, 4)) ==
        "0000 1001 1002 2107 2113 2115 2201 2202 2203 2212 2213 2214 2217 2306 2408 2410 2412 "
        "2413 2414 2415 2416 2417 2418 2423 2504 2506 2507 2508 3001 8888");

  expect(Verifica_Modelo, {}, {"", "1", "1b", " 01", "01 "});
  expect(Verifica_Conhecimento, {"1"}, {"", "5", " 1", "001"});
  expect(Verifica_Versao_Cod_EAN, {"8"}, {"", "9"});
  expect(Verifica_Codigo_Sefaz, {" 1001\t"}, {"", "0"});
  expect(Verifica_Comando_Geracao, {"RFD", "APL", "ALT"}, {"", "rfd", "RFD "});
  expect(Verifica_Denominacao, {}, {"", "rz"});
  expect(Verifica_CST,
         {"000",  "110", "220", "330", "440", "041", "550", "651", "060", "070", "790",
          "050 ", "101", "102", "103", "201", "202", "203", "300", "400", "500", "900"},
         {"", "00", "800", "080", "001", " 101", "101 ", "900 "});
  expect(Verifica_Pais, {"", "abc", "1058"}, {});
}
