/* Quelvaro builds the lines of Brazil's SINTEGRA tax file and of the fiscal-printer (ECF) file.
 *
 * This header is the whole interface, valid as C99 and as C++. Exports are stdcall on Windows and
 * use the C convention on Linux. The library keeps one session per process and has no locks: call
 * it from one thread at a time. No export throws.
 *
 * Every text is Windows-1252, one byte per character, and may hold any byte, 0 included. Inputs are
 * only read, and only during the call. An answer may be the same buffer or text as an input.
 */
#ifndef QUELVARO_H
#define QUELVARO_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define QUELVARO_CALL __stdcall
#else
#define QUELVARO_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Texts --------------------------------------------------------------------------------- */

/* Pascal's ShortString: a length byte, then the characters, with no terminator. The host owns it.
 * An answer needs all 256 bytes; an input may end after its last character. Never pass null. */
typedef struct ShortText {
  uint8_t length;
  char chars[255];
} ShortText;

/* Pascal's AnsiString: a pointer to the first character, or null for the empty text. A 0 byte
 * follows the last character and a LongTextHeader stands directly before the first, so a plain C
 * string is not a LongText.
 *
 * An input is borrowed: its count stays as it is. An answer variable must hold null or a LongText.
 * The library releases that value and stores a new text with one reference, which the host owns and
 * releases. When memory has run out the variable is left null. */
typedef char* LongText;

/* The start of a LongText's block, which comes from the process heap on Windows and from malloc on
 * Linux. */
typedef struct LongTextHeader {
  uint16_t code_page;    /* 1252 */
  uint16_t element_size; /* 1 */
  intptr_t references;   /* negative for a constant, which is never changed or freed */
  intptr_t length;
} LongTextHeader;

/* Days since 30 December 1899; 0 also stands for "no date". */
typedef double DateValue;

/* The quelvaro_ functions are conveniences for C and C++ hosts, not exports. */

/* A ShortText of a C string's first 255 characters. */
static inline ShortText quelvaro_short_make(const char* string) {
  ShortText text = {0, {0}};
  for (; text.length < sizeof text.chars && string[text.length] != '\0'; ++text.length) {
    text.chars[text.length] = string[text.length];
  }
  return text;
}

/* Copies a ShortText into a C string of 256 bytes, and returns that string. */
static inline char* quelvaro_short_read(const ShortText* text, char string[256]) {
  memcpy(string, text->chars, text->length);
  string[text->length] = '\0';
  return string;
}

/* The header of a LongText that is not null. */
static inline LongTextHeader* quelvaro_long_header(LongText text) {
  return (LongTextHeader*)(void*)text - 1;
}

static inline size_t quelvaro_long_length(LongText text) {
  return text ? (size_t)quelvaro_long_header(text)->length : 0;
}

/* A LongText as a C string, valid until the text is released. */
static inline const char* quelvaro_long_read(LongText text) { return text ? text : ""; }

/* A new LongText with one reference; null if the length is 0 or memory has run out. */
static inline LongText quelvaro_long_make(const char* chars, size_t length) {
  const LongTextHeader header = {1252, 1, 1, (intptr_t)length};
  char* block;
  if (length == 0 || length >= (size_t)INTPTR_MAX - sizeof header) return NULL;
#ifdef _WIN32
  block = (char*)HeapAlloc(GetProcessHeap(), 0, sizeof header + length + 1);
#else
  block = (char*)malloc(sizeof header + length + 1);
#endif
  if (!block) return NULL;
  memcpy(block, &header, sizeof header);
  memcpy(block + sizeof header, chars, length);
  block[sizeof header + length] = '\0';
  return block + sizeof header;
}

/* Drops the variable's reference, frees the text if that was the last, and leaves the variable
 * null. The count drops atomically, as a Pascal host's other threads may share the text. */
static inline void quelvaro_long_release(LongText* text) {
  LongTextHeader* header = *text ? quelvaro_long_header(*text) : NULL;
  *text = NULL;
  if (!header || header->references < 0) return;
#ifdef _WIN32
  if (InterlockedDecrement((LONG*)(void*)&header->references) == 0) {
    HeapFree(GetProcessHeap(), 0, header);
  }
#else
  if (__atomic_sub_fetch(&header->references, 1, __ATOMIC_ACQ_REL) == 0) free(header);
#endif
}

/* ---- The session --------------------------------------------------------------------------- */

/* Opens a session: no informant, no period, no lines counted. Does nothing while one is open. */
void QUELVARO_CALL Inicia_SIntegra(void);

/* Closes the session and releases its E lines. Harmless when none is open. */
void QUELVARO_CALL Finaliza_SIntegra(void);

