// The exports that judge a text.
#include "api/texts.h"
#include "quelvaro.h"
#include "validation/addresses.h"
#include "validation/coded_fields.h"
#include "validation/dates.h"
#include "validation/reference_files.h"
#include "validation/state_registration.h"
#include "validation/taxpayer_numbers.h"

namespace q = quelvaro;
using q::api::view;

// The text is judged in place, without a copy. Its stored length sets the end, so it needs no
// closing 0, but the pointer must not be null, because view reads the length at once. A length of
// 0 reaches the check as an empty view.
bool QUELVARO_CALL IsSintegraDate(const ShortText* aaaammdd) {
  return q::IsSintegraDate(view(aaaammdd));
}
// The parameter's name puts the year last, where IsSintegraDate has it first; the two exports
// expect different layouts.
bool QUELVARO_CALL IsSintegraMesAno(const ShortText* mmaaaa) {
  return q::IsSintegraMesAno(view(mmaaaa));
}

// The q:: picks the library's function, which takes a view. The bare name would find this export,
// which takes a ShortText.
bool QUELVARO_CALL Verifica_CPF(const ShortText* cpf) { return q::Verifica_CPF(view(cpf)); }
bool QUELVARO_CALL Verifica_CNPJ(const ShortText* cnpj) { return q::Verifica_CNPJ(view(cnpj)); }
// The only export here that takes LongTexts, so the other overload of view reads them. Its `uf` is
// a LongText too, and a host cannot pass it the ShortText that it gives to Verifica_UF.
bool QUELVARO_CALL Verifica_InscEst(LongText registration, LongText uf) {
  return q::Verifica_InscEst(view(registration), view(uf));
}

// The verdict is a C++ bool, one byte on the usual platforms, and not the four-byte BOOL of
// Windows. The host's declaration has to match.
bool QUELVARO_CALL Verifica_UF(const ShortText* uf) { return q::Verifica_UF(view(uf)); }
bool QUELVARO_CALL Verifica_CEP(const ShortText* cep) { return q::Verifica_CEP(view(cep)); }
// Both arguments turn into the same view type, so the compiler would accept them in the wrong
// order: `cep` comes first, then `uf`.
bool QUELVARO_CALL Verifica_CEP_UF(const ShortText* cep, const ShortText* uf) {
  return q::Verifica_CEP_UF(view(cep), view(uf));
}
bool QUELVARO_CALL Verifica_EMail(const ShortText* address) {
  return q::Verifica_EMail(view(address));
}

bool QUELVARO_CALL Verifica_CFOP(const ShortText* cfop) { return q::Verifica_CFOP(view(cfop)); }
bool QUELVARO_CALL Verifica_NCM(const ShortText* ncm) { return q::Verifica_NCM(view(ncm)); }

