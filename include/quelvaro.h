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
 * in capitals or one of the keys "CNPJ" and "CPF". "ISENTO" is false. Of SP's two check digits
 * only the first is enforced: the last digit may be any. */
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

/* ---- Record builders ------------------------------------------------------------------------ */

/* A builder formats its arguments, checks them, and answers either the finished line, without a
 * line end, or one error text. An error begins with "-" and the builder's own number for it, and
 * most end with the offending field as formatted. A refused line is not counted. Outside a session
 * every builder answers error -0.
 *
 * Beside each argument stand its format and its width in the line:
 *
 *   A   text, as FormatoAlfa writes it
 *   N   number, as FormatoNum writes it. Amounts, quantities and rates come already scaled to the
 *       decimals that the file's layout implies: 12,50 and 1250 are the same value, 12,5 is not.
 *       Letters are dropped too: the model 2D is written as 02 where the field is N 2.
 *   D   date, passed as DDMMAAAA with or without separators and written as AAAAMMDD. Day and month
 *       need two digits each: only the digits are kept, so 20/1/2019 is read as 2 January, without
 *       an error. "In the period" is between record 10's two dates, both included.
 *   IE  state registration or "ISENTO", reduced to its letters and digits and written as A
 *
 * Columns that no argument fills are the builder's. An argument whose meaning is not known is named
 * by its kind and position, as number9, and is never checked. As a rule, a `uf` passes Verifica_UF,
 * a `model` Verifica_Modelo, a `cfop` Verifica_CFOP and a `cst` Verifica_CST, and a document's
 * `number` is not zero. A document whose `situation` is neither N nor E is written without further
 * checks. A fiscal printer counts its operations in the COO, its coupons in the CCF, its Z
 * reductions in the CRZ, its restarts in the CRO and its non-fiscal operations in the GNF.
 *
 * "CNPJ or CPF" accepts an empty argument, one whose field as formatted passes Verifica_CNPJ, and
 * one that passes Verifica_CPF and has no digit other than 0 after its 11th. So a CPF may come
 * bare, with its mask or zero-filled on the right, but a wrong CNPJ that begins with a right CPF is
 * refused. */

/* clang-format off */

/* ---- Records 10 and 11: the informant ------------------------------------------------------- */

/* The informant and the period, which later records are checked against. Call it first; one call
 * per session succeeds. 126 characters. */
void QUELVARO_CALL Registro10(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14 */
    const ShortText* name,          /* A 35, required */
    const ShortText* municipality,  /* A 30, required */
    const ShortText* uf,            /* A 2 */
    const ShortText* fax,           /* N 10 */
    const ShortText* start_date,    /* D 8 */
    const ShortText* end_date,      /* D 8, not before the start */
    const ShortText* agreement,     /* A 1, 1 to 3 */
    const ShortText* nature,        /* A 1, 1 to 3 */
    const ShortText* purpose);      /* A 1, 1 2 3 5 6 */

/* The informant's address; one call per session succeeds. 126 characters. */
void QUELVARO_CALL Registro11(ShortText* answer,
    const ShortText* street,      /* A 34 */
    const ShortText* number,      /* N 5, needed unless there is a complement */
    const ShortText* complement,  /* A 22 */
    const ShortText* district,    /* A 15 */
    const ShortText* cep,         /* N 8 */
    const ShortText* contact,     /* A 28 */
    const ShortText* telephone);  /* N 12 */

/* ---- Records 50 to 57: invoices. The party is the sender or the recipient ------------------- */

/* An invoice's ICMS amounts. 126 characters. */
void QUELVARO_CALL Registro50(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14 */
    const ShortText* date,          /* D 8, in the period */
    const ShortText* uf,            /* A 2 */
    const ShortText* model,         /* N 2, not 02 */
    const ShortText* series,        /* A 3 */
    const ShortText* number,        /* N 6 */
    const ShortText* cfop,          /* N 4 */
    const ShortText* issuer,        /* A 1, P or T */
    const ShortText* total_value,   /* N 13 */
    const ShortText* icms_base,     /* N 13 */
    const ShortText* icms_amount,   /* N 13 */
    const ShortText* exempt_value,  /* N 13 */
    const ShortText* other_values,  /* N 13 */
    const ShortText* icms_rate,     /* N 4 */
    const ShortText* situation);    /* A 1, N E S X 2 4 */

/* An invoice's IPI amounts. 126 characters. */
void QUELVARO_CALL Registro51(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14 */
    const ShortText* date,          /* D 8, in the period */
    const ShortText* uf,            /* A 2 */
    const ShortText* series,        /* A 3 */
    const ShortText* number,        /* N 6 */
    const ShortText* cfop,          /* N 4 */
    const ShortText* total_value,   /* N 13 */
    const ShortText* ipi_amount,    /* N 13 */
    const ShortText* exempt_value,  /* N 13 */
    const ShortText* other_values,  /* N 13 */
    const ShortText* situation);    /* A 1, N E S X 2 4 */

/* An invoice's ICMS withheld by tax substitution. 126 characters. */
void QUELVARO_CALL Registro53(ShortText* answer,
    const ShortText* cnpj,               /* N 14, CNPJ or CPF */
    const ShortText* ie,                 /* IE 14 */
    const ShortText* date,               /* D 8, in the period */
    const ShortText* uf,                 /* A 2 */
    const ShortText* model,              /* N 2, not 02 */
    const ShortText* series,             /* A 3 */
    const ShortText* number,             /* N 6 */
    const ShortText* cfop,               /* N 4 */
    const ShortText* issuer,             /* A 1, P or T */
    const ShortText* substitution_base,  /* N 13 */
    const ShortText* icms_withheld,      /* N 13 */
    const ShortText* expenses,           /* N 13 */
    const ShortText* situation,          /* A 1, N E S X 2 4 */
    const ShortText* anticipation);      /* A 1, 1 to 5 or empty */

/* One item of an invoice. 126 characters. */
void QUELVARO_CALL Registro54(ShortText* answer,
    const ShortText* cnpj,               /* N 14, CNPJ or CPF */
    const ShortText* model,              /* N 2, not 02 */
    const ShortText* series,             /* A 3 */
    const ShortText* number,             /* N 6 */
    const ShortText* cfop,               /* N 4 */
    const ShortText* cst,                /* N 3, CST or CSOSN; A 3 and empty above item 990 */
    const ShortText* item,               /* N 3, 1 to 999 */
    const ShortText* product_code,       /* A 14 */
    const ShortText* quantity,           /* N 11 */
    const ShortText* product_value,      /* N 12 */
    const ShortText* discount,           /* N 12, or accessory expense */
    const ShortText* icms_base,          /* N 12 */
    const ShortText* substitution_base,  /* N 12 */
    const ShortText* ipi_amount,         /* N 12 */
    const ShortText* icms_rate);         /* N 4 */

/* A GNRE that the informant paid as tax substitute. 126 characters. */
void QUELVARO_CALL Registro55(ShortText* answer,
    const ShortText* cnpj,             /* N 14, CNPJ or CPF, must be the informant's */
    const ShortText* ie,               /* IE 14, of favoured_uf; "INEXISTENTE" for "ISENTO" */
    const ShortText* gnre_date,        /* D 8 */
    const ShortText* substitute_uf,    /* A 2 */
    const ShortText* favoured_uf,      /* A 2 */
    const ShortText* bank,             /* N 3 */
    const ShortText* branch,           /* N 4 */
    const ShortText* gnre_number,      /* A 20 */
    const ShortText* amount,           /* N 13 */
    const ShortText* due_date,         /* D 8 */
    const ShortText* reference_month,  /* N 6, MMAAAA */
    const ShortText* agreement);       /* A 30 */

