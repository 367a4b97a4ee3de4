// What single records do beyond their samples.
#include <doctest.h>

#include "host/samples.h"

namespace {

// Columns count from 1, as in the layouts.
std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  return toUtf8(toBytes(line).substr(first - 1, last - first + 1));
}

}  // namespace

TEST_CASE_FIXTURE(SampleSession, "records 10 and 11 succeed once, and the first informant stays") {
  CHECK(columns(build(Registro10, "6="), 98, 107) == "0000000000");
  CHECK(
      build(Registro10, "1=11144477735|8=28022019") ==
      "-15  Só deve haver 1(um) Registro10 no arquivo do Sintegra :: Função Registro10 chamada mais de 1(uma) vez");
  CHECK(build(Registro10, "7=") == "-1   Data Inicial Inválida (AAAAMMDD) :: 00000000");
  CHECK(build(Registro60A, "1=01022019").ends_with(" Período: de 01/01/2019 até 31/01/2019"));
  CHECK(totals(0).starts_with("9011222333000181"));

  CHECK(columns(build(Registro11, "3="), 37, 42) == "00012 ");
  CHECK(
      build(Registro11, "2=") ==
      "-3   Só deve haver 1(um) Registro11 no arquivo do Sintegra :: Função Registro11 chamada mais de 1(uma) vez");
}

TEST_CASE_FIXTURE(SampleSession, "opening a session again keeps it, and closing it forgets all") {
  build(Registro10);
  build(Registro50);
  Inicia_SIntegra();
  CHECK(columns(totals(0), 31, 50) == "50000000019900000004");

  Finaliza_SIntegra();
  Finaliza_SIntegra();
  Inicia_SIntegra();
  CHECK(build(Registro60A).ends_with(" :: Data: 20190131 Período: "));
  CHECK(columns(build(Registro88SME_MS), 1, 34) == "88SME" + zeros(28) + "c");
  CHECK(build(Registro10) == sampleOf(Registro10).line());
  CHECK(columns(totals(0), 31, 50) == "88000000019900000004");
}

TEST_CASE_FIXTURE(SampleSession, "a person who is exempt from registration may be the informant") {
  build(Registro10, "1=111.444.777-35|2= ISENTO ");
  CHECK(totals(0) == "9000011144477735ISENTO        9900000003" + blanks(85) + "1");
  CHECK(build(Registro55, "1=11144477735").starts_with("5500011144477735"));
  CHECK(build(Registro88SME_MG).starts_with("88SME00011144477735b"));
  CHECK(build(Registro88SMS_MS).starts_with("88SMS00011144477735" + zeros(14) + "c"));
  CHECK(build(Registro88ENCERRAMENTO).starts_with("88ENCERRAMENTO00011144477735" + zeros(14)));
}

TEST_CASE("only zeros may follow a CPF, and an informant that record 10 accepts passes later") {
  for (const auto& [passed, written] : std::vector<std::pair<std::string, std::string>>{
           {"11144477735000", "11144477735000"},
           {"111.444.777-35/000 ", "11144477735000"},
           {"9876543210", "00009876543210"},
           {"   .   .   -  ", "00000000000000"},
           {"15.222.333/0001-32", "15222333000132"},
       }) {
    const Session session;
    CHECK(columns(build(Registro10, "1=" + passed), 1, 16) == "10" + written);
    CHECK(columns(build(Registro88SME_MG), 1, 19) == "88SME" + written);
    CHECK(columns(totals(0), 1, 16) == "90" + written);
  }

  const Session session;
  for (const auto& [passed, reported] : std::vector<std::pair<std::string, std::string>>{
           {"15.222.333/0001-81", "15222333000181"},
           {"12345678909123", "12345678909123"},
           {"111444777351", "00111444777351"},
           {"111444777350001", "11144477735000"},
           {"11144477736000", "11144477736000"},
       }) {
    CHECK(build(Registro10, "1=" + passed) == "-6   CGC/MF ou CPF Inválido :: " + reported);
  }
}

