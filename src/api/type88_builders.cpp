// The exports of the type-88 records.
#include "api/builder.h"
#include "quelvaro.h"
#include "records/type88/records.h"

using namespace quelvaro;
using namespace quelvaro::api;

// The arguments travel by position, and all thirteen have the one type In, so the compiler cannot
// notice two that change places. The order here, in the call and in record88SF must stay the same.
// A host built against this list passes exactly these arguments, so adding, dropping or moving one
// breaks it until it is rebuilt. The same holds for the other exports below.
void QUELVARO_CALL Registro88SF(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11, In a12, In a13) {
  call(record88SF, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Twelve arguments, as in Registro88GT and Registro88TMC. The name of the builder is all that
// separates these three bodies, so check it first after copying one of them.
void QUELVARO_CALL Registro88PN(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11, In a12) {
  call(record88PN, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL Registro88GT(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11, In a12) {
  call(record88GT, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// Nine arguments, against six in Registro88EC, whose name is the same but for the last letter.
void QUELVARO_CALL Registro88ECF(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                 In a8, In a9) {
  call(record88ECF, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// SME and SMS differ by one letter and have lists of the same length. A body that names the wrong
// one of the two looks complete, and the argument count gives no hint.
void QUELVARO_CALL Registro88SME_MG(ShortText* answer, In a1, In a2) {
  call(record88SME_MG, answer, a1, a2);
}

void QUELVARO_CALL Registro88SMS_MG(ShortText* answer, In a1, In a2) {
  call(record88SMS_MG, answer, a1, a2);
}

// The _MS pair takes three arguments where the _MG pair takes two. A confused suffix therefore
// shows in the count, while SME confused with SMS again does not.
void QUELVARO_CALL Registro88SME_MS(ShortText* answer, In a1, In a2, In a3) {
  call(record88SME_MS, answer, a1, a2, a3);
}

void QUELVARO_CALL Registro88SMS_MS(ShortText* answer, In a1, In a2, In a3) {
  call(record88SMS_MS, answer, a1, a2, a3);
}

// Six arguments, a length shared with Registro88STES, Registro88EC and Registro88SOFTWARE.
void QUELVARO_CALL Registro88ENCERRAMENTO(ShortText* answer, In a1, In a2, In a3, In a4, In a5,
                                          In a6) {
  call(record88ENCERRAMENTO, answer, a1, a2, a3, a4, a5, a6);
}

// TMA, TMB and TMC take 13, 9 and 12 arguments, so the three lists cannot stand in for one another
// although the names differ only in the last letter.
void QUELVARO_CALL Registro88TMA(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                 In a8, In a9, In a10, In a11, In a12, In a13) {
  call(record88TMA, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

void QUELVARO_CALL Registro88TMB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                 In a8, In a9) {
  call(record88TMB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QUELVARO_CALL Registro88TMC(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                 In a8, In a9, In a10, In a11, In a12) {
  call(record88TMC, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// STES, STITNF and ST are separate records with 6, 18 and 13 arguments; the shared beginning of
// their names does not make one a shorter form of another.
void QUELVARO_CALL Registro88STES(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6) {
  call(record88STES, answer, a1, a2, a3, a4, a5, a6);
}

// Eighteen arguments, the same number as Registro88T. The call breaks after a15 while the
// parameter list breaks after a6 and a14, so compare the two by number and not by line.
void QUELVARO_CALL Registro88STITNF(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                    In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                    In a15, In a16, In a17, In a18) {
  call(record88STITNF, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15,
       a16, a17, a18);
}

void QUELVARO_CALL Registro88EAN(ShortText* answer, In a1, In a2, In a3, In a4, In a5) {
  call(record88EAN, answer, a1, a2, a3, a4, a5);
}

// Fifteen arguments, as in Registro88D, whose name lacks only the V.
void QUELVARO_CALL Registro88DV(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15) {
  call(record88DV, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

// Ten arguments, one fewer than Registro8801_PB. The two are separate exports with separate
// builders, and a host cannot switch between them by changing the name alone.
void QUELVARO_CALL Registro8801(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10) {
  call(record8801, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// Eleven arguments, exactly as many as Registro8802_PB. Here the count does not reveal a mix-up,
// and only the suffix on the builder's name tells the two apart.
void QUELVARO_CALL Registro8802(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11) {
  call(record8802, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro88ST(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11, In a12, In a13) {
  call(record88ST, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Nine arguments, against thirteen in Registro88C; the F belongs to the name and marks a different
// builder.
void QUELVARO_CALL Registro88CF(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9) {
  call(record88CF, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QUELVARO_CALL Registro88IT(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                                In a8, In a9, In a10, In a11) {
  call(record88IT, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro88EC(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6) {
  call(record88EC, answer, a1, a2, a3, a4, a5, a6);
}

void QUELVARO_CALL Registro88SOFTWARE(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6) {
  call(record88SOFTWARE, answer, a1, a2, a3, a4, a5, a6);
}

// The SP exports run from 01 to 05 with 3, 11, 20, 20 and 10 arguments. Each number has its own
// builder, so a change to one list leaves the other four as they are.
void QUELVARO_CALL Registro88SP01(ShortText* answer, In a1, In a2, In a3) {
  call(record88SP01, answer, a1, a2, a3);
}

void QUELVARO_CALL Registro88SP02(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                  In a7, In a8, In a9, In a10, In a11) {
  call(record88SP02, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// SP03 and SP04 both take twenty arguments, the longest lists here, and their bodies differ in one
// digit. An edit meant for one is easily made in the other.
void QUELVARO_CALL Registro88SP03(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                  In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                  In a15, In a16, In a17, In a18, In a19, In a20) {
  call(record88SP03, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17, a18, a19, a20);
}

void QUELVARO_CALL Registro88SP04(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                  In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                  In a15, In a16, In a17, In a18, In a19, In a20) {
  call(record88SP04, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17, a18, a19, a20);
}

void QUELVARO_CALL Registro88SP05(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                  In a7, In a8, In a9, In a10) {
  call(record88SP05, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// Sixteen arguments, and the only builder here with the suffix _PR.
void QUELVARO_CALL Registro88A_PR(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                  In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                  In a15, In a16) {
  call(record88A_PR, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

// The exports with a single letter after 88 have lists of very different lengths: 13 for C, 15 for
// D, 4 for E, 1 for M and 18 for T.
void QUELVARO_CALL Registro88C(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13) {
  call(record88C, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

void QUELVARO_CALL Registro88D(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15) {
  call(record88D, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

void QUELVARO_CALL Registro88E(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record88E, answer, a1, a2, a3, a4);
}

// With a single argument there is no order to keep, only the answer ahead of the input.
void QUELVARO_CALL Registro88M(ShortText* answer, In a1) { call(record88M, answer, a1); }

// The call carries a17 and a18 on a second line; an argument added in the middle renumbers
// everything after it, in the parameter list as well as in both lines of the call.
void QUELVARO_CALL Registro88T(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15, In a16,
                               In a17, In a18) {
  call(record88T, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17, a18);
}

// From here on the names end in _PB. Registro8801_PB and Registro8802_PB repeat numbers used above
// without the suffix, so the suffix must be kept on both the export and its builder.
void QUELVARO_CALL Registro8801_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11) {
  call(record8801_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro8802_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11) {
  call(record8802_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// The numbers have gaps: 04 follows 02, 14 follows 06 and 50 follows 26. Take the builder from the
// full name, not from its place in the sequence.
void QUELVARO_CALL Registro8804_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9) {
  call(record8804_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QUELVARO_CALL Registro8805_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5) {
  call(record8805_PB, answer, a1, a2, a3, a4, a5);
}

// The third _PB list of eleven, after 8801 and 8802.
void QUELVARO_CALL Registro8806_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11) {
  call(record8806_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// Seventeen arguments, as in Registro8818_PB. In both calls a17 stands alone on the last line,
// where it is easily lost when the body is copied.
void QUELVARO_CALL Registro8814_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                   In a15, In a16, In a17) {
  call(record8814_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17);
}

void QUELVARO_CALL Registro8815_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8) {
  call(record8815_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8);
}

// Five arguments, as in Registro8805_PB and Registro8826_PB.
void QUELVARO_CALL Registro8816_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5) {
  call(record8816_PB, answer, a1, a2, a3, a4, a5);
}

void QUELVARO_CALL Registro8817_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14) {
  call(record8817_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

void QUELVARO_CALL Registro8818_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10, In a11, In a12, In a13, In a14,
                                   In a15, In a16, In a17) {
  call(record8818_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17);
}

// Seven arguments, as in Registro8825_PB.
void QUELVARO_CALL Registro8819_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7) {
  call(record8819_PB, answer, a1, a2, a3, a4, a5, a6, a7);
}

// 8820, 8821, 8822 and 8824 all take four arguments, so four bodies are alike except for two
// digits. Only 8823, in the middle of the run, breaks the pattern with two.
void QUELVARO_CALL Registro8820_PB(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record8820_PB, answer, a1, a2, a3, a4);
}

void QUELVARO_CALL Registro8821_PB(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record8821_PB, answer, a1, a2, a3, a4);
}

void QUELVARO_CALL Registro8822_PB(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record8822_PB, answer, a1, a2, a3, a4);
}

void QUELVARO_CALL Registro8823_PB(ShortText* answer, In a1, In a2) {
  call(record8823_PB, answer, a1, a2);
}

void QUELVARO_CALL Registro8824_PB(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record8824_PB, answer, a1, a2, a3, a4);
}

void QUELVARO_CALL Registro8825_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7) {
  call(record8825_PB, answer, a1, a2, a3, a4, a5, a6, a7);
}

void QUELVARO_CALL Registro8826_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5) {
  call(record8826_PB, answer, a1, a2, a3, a4, a5);
}

// Ten arguments, as many as Registro8801 without the suffix.
void QUELVARO_CALL Registro8850_PB(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6,
                                   In a7, In a8, In a9, In a10) {
  call(record8850_PB, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}