/* A new motor vehicle that was sold. 126 characters. */
void QUELVARO_CALL Registro56(ShortText* answer,
    const ShortText* buyer_cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* model,           /* N 2 */
    const ShortText* series,          /* A 3 */
    const ShortText* number,          /* N 6 */
    const ShortText* cfop,            /* N 4 */
    const ShortText* cst,             /* N 3, A 3 for an item above 990 */
    const ShortText* item,            /* N 3, 1 to 999 */
    const ShortText* product_code,    /* A 14 */
    const ShortText* operation_type,  /* N 1 */
    const ShortText* dealer_cnpj,     /* N 14, CNPJ or CPF */
    const ShortText* ipi_rate,        /* N 4 */
    const ShortText* chassis);        /* A 17 */

/* The manufacturing batch of an item. 126 characters. */
void QUELVARO_CALL Registro57(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14, not checked */
    const ShortText* model,         /* N 2 */
    const ShortText* series,        /* A 3 */
    const ShortText* number,        /* N 6, not checked */
    const ShortText* cfop,          /* N 4 */
    const ShortText* cst,           /* A 3 */
    const ShortText* item,          /* N 3 */
    const ShortText* product_code,  /* A 14 */
    const ShortText* batch,         /* A 20 */
    const ShortText* blank);        /* A 41, normally empty */

/* ---- Records 60 and 61: retail sales -------------------------------------------------------- */

/* One fiscal printer's totals for one day. 126 characters. */
void QUELVARO_CALL Registro60M(ShortText* answer,
    const ShortText* date,            /* D 8, in the period */
    const ShortText* serial_number,   /* A 20 */
    const ShortText* printer_number,  /* N 3 */
    const ShortText* model,           /* A 2 */
    const ShortText* first_coo,       /* N 6 */
    const ShortText* last_coo,        /* N 6 */
    const ShortText* crz,             /* N 6 */
    const ShortText* cro,             /* N 3 */
    const ShortText* gross_sales,     /* N 16 */
    const ShortText* grand_total);    /* N 16 */

/* One printer's day under one tax situation or rate. 126 characters. */
void QUELVARO_CALL Registro60A(ShortText* answer,
    const ShortText* date,               /* D 8, in the period */
    const ShortText* serial_number,      /* A 20 */
    const ShortText* situation_or_rate,  /* A 4 */
    const ShortText* value);             /* N 12 */

/* One product's day on one printer. 126 characters. */
void QUELVARO_CALL Registro60D(ShortText* answer,
    const ShortText* date,               /* D 8, in the period */
    const ShortText* serial_number,      /* A 20 */
    const ShortText* product_code,       /* A 14 */
    const ShortText* quantity,           /* N 13 */
    const ShortText* value,              /* N 16 */
    const ShortText* icms_base,          /* N 16 */
    const ShortText* situation_or_rate,  /* A 4 */
    const ShortText* icms_amount);       /* N 13 */

/* One item of a printed document. 126 characters. */
void QUELVARO_CALL Registro60I(ShortText* answer,
    const ShortText* date,               /* D 8, in the period */
    const ShortText* serial_number,      /* A 20 */
    const ShortText* model,              /* A 2, not checked */
    const ShortText* coo,                /* N 6 */
    const ShortText* item,               /* N 3 */
    const ShortText* product_code,       /* A 14 */
    const ShortText* quantity,           /* N 13 */
    const ShortText* unit_value,         /* N 13 */
    const ShortText* icms_base,          /* N 12 */
    const ShortText* situation_or_rate,  /* A 4 */
    const ShortText* icms_amount);       /* N 12 */

/* One product's month on the printers. 126 characters. */
void QUELVARO_CALL Registro60R(ShortText* answer,
    const ShortText* month,              /* N 6, MMAAAA */
    const ShortText* product_code,       /* A 14 */
    const ShortText* quantity,           /* N 13 */
    const ShortText* value,              /* N 16 */
    const ShortText* icms_base,          /* N 16 */
    const ShortText* situation_or_rate); /* A 4 */

/* One day's documents of one model and series, issued without a printer. 126 characters. */
void QUELVARO_CALL Registro61(ShortText* answer,
    const ShortText* blank1,        /* A 14, normally empty */
    const ShortText* blank2,        /* A 14, normally empty */
    const ShortText* date,          /* D 8, in the period */
    const ShortText* model,         /* N 2 */
    const ShortText* series,        /* A 3 */
    const ShortText* subseries,     /* A 2 */
    const ShortText* first_number,  /* N 6 */
    const ShortText* last_number,   /* N 6, not below the first */
    const ShortText* total_value,   /* N 13 */
    const ShortText* icms_base,     /* N 13 */
    const ShortText* icms_amount,   /* N 12 */
    const ShortText* exempt_value,  /* N 13 */
    const ShortText* other_values,  /* N 13 */
    const ShortText* icms_rate,     /* N 4 */
    const ShortText* blank15);      /* A 1, normally empty */

/* One product's month without a printer. 126 characters. */
void QUELVARO_CALL Registro61R(ShortText* answer,
    const ShortText* month,         /* N 6, MMAAAA */
    const ShortText* product_code,  /* A 14 */
    const ShortText* quantity,      /* N 13 */
    const ShortText* gross_value,   /* N 16 */
    const ShortText* icms_base,     /* N 16 */
    const ShortText* icms_rate);    /* N 4 */

/* ---- Records 70 and 71: freight ------------------------------------------------------------- */

/* A freight document's ICMS amounts. The party is its issuer or its taker. 126 characters. */
void QUELVARO_CALL Registro70(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14 */
    const ShortText* date,          /* D 8, in the period */
    const ShortText* uf,            /* A 2 */
    const ShortText* model,         /* N 2 */
    const ShortText* series,        /* A 1 */
    const ShortText* subseries,     /* A 2 */
    const ShortText* number,        /* N 6 */
    const ShortText* cfop,          /* N 4 */
    const ShortText* total_value,   /* N 13 */
    const ShortText* icms_base,     /* N 14 */
    const ShortText* icms_amount,   /* N 14 */
    const ShortText* exempt_value,  /* N 14 */
    const ShortText* other_values,  /* N 14 */
    const ShortText* freight_mode,  /* N 1, 0 to 2 */
    const ShortText* situation);    /* A 1, N E S X 2 4 */

/* An invoice whose goods a freight document carried. The party is the invoice's sender or
 * recipient. 126 characters. */
void QUELVARO_CALL Registro71(ShortText* answer,
    const ShortText* taker_cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* taker_ie,        /* IE 14 */
    const ShortText* date,            /* D 8, in the period */
    const ShortText* taker_uf,        /* A 2 */
    const ShortText* model,           /* A 2 */
    const ShortText* series,          /* A 1 */
    const ShortText* subseries,       /* A 2 */
    const ShortText* number,          /* N 6 */
    const ShortText* party_uf,        /* A 2 */
    const ShortText* party_cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* party_ie,        /* IE 14 */
    const ShortText* invoice_date,    /* D 8 */
    const ShortText* invoice_model,   /* N 2 */
    const ShortText* invoice_series,  /* A 3 */
    const ShortText* invoice_number,  /* N 6 */
    const ShortText* invoice_value);  /* N 14 */