TEST_CASE_FIXTURE(SampleSession,
                  "record 90 without an informant refuses, and makes its number zeros") {
  CHECK(build(Registro55, "1=").starts_with("-7   "));
  CHECK(totals(7) == "-2   Inscrição Estadual Inválida :: " + blanks(14));
  CHECK(build(Registro55, "1=").starts_with("5500000000000000"));
}

TEST_CASE_FIXTURE(SampleSession, "record 90 takes nine totals to a line") {
  const std::string head = "9011222333000181123456785004  ";
  const auto buildEach = [](const std::vector<Builder>& builders) {
    for (const Builder& builder : builders) build(builder);
  };
  buildEach({Registro10, Registro50, Registro50, Registro51, Registro53, Registro54, Registro55,
             Registro56, Registro57, Registro60M, Registro60A, Registro60R});
  const std::string eight =
      "50000000025100000001530000000154000000015500000001560000000157000000016000000003";
  CHECK(totals(0) == head + eight + "9900000014     1");
  CHECK(totals(1) == "-3   Valor de índice inválido :: 1 (valor máximo do índice = 0)");

  buildEach({Registro61, Registro61R});
  CHECK(totals(0) == head + eight + "6100000002     2");
  CHECK(totals(1) == head + "9900000017" + blanks(85) + "2");

  buildEach({Registro70, Registro71, Registro74, Registro75, Registro76, Registro77, Registro85,
             Registro86, Registro88M, Registro8823_PB});
  CHECK(totals(1) == head +
                         "700000000171000000017400000001750000000176000000017700000001"
                         "850000000186000000018800000002     3");
  CHECK(totals(2) == head + "9900000028" + blanks(85) + "3");
  CHECK(totals(INT32_MIN) ==
        "-3   Valor de índice inválido :: -2147483648 (valor máximo do índice = 2)");
}

TEST_CASE_FIXTURE(SampleSession,
                  "a cancelled document is written and counted without being checked") {
  build(Registro10);
  struct Case {
    Builder builder;
    std::string before;  // the line with every fault of its sample, up to the situation
    std::string after{};
  };
  for (const Case& c : std::vector<Case>{
           {Registro50,
            "5011144477735123ISENTO        20190201XX03f  0000000999X"
            "000000000001000000000000110000000000012000000000001300000000000140015"},
           {Registro51,
            "5111144477735123ISENTO        20190201XXe  0000000999"
            "0000000000008000000000000900000000000100000000000011" +
                blanks(20)},
           {Registro53,
            "5311144477735123ISENTO        20190201XX02f  0000000999X"
            "000000000001000000000000110000000000012",
            "6" + blanks(29)},
           {Registro70,
            "7011144477735123ISENTO        20190201XX03fg 00000009990000000000010"
            "000000000000110000000000001200000000000013000000000000143"},
           {Registro76,
            "7611144477735123ISENTO        03d e 00000000000999020190201XX"
            "0000000000011000000000001200000000001300000000001400000000001516"},
           {Registro88SF,
            "88SFISENTO        20190201XX02e f 0000000999"
            "000000000000900000000000100000000000011l" +
                blanks(43)},
       }) {
    const Sample& sample = sampleOf(c.builder);
    std::string everyFault;
    for (const Fault& fault : sample.faults) everyFault += fault.changes + "|";
    // The first fault is the situation's.
    const std::string situation = std::to_string(std::stoi(everyFault)) + "=";
    for (const char* code : {"S", "X", "2", "4"}) {
      CHECK(sample.build(everyFault + situation + code) == c.before + code + c.after);
    }
    CHECK(sample.build(everyFault + situation + "E").starts_with("-"));
  }
  CHECK(columns(totals(0), 81, 100) == "88000000049900000027");
}

