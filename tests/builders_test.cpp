// What holds for every builder, shown on its sample.
#include <doctest.h>

#include "host/samples.h"

namespace {

// Builds the records that the sample needs before it.
void prepareFor(const Sample& sample) {
  // Records 10 and E00 are allowed once in a session, so neither may be built ahead of its own
  // sample.
  if (&sample != &sampleOf(Registro10)) build(Registro10);
  if (&sample != &sampleOf(RegistroE00)) build(RegistroE00);
}

}  // namespace

TEST_CASE("every builder answers its line, and record 90 counts it under its type") {
  for (const Sample& sample : allSamples()) {
    const SampleSession session;
    prepareFor(sample);
    CHECK(sample.build() == sample.line());

    const std::string type = sample.line().substr(0, 2);
    const bool totalled = type != "10" && type != "11" && type[0] != 'E';
    // Two entries of 10 characters are compared, each a type and an 8-digit count. Type 50 must
    // give 50 with 1, then 99 with 4. A type that is not totalled leaves 99 in front with 3, and
    // blanks behind it.
    CHECK(totals(0).substr(30, 20) ==
          (totalled ? type + "000000019900000004" : "9900000003" + blanks(10)));
  }
}

TEST_CASE("blanks before an argument do not reach the line") {
  for (const Sample& sample : allSamples()) {
    const SampleSession session;
    prepareFor(sample);
    Texts arguments = sample.argumentsWith("");
    for (std::string& argument : arguments) {
      // Record 88PN knows this word only exactly as it stands.
      if (argument != "IMPORTAÇÃO") argument.insert(0, " \t ");
    }
    CHECK(sample.builder(arguments) == sample.line());
  }
}

TEST_CASE("every check has its message and its turn, and a refused call leaves no trace") {
  for (const Sample& sample : allSamples()) {
    CAPTURE(sample.columns);
    const SampleSession session;
    prepareFor(sample);
    const std::string totalsBefore = totals(0);

    std::string laterFaults;
    // Goes from the last fault to the first and piles up their changes. With faults A, B and C,
    // the calls carry C, then B, then B with C, then A, then A with B and C. Each time the
    // earliest fault must give the message, which pins the order of the checks.
    for (auto fault = sample.faults.rbegin(); fault != sample.faults.rend(); ++fault) {
      CHECK(sample.build(fault->changes) == fault->error);
      laterFaults += "|" + fault->changes;
      CHECK(sample.build(laterFaults) == fault->error);
    }
    CHECK(totals(0) == totalsBefore);
    // For a record allowed once, this also shows that the refusals did not use up its turn.
    CHECK(sample.build() == sample.line());
  }
}

TEST_CASE("outside a session every builder refuses") {
  { const Session closed; }
  for (const Sample& sample : allSamples()) {
    CHECK(sample.build() == "-0   Função Inicia_Sintegra não chamada");
  }
  CHECK(totals(0) == "-0   Função Inicia_Sintegra não chamada");
}

TEST_CASE_FIXTURE(Session, "the answer may be one of the arguments") {
  ShortText both = shortText("111.444.777-35");
  // Holds only if the builder has finished reading its argument before it writes the answer over
  // it.
  Registro88M(&both, &both);
  CHECK(textOf(both) == "88M00011144477735Sem Movimento de Entradas / Saídas" + blanks(75));
}