/* ---- Records 74 and 75: inventory and products ---------------------------------------------- */

/* One product in stock. Possession is 1 for the informant's goods in its own hands (cnpj and ie
 * stay empty), 2 for its goods with a third party, 3 for a third party's goods with the
 * informant. 126 characters. */
void QUELVARO_CALL Registro74(ShortText* answer,
    const ShortText* date,          /* D 8 */
    const ShortText* product_code,  /* A 14 */
    const ShortText* quantity,      /* N 13, not zero */
    const ShortText* value,         /* N 13, not zero */
    const ShortText* possession,    /* A 1 */
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14, required for possession 2 and 3 */
    const ShortText* uf);           /* A 2, always required */

/* What a product or service code stands for between two dates. 126 characters. */
void QUELVARO_CALL Registro75(ShortText* answer,
    const ShortText* start_date,         /* D 8, in the period */
    const ShortText* end_date,           /* D 8, in the period, not before the start */
    const ShortText* product_code,       /* A 14 */
    const ShortText* ncm,                /* A 8, empty, or eight digits listed in ncm.res */
    const ShortText* description,        /* A 53 */
    const ShortText* unit,               /* A 6 */
    const ShortText* ipi_rate,           /* N 5 */
    const ShortText* icms_rate,          /* N 4 */
    const ShortText* base_reduction,     /* N 5 */
    const ShortText* substitution_base); /* N 13 */

/* ---- Records 76 and 77: communication services. The party is the taker ---------------------- */

/* One invoice. 126 characters. */
void QUELVARO_CALL Registro76(ShortText* answer,
    const ShortText* cnpj,          /* N 14, CNPJ or CPF */
    const ShortText* ie,            /* IE 14 */
    const ShortText* model,         /* N 2 */
    const ShortText* series,        /* A 2 */
    const ShortText* subseries,     /* A 2 */
    const ShortText* number,        /* N 10 */
    const ShortText* cfop,          /* N 4 */
    const ShortText* revenue_type,  /* N 1, 1 or 2 */
    const ShortText* date,          /* D 8, in the period */
    const ShortText* uf,            /* A 2 */
    const ShortText* total_value,   /* N 13 */
    const ShortText* icms_base,     /* N 13 */
    const ShortText* icms_amount,   /* N 12 */
    const ShortText* exempt_value,  /* N 12 */
    const ShortText* other_values,  /* N 12 */
    const ShortText* icms_rate,     /* N 2 */
    const ShortText* situation);    /* A 1, N E S X 2 4 */

/* One service of an invoice. 126 characters. */
void QUELVARO_CALL Registro77(ShortText* answer,
    const ShortText* cnpj,           /* N 14, CNPJ or CPF */
    const ShortText* model,          /* N 2 */
    const ShortText* series,         /* A 2 */
    const ShortText* subseries,      /* A 2 */
    const ShortText* number,         /* N 10 */
    const ShortText* cfop,           /* N 4 */
    const ShortText* revenue_type,   /* N 1, 1 or 2 */
    const ShortText* item,           /* N 3, 1 to 999 */
    const ShortText* service_code,   /* A 11 */
    const ShortText* quantity,       /* N 13 */
    const ShortText* service_value,  /* N 12 */
    const ShortText* discount,       /* N 12, or accessory expense */
    const ShortText* icms_base,      /* N 12 */
    const ShortText* icms_rate,      /* N 2 */
    const ShortText* operator_cnpj,  /* N 14, CNPJ or CPF, the destination operator */
    const ShortText* terminal);      /* N 10 */

/* ---- Records 85 and 86: exports ------------------------------------------------------------- */

/* One export operation. 126 characters. */
void QUELVARO_CALL Registro85(ShortText* answer,
    const ShortText* declaration,          /* N 11 */
    const ShortText* declaration_date,     /* D 8 */
    const ShortText* nature,               /* A 1, 1 to 4 */
    const ShortText* export_registration,  /* N 12 */
    const ShortText* registration_date,    /* D 8 */
    const ShortText* bill_of_lading,       /* A 16 */
    const ShortText* bill_date,            /* D 8 */
    const ShortText* bill_type,            /* N 2, see Verifica_Conhecimento */
    const ShortText* country,              /* N 4, SISCOMEX code */
    const ShortText* endorsement_date,     /* D 8 */
    const ShortText* invoice_number,       /* N 6 */
    const ShortText* invoice_date,         /* D 8 */
    const ShortText* model,                /* N 2 */
    const ShortText* series);              /* N 3 */

/* Goods received in order to be exported. The party is their sender. 126 characters. */
void QUELVARO_CALL Registro86(ShortText* answer,
    const ShortText* export_registration,  /* N 12 */
    const ShortText* registration_date,    /* D 8 */
    const ShortText* cnpj,                 /* N 14, CNPJ or CPF */
    const ShortText* ie,                   /* IE 14 */
    const ShortText* uf,                   /* A 2 */
    const ShortText* invoice_number,       /* N 6 */
    const ShortText* invoice_date,         /* D 8 */
    const ShortText* model,                /* N 2 */
    const ShortText* series,               /* N 3 */
    const ShortText* product_code,         /* A 14 */
    const ShortText* quantity,             /* N 11 */
    const ShortText* unit_value,           /* N 12 */
    const ShortText* product_value,        /* N 12 */
    const ShortText* relationship);        /* N 1, 0 to 2 */

/* ---- Record 90: the totals ------------------------------------------------------------------ */

/* The totals of the lines built so far take one to three lines of 126 characters. After the last
 * other record, ask for index 0, 1, 2 ... until the answer is an error. Error -3 marks the end;
 * without a record 10 every index gives error -2. */
void QUELVARO_CALL Registro90(ShortText* answer, int32_t index);

/* ---- The fiscal printer's (ECF) file -------------------------------------------------------- */

/* RegistroE00 comes first and RegistroEAD last. Before RegistroE00, a call that passes its own
 * checks answers error -0, as does one that runs out of memory; neither enters the digest. Dates
 * are reordered but not checked. */

/* The file's head; one call per session succeeds. 297 characters. */
void QUELVARO_CALL RegistroE00(LongText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* number3,            /* N 2 */
    const ShortText* printer_type,       /* A 7 */
    const ShortText* brand,              /* A 20 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* number7,            /* N 6 */
    const ShortText* number8,            /* N 2 */
    const ShortText* cnpj,               /* N 14, CNPJ or CPF */
    const ShortText* ie,                 /* IE 14, not checked */
    const ShortText* number11,           /* N 14 */
    const ShortText* text12,             /* A 40 */
    const ShortText* text13,             /* A 40 */
    const ShortText* text14,             /* A 10 */
    const ShortText* text15,             /* A 42 */
    const ShortText* text16);            /* A 42 */

/* The printer, and how the file was generated; one call per session succeeds. 166 characters. */
void QUELVARO_CALL RegistroE01(ShortText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_type,       /* A 7 */
    const ShortText* brand,              /* A 20 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* software_version,   /* A 10 */
    const ShortText* installation_date,  /* D 8 */
    const ShortText* installation_time,  /* N 6, HHMMSS */
    const ShortText* printer_number,     /* N 3 */
    const ShortText* user_cnpj,          /* N 14, not checked */
    const ShortText* command,            /* A 3, RFD, APL or ALT */
    const ShortText* first_crz,          /* N 6 */
    const ShortText* last_crz,           /* N 6 */
    const ShortText* first_date,         /* D 8 */
    const ShortText* last_date,          /* D 8 */
    const ShortText* library_version,    /* A 8 */
    const ShortText* layout_version);    /* A 15 */

