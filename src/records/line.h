// A line under construction: a record's layout writes its fields and runs its checks on it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "validation/dates.h"
#include "validation/formatting.h"
#include "validation/session_state.h"
#include "validation/text.h"

namespace quelvaro {

inline constexpr std::size_t longestLine = 297;  // record E00's

// The finished line, or one error text, which begins with "-".
using RecordAnswer = FixedText<longestLine>;

using Arguments = std::span<const std::string_view>;  // the texts as the host passed them
using Field = std::string_view;                       // columns of the line, as formatted
using Message = std::string_view;

// Zero-filling spoils a CPF for its test, so the host's own text is kept beside the field.
struct TaxpayerNumber {
  Field field;
  std::string_view asPassed;
};

// Reduces a state registration to its letters and digits, which leaves "ISENTO" as it is.
constexpr ShortString IeCleaning(std::string_view registration) {
  return RemoveInvalid(AlphanumericChars, registration);
}

class Line {
 public:
  constexpr Line(std::string_view type, Arguments arguments, const Informant& informant)
      : columns_{type}, arguments_{arguments}, informant_{informant} {}

  // Fields that take the next argument.

  constexpr Field text(std::size_t width) { return text(width, argument()); }
  constexpr Field number(std::size_t width) { return number(width, argument()); }
  constexpr Field registration(std::size_t width = 14) {
    return text(width, IeCleaning(argument()));
  }

  constexpr TaxpayerNumber cnpjOrCpf() {
    const auto asPassed = argument();
    return {number(14, asPassed), asPassed};
  }

  // DDMMAAAA in, AAAAMMDD in the line.
  constexpr Field date() {
    const auto columns = columns_.extend(8);
    FormatoNum(argument(), columns);
    ddmmaaaaToSintegraDate(columns);
    return {columns.data(), columns.size()};
  }

  // Fields that take a given value.

  constexpr Field text(std::size_t width, std::string_view value) {
    const auto columns = columns_.extend(width);
    FormatoAlfa(value, columns);
    return {columns.data(), columns.size()};
  }

  constexpr Field number(std::size_t width, std::string_view value) {
    const auto columns = columns_.extend(width);
    FormatoNum(value, columns);
    return {columns.data(), columns.size()};
  }

  constexpr void literal(std::string_view marker) { columns_.append(marker); }
  constexpr void blanks(std::size_t width) { columns_.append(width, BlankFill); }
  constexpr void zeros(std::size_t width) { columns_.append(width, ZeroFill); }

  // Takes the next argument without writing it.
  constexpr std::string_view argument() {
    const std::size_t index = argumentsTaken_++;
    return index < arguments_.size() ? arguments_[index] : std::string_view{};
  }
  constexpr void ignoreArgument() { argument(); }

  // Checks. The first that fails gives the answer, and those after it are not run.

  // The error is the message followed by the field.
  constexpr void check(bool (*isValid)(std::string_view), Field field, Message message) {
    if (checking_ && !isValid(field)) refuse(message, field);
  }

  // For a condition on the fields that is cheap enough to work out in any case.
  constexpr void require(bool condition, Message message, Field reported = {}) {
    if (checking_ && !condition) refuse(message, reported);
  }

  constexpr void refuse(Message message, const auto&... details) {
    error_ = message;
    (error_.append(details), ...);
    checking_ = false;
  }

  constexpr void skipChecks() { checking_ = false; }

  // Runs the later checks although one has failed. Its error stays unless one of them fails too.
  constexpr void resumeChecks() { checking_ = checking_ || refused(); }

  constexpr bool checking() const { return checking_; }
  constexpr bool refused() const { return error_.size() > 0; }

  // Whether every check so far was run and passed. Only then may a layout change the session.
  constexpr bool passed() const { return checking_ && !refused(); }

  constexpr const Informant& informant() const { return informant_; }
  constexpr std::size_t argumentsTaken() const { return argumentsTaken_; }
  constexpr std::string_view columns() const { return columns_; }
  constexpr RecordAnswer answer() const { return RecordAnswer{refused() ? error_ : columns()}; }

 private:
  // One column more than any line has, so that a layout that is too wide shows in the length.
  FixedText<longestLine + 1> columns_;
  ShortString error_;
  Arguments arguments_;
  const Informant& informant_;
  std::size_t argumentsTaken_ = 0;
  bool checking_ = true;
};

}  // namespace quelvaro
