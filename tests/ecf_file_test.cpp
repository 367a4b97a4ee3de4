/*
 * Tests the records of the fiscal printer's file, whose lines gather in the session from record
 * E00 on until record EAD digests them. The cases cover which calls reach the digest, the need to
 * begin with E00, the records that succeed only once, and the form of a long answer.
 */
#include <doctest.h>

#include "host/samples.h"

TEST_CASE_FIXTURE(Session, "record EAD digests the lines that were answered, in order") {
  build(RegistroE00);
  build(RegistroE01);
  // Refused as a second E00, so it must add nothing to the digest.
  build(RegistroE00);
  build(RegistroE13);
  build(RegistroE13);
  build(RegistroE14, "10=X");
  build(Registro11);
  build(RegistroE15);
  build(RegistroE21);
  CHECK(build(RegistroEAD) == "EAD144F9BFC8551F28F");
}

TEST_CASE_FIXTURE(Session, "the file must begin with record E00, in every session anew") {
  build(RegistroE00);
  Finaliza_SIntegra();
  Inicia_SIntegra();
  for (const Sample& sample : ecfSamples()) {
    if (sample.columns.starts_with("E00")) continue;
    CHECK(sample.build() == "-0   Função RegistroE00 não chamada");
    // A record's own faults are reported even while E00 is missing, so the checks of the arguments
    // come before that of the order.
    for (const Fault& fault : sample.faults) CHECK(sample.build(fault.changes) == fault.error);
  }
  build(RegistroE00);
  // Equals the sample's digest only if neither the ended session nor the refused calls above left
  // a line behind. E01 is then still accepted after EAD.
  CHECK(build(RegistroEAD) == sampleOf(RegistroEAD).line());
  CHECK(build(RegistroE01) == sampleOf(RegistroE01).line());
}

TEST_CASE_FIXTURE(Session, "records E00, E01, E02 and EAD succeed once") {
  const auto second = [](const Builder& builder) {
    build(builder);
    return build(builder);
  };
  CHECK(
      second(RegistroE00) ==
      "-2   Só deve haver 1(um) RegistroE00 no arquivo do Sintegra :: Função RegistroE00 chamada mais de 1(uma) vez");
  CHECK(
      second(RegistroE01) ==
      "-2   Só deve haver 1(um) RegistroE01 no arquivo do Sintegra :: Função RegistroE01 chamada mais de 1(uma) vez");
  CHECK(
      second(RegistroE02) ==
      "-2   Só deve haver 1(um) RegistroE02 no arquivo do Sintegra :: Função RegistroE02 chamada mais de 1(uma) vez");
  // EAD answers with -1 where the other three give -2, so the messages cannot share one prefix.
  CHECK(
      second(RegistroEAD) ==
      "-1   Só deve haver 1(um) RegistroEAD no arquivo do Sintegra :: Função RegistroEAD chamada mais de 1(uma) vez");
}

TEST_CASE_FIXTURE(Session, "a long answer replaces the variable's value and ends in a 0 byte") {
  const Input empty{""};
  Long answer{"the previous value"};
  RegistroE02(&answer.value, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
              empty, empty);
  // The string is read up to its first 0 byte, so equality also proves the terminator.
  CHECK(std::string{answer.value} == toBytes("-0   Função RegistroE00 não chamada"));
  CHECK(quelvaro_long_header(answer.value)->references == 1);
}