/* The printer's current user; one call per session succeeds. 272 characters. */
void QUELVARO_CALL RegistroE02(LongText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* cnpj,               /* N 14, CNPJ or CPF */
    const ShortText* ie,                 /* IE 14, not checked */
    const ShortText* name,               /* A 40 */
    const ShortText* address,            /* A 120 */
    const ShortText* enrolment_date,     /* D 8 */
    const ShortText* enrolment_time,     /* N 6 */
    const ShortText* cro,                /* N 6 */
    const ShortText* grand_total,        /* N 18 */
    const ShortText* user_number);       /* N 2 */

/* A Z reduction. 101 characters. */
void QUELVARO_CALL RegistroE12(ShortText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* user_number,        /* N 2 */
    const ShortText* crz,                /* N 6 */
    const ShortText* coo,                /* N 6 */
    const ShortText* cro,                /* N 6 */
    const ShortText* movement_date,      /* D 8 */
    const ShortText* issue_date,         /* D 8 */
    const ShortText* issue_time,         /* N 6 */
    const ShortText* gross_sales,        /* N 14 */
    const ShortText* issqn_discount);    /* A 1, N or S */

/* A partial total of a Z reduction. 72 characters. */
void QUELVARO_CALL RegistroE13(ShortText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* user_number,        /* N 2 */
    const ShortText* crz,                /* N 6 */
    const ShortText* totaliser,          /* A 7 */
    const ShortText* value);             /* N 13 */

/* A fiscal coupon. 191 characters. */
void QUELVARO_CALL RegistroE14(ShortText* answer,
    const ShortText* serial_number,        /* A 20 */
    const ShortText* additional_memory,    /* A 1 */
    const ShortText* printer_model,        /* A 20 */
    const ShortText* user_number,          /* N 2 */
    const ShortText* ccf,                  /* N 6 */
    const ShortText* coo,                  /* N 6 */
    const ShortText* date,                 /* D 8 */
    const ShortText* subtotal,             /* N 14 */
    const ShortText* discount,             /* N 13 */
    const ShortText* discount_type,        /* A 1, P or V */
    const ShortText* surcharge,            /* N 13 */
    const ShortText* surcharge_type,       /* A 1, P or V */
    const ShortText* net_total,            /* N 14 */
    const ShortText* cancelled,            /* A 1, N or S */
    const ShortText* cancelled_surcharge,  /* N 13 */
    const ShortText* order,                /* A 1, in which discount and surcharge apply */
    const ShortText* buyer_name,           /* A 40 */
    const ShortText* buyer_cnpj);          /* N 14, CNPJ or CPF */

/* One item of a coupon. 267 characters. */
void QUELVARO_CALL RegistroE15(LongText* answer,
    const ShortText* serial_number,        /* A 20 */
    const ShortText* additional_memory,    /* A 1 */
    const ShortText* printer_model,        /* A 20 */
    const ShortText* user_number,          /* N 2 */
    const ShortText* coo,                  /* N 6 */
    const ShortText* ccf,                  /* N 6 */
    const ShortText* item,                 /* N 3 */
    const ShortText* product_code,         /* A 14 */
    const ShortText* description,          /* A 100 */
    const ShortText* quantity,             /* N 7 */
    const ShortText* unit,                 /* A 3 */
    const ShortText* unit_value,           /* N 8 */
    const ShortText* discount,             /* N 8 */
    const ShortText* surcharge,            /* N 8 */
    const ShortText* net_total,            /* N 14 */
    const ShortText* totaliser,            /* A 7 */
    const ShortText* cancelled,            /* A 1, N or S */
    const ShortText* cancelled_quantity,   /* N 7 */
    const ShortText* cancelled_value,      /* N 13 */
    const ShortText* cancelled_surcharge,  /* N 13 */
    const ShortText* calculation_rule,     /* A 1, A or T */
    const ShortText* quantity_decimals,    /* N 1 */
    const ShortText* value_decimals);      /* N 1 */

/* Any other document that the printer issued. 90 characters. */
void QUELVARO_CALL RegistroE16(ShortText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* user_number,        /* N 2 */
    const ShortText* coo,                /* N 6 */
    const ShortText* gnf,                /* N 6 */
    const ShortText* grg,                /* N 6, management-report counter */
    const ShortText* cdc,                /* N 4, credit or debit voucher counter */
    const ShortText* crz,                /* N 6 */
    const ShortText* denomination,       /* A 2, see Verifica_Denominacao */
    const ShortText* issue_date,         /* D 8 */
    const ShortText* issue_time);        /* N 6 */

/* A payment. 106 characters. */
void QUELVARO_CALL RegistroE21(ShortText* answer,
    const ShortText* serial_number,      /* A 20 */
    const ShortText* additional_memory,  /* A 1 */
    const ShortText* printer_model,      /* A 20 */
    const ShortText* user_number,        /* N 2 */
    const ShortText* coo,                /* N 6 */
    const ShortText* ccf,                /* N 6 */
    const ShortText* gnf,                /* N 6 */
    const ShortText* payment_means,      /* A 15 */
    const ShortText* amount,             /* N 13 */
    const ShortText* reversal,           /* A 1, N, P or S */
    const ShortText* reversed_amount);   /* N 13 */

/* Closes the file: "EAD" and the first 16 digits of Calcula_Hash_MD5 of the session's E lines
 * joined by CR LF. E lines built after it are still answered, but are not in the digest. One call
 * per session succeeds. 19 characters. */
void QUELVARO_CALL RegistroEAD(ShortText* answer);

/* ---- Type 88: single documents -------------------------------------------------------------- */

/* 128 characters. */
void QUELVARO_CALL Registro88SF(ShortText* answer,
    const ShortText* ie,         /* IE 14 */
    const ShortText* date,       /* D 8, in the period */
    const ShortText* uf,         /* A 2 */
    const ShortText* model,      /* N 2, not 02 */
    const ShortText* text5,      /* A 2 */
    const ShortText* text6,      /* A 2 */
    const ShortText* number,     /* N 6 */
    const ShortText* cfop,       /* N 4 */
    const ShortText* number9,    /* N 13 */
    const ShortText* number10,   /* N 13 */
    const ShortText* number11,   /* N 13 */
    const ShortText* text12,     /* A 11 */
    const ShortText* situation); /* A 1, N E S X 2 4 */

/* 126 characters. */
void QUELVARO_CALL Registro88PN(ShortText* answer,
    const ShortText* information_type,  /* A 1, A, B or C */
    const ShortText* ie,                /* IE 14, or IMPORTACAO with its cedilla and tilde */
    const ShortText* date,              /* D 8, in the period */
    const ShortText* uf,                /* A 2 */
    const ShortText* model,             /* N 2, not 02 */
    const ShortText* text6,             /* A 2 */
    const ShortText* number,            /* N 6 */
    const ShortText* number8,           /* N 13 */
    const ShortText* number9,           /* N 13 */
    const ShortText* number10,          /* N 10 */
    const ShortText* date11,            /* D 8 */
    const ShortText* text12);           /* A 43 */