/* ---- Formatting ---------------------------------------------------------------------------- */

/* `capacity` is the most characters that the buffer of `text` holds, 255 for a whole ShortText.
 * Nothing is written past it; where it is below `width`, it is the width. */

/* Drops leading blanks and control characters, then every character that a file may not carry, and
 * cuts or blank-fills on the right. Letters (with the accents of Portuguese), digits, blanks and
 * the ASCII signs other than ' : ( ) are kept. */
void QUELVARO_CALL FormatoAlfa(ShortText* text, int32_t capacity, uint8_t width);

/* Keeps the leftmost `width` digits and zero-fills on the left. Signs and separators are lost. */
void QUELVARO_CALL FormatoNum(ShortText* text, int32_t capacity, uint8_t width);

/* Fill to `width`, with blanks on the right or with zeros on the left. A longer text is not cut,
 * except that width 0 gives the empty text. */
void QUELVARO_CALL AlfaStuff(ShortText* answer, const ShortText* text, uint8_t width);
void QUELVARO_CALL NumStuff(ShortText* answer, const ShortText* text, uint8_t width);

/* The first 255 characters of `text` whose upper-case form (a to z only) occurs in `allowed`. */
void QUELVARO_CALL RemoveInvalid(ShortText* answer, LongText allowed, LongText text);

/* ---- Dates --------------------------------------------------------------------------------- */

/* Reorders DDMMAAAA to AAAAMMDD without judging it, and cuts it to `capacity`. A blank text, or
 * one of fewer than 4 characters, stays as it is. */
void QUELVARO_CALL ddmmaaaaToSintegraDate(ShortText* text, int32_t capacity);

bool QUELVARO_CALL IsSintegraDate(const ShortText* aaaammdd);
bool QUELVARO_CALL IsSintegraMesAno(const ShortText* mmaaaa);
DateValue QUELVARO_CALL SintegraDatetoDateTime(const ShortText* aaaammdd);

/* ---- Validators ---------------------------------------------------------------------------- */

/* Check digits. Only digits count: those beyond the 11th or 14th are ignored, and missing ones are
 * taken as zeros on the right. A blank text is false. */
bool QUELVARO_CALL Verifica_CPF(const ShortText* cpf);
bool QUELVARO_CALL Verifica_CNPJ(const ShortText* cnpj);

/* Whether the digits form a state registration (Inscricao Estadual) of `uf`, which is a state code
 * in capitals or one of the keys "CNPJ" and "CPF". "ISENTO" is false. */
bool QUELVARO_CALL Verifica_InscEst(LongText registration, LongText uf);

/* A state code in either case, or EX for abroad. */
bool QUELVARO_CALL Verifica_UF(const ShortText* uf);

/* A postal code; and one that lies in the state, whose code is in capitals. */
bool QUELVARO_CALL Verifica_CEP(const ShortText* cep);
bool QUELVARO_CALL Verifica_CEP_UF(const ShortText* cep, const ShortText* uf);

/* Whether the text has an at sign and a point. */
bool QUELVARO_CALL Verifica_EMail(const ShortText* address);

/* Whether a line of cfop.res or ncm.res, in the folder of the host's executable, has the code in
 * its first 4 or 8 columns; a file's first line is its header. Of an NCM code only the digits
 * count. The file is read anew at every call. False outside a session and for an unreadable file.
 */
bool QUELVARO_CALL Verifica_CFOP(const ShortText* cfop);
bool QUELVARO_CALL Verifica_NCM(const ShortText* ncm);

/* Numeric codes. Blanks may lead the number but not follow it. */
bool QUELVARO_CALL Verifica_Convenio(const ShortText* code);   /* agreement: 1 to 3 */
bool QUELVARO_CALL Verifica_Operacao(const ShortText* code);   /* nature of operations: 1 to 3 */
bool QUELVARO_CALL Verifica_Finalidade(const ShortText* code); /* file's purpose: 1 2 3 5 6 */
bool QUELVARO_CALL Verifica_Relacionamento(const ShortText* code); /* record 86: 0 to 2 */
bool QUELVARO_CALL Verifica_Tipo_Operacao(const ShortText* code);  /* operation type: 0 to 3 */
bool QUELVARO_CALL Verifica_NumeroItem(const ShortText* code);     /* item number: 1 to 999 */
bool QUELVARO_CALL Verifica_Posse(const ShortText* code);          /* possession: 1 to 3 */
bool QUELVARO_CALL Verifica_Tipo_Receita(const ShortText* code);   /* revenue type: 1 or 2 */
bool QUELVARO_CALL Verifica_Equipamento(const ShortText* code);    /* equipment type: 1 to 3 */
bool QUELVARO_CALL Verifica_Beneficio(const ShortText* code);      /* interstate status: 0 to 2 */
bool QUELVARO_CALL Verifica_ME_EPP(const ShortText* code); /* small-enterprise status: 0 to 2 */
bool QUELVARO_CALL Verifica_Ressarcimento(const ShortText* code);    /* reimbursement: 0 or 1 */
bool QUELVARO_CALL Verifica_Modal_Transporte(const ShortText* code); /* 1 to 7 */

