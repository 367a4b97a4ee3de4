// The national records and those of the fiscal printer's file, each with its number of arguments.
#pragma once

#include <cstdint>

#include "records/record.h"

namespace quelvaro {

// informant.cpp
extern const Record<11> record10;
// The number is part of the type, so a definition with another number conflicts with its
// declaration here and does not compile. A layout that gains an argument needs both changed.
extern const Record<7> record11;

// invoices.cpp
extern const Record<16> record50;
extern const Record<12> record51;
extern const Record<14> record53;

// invoice_items.cpp
extern const Record<15> record54;
// Records 55 and 56 both take twelve arguments and so have the same type. The compiler cannot tell
// when one is used for the other.
extern const Record<12> record55;
extern const Record<12> record56;
extern const Record<11> record57;

// retail_sales.cpp
extern const Record<10> record60M;
// The five kinds of record 60 share Count60, so record 90 gives them one total.
extern const Record<4> record60A;
extern const Record<8> record60D;
extern const Record<11> record60I;
extern const Record<6> record60R;
extern const Record<15> record61;
// Shares Count61 with record 61.
extern const Record<6> record61R;

// transport.cpp
extern const Record<16> record70;
extern const Record<16> record71;

// inventory.cpp
extern const Record<8> record74;
extern const Record<10> record75;

// communication.cpp
extern const Record<17> record76;
extern const Record<16> record77;

// foreign_trade.cpp
extern const Record<14> record85;
extern const Record<14> record86;

// totals.cpp
RecordAnswer record90(std::int32_t index);

// ecf_file.cpp
extern const Record<16> recordE00;
extern const Record<17> recordE01;
extern const Record<12> recordE02;
extern const Record<12> recordE12;
extern const Record<7> recordE13;
extern const Record<18> recordE14;
extern const Record<23> recordE15;
extern const Record<12> recordE16;
extern const Record<11> recordE21;
extern const Record<0> recordEAD;

}  // namespace quelvaro