/* 126 characters. */
void QUELVARO_CALL Registro88GT(ShortText* answer,
    const ShortText* information_type,  /* A 1, A, B or C */
    const ShortText* ie,                /* IE 14 */
    const ShortText* date,              /* D 8, in the period */
    const ShortText* uf,                /* A 2 */
    const ShortText* model,             /* N 2, not 02 */
    const ShortText* text6,             /* A 2 */
    const ShortText* number,            /* N 6 */
    const ShortText* number8,           /* N 13 */
    const ShortText* number9,           /* N 13 */
    const ShortText* number10,          /* N 10 */
    const ShortText* date11,            /* D 8 */
    const ShortText* text12);           /* A 43 */

/* 85 characters. */
void QUELVARO_CALL Registro88ECF(ShortText* answer,
    const ShortText* sender_cnpj,  /* N 14, CNPJ or CPF */
    const ShortText* model,        /* N 2 */
    const ShortText* text3,        /* A 3 */
    const ShortText* number,       /* N 6 */
    const ShortText* cfop,         /* N 4 */
    const ShortText* number6,      /* N 3 */
    const ShortText* number7,      /* N 3 */
    const ShortText* text8,        /* A 14 */
    const ShortText* text9);       /* A 20 */

/* ---- Type 88: the informant's declarations -------------------------------------------------- */

/* No entries, for Minas Gerais; the line begins "88SME". 126 characters. */
void QUELVARO_CALL Registro88SME_MG(ShortText* answer,
    const ShortText* cnpj,   /* ignored; the informant's is written as N 14 */
    const ShortText* text2); /* A 34 */

/* No exits, for Minas Gerais; the line begins "88SMS". 126 characters. */
void QUELVARO_CALL Registro88SMS_MG(ShortText* answer,
    const ShortText* cnpj,   /* ignored; the informant's is written as N 14 */
    const ShortText* text2); /* A 34 */

/* No entries, for Mato Grosso do Sul; the line begins "88SME". 126 characters. */
void QUELVARO_CALL Registro88SME_MS(ShortText* answer,
    const ShortText* cnpj,   /* ignored; the informant's is written as N 14 */
    const ShortText* ie,     /* ignored; the informant's is written as N 14 */
    const ShortText* text3); /* A 34 */

/* No exits, for Mato Grosso do Sul; the line begins "88SMS". 126 characters. */
void QUELVARO_CALL Registro88SMS_MS(ShortText* answer,
    const ShortText* cnpj,   /* ignored; the informant's is written as N 14 */
    const ShortText* ie,     /* ignored; the informant's is written as N 14 */
    const ShortText* text3); /* A 34 */

/* The informant has closed. 126 characters. */
void QUELVARO_CALL Registro88ENCERRAMENTO(ShortText* answer,
    const ShortText* cnpj,           /* ignored; the informant's is written as N 14 */
    const ShortText* ie,             /* ignored; the informant's is written as N 14 */
    const ShortText* text3,          /* A 35 */
    const ShortText* number4,        /* N 8 */
    const ShortText* closing_date,   /* D 8 */
    const ShortText* protocol_date); /* D 8 */

/* ---- Type 88: the TM lines ------------------------------------------------------------------ */

/* 128 characters. */
void QUELVARO_CALL Registro88TMA(ShortText* answer,
    const ShortText* number1,       /* N 2 */
    const ShortText* text2,         /* A 3 */
    const ShortText* number3,       /* N 9 */
    const ShortText* text4,         /* A 15 */
    const ShortText* number5,       /* N 15 */
    const ShortText* number6,       /* N 10 */
    const ShortText* uf,            /* A 2 */
    const ShortText* credit_date,   /* D 8, when the user got the credits */
    const ShortText* number9,       /* N 6 */
    const ShortText* number10,      /* N 13 */
    const ShortText* number11,      /* N 9 */
    const ShortText* text12,        /* A 3 */
    const ShortText* invoice_date); /* D 8, of the remittance invoice */

/* 126 characters. */
void QUELVARO_CALL Registro88TMB(ShortText* answer,
    const ShortText* text1,       /* A 20 */
    const ShortText* uf,          /* A 2 */
    const ShortText* number3,     /* N 13 */
    const ShortText* number4,     /* N 13 */
    const ShortText* number5,     /* N 13 */
    const ShortText* start_date,  /* D 8 */
    const ShortText* number7,     /* N 6 */
    const ShortText* end_date,    /* D 8, not before the start */
    const ShortText* number9);    /* N 6 */

/* 127 characters. */
void QUELVARO_CALL Registro88TMC(ShortText* answer,
    const ShortText* text1,     /* A 11 */
    const ShortText* number2,   /* N 15 */
    const ShortText* number3,   /* N 10 */
    const ShortText* date4,     /* D 8 */
    const ShortText* number5,   /* N 6 */
    const ShortText* number6,   /* N 13 */
    const ShortText* number7,   /* N 9 */
    const ShortText* text8,     /* A 3 */
    const ShortText* date9,     /* D 8 */
    const ShortText* number10,  /* N 13 */
    const ShortText* number11,  /* N 13 */
    const ShortText* number12); /* N 12 */

/* ---- Type 88: goods ------------------------------------------------------------------------- */

/* Stock. 172 characters. */
void QUELVARO_CALL Registro88STES(ShortText* answer,
    const ShortText* cnpj,            /* N 14, CNPJ or CPF */
    const ShortText* inventory_date,  /* D 8 */
    const ShortText* text3,           /* A 60 */
    const ShortText* number4,         /* N 13 */
    const ShortText* number5,         /* N 12 */
    const ShortText* number6);        /* N 12 */

/* An item. 237 characters. */
void QUELVARO_CALL Registro88STITNF(ShortText* answer,
    const ShortText* cnpj,        /* N 14, CNPJ or CPF */
    const ShortText* model,       /* N 2, not 02 */
    const ShortText* text3,       /* A 3 */
    const ShortText* number4,     /* N 9 */
    const ShortText* cfop,        /* N 4 */
    const ShortText* cst,         /* N 3 */
    const ShortText* number7,     /* N 3 */
    const ShortText* entry_date,  /* D 8 */
    const ShortText* text9,       /* A 60 */
    const ShortText* number10,    /* N 11 */
    const ShortText* number11,    /* N 12 */
    const ShortText* number12,    /* N 12 */
    const ShortText* number13,    /* N 12 */
    const ShortText* number14,    /* N 12 */
    const ShortText* number15,    /* N 4 */
    const ShortText* number16,    /* N 4 */
    const ShortText* number17,    /* N 12 */
    const ShortText* number18);   /* N 44 */

/* An EAN code. 126 characters. */
void QUELVARO_CALL Registro88EAN(ShortText* answer,
    const ShortText* version,  /* N 2, 8, 12, 13 or 14 */
    const ShortText* number2,  /* N 14 */
    const ShortText* text3,    /* A 53 */
    const ShortText* text4,    /* A 6 */
    const ShortText* text5);   /* A 14 */

