// The checks that recur across records, and the validators that layouts name directly. Unless it
// says otherwise, a check reports its message followed by the field.
#pragma once

#include <string_view>

#include "records/line.h"
#include "validation/addresses.h"
#include "validation/coded_fields.h"
#include "validation/cp1252.h"
#include "validation/dates.h"
#include "validation/reference_files.h"
#include "validation/session_state.h"
#include "validation/state_registration.h"
#include "validation/taxpayer_numbers.h"

namespace quelvaro {

// Stands for the state registration of someone who is exempt from having one.
inline constexpr std::string_view exempt = "ISENTO";

constexpr bool isZero(Field number) { return number.find_first_not_of('0') == Field::npos; }

// Verifica_CPF stops at the 11th digit, and the first 11 of a mistyped CNPJ often happen to pass
// it. So nothing may follow them but the zeros with which a host fills a CPF to 14 columns.
inline bool isCpf(std::string_view text) {
  return Verifica_CPF(text) && isZero(slice(RemoveInvalid(DigitChars, text), 11));
}

inline bool isCnpjOrCpf(const TaxpayerNumber& number) {
  return Verifica_CNPJ(number.field) || isCpf(number.asPassed);
}

inline bool isRegistration(Field ie, Field uf, std::string_view exemption = exempt) {
  return trim(ie) == exemption || Verifica_InscEst(ie, uf);
}

// An empty number passes, as zeros in a number field and as blanks in a text field.
constexpr void CnpjCpfCheck(Line& line, const TaxpayerNumber& number, Message message) {
  if (line.checking() && !isCnpjOrCpf(number) && !isBlank(number.field)) {
    line.refuse(message, number.field);
  }
}

constexpr void IeCheck(Line& line, Field ie, Field uf, Message message,
                       std::string_view exemption = exempt) {
  if (line.checking() && !isRegistration(ie, uf, exemption)) line.refuse(message, ie);
}

constexpr void DateCheck(Line& line, Field date, Message message) {
  line.check(IsSintegraDate, date, message);
}

constexpr void MonthYearCheck(Line& line, Field month, Message message) {
  line.check(IsSintegraMesAno, month, message);
}

// Follows the date's DateCheck. Both ends of record 10's period are included.
constexpr void PeriodCheck(Line& line, Field date, Message message) {
  if (!line.checking()) return;
  const DateValue day = SintegraDatetoDateTime(date);
  const Informant& informant = line.informant();
  if (day < informant.PeriodStart || day > informant.PeriodEnd) {
    line.refuse(message, date, " Período: "_cp1252, informant.PeriodText);
  }
}

// Follows the DateCheck of both, and valid AAAAMMDD dates sort as texts. Reports no field.
constexpr void DateOrderCheck(Line& line, Field start, Field end, Message message) {
  line.require(start <= end, message);
}

constexpr void ModelCheck(Line& line, Field model, Message message) {
  line.check(Verifica_Modelo, model, message);
}

constexpr void ModelNot02Check(Line& line, Field model, Message message) {
  ModelCheck(line, model, message);
  line.require(model != "02", message, model);
}

constexpr void NonZeroNumberCheck(Line& line, Field number, Message message) {
  line.require(!isZero(number), message, number);
}

// For a field of one column that has no exported validator.
constexpr void FlagCheck(Line& line, Field flag, std::string_view accepted, Message message) {
  line.require(startsWithOneOf(flag, accepted), message, flag);
}

// Only a normal document (N) or one entered late (E) is checked further. Any other, a cancelled one
// for instance, is written as it stands: hosts often have little more than its number.
constexpr void SituationGate(Line& line, Field situation, Message message) {
  line.check(Verifica_Situacao, situation, message);
  if (situation != "N" && situation != "E") line.skipChecks();
}

// Reports no field.
constexpr void FilledCheck(Line& line, Field field, Message message) {
  line.require(!isBlank(field), message);
}

// Reports no field.
constexpr void OnceOnlyCheck(Line& line, Counter counter, Message message) {
  if (line.checking() && session.RecordCounts[counter] > 0) line.refuse(message);
}

}  // namespace quelvaro
