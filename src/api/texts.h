// Between the host's texts and the library's views.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "quelvaro.h"
#include "validation/text.h"

namespace quelvaro::api {

inline std::string_view view(const ShortText* text) { return {text->chars, text->length}; }

inline std::string_view view(LongText text) {
  return {quelvaro_long_read(text), quelvaro_long_length(text)};
}

// An answer may be one of the inputs, so `text` is always the library's own, and complete, by the
// time it is assigned.
inline void assign(ShortText* answer, std::string_view text) {
  text = slice(text, 0, shortTextCapacity);
  std::copy(text.begin(), text.end(), answer->chars);
  answer->length = static_cast<std::uint8_t>(text.size());
}

inline void assign(LongText* answer, std::string_view text) {
  quelvaro_long_release(answer);
  *answer = quelvaro_long_make(text.data(), text.size());
}

}  // namespace quelvaro::api