/* A product that was returned or exchanged. 149 characters. */
void QUELVARO_CALL Registro88DV(ShortText* answer,
    const ShortText* invoice_date,      /* D 8, of the daily global invoice */
    const ShortText* text2,             /* A 3 */
    const ShortText* number3,           /* N 6 */
    const ShortText* number4,           /* N 6 */
    const ShortText* coupon_date,       /* D 8, of the sale */
    const ShortText* number6,           /* N 3 */
    const ShortText* text7,             /* A 14 */
    const ShortText* number8,           /* N 13 */
    const ShortText* number9,           /* N 6 */
    const ShortText* report_date,       /* D 8, of the management report */
    const ShortText* text11,            /* A 20 */
    const ShortText* responsible_cnpj,  /* N 14, CNPJ or CPF */
    const ShortText* number13,          /* N 12 */
    const ShortText* number14,          /* N 12 */
    const ShortText* number15);         /* N 12 */

/* ---- Type 88: assorted lines ---------------------------------------------------------------- */

/* Column 11 holds "E". 126 characters. */
void QUELVARO_CALL Registro8801(ShortText* answer,
    const ShortText* number1,   /* N 6 */
    const ShortText* text2,     /* A 49 */
    const ShortText* cfop,      /* N 4 */
    const ShortText* uf,        /* A 2 */
    const ShortText* text5,     /* A 6 */
    const ShortText* number6,   /* N 11 */
    const ShortText* number7,   /* N 13 */
    const ShortText* number8,   /* N 13 */
    const ShortText* number9,   /* N 13 */
    const ShortText* number10); /* N 4 */

/* Column 11 holds "S". 127 characters. */
void QUELVARO_CALL Registro8802(ShortText* answer,
    const ShortText* number1,    /* N 6 */
    const ShortText* text2,      /* A 49 */
    const ShortText* cfop,       /* N 4 */
    const ShortText* uf,         /* A 2 */
    const ShortText* text5,      /* A 6 */
    const ShortText* number6,    /* N 11 */
    const ShortText* incentive,  /* A 1, N or S */
    const ShortText* number8,    /* N 13 */
    const ShortText* number9,    /* N 13 */
    const ShortText* number10,   /* N 13 */
    const ShortText* number11);  /* N 4 */

/* 118 characters. */
void QUELVARO_CALL Registro88ST(ShortText* answer,
    const ShortText* invoice_number,         /* N 6 */
    const ShortText* entry_date,             /* D 8 */
    const ShortText* second_invoice_number,  /* N 7 */
    const ShortText* text4,                  /* A 9, letters and digits only */
    const ShortText* number5,                /* N 5 */
    const ShortText* text6,                  /* A 25 */
    const ShortText* number7,                /* N 8 */
    const ShortText* number8,                /* N 9 */
    const ShortText* text9,                  /* A 2 */
    const ShortText* number10,               /* N 10 */
    const ShortText* number11,               /* N 7 */
    const ShortText* number12,               /* N 9 */
    const ShortText* number13);              /* N 9 */

/* 126 characters. */
void QUELVARO_CALL Registro88CF(ShortText* answer,
    const ShortText* date,     /* D 8 */
    const ShortText* text2,    /* A 20 */
    const ShortText* model,    /* A 2 */
    const ShortText* number4,  /* N 6 */
    const ShortText* number5,  /* N 6 */
    const ShortText* number6,  /* N 14 */
    const ShortText* number7,  /* N 13 */
    const ShortText* number8,  /* N 13 */
    const ShortText* text9);   /* A 4 */

/* A technical intervention. 126 characters. */
void QUELVARO_CALL Registro88IT(ShortText* answer,
    const ShortText* text1,         /* A 20 */
    const ShortText* number2,       /* N 3 */
    const ShortText* text3,         /* A 5 */
    const ShortText* number4,       /* N 16 */
    const ShortText* number5,       /* N 6 */
    const ShortText* date,          /* D 8 */
    const ShortText* start_or_end,  /* A 1, I or T */
    const ShortText* data_lost,     /* A 1, N or S */
    const ShortText* reason,        /* N 1, 1 to 8 */
    const ShortText* number10,      /* N 16 */
    const ShortText* number11);     /* N 16 */

/* The accountant. 126 characters. */
void QUELVARO_CALL Registro88EC(ShortText* answer,
    const ShortText* text1,    /* A 39 */
    const ShortText* cpf,      /* N 11 */
    const ShortText* text3,    /* A 10 */
    const ShortText* number4,  /* N 11 */
    const ShortText* text5,    /* A 50 */
    const ShortText* changed); /* N 1, 0 or 1 */

/* The software house; the line begins "88SF". 126 characters. */
void QUELVARO_CALL Registro88SOFTWARE(ShortText* answer,
    const ShortText* text1,           /* A 35 */
    const ShortText* cnpj,            /* N 14, a CNPJ only */
    const ShortText* technician_cpf,  /* N 11 */
    const ShortText* number4,         /* N 11 */
    const ShortText* text5,           /* A 50 */
    const ShortText* changed);        /* N 1, 0 or 1 */

/* ---- Type 88: Sao Paulo --------------------------------------------------------------------- */

/* 30 characters. */
void QUELVARO_CALL Registro88SP01(ShortText* answer,
    const ShortText* text1,           /* A 20 */
    const ShortText* number2,         /* N 3 */
    const ShortText* equipment_type); /* N 1, 1 to 3 */

/* 157 characters. */
void QUELVARO_CALL Registro88SP02(ShortText* answer,
    const ShortText* stock_date,  /* D 8 */
    const ShortText* text2,       /* A 14 */
    const ShortText* text3,       /* A 53 */
    const ShortText* text4,       /* A 6 */
    const ShortText* number5,     /* N 13 */
    const ShortText* number6,     /* N 13 */
    const ShortText* number7,     /* N 13 */
    const ShortText* text8,       /* A 1 */
    const ShortText* cnpj,        /* N 14, CNPJ or CPF */
    const ShortText* ie,          /* IE 14 */
    const ShortText* uf);         /* A 2 */

/* 144 characters. */
void QUELVARO_CALL Registro88SP03(ShortText* answer,
    const ShortText* cnpj,               /* N 14, CNPJ or CPF */
    const ShortText* ie,                 /* A 14, so separators take up columns */
    const ShortText* receipt_date,       /* D 8 */
    const ShortText* uf,                 /* A 2 */
    const ShortText* number5,            /* N 2 */
    const ShortText* text6,              /* A 3 */
    const ShortText* number7,            /* N 6 */
    const ShortText* cfop,               /* N 4 */
    const ShortText* text9,              /* A 1 */
    const ShortText* number10,           /* N 13 */
    const ShortText* number11,           /* N 13 */
    const ShortText* number12,           /* N 13 */
    const ShortText* number13,           /* N 13 */
    const ShortText* number14,           /* N 13 */
    const ShortText* number15,           /* N 4 */
    const ShortText* text16,             /* A 1 */
    const ShortText* interstate_status,  /* N 1, 0 to 2 */
    const ShortText* number18,           /* N 4 */
    const ShortText* date19,             /* D 8 */
    const ShortText* small_enterprise);  /* N 1, 0 to 2 */

/* 143 characters. */
void QUELVARO_CALL Registro88SP04(ShortText* answer,
    const ShortText* cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* ie,        /* A 14, so separators take up columns */
    const ShortText* use_date,  /* D 8 */
    const ShortText* uf,        /* A 2 */
    const ShortText* number5,   /* N 2 */
    const ShortText* text6,     /* A 1 */
    const ShortText* text7,     /* A 2 */
    const ShortText* number8,   /* N 6 */
    const ShortText* cfop,      /* N 4 */
    const ShortText* number10,  /* N 13 */
    const ShortText* number11,  /* N 13 */
    const ShortText* number12,  /* N 13 */
    const ShortText* number13,  /* N 13 */
    const ShortText* number14,  /* N 13 */
    const ShortText* number15,  /* N 1 */
    const ShortText* text16,    /* A 1, written after number17 */
    const ShortText* number17,  /* N 4 */
    const ShortText* number18,  /* N 4 */
    const ShortText* date19,    /* D 8 */
    const ShortText* number20); /* N 1 */

