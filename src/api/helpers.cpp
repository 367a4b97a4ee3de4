// The exports that format and convert texts, and those of the session.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "api/texts.h"
#include "quelvaro.h"
#include "records/session.h"
#include "validation/dates.h"
#include "validation/formatting.h"
#include "validation/md5.h"
#include "validation/version.h"

namespace q = quelvaro;
using q::api::assign;
using q::api::view;

namespace {

// A negative capacity counts as 0. Cast straight to size_t, -1 would become the largest possible
// size and lift every limit built on it.
std::size_t room(std::int32_t capacity) { return static_cast<std::size_t>(std::max(capacity, 0)); }

}  // namespace

// The q:: matters: the bare name would find this export itself, which would then call itself
// without end.
void QUELVARO_CALL Inicia_SIntegra() { q::Inicia_SIntegra(); }
void QUELVARO_CALL Finaliza_SIntegra() { q::Finaliza_SIntegra(); }

void QUELVARO_CALL FormatoAlfa(ShortText* text, int32_t capacity, uint8_t width) {
  // The trimmed text is held to the capacity before it is filtered.
  const auto trimmed = q::slice(q::trimLeft(view(text)), 0, room(capacity));
  q::ShortString field;
  // The smaller of width and capacity wins: a width of 30 with a capacity of 20 asks for 20
  // characters.
  q::FormatoAlfa(trimmed, field.extend(std::min<std::size_t>(width, room(capacity))));
  // `trimmed` still looks into the host's text, so the result is built in `field` and copied back
  // only once it is complete.
  assign(text, field);
}

void QUELVARO_CALL FormatoNum(ShortText* text, int32_t capacity, uint8_t width) {
  q::ShortString field;
  // Unlike FormatoAlfa, this hands over the whole text, neither trimmed nor cut to the capacity
  // first.
  q::FormatoNum(view(text), field.extend(std::min<std::size_t>(width, room(capacity))));
  assign(text, field);
}

// No capacity comes with the answer, so assign cuts at shortTextCapacity and the host must provide
// a full ShortText.
void QUELVARO_CALL AlfaStuff(ShortText* answer, const ShortText* text, uint8_t width) {
  assign(answer, q::AlfaStuff(view(text), width));
}

void QUELVARO_CALL NumStuff(ShortText* answer, const ShortText* text, uint8_t width) {
  assign(answer, q::NumStuff(view(text), width));
}

// LongTexts go in but a ShortText comes out: whatever remains beyond shortTextCapacity is dropped
// by assign.
void QUELVARO_CALL RemoveInvalid(ShortText* answer, LongText allowed, LongText text) {
  assign(answer, q::RemoveInvalid(q::CharFilter{view(allowed)}, view(text)));
}

void QUELVARO_CALL ddmmaaaaToSintegraDate(ShortText* text, int32_t capacity) {
  q::ShortString date;
  // The conversion works on a copy, so a text that it refuses stays as the host passed it.
  const auto chars = date.extend(text->length);
  std::ranges::copy(view(text), chars.begin());
  if (q::ddmmaaaaToSintegraDate(chars)) assign(text, q::slice(date, 0, room(capacity)));
}

DateValue QUELVARO_CALL SintegraDatetoDateTime(const ShortText* aaaammdd) {
  return q::SintegraDatetoDateTime(view(aaaammdd));
}

// The digest is finished before assign releases the old answer, so the answer may hold the same
// LongText as the input. Since that release comes first, `answer` must point to a valid LongText
// on entry, not to uninitialised memory.
void QUELVARO_CALL Calcula_Hash_MD5(LongText* answer, LongText text) {
  assign(answer, q::Md5HexDigest(view(text)));
}

void QUELVARO_CALL Info_Versao(ShortText* answer) { assign(answer, q::versionText); }
