// Times the library's calls, each beside its floor: the least that the same job could cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>

#include "host/samples.h"

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

constexpr std::string_view floorMark = "/floor";

// Lines of 97 bytes: 60 KB for the 619 CFOPs, 1 MB for the 10,500 NCM codes.
std::string referenceTable(int lines, int firstCode, int step, const std::string& lastCode) {
  std::string table = "header\r\n";
  for (int line = 1; line <= lines; ++line) {
    const std::string code = line < lines ? std::to_string(firstCode + line * step) : lastCode;
    table += code + blanks(94 - code.size()) + ".\r\n";
  }
  return table;
}

int readAndCountLines(const std::filesystem::path& path) {
  std::array<char, 65536> buffer;
  const int file = open(path.c_str(), O_RDONLY);
  int lines = 0;
  for (ssize_t count = 0; (count = read(file, buffer.data(), buffer.size())) > 0;) {
    const std::string_view block{buffer.data(), static_cast<std::size_t>(count)};
    for (auto end = block.find('\n'); end != block.npos; end = block.find('\n', end + 1)) ++lines;
  }
  close(file);
  return lines;
}

// Record 60I's line, from fields that are already formatted and need no checks.
int print60I(std::array<char, 127>& line) {
  return std::snprintf(line.data(), line.size(), "60I%s%-20s%s%s%s%-14s%s%s%s%s%s%16s", "20190115",
                       "QV0119000042", "2D", "005120", "001", "BOLO-1", "0000000001000",
                       "0000000001250", "000000001250", "1800", "000000000225", "");
}

// The least that a test of a number must do: weigh each of its digits once.
int weighDigits(const ShortText* text) {
  int sum = 0;
  for (int i = 0; i < text->length; ++i) sum += (text->chars[i] - '0') * (i % 8 + 2);
  return sum % 11;
}

void add(const std::string& name, const auto& work) {
  benchmark::RegisterBenchmark(name.c_str(), [work](State& state) {
    if (!work()) state.SkipWithError("the call did not succeed");
    while (state.KeepRunning()) DoNotOptimize(work());
  });
}

// Both return whether they did their job.
void compare(const std::string& name, const auto& call, const auto& floor) {
  add(name, call);
  add(name + std::string{floorMark}, floor);
}

// Unlike a Builder, it converts no text, so only the library is timed.
auto callOf(auto* builder, const Texts& arguments) {
  return [builder, inputs = std::vector<Input>(arguments.begin(), arguments.end())] {
    ShortText answer;
    callWith(builder, &answer, inputs);
    return answer.length == 126 && answer.chars[0] != '-';
  };
}

// Record EAD succeeds once in a session, so each round times it alone after building the lines.
void compareDigests(int lines) {
  const std::string name = "RegistroEAD over " + std::to_string(lines) + " lines";
  benchmark::RegisterBenchmark(name.c_str(), [lines](State& state) {
    while (state.KeepRunning()) {
      state.PauseTiming();
      Finaliza_SIntegra();
      Inicia_SIntegra();
      build(Registro10);
      build(RegistroE00);
      for (int line = 1; line < lines; ++line) build(RegistroE15);
      state.ResumeTiming();
      if (!build(RegistroEAD).starts_with("EAD")) state.SkipWithError("no digest");
    }
  });

  // The same number of bytes, in one piece.
  const auto joined = std::make_shared<Long>(zeros(static_cast<std::size_t>(lines) * (267 + 2)));
  add(name + std::string{floorMark}, [joined] {
    Long digest;
    Calcula_Hash_MD5(&digest.value, joined->value);
    return digest.value != nullptr;
  });
}

// Ends the usual table with each call's time over its floor's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter{OO_None} {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed = failed || run.error_occurred;
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    std::puts("\nTime over floor");
    for (const auto& [name, time] : times_) {
      const auto floor = times_.find(name + std::string{floorMark});
      if (floor != times_.end()) std::printf("%6.2fx  %s\n", time / floor->second, name.c_str());
    }
  }

  bool failed = false;

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const ReferenceFile cfop{"cfop.res", referenceTable(619, 1101, 11, "5102")};
  const ReferenceFile ncm{"ncm.res", referenceTable(10'500, 10'000'000, 8'000, "84713012")};
  const Session session;
  build(Registro10);

  const auto printLine = [] {
    std::array<char, 127> line;
    return print60I(line) == 126;
  };
  const auto readCfops = [&] { return readAndCountLines(cfop.path) == 620; };
  const auto readNcms = [&] { return readAndCountLines(ncm.path) == 10'501; };
  const auto weigh = [](const char* digits) {
    return [input = Input{digits}] { return weighDigits(input) >= 0; };
  };
  const Long registration{"123456785004"};
  const Long uf{"SP"};

  compare("Registro60I (at most 1x)",
          callOf(Registro60I, {"15012019", "QV0119000042", "2D", "5120", "1", "BOLO-1", "1000",
                               "1250", "1250", "1800", "225"}),
          printLine);
  compare(
      "Verifica_CFOP (at most 2x)", [code = Input{"5102"}] { return Verifica_CFOP(code); },
      readCfops);
  compare(
      "Verifica_NCM (at most 2x)", [code = Input{"84713012"}] { return Verifica_NCM(code); },
      readNcms);
  compare("Registro50", callOf(Registro50, sampleOf(Registro50).argumentsWith("")),
          [&] { return readCfops() && printLine(); });
  compare(
      "Verifica_CNPJ", [cnpj = Input{"11222333000181"}] { return Verifica_CNPJ(cnpj); },
      weigh("11222333000181"));
  compare(
      "Verifica_InscEst", [&] { return Verifica_InscEst(registration.value, uf.value); },
      weigh("123456785004"));
  compareDigests(20'000);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed ? 1 : 0;
}
