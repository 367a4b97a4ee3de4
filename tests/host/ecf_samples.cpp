// Record EAD's digest is that of record E00's sample alone, without its last blanks.
#include "host/samples.h"

// clang-format off
std::vector<Sample> ecfSamples() {
  // Arguments and columns are written side by side to show what each builder does to a value. A
  // date moves from day-first to year-first, 20072018 to 20180720, and E01 turns 32132019 into
  // 20191332 without an error because its dates are only rearranged. "111.444.777-35" loses its
  // punctuation and is zero-filled to 14 digits, and "p 1.2-3" becomes "p123". Blanks inside a
  // column belong to the expected line, while the bars are removed before comparison, so a
  // column's width can be changed only by adding or removing its own characters.
  return {
    {RegistroE00,
     "a|b|3|d|e|f|7|8|111.444.777-35|p 1.2-3|11|l|m|n|o|p",
     "E00|a                   |b|03|d      |e                   |f                   |"
     "000007|08|00011144477735|p123          |00000000000011|"
     "l                                       |"
     "m                                       |n         |"
     "o                                         |"
     "p                                         ",
     {{"9=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"}}},

    {RegistroE01,
     "a|b|c|d|e|f|32132019|8|9|10|RFD|12|13|20072018|21072018|p|q",
     "E01|a                   |b|c      |d                   |e                   |"
     "f         |20191332|000008|009|00000000000010|RFD|000012|000013|20180720|"
     "20180721|p       |q              ",
     {{"11=rfd", "-1   Comando de Geração Inválido :: rfd"}}},

    {RegistroE02,
     "a|b|c|111.444.777-35|p 1.2-3|f|g|20072018|9|10|11|12",
     "E02|a                   |b|c                   |00011144477735|p123          |"
     "f                                       |"
     "g                                                                                                                       |"
     "20180720|000009|000010|000000000000000011|12",
     {{"4=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"}}},

    {RegistroE12,
     "a|b|c|4|5|6|7|20072018|21072018|10|11|S",
     "E12|a                   |b|c                   |04|000005|000006|000007|"
     "20180720|20180721|000010|00000000000011|S",
     {{"12=s", "-1   Incidência de Desconto ISSQN Inválido :: s"}}},

    {RegistroE13,
     "a|b|c|4|5|f|7",
     "E13|a                   |b|c                   |04|000005|f      |0000000000007"},

    {RegistroE14,
     "a|b|c|4|5|6|20072018|8|9|P|11|V|13|N|15|p|q|111.444.777-35",
     "E14|a                   |b|c                   |04|000005|000006|20180720|"
     "00000000000008|0000000000009|P|0000000000011|V|00000000000013|N|0000000000015|p|"
     "q                                       |00011144477735",
     {{"18=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"10=X", "-2   Indicador do Tipo de Desconto sobre subtotal Inválido :: X"},
      {"12=Y", "-3   Indicador do Tipo de Acréscimo sobre subtotal Inválido :: Y"},
      {"14=P", "-4   Indicador de Cancelamento Inválido :: P"}}},

    {RegistroE15,
     "a|b|c|4|5|6|7|h|i|10|k|12|13|14|15|p|N|18|19|20|T|3|2",
     "E15|a                   |b|c                   |04|000005|000006|007|"
     "h             |"
     "i                                                                                                   |"
     "0000010|k  |00000012|00000013|00000014|00000000000015|p      |N|0000018|"
     "0000000000019|0000000000020|T|3|2",
     {{"17=P", "-1   Indicador de Cancelamento Inválido :: P"},
      {"21=X", "-2   Regra de Cálculo Inválida :: X"}}},

    {RegistroE16,
     "a|b|c|4|5|6|7|8|9|RZ|20072018|12",
     "E16|a                   |b|c                   |04|000005|000006|000007|0008|"
     "000009|RZ|20180720|000012",
     {{"10=rz", "-1   Denominação do documento fiscal Inválida :: rz"}}},

    {RegistroE21,
     "a|b|c|4|5|6|7|h|9|P|11",
     "E21|a                   |b|c                   |04|000005|000006|000007|"
     "h              |0000000000009|P|0000000000011",
     {{"10=X", "-1   Indicador de Estorno Inválido :: X"}}},

    {RegistroEAD,
     "",
     "EAD|65E879ACF88E8288"},
  };
}
// clang-format on