// From here to the end each export passes one ShortText to its namesake in q, and the bodies
// differ in that name alone. A copied body that keeps the old name still compiles and then applies
// another field's rule.
bool QUELVARO_CALL Verifica_Convenio(const ShortText* code) {
  return q::Verifica_Convenio(view(code));
}
bool QUELVARO_CALL Verifica_Operacao(const ShortText* code) {
  return q::Verifica_Operacao(view(code));
}
bool QUELVARO_CALL Verifica_Finalidade(const ShortText* code) {
  return q::Verifica_Finalidade(view(code));
}
bool QUELVARO_CALL Verifica_Relacionamento(const ShortText* code) {
  return q::Verifica_Relacionamento(view(code));
}
// Not a variant of Verifica_Operacao: each has a check of its own, and a code is to be sent to the
// one for its field.
bool QUELVARO_CALL Verifica_Tipo_Operacao(const ShortText* code) {
  return q::Verifica_Tipo_Operacao(view(code));
}
bool QUELVARO_CALL Verifica_NumeroItem(const ShortText* code) {
  return q::Verifica_NumeroItem(view(code));
}
bool QUELVARO_CALL Verifica_Posse(const ShortText* code) { return q::Verifica_Posse(view(code)); }
bool QUELVARO_CALL Verifica_Tipo_Receita(const ShortText* code) {
  return q::Verifica_Tipo_Receita(view(code));
}
bool QUELVARO_CALL Verifica_Equipamento(const ShortText* code) {
  return q::Verifica_Equipamento(view(code));
}
bool QUELVARO_CALL Verifica_Beneficio(const ShortText* code) {
  return q::Verifica_Beneficio(view(code));
}
bool QUELVARO_CALL Verifica_ME_EPP(const ShortText* code) { return q::Verifica_ME_EPP(view(code)); }
bool QUELVARO_CALL Verifica_Ressarcimento(const ShortText* code) {
  return q::Verifica_Ressarcimento(view(code));
}
bool QUELVARO_CALL Verifica_Modal_Transporte(const ShortText* code) {
  return q::Verifica_Modal_Transporte(view(code));
}
bool QUELVARO_CALL Verifica_Situacao(const ShortText* code) {
  return q::Verifica_Situacao(view(code));
}
bool QUELVARO_CALL Verifica_Natureza_Exportacao(const ShortText* code) {
  return q::Verifica_Natureza_Exportacao(view(code));
}
bool QUELVARO_CALL Verifica_Emitente(const ShortText* code) {
  return q::Verifica_Emitente(view(code));
}
bool QUELVARO_CALL Verifica_CIF_FOB(const ShortText* code) {
  return q::Verifica_CIF_FOB(view(code));
}
bool QUELVARO_CALL Verifica_Tipo_Informacao(const ShortText* code) {
  return q::Verifica_Tipo_Informacao(view(code));
}
bool QUELVARO_CALL Verifica_Antecipacao(const ShortText* code) {
  return q::Verifica_Antecipacao(view(code));
}
bool QUELVARO_CALL Verifica_Incentivo(const ShortText* code) {
  return q::Verifica_Incentivo(view(code));
}
bool QUELVARO_CALL Verifica_Motivo_Intervencao(const ShortText* code) {
  return q::Verifica_Motivo_Intervencao(view(code));
}
// Verifica_Desconto and Verifica_Tipo_Desconto are likewise two checks, and a verdict from one
// says nothing about the other.
bool QUELVARO_CALL Verifica_Desconto(const ShortText* code) {
  return q::Verifica_Desconto(view(code));
}
bool QUELVARO_CALL Verifica_Tipo_Desconto(const ShortText* code) {
  return q::Verifica_Tipo_Desconto(view(code));
}
bool QUELVARO_CALL Verifica_Tipo_Acrescimo(const ShortText* code) {
  return q::Verifica_Tipo_Acrescimo(view(code));
}
// The host learns only yes or no. Should it need the reason for a refusal, the signature would
// have to change, and with it the host's declaration.
bool QUELVARO_CALL Verifica_Indicador_Cancelamento(const ShortText* code) {
  return q::Verifica_Indicador_Cancelamento(view(code));
}
bool QUELVARO_CALL Verifica_Regra_de_Calculo(const ShortText* code) {
  return q::Verifica_Regra_de_Calculo(view(code));
}
bool QUELVARO_CALL Verifica_Indicador_Estorno(const ShortText* code) {
  return q::Verifica_Indicador_Estorno(view(code));
}
bool QUELVARO_CALL Verifica_Modelo(const ShortText* code) { return q::Verifica_Modelo(view(code)); }
bool QUELVARO_CALL Verifica_Conhecimento(const ShortText* code) {
  return q::Verifica_Conhecimento(view(code));
}
bool QUELVARO_CALL Verifica_Versao_Cod_EAN(const ShortText* code) {
  return q::Verifica_Versao_Cod_EAN(view(code));
}
bool QUELVARO_CALL Verifica_Codigo_Sefaz(const ShortText* code) {
  return q::Verifica_Codigo_Sefaz(view(code));
}
bool QUELVARO_CALL Verifica_Comando_Geracao(const ShortText* code) {
  return q::Verifica_Comando_Geracao(view(code));
}
bool QUELVARO_CALL Verifica_Denominacao(const ShortText* code) {
  return q::Verifica_Denominacao(view(code));
}
bool QUELVARO_CALL Verifica_CST(const ShortText* code) { return q::Verifica_CST(view(code)); }
// A new check follows the same path: an export here that makes the view, and the rule itself in q,
// where it knows nothing of the host's text types.
bool QUELVARO_CALL Verifica_Pais(const ShortText* code) { return q::Verifica_Pais(view(code)); }