/* 66 characters. */
void QUELVARO_CALL Registro88SP05(ShortText* answer,
    const ShortText* cnpj,                  /* N 14, CNPJ or CPF */
    const ShortText* ie,                    /* A 14, so separators take up columns */
    const ShortText* receipt_date,          /* D 8 */
    const ShortText* uf,                    /* A 2 */
    const ShortText* number5,               /* N 2 */
    const ShortText* text6,                 /* A 1 */
    const ShortText* number7,               /* N 6 */
    const ShortText* cfop,                  /* N 4 */
    const ShortText* deduct_reimbursement,  /* N 1, 0 or 1 */
    const ShortText* visa_date);            /* D 8 */

/* ---- Type 88: lines named by one letter ----------------------------------------------------- */

/* A transport, for Parana; the line begins "88A". 126 characters. */
void QUELVARO_CALL Registro88A_PR(ShortText* answer,
    const ShortText* model,            /* N 2 */
    const ShortText* text2,            /* A 3 */
    const ShortText* number3,          /* N 6 */
    const ShortText* number4,          /* N 10 */
    const ShortText* carrier_cnpj,     /* A 14, CNPJ or CPF; separators take up columns */
    const ShortText* text6,            /* A 34 */
    const ShortText* sender_uf,        /* A 2 */
    const ShortText* transport_means,  /* N 1, 1 to 7 */
    const ShortText* plate1,           /* A 7 */
    const ShortText* plate1_uf,        /* A 2, may be empty */
    const ShortText* plate2,           /* A 7 */
    const ShortText* plate2_uf,        /* A 2, may be empty */
    const ShortText* plate3,           /* A 7 */
    const ShortText* plate3_uf,        /* A 2, may be empty */
    const ShortText* text15,           /* A 16 */
    const ShortText* exit_date);       /* D 8 */

/* 126 characters. */
void QUELVARO_CALL Registro88C(ShortText* answer,
    const ShortText* cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* model,     /* N 2 */
    const ShortText* text3,     /* A 3 */
    const ShortText* number4,   /* N 6 */
    const ShortText* cfop,      /* N 4 */
    const ShortText* number6,   /* N 3 */
    const ShortText* text7,     /* A 14 */
    const ShortText* number8,   /* N 11 */
    const ShortText* number9,   /* N 12 */
    const ShortText* number10,  /* N 12 */
    const ShortText* number11,  /* N 12 */
    const ShortText* number12,  /* N 12 */
    const ShortText* number13); /* N 12 */

/* Who sent the goods, where they left from, and where they were delivered. 126 characters. */
void QUELVARO_CALL Registro88D(ShortText* answer,
    const ShortText* sender_cnpj,       /* N 14, CNPJ or CPF */
    const ShortText* sender_ie,         /* IE 14 */
    const ShortText* sender_uf,         /* A 2 */
    const ShortText* number4,           /* N 2 */
    const ShortText* text5,             /* A 3 */
    const ShortText* number6,           /* N 6 */
    const ShortText* issuer,            /* A 1, P or T */
    const ShortText* issue_date,        /* D 8 */
    const ShortText* movement_date,     /* D 8, entry or exit of the goods */
    const ShortText* origin_cnpj,       /* N 14, CNPJ or CPF */
    const ShortText* origin_uf,         /* A 2 */
    const ShortText* origin_ie,         /* IE 14 */
    const ShortText* destination_cnpj,  /* N 14, CNPJ or CPF */
    const ShortText* destination_uf,    /* A 2 */
    const ShortText* destination_ie);   /* IE 14 */

/* A code of the SEFAZ table. 126 characters. */
void QUELVARO_CALL Registro88E(ShortText* answer,
    const ShortText* cnpj,        /* N 14, CNPJ or CPF */
    const ShortText* sender_ie,   /* IE 14, of any state */
    const ShortText* text3,       /* A 14 */
    const ShortText* sefaz_code); /* A 14 */

/* No movement; a fixed text that says so follows the number. 126 characters. */
void QUELVARO_CALL Registro88M(ShortText* answer,
    const ShortText* cnpj); /* N 14, CNPJ or CPF */

/* A transport. 126 characters. */
void QUELVARO_CALL Registro88T(ShortText* answer,
    const ShortText* cnpj,             /* N 14, CNPJ or CPF */
    const ShortText* issue_date,       /* D 8 */
    const ShortText* sender_uf,        /* A 2 */
    const ShortText* model,            /* N 2 */
    const ShortText* text5,            /* A 3 */
    const ShortText* number6,          /* N 6 */
    const ShortText* issuer,           /* A 1, P or T */
    const ShortText* freight_mode,     /* N 1, 0 to 2 */
    const ShortText* origin_cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* carrier_uf,       /* A 2 */
    const ShortText* ie,               /* IE 14, in the carrier's state */
    const ShortText* transport_means,  /* N 1, 1 to 7 */
    const ShortText* text13,           /* A 7 */
    const ShortText* plate1_uf,        /* A 2, may be empty */
    const ShortText* text15,           /* A 7 */
    const ShortText* plate2_uf,        /* A 2, may be empty */
    const ShortText* text17,           /* A 7 */
    const ShortText* plate3_uf);       /* A 2, may be empty */

/* ---- Type 88: Paraiba. The lines begin without the "_PB" ------------------------------------ */

/* 126 characters. */
void QUELVARO_CALL Registro8801_PB(ShortText* answer,
    const ShortText* ie,        /* N 9, a registration of PB */
    const ShortText* number2,   /* N 6 */
    const ShortText* gim_type,  /* A 1, N or S */
    const ShortText* number4,   /* N 13 */
    const ShortText* number5,   /* N 13 */
    const ShortText* number6,   /* N 13 */
    const ShortText* number7,   /* N 13 */
    const ShortText* number8,   /* N 13 */
    const ShortText* number9,   /* N 13 */
    const ShortText* number10,  /* N 13 */
    const ShortText* number11); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8802_PB(ShortText* answer,
    const ShortText* ie,        /* N 9, a registration of PB */
    const ShortText* number2,   /* N 6 */
    const ShortText* gim_type,  /* A 1, N or S */
    const ShortText* number4,   /* N 13 */
    const ShortText* number5,   /* N 13 */
    const ShortText* number6,   /* N 13 */
    const ShortText* number7,   /* N 13 */
    const ShortText* number8,   /* N 13 */
    const ShortText* number9,   /* N 13 */
    const ShortText* number10,  /* N 13 */
    const ShortText* number11); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8804_PB(ShortText* answer,
    const ShortText* ie,              /* N 9, a registration of PB */
    const ShortText* number2,         /* N 6 */
    const ShortText* gim_type,        /* A 1, N or S */
    const ShortText* number4,         /* N 13 */
    const ShortText* number5,         /* N 13 */
    const ShortText* email,           /* A 40 */
    const ShortText* activity_start,  /* D 8 */
    const ShortText* text8,           /* A 4 */
    const ShortText* payment_regime); /* N 1, 1 or 7 */

