/*
 * Turns the sample tables into calls and expected lines. Arguments are split at the bars, changed
 * by position, converted to Inputs and passed to the builder as pointers.
 */
#include "host/samples.h"

#include <stdexcept>

namespace {

Texts split(std::string_view text) {
  // Empty text gives no pieces, which a builder without arguments needs. Otherwise there is one
  // piece more than there are bars, so "e|" ends with an empty argument.
  Texts pieces(text.empty() ? 0 : 1);
  for (const char c : text) {
    if (c == '|') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace

std::string Builder::operator()(const Texts& arguments) const {
  if (arguments.size() != argumentCount) throw std::invalid_argument{"wrong number of arguments"};
  // The vector owns the bytes behind the pointers passed below, so it must be complete before they
  // are taken and must outlive the call.
  const std::vector<Input> inputs(arguments.begin(), arguments.end());
  return call({inputs.begin(), inputs.end()});
}

std::string Sample::line() const {
  std::string line = columns;
  std::erase(line, '|');
  return line;
}

Texts Sample::argumentsWith(std::string_view changes) const {
  Texts texts = split(arguments);
  for (const std::string& change : split(changes)) {
    // stoul stops at the equals sign: "4=XX" puts "XX" at index 3. "7=" empties argument 7, and at
    // throws for a position that does not exist.
    if (!change.empty()) texts.at(std::stoul(change) - 1) = change.substr(change.find('=') + 1);
  }
  return texts;
}

const std::vector<Sample>& allSamples() {
  // Built once, on first use, so references returned by sampleOf stay valid until the program
  // ends.
  static const auto all = [] {
    std::vector<Sample> samples;
    for (const auto& family : {nationalSamples(), ecfSamples(), type88Samples()}) {
      samples.insert(samples.end(), family.begin(), family.end());
    }
    return samples;
  }();
  return all;
}

const Sample& sampleOf(const Builder& builder) {
  for (const Sample& sample : allSamples()) {
    // Compares function addresses, because different builders can produce lines with the same
    // prefix.
    if (sample.builder.address == builder.address) return sample;
  }
  throw std::invalid_argument{"the builder has no sample"};
}

std::string totals(int index) {
  Short answer;
  Registro90(&answer.value, index);
  return answer.text();
}
