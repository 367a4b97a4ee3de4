// The type-88 records, which single states add to the file, each with its number of arguments.
#pragma once

#include "records/record.h"

namespace quelvaro {

// documents.cpp
extern const Record<13> record88SF;
extern const Record<12> record88PN;
extern const Record<12> record88GT;
extern const Record<9> record88ECF;

// declarations.cpp
extern const Record<2> record88SME_MG;
extern const Record<2> record88SMS_MG;
extern const Record<3> record88SME_MS;
extern const Record<3> record88SMS_MS;
extern const Record<6> record88ENCERRAMENTO;

// tm_lines.cpp
extern const Record<13> record88TMA;
extern const Record<9> record88TMB;
extern const Record<12> record88TMC;

// goods.cpp
extern const Record<6> record88STES;
extern const Record<18> record88STITNF;
extern const Record<5> record88EAN;
extern const Record<15> record88DV;

// assorted.cpp
extern const Record<10> record8801;
extern const Record<11> record8802;
extern const Record<13> record88ST;
extern const Record<9> record88CF;
extern const Record<11> record88IT;
extern const Record<6> record88EC;
extern const Record<6> record88SOFTWARE;

// sao_paulo.cpp
extern const Record<3> record88SP01;
extern const Record<11> record88SP02;
extern const Record<20> record88SP03;
extern const Record<20> record88SP04;
extern const Record<10> record88SP05;

// single_letter.cpp
extern const Record<16> record88A_PR;
extern const Record<13> record88C;
extern const Record<15> record88D;
extern const Record<4> record88E;
extern const Record<1> record88M;
extern const Record<18> record88T;

// paraiba.cpp
extern const Record<11> record8801_PB;
extern const Record<11> record8802_PB;
extern const Record<9> record8804_PB;
extern const Record<5> record8805_PB;
extern const Record<11> record8806_PB;
extern const Record<17> record8818_PB;
extern const Record<4> record8822_PB;
extern const Record<4> record8824_PB;
extern const Record<5> record8826_PB;
extern const Record<10> record8850_PB;

// paraiba_unchecked.cpp
extern const Record<17> record8814_PB;
extern const Record<8> record8815_PB;
extern const Record<5> record8816_PB;
extern const Record<14> record8817_PB;
extern const Record<7> record8819_PB;
extern const Record<4> record8820_PB;
extern const Record<4> record8821_PB;
extern const Record<2> record8823_PB;
extern const Record<7> record8825_PB;

}  // namespace quelvaro