/* Here the CPF test, too, sees only what fits the 14 columns. 126 characters. */
void QUELVARO_CALL Registro8805_PB(ShortText* answer,
    const ShortText* cnpj,   /* A 14, CNPJ or CPF; separators take up columns */
    const ShortText* text2,  /* A 10 */
    const ShortText* text3,  /* A 40 */
    const ShortText* text4,  /* A 12 */
    const ShortText* email); /* A 40 */

/* 126 characters. */
void QUELVARO_CALL Registro8806_PB(ShortText* answer,
    const ShortText* ie,        /* N 9, a registration of PB */
    const ShortText* number2,   /* N 4 */
    const ShortText* gim_type,  /* A 1, N or S */
    const ShortText* number4,   /* N 13 */
    const ShortText* number5,   /* N 13 */
    const ShortText* number6,   /* N 13 */
    const ShortText* number7,   /* N 13 */
    const ShortText* number8,   /* N 13 */
    const ShortText* number9,   /* N 13 */
    const ShortText* number10,  /* N 13 */
    const ShortText* number11); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8814_PB(ShortText* answer,
    const ShortText* number1,   /* N 9 */
    const ShortText* number2,   /* N 9 */
    const ShortText* number3,   /* N 9 */
    const ShortText* number4,   /* N 2 */
    const ShortText* number5,   /* N 9 */
    const ShortText* number6,   /* N 3 */
    const ShortText* number7,   /* N 2 */
    const ShortText* number8,   /* N 9 */
    const ShortText* number9,   /* N 9 */
    const ShortText* number10,  /* N 2 */
    const ShortText* number11,  /* N 2 */
    const ShortText* number12,  /* N 9 */
    const ShortText* number13,  /* N 9 */
    const ShortText* number14,  /* N 9 */
    const ShortText* number15,  /* N 9 */
    const ShortText* number16,  /* N 9 */
    const ShortText* number17); /* N 9 */

/* 126 characters. */
void QUELVARO_CALL Registro8815_PB(ShortText* answer,
    const ShortText* number1,  /* N 13 */
    const ShortText* number2,  /* N 13 */
    const ShortText* number3,  /* N 13 */
    const ShortText* number4,  /* N 13 */
    const ShortText* number5,  /* N 13 */
    const ShortText* number6,  /* N 13 */
    const ShortText* number7,  /* N 13 */
    const ShortText* number8); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8816_PB(ShortText* answer,
    const ShortText* number1,  /* N 13 */
    const ShortText* number2,  /* N 13 */
    const ShortText* number3,  /* N 13 */
    const ShortText* number4,  /* N 13 */
    const ShortText* number5); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8817_PB(ShortText* answer,
    const ShortText* number1,   /* N 9 */
    const ShortText* number2,   /* N 9 */
    const ShortText* number3,   /* N 9 */
    const ShortText* number4,   /* N 2 */
    const ShortText* number5,   /* N 9 */
    const ShortText* number6,   /* N 9 */
    const ShortText* number7,   /* N 9 */
    const ShortText* number8,   /* N 9 */
    const ShortText* number9,   /* N 9 */
    const ShortText* number10,  /* N 9 */
    const ShortText* number11,  /* N 9 */
    const ShortText* number12,  /* N 9 */
    const ShortText* number13,  /* N 9 */
    const ShortText* number14); /* N 9 */

/* 126 characters. */
void QUELVARO_CALL Registro8818_PB(ShortText* answer,
    const ShortText* ie,        /* N 9, a registration of PB */
    const ShortText* number2,   /* N 6 */
    const ShortText* gim_type,  /* A 1, N or S */
    const ShortText* number4,   /* N 9 */
    const ShortText* number5,   /* N 9 */
    const ShortText* number6,   /* N 9 */
    const ShortText* number7,   /* N 9 */
    const ShortText* number8,   /* N 9 */
    const ShortText* number9,   /* N 9 */
    const ShortText* number10,  /* N 9 */
    const ShortText* number11,  /* N 1 */
    const ShortText* number12,  /* N 9 */
    const ShortText* number13,  /* N 9 */
    const ShortText* number14,  /* N 3 */
    const ShortText* number15,  /* N 9 */
    const ShortText* number16,  /* N 9 */
    const ShortText* number17); /* N 1 */

/* 126 characters. */
void QUELVARO_CALL Registro8819_PB(ShortText* answer,
    const ShortText* number1,  /* N 6 */
    const ShortText* number2,  /* N 14 */
    const ShortText* text3,    /* A 2 */
    const ShortText* text4,    /* A 20 */
    const ShortText* number5,  /* N 20 */
    const ShortText* number6,  /* N 20 */
    const ShortText* number7); /* N 2 */

/* 126 characters. */
void QUELVARO_CALL Registro8820_PB(ShortText* answer,
    const ShortText* number1,  /* N 6 */
    const ShortText* number2,  /* N 2 */
    const ShortText* number3,  /* N 14 */
    const ShortText* number4); /* N 7 */

/* 126 characters. */
void QUELVARO_CALL Registro8821_PB(ShortText* answer,
    const ShortText* number1,  /* N 6 */
    const ShortText* number2,  /* N 13 */
    const ShortText* number3,  /* N 13 */
    const ShortText* number4); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8822_PB(ShortText* answer,
    const ShortText* number1,  /* N 1 */
    const ShortText* text2,    /* A 20 */
    const ShortText* ie,       /* N 9, a registration of PB */
    const ShortText* number4); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8823_PB(ShortText* answer,
    const ShortText* number1,  /* N 6 */
    const ShortText* number2); /* N 13 */

/* 126 characters. */
void QUELVARO_CALL Registro8824_PB(ShortText* answer,
    const ShortText* number1,  /* N 6 */
    const ShortText* text2,    /* A 20 */
    const ShortText* number3,  /* N 13 */
    const ShortText* ie);      /* N 9, a registration of PB */

/* 126 characters. */
void QUELVARO_CALL Registro8825_PB(ShortText* answer,
    const ShortText* number1,  /* N 13 */
    const ShortText* text2,    /* A 13 */
    const ShortText* number3,  /* N 13 */
    const ShortText* number4,  /* N 13 */
    const ShortText* number5,  /* N 13 */
    const ShortText* number6,  /* N 13 */
    const ShortText* number7); /* N 1 */

/* 126 characters. */
void QUELVARO_CALL Registro8826_PB(ShortText* answer,
    const ShortText* ie,       /* N 9, a registration of PB */
    const ShortText* number2,  /* N 6 */
    const ShortText* text3,    /* A 1 */
    const ShortText* number4,  /* N 13 */
    const ShortText* number5); /* N 1 */

/* One fiscal document. 125 characters. */
void QUELVARO_CALL Registro8850_PB(ShortText* answer,
    const ShortText* cnpj,      /* N 14, CNPJ or CPF */
    const ShortText* ie,        /* IE 14 */
    const ShortText* date,      /* D 8 */
    const ShortText* uf,        /* A 2 */
    const ShortText* model,     /* N 2 */
    const ShortText* text6,     /* A 3 */
    const ShortText* number,    /* N 6 */
    const ShortText* cfop,      /* N 4 */
    const ShortText* text9,     /* A 30 */
    const ShortText* number10); /* N 15 */

/* clang-format on */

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
