// One worked example for every builder but Registro90, shared by the tests and the fuzzer.
//
// The samples assume record 10's sample (January 2019), the CFOP 5102 and the NCM code 09012100.
// A field that nothing checks gets its position, as a number or as a letter, so that a mix-up
// shows. The wrong CNPJ 11144477735123 is hard to refuse: it begins with a right CPF and has no 0.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/host.h"

// Calls a builder with as many of the inputs as it takes.
template <class Answer, class... Arguments>
void callWith(void(QUELVARO_CALL* builder)(Answer*, Arguments...), Answer* answer,
              const auto& inputs) {
  const auto spread = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    builder(answer, inputs[Index]...);
  };
  spread(std::index_sequence_for<Arguments...>{});
}

// Calls an export, whatever its number of arguments and its kind of answer.
class Builder {
 public:
  using Inputs = std::vector<const ShortText*>;

  template <class Answer, class... Arguments>
  Builder(void(QUELVARO_CALL* function)(Answer*, Arguments...))
      : address{reinterpret_cast<void*>(function)}, argumentCount{sizeof...(Arguments)} {
    call = [function](const Inputs& inputs) {
      std::conditional_t<std::is_same_v<Answer, ShortText>, Short, Long> answer;
      callWith(function, &answer.value, inputs);
      return answer.text();
    };
  }

  std::string operator()(const Texts& arguments) const;

  void* address;
  std::size_t argumentCount;
  std::function<std::string(const Inputs&)> call;
};

// A change that makes a sample fail, and the error that it gets.
struct Fault {
  std::string changes;  // "4=XX|2=ISENTO" sets arguments 4 and 2
  std::string error;
};

struct Sample {
  Builder builder;
  std::string arguments;        // separated by |
  std::string columns;          // the expected line, with | between its fields
  std::vector<Fault> faults{};  // a fault is reported before those that follow it

  std::string line() const;
  Texts argumentsWith(std::string_view changes) const;
  std::string build(std::string_view changes = "") const { return builder(argumentsWith(changes)); }
};

std::vector<Sample> nationalSamples();
std::vector<Sample> ecfSamples();
std::vector<Sample> type88Samples();

const std::vector<Sample>& allSamples();
const Sample& sampleOf(const Builder& builder);

// The builder's answer to its sample, with the changes made to the arguments.
inline std::string build(const Builder& builder, std::string_view changes = "") {
  return sampleOf(builder).build(changes);
}

// Registro90's answer.
std::string totals(int index);

// A session with the reference files that the samples assume.
struct SampleSession : Session {
  ReferenceFile cfop{"cfop.res", "CFOP\r\n5102\r\n"};
  ReferenceFile ncm{"ncm.res", "NCM\r\n09012100\r\n"};
};