/* Flags. Only the first character counts, and letters are capitals. */
bool QUELVARO_CALL Verifica_Situacao(const ShortText* code);            /* situation: N E S X 2 4 */
bool QUELVARO_CALL Verifica_Natureza_Exportacao(const ShortText* code); /* 1 to 4 */
bool QUELVARO_CALL Verifica_Emitente(const ShortText* code);            /* issuer: P or T */
bool QUELVARO_CALL Verifica_CIF_FOB(const ShortText* code);             /* freight mode: 0 to 2 */
bool QUELVARO_CALL Verifica_Tipo_Informacao(const ShortText* code);     /* A, B or C */
bool QUELVARO_CALL Verifica_Antecipacao(const ShortText* code);         /* 1 to 5, blank or empty */
bool QUELVARO_CALL Verifica_Incentivo(const ShortText* code);           /* tax incentive: N or S */
bool QUELVARO_CALL Verifica_Motivo_Intervencao(const ShortText* code);  /* 1 to 8 */
bool QUELVARO_CALL Verifica_Desconto(const ShortText* code);            /* ISSQN discount: N or S */
bool QUELVARO_CALL Verifica_Tipo_Desconto(const ShortText* code);       /* discount type: P or V */
bool QUELVARO_CALL Verifica_Tipo_Acrescimo(const ShortText* code);      /* surcharge type: P or V */
bool QUELVARO_CALL Verifica_Indicador_Cancelamento(const ShortText* code); /* N or S */
bool QUELVARO_CALL Verifica_Regra_de_Calculo(const ShortText* code);       /* A or T */
bool QUELVARO_CALL Verifica_Indicador_Estorno(const ShortText* code);      /* reversal: N, P or S */

/* Document model: 01 1B 02 2D 2E 04 06 to 11, 8B, 13 to 18, 20 to 30, 55 57 59 60 65. */
bool QUELVARO_CALL Verifica_Modelo(const ShortText* code);
/* Type of a bill of lading: 01 to 20 except 05 and 15, 91 92 93 99. One digit will do. */
bool QUELVARO_CALL Verifica_Conhecimento(const ShortText* code);
/* Version of an EAN code: 8 or 08, 12 13 14. */
bool QUELVARO_CALL Verifica_Versao_Cod_EAN(const ShortText* code);
/* A four-digit product or service code of the SEFAZ table; blanks around it are ignored. */
bool QUELVARO_CALL Verifica_Codigo_Sefaz(const ShortText* code);
/* Generation command of record E01: RFD APL ALT. */
bool QUELVARO_CALL Verifica_Comando_Geracao(const ShortText* code);
/* Kind of document in record E16: MF RZ LX CM RV CC CN NC RG. */
bool QUELVARO_CALL Verifica_Denominacao(const ShortText* code);
/* Tax situation: a CST (origin 0 to 7, then 00 10 20 30 40 41 50 51 60 70 90) or a CSOSN (101 102
 * 103 201 202 203 300 400 500 900). */
bool QUELVARO_CALL Verifica_CST(const ShortText* code);
/* Country: true for every text. */
bool QUELVARO_CALL Verifica_Pais(const ShortText* code);

/* ---- Digest and version -------------------------------------------------------------------- */

/* The MD5 digest, as 32 upper-case hexadecimal digits, of the text without the blanks and control
 * characters at its ends. */
void QUELVARO_CALL Calcula_Hash_MD5(LongText* answer, LongText text);

void QUELVARO_CALL Info_Versao(ShortText* answer);

/* ---- In-process server, in the DLL only ---------------------------------------------------- */

#ifdef _WIN32
/* The DLL serves no class: a null object and CLASS_E_CLASSNOTAVAILABLE. */
STDAPI DllGetClassObject(REFCLSID class_id, REFIID interface_id, void** object);

/* These change nothing and answer S_OK. */
STDAPI DllCanUnloadNow(void);
STDAPI DllRegisterServer(void);
STDAPI DllUnregisterServer(void);
#endif

#ifdef __cplusplus
}
#endif

#endif /* QUELVARO_H */
