/* Writes an invented shop's SINTEGRA file and its fiscal printer's file for January 2019.
 *
 *   shop FOLDER
 *
 * cfop.res and ncm.res must lie beside the executable. */
#include <stdio.h>
#include <stdlib.h>

#include "quelvaro.h"

/* This source is UTF-8 and the library takes Windows-1252. For the letters of Portuguese, the two
 * bytes of the one become the single byte of the other. */
static const ShortText* from_utf8(ShortText* text, const char* utf8) {
  for (; *utf8 != '\0' && text->length < sizeof text->chars; ++utf8) {
    int c = (unsigned char)*utf8;
    if (c >= 0xC0) c = (c & 0x03) << 6 | (*++utf8 & 0x3F);
    text->chars[text->length++] = (char)c;
  }
  return text;
}

/* An argument, which lives to the end of the enclosing block. */
#define T(utf8) from_utf8(&(ShortText){0, {0}}, utf8)

/* Prints a Windows-1252 text as UTF-8, without the blanks that end it. */
static void show(const char* chars, size_t length) {
  while (length > 0 && chars[length - 1] == ' ') --length;
  for (size_t i = 0; i < length; ++i) {
    const int c = (unsigned char)chars[i];
    if (c >= 0x80) putchar(0xC0 | c >> 6);
    putchar(c >= 0x80 ? 0x80 | (c & 0x3F) : c);
  }
  putchar('\n');
}

/* Every error begins with "-", and no line does. */
static bool is_error(const char* chars, size_t length) { return length == 0 || chars[0] == '-'; }

static void write_line(FILE* file, const char* chars, size_t length) {
  show(chars, length);
  if (is_error(chars, length)) exit(EXIT_FAILURE);
  fwrite(chars, 1, length, file);
  fputs("\r\n", file);
}

static void write_short(FILE* file, const ShortText* line) {
  write_line(file, line->chars, line->length);
}

static void write_long(FILE* file, LongText line) {
  write_line(file, quelvaro_long_read(line), quelvaro_long_length(line));
}

/* clang-format off */

static void write_sintegra(FILE* file) {
  const ShortText* customer = T("111.444.777-35");
  ShortText line;

  Registro10(&line, T("11.222.333/0001-81"), T("123.456.785.004"), T("Mercearia São João"),
             T("Campinas"), T("SP"), T("(19) 3232-1000"), T("01/01/2019"), T("31/01/2019"),
             T("3"), T("3"), T("1"));
  write_short(file, &line);
  Registro11(&line, T("Rua das Acácias"), T("120"), T(""), T("Centro"), T("13010-111"),
             T("Ana Conceição"), T("(19) 3232-1001"));
  write_short(file, &line);

  /* One invoice: 2 kg of coffee for R$ 90,00, with 18% of ICMS. */
  Registro50(&line, customer, T("ISENTO"), T("15/01/2019"), T("SP"), T("55"), T("1"), T("1042"),
             T("5102"), T("P"), T("90,00"), T("90,00"), T("16,20"), T(""), T(""), T("18,00"),
             T("N"));
  write_short(file, &line);
  Registro54(&line, customer, T("55"), T("1"), T("1042"), T("5102"), T("000"), T("1"), T("CAFE-1"),
             T("2,000"), T("90,00"), T(""), T("90,00"), T(""), T(""), T("18,00"));
  write_short(file, &line);
  Registro75(&line, T("01/01/2019"), T("31/01/2019"), T("CAFE-1"), T("09012100"),
             T("Café torrado"), T("KG"), T(""), T("18,00"), T(""), T(""));
  write_short(file, &line);

  /* The totals take one line or more, and an error follows the last. */
  for (int32_t index = 0;; ++index) {
    Registro90(&line, index);
    if (index > 0 && is_error(line.chars, line.length)) break;
    write_short(file, &line);
  }
}

static void write_ecf(FILE* file) {
  const ShortText* serial = T("QV0119000042");
  const ShortText* model = T("Balcão 2");
  const ShortText* cnpj = T("11.222.333/0001-81");
  const ShortText* day = T("15/01/2019");
  const ShortText* one = T("1");
  const ShortText* none = T("");
  ShortText line;
  LongText long_line = NULL; /* each call releases the previous answer */

  RegistroE00(&long_line, serial, none, one, T("ECF-IF"), T("Exemplo"), model, one, one, cnpj,
              T("123.456.785.004"), none, none, none, none, none, none);
  write_long(file, long_line);
  RegistroE01(&line, serial, none, T("ECF-IF"), T("Exemplo"), model, T("01.00.00"),
              T("02/01/2018"), T("09:00:00"), one, cnpj, T("APL"), T("310"), T("310"), day, day,
              T("01.00.00"), T("1.0"));
  write_short(file, &line);
  RegistroE02(&long_line, serial, none, model, cnpj, T("123.456.785.004"), T("Mercearia São João"),
              T("Rua das Acácias, 120"), T("02/01/2018"), T("09:30:00"), one, T("48.210,00"), one);
  write_long(file, long_line);

  /* The day's Z reduction, and its one coupon: a cake for R$ 12,50, paid in cash. */
  RegistroE12(&line, serial, none, model, one, T("310"), T("5121"), one, day, day, T("19:00:00"),
              T("12,50"), T("N"));
  write_short(file, &line);
  RegistroE13(&line, serial, none, model, one, T("310"), T("T1800"), T("12,50"));
  write_short(file, &line);
  RegistroE14(&line, serial, none, model, one, T("4807"), T("5120"), day, T("12,50"), none, T("V"),
              none, T("V"), T("12,50"), T("N"), none, none, none, none);
  write_short(file, &line);
  RegistroE15(&long_line, serial, none, model, one, T("5120"), T("4807"), one, T("BOLO-1"),
              T("Bolo de fubá"), T("1,000"), T("UN"), T("12,50"), none, none, T("12,50"),
              T("T1800"), T("N"), none, none, none, T("A"), T("3"), T("2"));
  write_long(file, long_line);
  RegistroE16(&line, serial, none, model, one, T("5121"), none, none, none, T("310"), T("RZ"), day,
              T("19:00:00"));
  write_short(file, &line);
  RegistroE21(&line, serial, none, model, one, T("5120"), T("4807"), none, T("Dinheiro"),
              T("12,50"), T("N"), none);
  write_short(file, &line);

  RegistroEAD(&line);
  write_short(file, &line);
  quelvaro_long_release(&long_line);
}

/* clang-format on */

static void write_file(const char* folder, const char* name, void (*write_lines)(FILE*)) {
  char path[FILENAME_MAX];
  snprintf(path, sizeof path, "%s/%s", folder, name);
  printf("== %s\n", path);
  FILE* file = fopen(path, "wb");
  if (file) write_lines(file);
  if (!file || ferror(file) || fclose(file) != 0) {
    perror(path);
    exit(EXIT_FAILURE);
  }
}

static void show_a_refusal(void) {
  ShortText answer;
  puts("== A record that is refused, since February has no 30th");
  Registro60A(&answer, T("30/02/2019"), T("QV0119000042"), T("1800"), T("12,50"));
  show(answer.chars, answer.length);
}

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : ".";
  Inicia_SIntegra();
  write_file(folder, "sintegra.txt", write_sintegra);
  write_file(folder, "ecf.txt", write_ecf);
  show_a_refusal();
  Finaliza_SIntegra();
  return EXIT_SUCCESS;
}
