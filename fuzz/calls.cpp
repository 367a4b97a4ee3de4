// Plays an arbitrary sequence of calls, with arbitrary reference files, and checks what must hold
// whatever the input. A builder's arguments start from its sample, so that lines do get built.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "host/samples.h"

namespace {

// Drives the library with the fuzzer's bytes while keeping a small model of what it should have
// counted. The entry point hands the bytes to a Host, whose play() draws moves until they run out.
// Each builder call that succeeds adds to the counts by record type or to the text of the E lines,
// and records 90 and EAD are compared with these. Closing the session must therefore clear the
// model too. A broken promise aborts the process, which the fuzzer reports as a crash.
constexpr std::array validators{
    IsSintegraDate,
    IsSintegraMesAno,
    Verifica_CPF,
    Verifica_CNPJ,
    Verifica_UF,
    Verifica_CEP,
    Verifica_EMail,
    Verifica_CFOP,
    Verifica_NCM,
    Verifica_Convenio,
    Verifica_Operacao,
    Verifica_Finalidade,
    Verifica_Relacionamento,
    Verifica_Tipo_Operacao,
    Verifica_NumeroItem,
    Verifica_Posse,
    Verifica_Tipo_Receita,
    Verifica_Equipamento,
    Verifica_Beneficio,
    Verifica_ME_EPP,
    Verifica_Ressarcimento,
    Verifica_Modal_Transporte,
    Verifica_Situacao,
    Verifica_Natureza_Exportacao,
    Verifica_Emitente,
    Verifica_CIF_FOB,
    Verifica_Tipo_Informacao,
    Verifica_Antecipacao,
    Verifica_Incentivo,
    Verifica_Motivo_Intervencao,
    Verifica_Desconto,
    Verifica_Tipo_Desconto,
    Verifica_Tipo_Acrescimo,
    Verifica_Indicador_Cancelamento,
    Verifica_Regra_de_Calculo,
    Verifica_Indicador_Estorno,
    Verifica_Modelo,
    Verifica_Conhecimento,
    Verifica_Versao_Cod_EAN,
    Verifica_Codigo_Sefaz,
    Verifica_Comando_Geracao,
    Verifica_Denominacao,
    Verifica_CST,
    Verifica_Pais,
};

// Unlike assert, this check stays active when NDEBUG is defined.
void expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

bool isError(const std::string& answer) { return answer.starts_with('-'); }

class Host {
 public:
  explicit Host(FuzzedDataProvider& data) : data_{data} {}

  // Four of the ten moves are buildAny, so about 40% of the draws build a record. Drawing a move
  // uses up input, so the loop ends.
  void play() {
    constexpr std::array moves{&Host::buildAny,  &Host::buildAny,     &Host::buildAny,
                               &Host::buildAny,  &Host::checkTotals,  &Host::validate,
                               &Host::format,    &Host::useLongTexts, &Host::changeSession,
                               &Host::changeFile};
    // Many records need these two before them, which chance alone would seldom arrange.
    if (data_.ConsumeBool()) build(sampleOf(Registro10));
    if (data_.ConsumeBool()) build(sampleOf(RegistroE00));
    while (data_.remaining_bytes() > 0) (this->*pick(moves))();
    // Run once more after the loop, so that even an input that never drew checkTotals has its
    // totals and digest compared.
    checkTotals();
    build(sampleOf(RegistroEAD));
  }

 private:
  template <class Choices>
  typename Choices::value_type const& pick(const Choices& choices) {
    // The range includes both ends, hence the minus 1, and the choices must not be empty. Once the
    // data has run out this gives index 0.
    return choices[data_.ConsumeIntegralInRange<std::size_t>(0, choices.size() - 1)];
  }

  // The limit counts bytes before the conversion, so the UTF-8 result can be longer than
  // `longest`.
  std::string text(std::size_t longest = 255) {
    return toUtf8(data_.ConsumeRandomLengthString(longest));
  }

  void buildAny() { build(pick(allSamples())); }

  void build(const Sample& sample) {
    Texts arguments = sample.argumentsWith("");
    // The same argument may be replaced more than once. ConsumeBool gives false when no data is
    // left, which ends the loop.
    while (!arguments.empty() && data_.ConsumeBool()) {
      arguments[data_.ConsumeIntegralInRange<std::size_t>(0, arguments.size() - 1)] = text();
    }
    const std::vector<Input> inputs(arguments.begin(), arguments.end());
    const std::string answer = sample.builder.call({inputs.begin(), inputs.end()});
    // Comes before the return for errors, because a refused call must leave its inputs alone too.
    for (std::size_t i = 0; i < inputs.size(); ++i) expectUnchanged(inputs[i], arguments[i]);
    if (isError(answer)) return;

    const std::string type = answer.substr(0, 2);
    // Lengths are compared after toBytes, since an accented letter takes more than one byte in
    // UTF-8 but one column in the line.
    expect(
        toBytes(answer).size() == toBytes(sample.line()).size() && sample.columns.starts_with(type),
        "an answer is an error or a line of its record");
    // Must be tested before the general E case, or the EAD line would itself be added to the text
    // that it digests.
    if (type == "EA") {
      Long digest;
      Calcula_Hash_MD5(&digest.value, Long{ecfFile_}.value);
      expect(answer == "EAD" + digest.text().substr(0, 16), "EAD digests the E lines returned");
    } else if (type[0] == 'E') {
      // The text ends with one CR LF more than the joined lines, but Calcula_Hash_MD5 ignores
      // control characters at the ends.
      ecfFile_ += answer + "\r\n";
    } else {
      ++linesOfType_[type];
    }
  }

