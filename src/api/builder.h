// What the exports of the record builders share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "api/texts.h"
#include "quelvaro.h"
#include "records/record.h"

namespace quelvaro::api {

// A builder's argument. The exports only number theirs; quelvaro.h and the layouts name them.
using In = const ShortText*;

inline void answerWith(const RecordDefinition& record, Arguments arguments, ShortText* answer) {
  assign(answer, build(record, arguments));
}

// The answer's block is had first: once an E line is kept for the digest, the host must get it.
inline void answerWith(const RecordDefinition& record, Arguments arguments, LongText* answer) {
  static constexpr std::array<char, longestLine> nothing{};
  LongText block = quelvaro_long_make(nothing.data(), nothing.size());
  if (block == nullptr) return assign(answer, outOfMemory);

  const RecordAnswer text = build(record, arguments);
  std::ranges::copy(std::string_view{text}, block);
  quelvaro_long_header(block)->length = static_cast<std::intptr_t>(text.size());
  quelvaro_long_release(answer);
  *answer = block;
}

template <std::size_t ArgumentCount>
void call(const Record<ArgumentCount>& record, auto* answer, auto... arguments) {
  static_assert(sizeof...(arguments) == ArgumentCount);
  const std::array<std::string_view, ArgumentCount> views{view(arguments)...};
  answerWith(record.definition, views, answer);
}

}  // namespace quelvaro::api
