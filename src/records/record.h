// The protocol that every record builder follows.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "records/line.h"
#include "validation/cp1252.h"
#include "validation/session_state.h"

namespace quelvaro {

inline constexpr Message noSession = "-0   Função Inicia_Sintegra não chamada"_cp1252;
inline constexpr Message outOfMemory = "-0   Memória insuficiente"_cp1252;

inline constexpr std::optional<Counter> Uncounted;

// Writes a record's fields in line order, then runs its checks in order.
using Layout = void (*)(Line&);

struct RecordDefinition {
  std::string_view type;  // the line's first columns
  std::optional<Counter> counter;
  Layout layout;
};

// Never defined: reaching one stops the build with its name in the error.
void widthsDoNotAddUpToTheLineLength();
void layoutTakesAnotherNumberOfArguments();

// A definition that the compiler has tried out. It runs the layout once, on empty arguments and
// with the checks skipped, which is why layouts are constexpr.
template <std::size_t ArgumentCount>
struct Record {
  consteval Record(std::string_view type, std::size_t length, std::optional<Counter> counter,
                   Layout layout)
      : definition{type, counter, layout} {
    const Informant nobody;
    Line trial{type, {}, nobody};
    trial.skipChecks();
    layout(trial);
    if (trial.columns().size() != length || length > longestLine) widthsDoNotAddUpToTheLineLength();
    if (trial.argumentsTaken() != ArgumentCount) layoutTakesAnotherNumberOfArguments();
  }

  RecordDefinition definition;
};

// Answers the line, and counts it, or answers the error that refuses it.
RecordAnswer build(const RecordDefinition& record, Arguments arguments);

}  // namespace quelvaro