TEST_CASE_FIXTURE(SampleSession, "fields that may be left empty") {
  build(Registro10);
  CHECK(columns(build(Registro50, "1=|2=ISENTO|4=EX"), 3, 40) ==
        "00000000000000ISENTO        20190115EX");
  CHECK(columns(build(Registro74, "5=1|6=|7="), 51, 81) == "1" + zeros(14) + blanks(14) + "SP");
  CHECK(columns(build(Registro74, "5=3|6="), 51, 65) == "3" + zeros(14));
  CHECK(columns(build(Registro75, "2=15012019|4="), 33, 40) == blanks(8));
  CHECK(columns(build(Registro88A_PR, "5="), 25, 38) == blanks(14));
  CHECK(columns(build(Registro88A_PR, "9=|10=|11=|12=|13=|14="), 75, 103) ==
        "7" + blanks(27) + "o");
  CHECK(columns(build(Registro88T, "13=|14=|15=|16=|17=|18="), 71, 126) == "7" + blanks(55));
  CHECK(columns(build(Registro8805_PB, "1="), 1, 18) == "8805" + blanks(14));
}

// The fields whose sample is a digit, which both formats write alike.
TEST_CASE_FIXTURE(SampleSession, "an empty one-column field is a blank as text and 0 as a number") {
  build(Registro10);
  build(RegistroE00);
  CHECK(columns(build(Registro53, "14="), 96, 97) == "N ");
  CHECK(columns(build(Registro56, "9="), 52, 52) == "0");
  CHECK(columns(build(Registro86, "14="), 121, 121) == "0");
  CHECK(columns(build(RegistroE15, "22=|23="), 266, 267) == "00");
  CHECK(columns(build(Registro88EC, "6="), 126, 126) == "0");
  CHECK(columns(build(Registro88SP03, "17=|20="), 131, 144) == "00018201802310");
  CHECK(columns(build(Registro88SP04, "15=|20="), 125, 143) == "00017p0018201802310");
  CHECK(columns(build(Registro88SP05, "9="), 58, 59) == "02");
  CHECK(columns(build(Registro88T, "8="), 39, 40) == "P0");
  CHECK(columns(build(Registro8818_PB, "11="), 84, 84) == "0");
  CHECK(columns(build(Registro8818_PB, "17="), 124, 124) == "0");
  CHECK(columns(build(Registro8822_PB, "1="), 5, 5) == "0");
  CHECK(columns(build(Registro8825_PB, "7="), 83, 83) == "0");
  CHECK(columns(build(Registro8826_PB, "5="), 34, 34) == "0");

  // Where the field may not be empty, the error shows how it was formatted.
  for (const char* code : {"9=", "10=", "11="}) CHECK(build(Registro10, code).ends_with("::  "));
  CHECK(build(Registro74, "5=").ends_with("::  "));
  CHECK(build(Registro85, "3=").ends_with("::  "));
  CHECK(build(Registro77, "7=").ends_with(":: 0"));
  CHECK(build(Registro88IT, "9=").ends_with(":: 0"));
  CHECK(build(Registro88SP01, "3=").ends_with(":: 0"));
  CHECK(build(Registro88A_PR, "8=").ends_with(":: 0"));
  CHECK(build(Registro8804_PB, "9=").ends_with(":: 0"));
}

TEST_CASE_FIXTURE(SampleSession, "the item number decides how the tax situation is written") {
  CHECK(columns(build(Registro54, "6=|7=995"), 32, 37) == "   995");
  CHECK(columns(build(Registro54, "6=|7=1"), 32, 37) == "000001");
  // Record 54 reads the number after its cut; record 56 before, where it is an integer.
  CHECK(columns(build(Registro54, "6=60|7=1000"), 32, 37) == "060100");
  CHECK(build(Registro56, "6=60|7=1000").ends_with(":: 60 "));
  CHECK(columns(build(Registro56, "6=60|7=1000 "), 32, 37) == "060100");
  CHECK(build(Registro56, "6=60|7=995 ").ends_with(":: 60 "));
  CHECK(columns(build(Registro56, "6=60|7=-995"), 32, 37) == "060995");
}
