// The exports of the national records and of the fiscal printer's file.
#include "api/builder.h"
#include "quelvaro.h"
#include "records/records.h"

using namespace quelvaro;
using namespace quelvaro::api;

void QUELVARO_CALL Registro10(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11) {
  call(record10, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro11(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7) {
  call(record11, answer, a1, a2, a3, a4, a5, a6, a7);
}

void QUELVARO_CALL Registro50(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15,
                              In a16) {
  call(record50, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void QUELVARO_CALL Registro51(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12) {
  call(record51, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL Registro53(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14) {
  call(record53, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

void QUELVARO_CALL Registro54(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15) {
  call(record54, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

void QUELVARO_CALL Registro55(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12) {
  call(record55, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL Registro56(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12) {
  call(record56, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL Registro57(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11) {
  call(record57, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro60M(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10) {
  call(record60M, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

void QUELVARO_CALL Registro60A(ShortText* answer, In a1, In a2, In a3, In a4) {
  call(record60A, answer, a1, a2, a3, a4);
}

void QUELVARO_CALL Registro60D(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8) {
  call(record60D, answer, a1, a2, a3, a4, a5, a6, a7, a8);
}

void QUELVARO_CALL Registro60I(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11) {
  call(record60I, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL Registro60R(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6) {
  call(record60R, answer, a1, a2, a3, a4, a5, a6);
}

void QUELVARO_CALL Registro61(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15) {
  call(record61, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

void QUELVARO_CALL Registro61R(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6) {
  call(record61R, answer, a1, a2, a3, a4, a5, a6);
}

void QUELVARO_CALL Registro70(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15,
                              In a16) {
  call(record70, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void QUELVARO_CALL Registro71(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15,
                              In a16) {
  call(record71, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void QUELVARO_CALL Registro74(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8) {
  call(record74, answer, a1, a2, a3, a4, a5, a6, a7, a8);
}

void QUELVARO_CALL Registro75(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10) {
  call(record75, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

void QUELVARO_CALL Registro76(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15, In a16,
                              In a17) {
  call(record76, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17);
}

void QUELVARO_CALL Registro77(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15,
                              In a16) {
  call(record77, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void QUELVARO_CALL Registro85(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14) {
  call(record85, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

void QUELVARO_CALL Registro86(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                              In a8, In a9, In a10, In a11, In a12, In a13, In a14) {
  call(record86, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

void QUELVARO_CALL Registro90(ShortText* answer, int32_t index) { assign(answer, record90(index)); }

void QUELVARO_CALL RegistroE00(LongText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15,
                               In a16) {
  call(recordE00, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void QUELVARO_CALL RegistroE01(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15, In a16,
                               In a17) {
  call(recordE01, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17);
}

void QUELVARO_CALL RegistroE02(LongText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12) {
  call(recordE02, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL RegistroE12(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12) {
  call(recordE12, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL RegistroE13(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7) {
  call(recordE13, answer, a1, a2, a3, a4, a5, a6, a7);
}

void QUELVARO_CALL RegistroE14(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15, In a16,
                               In a17, In a18) {
  call(recordE14, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17, a18);
}

void QUELVARO_CALL RegistroE15(LongText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12, In a13, In a14, In a15, In a16,
                               In a17, In a18, In a19, In a20, In a21, In a22, In a23) {
  call(recordE15, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
       a17, a18, a19, a20, a21, a22, a23);
}

void QUELVARO_CALL RegistroE16(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11, In a12) {
  call(recordE16, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void QUELVARO_CALL RegistroE21(ShortText* answer, In a1, In a2, In a3, In a4, In a5, In a6, In a7,
                               In a8, In a9, In a10, In a11) {
  call(recordE21, answer, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

void QUELVARO_CALL RegistroEAD(ShortText* answer) { call(recordEAD, answer); }