  void checkTotals() {
    const std::string any = totals(data_.ConsumeIntegral<std::int32_t>());
    expect(isError(any) || any.size() == 126, "record 90 answers an error or a line");

    std::map<std::string, int> reported;
    int lines = 0;
    // `lines` is both the next index to ask for and the number of lines received so far.
    for (std::string line; !isError(line = totals(lines)); ++lines) {
      // Entries start at offset 30 and take 10 columns, two for the type and eight for the count:
      // "5000000003" adds 3 to type 50. A blank ends them, and at() throws if none comes before
      // the line's end.
      for (std::size_t column = 30; line.at(column) != ' '; column += 10) {
        reported[line.substr(column, 2)] += std::stoi(line.substr(column + 2, 8));
      }
    }
    expect((lines > 0) == linesOfType_.contains("10"), "record 90 accepts every informant");
    if (lines == 0) return;

    auto returned = linesOfType_;
    returned.erase("10");
    returned.erase("11");
    // Types 10 and 11 have no entry of their own; the 2 stands for them, even if no 11 was built.
    // With three lines of type 50, one of type 75 and one of record 90, the total is 2 + 1 + 4 =
    // 7.
    int total = 2 + lines;
    for (const auto& entry : returned) total += entry.second;
    returned["99"] = total;
    expect(reported == returned, "record 90 totals the lines returned");
  }

  void validate() {
    const std::string first = text();
    const Input input{first};
    pick(validators)(input);
    Verifica_CEP_UF(input, Input{text(3)});
    // The reverse is not demanded, since 0 is also the value of 30 December 1899.
    expect(IsSintegraDate(input) || SintegraDatetoDateTime(input) == 0, "what is no date gives 0");
    expectUnchanged(input, first);
  }

  void format() {
    const auto capacity = data_.ConsumeIntegralInRange<std::uint8_t>(1, 255);
    const auto width = data_.ConsumeIntegral<std::uint8_t>();
    const std::string original = text(capacity);

    // The buffer ends at its capacity, so that AddressSanitizer sees any write beyond it.
    const ShortText whole = shortText(original);
    const auto* start = reinterpret_cast<const char*>(&whole);
    // One length byte plus the capacity: for a capacity of 10, the buffer has 11 bytes.
    std::vector<char> buffer(start, start + 1 + capacity);
    auto* inPlace = reinterpret_cast<ShortText*>(buffer.data());
    ddmmaaaaToSintegraDate(inPlace, capacity);
    (data_.ConsumeBool() ? FormatoAlfa : FormatoNum)(inPlace, capacity, width);
    expect(inPlace->length == std::min(capacity, width), "a field has its width");

    Short answer;
    const Input input{original};
    (data_.ConsumeBool() ? AlfaStuff : NumStuff)(&answer.value, input, width);
    // Not an equality, because a text longer than the width is not cut.
    expect(answer.value.length >= width, "a text is filled to its width");
    expectUnchanged(input, original);
    Info_Versao(&answer.value);
  }

  void useLongTexts() {
    const std::string original = text(1000);
    Long first{original};
    const Long second{text()};
    Short answer;
    RemoveInvalid(&answer.value, second.value, first.value);
    Verifica_InscEst(first.value, second.value);
    expect(first.text() == original, "inputs are unchanged");
    // Passes the same variable as answer and input, which the interface allows. It replaces the
    // original text, so the check for unchanged inputs has to come first.
    Calcula_Hash_MD5(&first.value, first.value);
    expect(first.text().size() == 32, "a digest has 32 digits");
  }

  void changeSession() {
    // Opening does nothing while a session is open, so the model keeps its counts here.
    if (data_.ConsumeBool()) return Inicia_SIntegra();
    Finaliza_SIntegra();
    linesOfType_.clear();
    ecfFile_.clear();
  }

  void changeFile() {
    const bool isCfop = data_.ConsumeBool();
    auto& file = isCfop ? cfop_ : ncm_;
    file.reset();
    // Returning here leaves the chosen file unset, so lookups without it are tried as well.
    if (data_.ConsumeBool()) return;
    // The long header moves the rest across the edge of a block that the library reads.
    const std::string header(data_.ConsumeIntegral<std::uint16_t>(), ' ');
    file.emplace(isCfop ? "cfop.res" : "ncm.res", header + data_.ConsumeRandomLengthString());
  }

  static void expectUnchanged(const ShortText* input, const std::string& original) {
    expect(textOf(*input) == original, "inputs are unchanged");
  }

  // Held by reference, so the provider must outlive the Host.
  FuzzedDataProvider& data_;
  SampleSession session_;
  std::optional<ReferenceFile> cfop_;
  std::optional<ReferenceFile> ncm_;
  std::map<std::string, int> linesOfType_;
  std::string ecfFile_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data{bytes, size};
  // The Host is a temporary, so its session and reference files are destroyed before the function
  // returns.
  Host{data}.play();
  return 0;
}
