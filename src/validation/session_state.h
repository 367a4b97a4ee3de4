// The process's one generation session. It has no lock: hosts call from one thread at a time.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "validation/dates.h"
#include "validation/line_list.h"
#include "validation/text.h"

namespace quelvaro {

// The variants of a record type, such as 60M and 60A, share their type's counter.
enum Counter {
  // Totalled by record 90.
  Count50,
  Count51,
  Count53,
  Count54,
  Count55,
  Count56,
  Count57,
  Count60,
  Count61,
  Count70,
  Count71,
  Count74,
  Count75,
  Count76,
  Count77,
  Count85,
  Count86,
  Count88,
  // Allowed once in a session.
  Count10,
  Count11,
  CountE00,
  CountE01,
  CountE02,
  CountEAD,

  NumberOfCounters
};

// What record 10 told: who delivers the file, and for which period. Empty until then.
struct Informant {
  ShortString InformantCnpj;
  ShortString InformantCnpjAsPassed;  // a CPF no longer passes its test once it is zero-filled
  ShortString InformantIe;
  ShortString InformantUf;
  DateValue PeriodStart = 0;
  DateValue PeriodEnd = 0;
  ShortString PeriodText;
};

struct SessionState {
  bool SessionOpen = false;
  std::array<std::int32_t, NumberOfCounters> RecordCounts{};
  LineList EcfLines;  // empty until record E00 begins the fiscal printer's file
  Informant informant;
  platform::Path CfopTablePath{};
  platform::Path NcmTablePath{};
};

extern constinit SessionState session;

}  // namespace quelvaro
