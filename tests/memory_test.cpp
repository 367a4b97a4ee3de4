#include <doctest.h>

#include "host/samples.h"
#include "system/system.h"

namespace {

struct EcfRun {
  Texts lines;
  Texts refusals;
  int allocations = 0;
};

// Builds every E record but EAD while a run of allocations fails.
EcfRun buildEcfFile(int firstFailure, int failures) {
  EcfRun run;
  const AllocationWatch watch{firstFailure, failures};
  for (const Sample& sample : ecfSamples()) {
    if (sample.columns.starts_with("EAD")) continue;
    // A refused call counted nothing, so the host may try again, even with a once-only record.
    std::string answer = sample.build();
    for (int tries = 0; answer != sample.line() && tries < failures; ++tries) {
      run.refusals.push_back(answer);
      answer = sample.build();
    }
    run.lines.push_back(answer);
  }
  run.allocations = watch.count();
  return run;
}

// Leaves the session open, as a careless host would.
void loadUseAndUnload() {
  const LibraryCopy library;
  const auto buildInCopy = [&](auto* linked, const char* name) {
    const Sample& sample = sampleOf(linked);
    return Builder{library.find(linked, name)}(sample.argumentsWith("")) == sample.line();
  };
  REQUIRE_FALSE(buildInCopy(Registro10, "Registro10"));
  library.find(Inicia_SIntegra, "Inicia_SIntegra")();
  REQUIRE(buildInCopy(Registro10, "Registro10"));
  REQUIRE(buildInCopy(Registro50, "Registro50"));
  REQUIRE(buildInCopy(RegistroE00, "RegistroE00"));
  REQUIRE(buildInCopy(RegistroEAD, "RegistroEAD"));
}

}  // namespace

TEST_CASE("a SINTEGRA file is built without allocating") {
  const SampleSession session;
  const AllocationWatch watch;
  for (const Sample& sample : allSamples()) {
    if (!sample.columns.starts_with("E")) CHECK(sample.build() == sample.line());
  }
  CHECK(totals(0).starts_with("90"));
  CHECK(watch.count() == 0);
}

TEST_CASE("whichever allocations fail, the digest covers exactly the lines that were answered") {
  Inicia_SIntegra();
  const EcfRun undisturbed = buildEcfFile(0, 0);
  const std::string digest = build(RegistroEAD);
  Finaliza_SIntegra();
  REQUIRE(undisturbed.allocations > 0);

  for (int first = 0; first < undisturbed.allocations; ++first) {
    for (const int failures : {1, 2, 3}) {
      const Session session;
      const EcfRun run = buildEcfFile(first, failures);
      CHECK(run.lines == undisturbed.lines);
      CHECK(build(RegistroEAD) == digest);
      CHECK_FALSE(run.refusals.empty());
      for (const std::string& refusal : run.refusals) {
        CHECK((refusal == "-0   Memória insuficiente" || (failures > 1 && refusal.empty())));
      }
    }
  }
}

TEST_CASE("a LongText answer that cannot be allocated is left empty") {
  Long text{"abc"};
  const AllocationWatch watch{0, 1};
  Calcula_Hash_MD5(&text.value, text.value);
  CHECK(text.value == nullptr);
}

TEST_CASE_FIXTURE(SampleSession, "loading, using and unloading the library leaks nothing") {
  loadUseAndUnload();  // the loader and the tests set up their own tables once
  const auto handle = nextFreeHandle();
  CHECK_FALSE(leaksMemory([] {
    for (int round = 0; round < 200; ++round) loadUseAndUnload();
  }));
  CHECK(nextFreeHandle() == handle);
}
