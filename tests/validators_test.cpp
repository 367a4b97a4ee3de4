#include <doctest.h>

#include <algorithm>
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

// Whether any digits in place of the asterisks make the text a registration.
bool canBeRegistration(std::string text, std::string_view uf) {
  const std::size_t open = text.find('*');
  if (open == std::string::npos) return isRegistration(text, uf);
  return std::ranges::any_of(digits, [&](char digit) {
    text[open] = digit;
    return canBeRegistration(text, uf);
  });
}

struct OpenRegistration {
  std::string uf;
  std::string text;      // with one run of question marks; an asterisk is whichever digit fits
  std::string fillings;  // all that may stand for the question marks, separated by blanks
};

void expectFillings(const std::vector<OpenRegistration>& registrations) {
  for (const OpenRegistration& open : registrations) {
    const std::size_t start = open.text.find('?');
    std::string text = open.text;
    std::string accepted;
    for (const auto& filling : allTexts(digits, static_cast<int>(std::ranges::count(text, '?')))) {
      text.replace(start, filling.size(), filling);
      if (canBeRegistration(text, open.uf)) accepted += (accepted.empty() ? "" : " ") + filling;
    }
    CHECK_MESSAGE(accepted == open.fillings, open.uf, " ", open.text);
  }
}

}  // namespace

TEST_CASE("CPF and CNPJ check digits") {
  expect(Verifica_CPF,
         {"11144477735", "111.444.777-35", "11144477735999", "11111111111", "12345678909",
          "9876543210", "   .   .   -  "},
         {"", " \t", "11144477725", "11144477736", "00011144477735"});
  expect(Verifica_CNPJ,
         {"11222333000181", "11.222.333/0001-81", "112223330001819", "00000000000000",
          "1122233300190", "12345678912356", "98765432198796", "abc"},
         {"", "  ", "11222333000171", "11222333000182", "12345678911234"});
}

// Open are the check digits and the digit before them. Each row's number is chosen so that every
// check digit meets the check values 10 and 11, as far as its rule has them.
TEST_CASE("every form of state registration accepts its check digits and no others") {
  expectFillings({
      {"AC", "0181409??", "04 12 20 39 47 55 63 71 80 98"},
      {"AC", "0111649289???", "074 155 236 317 406 589 660 740 821 902"},
      {"AL", "2436215??", "07 15 23 31 40 58 66 74 82 90"},
      {"AP", "0379632??",
       "01 03 07 10 11 15 20 23 28 31 36 38 40 44 46 52 54 58 60 62 66 71 74 79 82 87 89 90 95 97"},
      {"AM", "0448652??", "01 10 28 36 44 52 60 79 87 95"},
      {"BA", "49719???",
       "082 086 190 194 202 208 300 316 419 424 527 532 635 640 743 758 851 866 940 974"},
      {"CE", "0658615??", "07 15 23 31 40 58 66 74 82 90"},
      {"DF", "0733621688???", "011 100 283 364 445 526 607 798 879 950"},
      {"ES", "0898678??", "07 15 23 31 40 58 66 74 82 90"},
      {"GO", "1174172??", "03 11 20 38 46 54 62 70 71 89 97"},
      {"MA", "1285187??", "07 15 23 31 40 58 66 74 82 90"},
      {"MT", "492739281??", "07 15 23 31 40 58 66 74 82 90"},
      {"MS", "2816219??", "00 18 26 34 42 50 69 77 85 93"},
      {"MG", "6695468836???", "060 141 222 303 486 559 630 710 893 974"},
      {"PA", "1516942??", "06 14 22 30 49 57 65 73 81 90"},
      {"PB", "1664581??", "04 12 20 39 47 55 63 71 80 98"},
      {"PR", "7854577???", "063 144 225 306 497 578 659 730 810 900"},
      {"PE", "184239674343??", "00 18 26 34 42 51 69 77 85 93"},
      {"PI", "1985818??", "07 15 23 31 40 58 66 74 82 90"},
      {"RJ", "987817??", "06 14 22 30 49 57 65 73 81 90"},
      {"RN", "2023866??", "00 19 27 35 43 51 60 78 86 94"},
      {"RS", "23254919??", "05 13 21 30 48 56 64 72 80 99"},
      {"RO", "2677654??", "06 14 22 31 49 57 65 73 81 90"},
      {"RO", "194772932372??", "01 10 28 36 44 52 60 79 87 95"},
      {"RR", "2411348??", "04 13 22 31 40 58 67 76 85 94"},
      {"SC", "6683762??", "01 10 28 36 44 52 60 79 87 95"},
      {"SP", "2792923??629", "07 16 25 34 43 52 61 70 80 99"},
      {"SP", "27929232562?", "0 1 2 3 4 5 6 7 8 9"},  // its second check digit is not enforced
      {"SE", "8483379??", "05 13 21 30 48 56 64 72 80 99"},
      {"TO", "299196576??", "04 12 20 39 47 55 63 71 80 98"},
      {"CNPJ", "22811546726???", "026 107 298 379 450 530 611 700 883 964"},
      {"CPF", "59318917???", "066 147 228 309 490 570 651 732 813 902"},
  });
}

TEST_CASE("every form of state registration accepts its prefixes and no others") {
  expectFillings({
      {"AC", "??856363*", "01"},
      {"AC", "??116492891**", "01"},
      {"AL", "???62155*", "240 243 245 247 248"},
      {"AP", "??796973*", "03"},
      {"AM", "??486691*", "04 07"},
      {"CE", "?6586153*", "0"},
      {"DF", "??336216823**", "07"},
      {"DF", "07?36216823**", "3 4"},
      {"ES", "??986782*", "00 08"},
      {"GO", "??741727*", "10 11 15"},
      {"MA", "??851572*", "12"},
      {"MS", "??162194*", "28"},
      {"PA", "??169719*", "15"},
      {"PB", "??813588*", "16"},
      {"PE", "???2396743439*", "181 182 183 184 185 186 187 188 189"},
      {"PI", "??858827*", "19"},
      {"RJ", "?878171*", "1 7 8 9"},
      {"RN", "???38668*", "200 201 202 203"},
      {"RS", "?32549191*", "0 1 2 3 4"},
      {"RO", "?6776539*", "1 2 3 4 5 6 7 8 9"},
      {"RR", "??113488*", "24"},
      {"TO", "??01965763*", "29"},
      {"TO", "29??965763*", "01 02 03 09 91 92 93 99"},
  });
}

TEST_CASE("a state registration needs its exact key and digit count") {
  CHECK(isRegistration("123.456.785.004", "SP"));
  CHECK(isRegistration(blanks(300) + "1234567890179", "MG"));
  CHECK_FALSE(isRegistration("1234567890178", "MG"));
  CHECK_FALSE(isRegistration("0123456785004", "SP"));
  CHECK_FALSE(isRegistration("ISENTO", "SP"));
  for (const char* key : {"sp", "SP ", "EX", ""}) CHECK_FALSE(isRegistration("123456785004", key));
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
