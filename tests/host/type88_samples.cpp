/*
 * Holds the worked examples for the type 88 builders, which allSamples appends after the other two
 * families. Each row pairs a builder with its arguments, the line it must return and the errors
 * that particular changes must cause. Sample::build applies the changes and makes the call, while
 * Sample::line removes the bars from the columns. The rows expect an open session with the
 * reference files in place and record 10's sample already built, since the period, the CFOP list
 * and the declarant's own numbers are not among the arguments.
 */
#include "host/samples.h"

// clang-format off
std::vector<Sample> type88Samples() {
  // Errors echo the value after formatting, not the argument as given. In Registro88SF, argument 2
  // as 31022019 is reported as 20190231, 2 as 02, 999 as 0999, and 1.234 as 1234 followed by ten
  // blanks, because that column is 14 wide. Those trailing blanks are part of the expected text.
  // Messages also differ in small ways between builders: Registro8801 puts two blanks after "-2"
  // where Registro88SF puts three after its codes, and both "Inválida" and "inválida" occur. Each
  // string is literal, so making them uniform would break the comparison.
  return {
    {Registro88SF,
     "123.456.785.004|15012019|SP|1|e|f|7|5102|9|10|11|l|N",
     "88SF|123456785004  |20190115|SP|01|e |f |000007|5102|0000000000009|"
     "0000000000010|0000000000011|l          |                                 |N",
     {{"13=Z", "-7   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: Z"},
      {"2=31022019", "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"1=1.234", "-3   Inscrição Estadual Inválida :: 1234          "},
      {"3=XX|1=ISENTO", "-4   Unidade da Federação Inválida :: XX"},
      {"4=2", "-5   Código de Modelo de Documento Fiscal Inválido :: 02"},
      {"7=0", "-6   Número da Nota Fiscal Inválido :: 000000"},
      {"2=01022019", "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: 20190201 Período: de 01/01/2019 até 31/01/2019"},
      {"8=999", "-9   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"}}},

    {Registro88PN,
     "B|IMPORTAÇÃO|15012019|SP|1|f|7|8|9|10|31022018|l",
     "88PN|B|IMPORTAÇÃO    |20190115|SP|01|f |000007|0000000000008|0000000000009|"
     "0000000010|20180231|l                                          ",
     {{"1=D", "-1   Tipo da Informação Inválido :: D"},
      {"3=31022019", "-2   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"2=IMPORTAÇÃO.", "-3   Inscrição Estadual Inválida :: IMPORTAO      "},
      {"4=XX|2=ISENTO", "-4   Unidade da Federação Inválida :: XX"},
      {"5=2", "-5   Código de Modelo de Documento Fiscal Inválido :: 02"},
      {"7=0", "-6   Número da Nota Fiscal Inválido :: 000000"},
      {"3=01022019", "-8   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do período indicado no Registro10 :: Data: 20190201 Período: de 01/01/2019 até 31/01/2019"}}},

    {Registro88GT,
     "C|123.456.785.004|15012019|SP|1|f|7|8|9|10|31022018|l",
     "88GT|C|123456785004  |20190115|SP|01|f |000007|0000000000008|0000000000009|"
     "0000000010|20180231|l                                          ",
     {{"2=IMPORTAÇÃO", "-3   Inscrição Estadual Inválida :: IMPORTAO      "}}},

    {Registro88ECF,
     "111.444.777-35|2|c|4|5102|6|7|h|i",
     "88ECF|00011144477735|02|c  |000004|5102|006|007|h             |"
     "i                   |00000000000",
     {{"2=3", "-1   Código de Modelo de Documento Fiscal Inválido :: 03"},
      {"1=11144477735123", "-2   CNPJ ou CPF do remetente Inválido :: 11144477735123"},
      {"5=999", "-3   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"4=0", "-4   Número da Nota Fiscal Inválido :: 000000"}}},

    {Registro88SME_MG,
     "ignored|b",
     "88SME|11222333000181|b                                 |" + blanks(73)},

    {Registro88SMS_MG,
     "ignored|b",
     "88SMS|11222333000181|b                                 |" + blanks(73)},

    {Registro88SME_MS,
     "ignored|ignored|c",
     "88SME|11222333000181|00123456785004|c                                 |" + blanks(59)},

    {Registro88SMS_MS,
     "ignored|ignored|c",
     "88SMS|11222333000181|00123456785004|c                                 |" + blanks(59)},

    {Registro88ENCERRAMENTO,
     "ignored|ignored|c|4|20072018|21072018",
     "88ENCERRAMENTO|11222333000181|00123456785004|"
     "c                                  |00000004|20180720|20180721|" + blanks(25),
     {{"5=31022019", "-1   Data da Baixa Inválida (AAAAMMDD) :: 20190231"},
      {"6=31022019", "-2   Data do Protocolo de Baixa na Agência Fazendária Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88TMA,
     "1|b|3|d|5|6|sp|21072018|9|10|11|l|20072018",
     "88TMA|01|b  |000000003|d              |000000000000005|0000000006|sp|20180721|"
     "000009|0000000000010|000000011|l  |20180720|" + blanks(20),
     {{"8=31022019", "-2   Data da disponibilização de créditos ao usuário Inválida (AAAAMMDD) :: 20190231"},
      {"13=31022019", "-3   Data da emissão da nota fiscal de remessa Inválida (AAAAMMDD) :: 20190231"},
      {"7=XX", "-1   Unidade da Federação Inválida :: XX"}}},

    {Registro88TMB,
     "a|SP|3|4|5|20072018|7|21072018|9",
     "88TMB|a                   |SP|0000000000003|0000000000004|0000000000005|"
     "20180720|000007|20180721|000009|" + blanks(32),
     {{"6=31022019", "-2   Data Inicial Inválida (AAAAMMDD) :: 20190231"},
      {"8=31022019", "-3   Data Final Inválida (AAAAMMDD) :: 20190231"},
      {"8=19072018", "-4   Data Final deve ser maior que Data Inicial"},
      {"2=XX", "-1   Unidade da Federação Inválida :: XX"}}},

    {Registro88TMC,
     "a|2|3|31022018|5|6|7|h|20072018|10|11|12",
     "88TMC|a          |000000000000002|0000000003|20180231|000005|0000000000006|"
     "000000007|h  |20180720|0000000000010|0000000000011|000000000012| "},

    {Registro88STES,
     "111.444.777-35|20072018|c|4|5|6",
     "88STES|00011144477735|20180720|"
     "c                                                           |0000000000004|"
     "000000000005|000000000006|" + blanks(47),
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"2=31022019", "-2   Data do Inventário Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88STITNF,
     "111.444.777-35|1|c|4|5102|60|7|20072018|i|10|11|12|13|14|15|16|17|18",
     "88STITNF|00011144477735|01|c  |000000004|5102|060|007|20180720|"
     "i                                                           |00000000010|"
     "000000000011|000000000012|000000000013|000000000014|0015|0016|000000000017|"
     "00000000000000000000000000000000000000000018",
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"2=2", "-2   Código de Modelo de Documento Fiscal Inválido :: 02"},
      {"5=999", "-3   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"6=80", "-4   Código da Situação Tributária (CST) Inválido :: 080"},
      {"8=31022019", "-5   Data da efetiva Entrada Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88EAN,
     "8|2|c|d|e",
     "88EAN|08|00000000000002|c                                                    |"
     "d     |e             |" + blanks(32),
     {{"1=", "-1   Versao do Codigo de EAN Inválido :: 00"}}},

    {Registro88DV,
     "20072018|b|3|4|21072018|6|g|8|9|22072018|k|111.444.777-35|13|14|15",
     "88DV|20180720|b  |000003|000004|20180721|006|g             |0000000000008|"
     "000009|20180722|k                   |00011144477735|000000000013|000000000014|"
     "000000000015",
     {{"1=31022019", "-1   Data de emissão da Nota Fiscal global diária Inválida (AAAAMMDD) :: 20190231"},
      {"5=31022019", "-2   Data de emissão do Cupom Fiscal de venda do produto devolvido ou trocado Inválida (AAAAMMDD) :: 20190231"},
      {"10=31022019", "-3   Data de emissão do Relatório Gerencial de Devolução/Troca Inválida (AAAAMMDD) :: 20190231"},
      {"12=11144477735123", "-4   Nº do CNPJ/CPF do responsável pela devolução/troca Inválido :: 11144477735123"}}},

    {Registro8801,
     "1|b|5102|SP|e|6|7|8|9|10",
     "8801|000001|E|b                                                |5102|SP|e     |"
     "00000000006|0000000000007|0000000000008|0000000000009|0010",
     {{"4=XX", "-1   Unidade da Federação Inválida :: XX"},
      {"3=999", "-2  Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"}}},

    {Registro8802,
     "1|b|5102|SP|e|6|N|8|9|10|11",
     "8802|000001|S|b                                                |5102|SP|e     |"
     "00000000006|N|0000000000008|0000000000009|0000000000010|0011",
     {{"3=999", "-2  Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"7=s", "-3  Código Situação do Incentivo Fiscal Inválido :: s"}}},

    {Registro88ST,
     "1|20072018|3|12.345-6|5|f|7|8|i|10|11|12|13",
     "88ST|000001|20180720|0000003|123456   |00005|f                        |00000007|"
     "000000008|i |0000000010|0000011|000000012|000000013",
     {{"1=", "-1   Número da Nota Fiscal Inválido :: 000000"},
      {"3=", "-2   Número da Nota Fiscal Inválido :: 0000000"},
      {"2=31022019", "-3   Data de Entrada Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88CF,
     "20072018|b|2D|4|5|6|7|8|i",
     "88CF|20180720|b                   |2D|000004|000005|00000000000006|"
     "0000000000007|0000000000008|i   |" + blanks(36),
     {{"1=31022019", "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"3=1", "-2   Código de Modelo de Documento Fiscal Inválido :: 1 "}}},

    {Registro88IT,
     "a|2|c|4|5|20072018|I|N|8|10|11",
     "88IT|a                   |002|c    |0000000000000004|000005|20180720|I|N|8|"
     "0000000000000010|0000000000000011|" + blanks(29),
     {{"9=9", "-1   Motivo de Intervenção Técnica Inválido :: 9"},
      {"7=t", "-2   Indicador de Início ou Término de Intervenção Técnica Inválido :: t"},
      {"7=T|8=", "-3   Indicador de Perda de Dados da Memória de Trabalho Inválido ::  "},
      {"8=S|6=31022019", "-4   Data de Intervenção Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88EC,
     "a|111.444.777-35|c|4|e|12",
     "88EC|a                                      |11144477735|c         |00000000004|"
     "e                                                 |1",
     {{"2=11144477736", "-1   CGC/MF ou CPF Inválido :: 11144477736"},
      {"6=2", "-2   Indicador de Alteração de Cadastro do Contabilista Inválido :: 2"}}},

    {Registro88SOFTWARE,
     "a|11.222.333/0001-81|111.444.777-35|4|e|",
     "88SF|a                                  |11222333000181|11144477735|00000000004|"
     "e                                                 |0",
     {{"3=11144477736", "-1   CPF do técnico Inválido :: 11144477736"},
      {"2=11144477735123", "-2   CGC/MF ou CPF Inválido :: 11144477735123"},
      {"2=11144477735", "-2   CGC/MF ou CPF Inválido :: 00011144477735"},
      {"6=2", "-3   Indicador de Alteração de Cadastro da Empresa Inválido :: 2"}}},

    {Registro88SP01,
     "a|2|3",
     "88SP01|a                   |002|3",
     {{"3=4", "-1   Código do tipo de equipamento inválido :: 4"}}},

    {Registro88SP02,
     "20072018|b|c|d|5|6|7|h|111.444.777-35|123.456.785.004|SP",
     "88SP02|20180720|b             |"
     "c                                                    |d     |0000000000005|"
     "0000000000006|0000000000007|h|00011144477735|123456785004  |SP",
     {{"1=31022019", "-1   Data de Estoque Inválida (AAAAMMDD) :: 20190231"},
      {"9=11144477735123", "-2   CNPJ ou CPF Inválido :: 11144477735123"},
      {"10=1.234", "-3   Inscrição Estadual Inválida :: 1234          "},
      {"11=XX|10=ISENTO", "-4   Unidade da Federação Inválida :: XX"}}},

    {Registro88SP03,
     "111.444.777-35|123456785-004|20072018|SP|5|f|7|5102|i|10|11|12|13|14|15|p|1|18|"
     "31022018|2",
     "88SP03|00011144477735|123456785-004 |20180720|SP|05|f  |000007|5102|i|"
     "0000000000010|0000000000011|0000000000012|0000000000013|0000000000014|0015|p|1|"
     "0018|20180231|2",
     {{"3=31022019", "-1   Data_Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"1=11144477735123", "-2   CNPJ ou CPF Inválido :: 11144477735123"},
      {"2=123.456.785.004", "-3   Inscrição Estadual Inválida :: 123.456.785.00"},
      {"4=XX|2=ISENTO", "-4   Unidade da Federação Inválida :: XX"},
      {"8=999", "-5   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"17=3", "-6   Código da situação da operação interestadual inválido :: 3"},
      {"20=4", "-7   Código da situação Micro Empresa ou EPP inválido :: 4"}}},

    {Registro88SP04,
     "111.444.777-35|123456785-004|20072018|SP|5|f|g|8|5102|10|11|12|13|14|5|p|17|18|"
     "31022018|9",
     "88SP04|00011144477735|123456785-004 |20180720|SP|05|f|g |000008|5102|"
     "0000000000010|0000000000011|0000000000012|0000000000013|0000000000014|5|0017|p|"
     "0018|20180231|9",
     {{"3=31022019", "-1   Data de Utilização Inválida (AAAAMMDD) :: 20190231"},
      {"9=999", "-5   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"}}},

    {Registro88SP05,
     "111.444.777-35|123456785-004|20072018|SP|5|f|7|5102|1|21072018",
     "88SP05|00011144477735|123456785-004 |20180720|SP|05|f|000007|5102|1|20180721",
     {{"3=31022019", "-1   Data Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"8=999", "-5   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"9=2", "-6   Opção de abatimento do valor do ressarcimento Inválida :: 2"},
      {"10=31022019", "-7   Data Visto Inválida (AAAAMMDD) :: 20190231"}}},

    {Registro88A_PR,
     "2D|b|3|4|111.444.777-35|f|PR|7|i|pr|k|SC|m||o|20072018",
     "88A|02|b  |000003|0000000004|111.444.777-35|f                                 |"
     "PR|7|i      |pr|k      |SC|m      |  |o               |20180720",
     {{"5=11144477735123", "-1   CNPJ ou CPF do Transportador Inválido :: 11144477735123"},
      {"5=11.222.333/0001-81", "-1   CNPJ ou CPF do Transportador Inválido :: 11.222.333/000"},
      {"16=31022019|5=", "-2   Data de Saída Inválida (AAAAMMDD) :: 20190231"},
      {"7=", "-3   Unidade da Federação do Remetente Inválida ::   "},
      {"10=XX", "-4   Unidade da Federação correspondente à placa 1 Inválida :: XX"},
      {"12=YY", "-5   Unidade da Federação correspondente à placa 2 Inválida :: YY"},
      {"14=ZZ", "-6   Unidade da Federação correspondente à placa 3 Inválida :: ZZ"},
      {"1=3", "-8   Código do modelo do documento fiscal Inválido :: 03"},
      {"8=8", "-9   Meio de Transporte Inválido :: 8"}}},

    {Registro88C,
     "111.444.777-35|2|c|4|5102|6|g|8|9|10|11|12|13",
     "88C|00011144477735|02|c  |000004|5102|006|g             |00000000008|"
     "000000000009|000000000010|000000000011|000000000012|000000000013|      ",
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"5=999", "-2   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"2=3", "-3   Código de Modelo de Documento Fiscal Inválido :: 03"}}},

    {Registro88D,
     "11.222.333/0001-81|123.456.785.004|SP|4|e|6|P|21072018|20072018|111.444.777-35|MG|"
     "123.456789.01-79|12345678909|PB|16.000.001-7",
     "88D|11222333000181|123456785004  |SP|04|e  |000006|P|20180721|20180720|"
     "00011144477735|MG|1234567890179 |00012345678909|PB|160000017     |     ",
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"10=11144477735123", "-2   CNPJ ou CPF do Local de Saída Inválido :: 11144477735123"},
      {"13=11144477735123", "-3   CNPJ ou CPF do Local de Recebimento/Entrega Inválido :: 11144477735123"},
      {"7=X", "-4   Emitente Inválido :: X"},
      {"8=31022019", "-5   Data de Emissão Inválida (AAAAMMDD) :: 20190231"},
      {"9=31022019", "-6   Data de Entrada e Saida de Produtos Inválida (AAAAMMDD) :: 20190231"},
      {"3=XX", "-7   Unidade da Federação do Remetente Inválida :: XX"},
      {"14=YY", "-8   Unidade da Federação do Local de Recebimento/Entrega Inválida :: YY"},
      {"11=ZZ", "-9   Unidade da Federação do Local de Saida Inválida :: ZZ"},
      {"2=1.234", "-10   Inscrição Estadual do Remetente Inválida :: 1234          "},
      {"15=1.234", "-11   Inscrição Estadual do Local de Recebimento/Entrega Inválida :: 1234          "},
      {"12=1.234", "-12   Inscrição Estadual do Local de Saída Inválida :: 1234          "}}},

    {Registro88E,
     "111.444.777-35|123.456789.01-79|c|1001",
     "88E|00011144477735|1234567890179 |c             |1001          |" + blanks(67),
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"2=11144477735", "-2   Inscrição Estadual do remetente Inválida :: 11144477735   "},
      {"4=1003|2=ISENTO", "-3   Código do Produto ou Serviço da tabela SEFAZ inválido :: 1003          "}}},

    {Registro88M,
     "111.444.777-35",
     "88M|00011144477735|Sem Movimento de Entradas / Saídas|" + blanks(75),
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"}}},

    {Registro88T,
     "111.444.777-35|20072018|SP|2|e|6|P|1|12345678909|MG|123.456789.01-79|7|m|PR|o||q|SC",
     "88T|00011144477735|20180720|SP|02|e  |000006|P|1|00012345678909|MG|"
     "1234567890179 |7|m      |PR|o      |  |q      |SC|" + blanks(28),
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"9=11144477735123", "-2   CNPJ ou CPF do Local de Saída Inválido :: 11144477735123"},
      {"8=5", "-3   Modalidade do Frete (CIF/FOB) Inválida :: 5"},
      {"2=31022019", "-5   Data de Emissão Inválida (AAAAMMDD) :: 20190231"},
      {"3=VV", "-7   Unidade da Federação do Remetente Inválida :: VV"},
      {"14=WW", "-8   Unidade da Federação correspondente à placa 1 Inválida :: WW"},
      {"16=XX", "-9   Unidade da Federação correspondente à placa 2 Inválida :: XX"},
      {"18=YY", "-10  Unidade da Federação correspondente à placa 3 Inválida :: YY"},
      {"10=ZZ", "-11  Unidade da Federação do Transportador inválida :: ZZ"},
      {"11=1.234", "-12  Inscrição Estadual do remetente Inválida :: 1234          "},
      {"4=3", "-13  Código do modelo do documento fiscal Inválido :: 03"},
      {"12=", "-15  Modal de Transporte Inválida :: 0"},
      {"7=X", "-16  Emitente Inválido :: X"}}},

    {Registro8801_PB,
     "16.000.001-7|2|N|4|5|6|7|8|9|10|11",
     "8801|160000017|000002|N|0000000000004|0000000000005|0000000000006|0000000000007|"
     "0000000000008|0000000000009|0000000000010|0000000000011|  ",
     {{"1=ISENTO", "-1   Inscrição Estadual Inválida :: 000000000"},
      {"3=n", "-2   Tipo de GIM (Guia de Informação Mensal) inválido :: n"}}},

    {Registro8802_PB,
     "16.000.001-7|2|S|4|5|6|7|8|9|10|11",
     "8802|160000017|000002|S|0000000000004|0000000000005|0000000000006|0000000000007|"
     "0000000000008|0000000000009|0000000000010|0000000000011|  "},

    {Registro8804_PB,
     "16.000.001-7|2|N|4|5|ana@loja.example|20072018|h|17",
     "8804|160000017|000002|N|0000000000004|0000000000005|"
     "ana@loja.example                        |20180720|h   |1|" + blanks(27),
     {{"7=31022019", "-1   Data de início de atividades da empresa Inválida (AAAAMMDD) :: 20190231"},
      {"1=160000018", "-2   Inscrição Estadual Inválida :: 160000018"},
      {"3=X", "-3   Tipo de GIM (Guia de Informação Mensal) inválido :: X"},
      {"9=2", "-4   Regime de Pagamento do contribuinte inválido :: 2"},
      {"6=ana|9=7", "-5   Email Inválido :: ana                                     "}}},

    {Registro8805_PB,
     "111.444.777-35|b|c|d|ana@loja.example",
     "8805|111.444.777-35|b         |c                                       |"
     "d           |ana@loja.example                        |      ",
     {{"5=ana", "-2   Email Inválido :: ana                                     "},
      {"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"1=11.222.333/0001-81", "-1   CNPJ ou CPF Inválido :: 11.222.333/000"}}},

    {Registro8806_PB,
     "16.000.001-7|2|N|4|5|6|7|8|9|10|11",
     "8806|160000017|0002|N|0000000000004|0000000000005|0000000000006|0000000000007|"
     "0000000000008|0000000000009|0000000000010|0000000000011|    ",
     {{"3=", "-2   Tipo de GIM (Guia de Informação Mensal) inválido ::  "}}},

    {Registro8814_PB,
     "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17",
     "8814|000000001|000000002|000000003|04|000000005|006|07|000000008|000000009|10|"
     "11|000000012|000000013|000000014|000000015|000000016|000000017|   "},

    {Registro8815_PB,
     "1|2|3|4|5|6|7|8",
     "8815|0000000000001|0000000000002|0000000000003|0000000000004|0000000000005|"
     "0000000000006|0000000000007|0000000000008|" + blanks(18)},

    {Registro8816_PB,
     "1|2|3|4|5",
     "8816|0000000000001|0000000000002|0000000000003|0000000000004|0000000000005|" + blanks(57)},

    {Registro8817_PB,
     "1|2|3|4|5|6|7|8|9|10|11|12|13|14",
     "8817|000000001|000000002|000000003|04|000000005|000000006|000000007|000000008|"
     "000000009|000000010|000000011|000000012|000000013|000000014|   "},

    {Registro8818_PB,
     "16.000.001-7|2|N|4|5|6|7|8|9|10|1|12|13|14|15|16|7",
     "8818|160000017|000002|N|000000004|000000005|000000006|000000007|000000008|"
     "000000009|000000010|1|000000012|000000013|014|000000015|000000016|7|  ",
     {{"1=160000018", "-1   Inscrição Estadual Inválida :: 160000018"}}},

    {Registro8819_PB,
     "1|2|c|d|5|6|7",
     "8819|000001|00000000000002|c |d                   |00000000000000000005|"
     "00000000000000000006|07|" + blanks(38)},

    {Registro8820_PB,
     "1|2|3|4",
     "8820|000001|02|00000000000003|0000004|" + blanks(93)},

    {Registro8821_PB,
     "1|2|3|4",
     "8821|000001|0000000000002|0000000000003|0000000000004|" + blanks(77)},

    {Registro8822_PB,
     "1|b|16.000.001-7|4",
     "8822|1|b                   |160000017|0000000000004|" + blanks(79),
     {{"3=160000018", "-1   Inscrição Estadual Inválida :: 160000018"}}},

    {Registro8823_PB,
     "1|-12,50",
     "8823|000001|0000000001250|" + blanks(103)},

    {Registro8824_PB,
     "1|b|3|16.000.001-7",
     "8824|000001|b                   |0000000000003|160000017|" + blanks(74),
     {{"4=160000018", "-1   Inscrição Estadual Inválida :: 160000018"}}},

    {Registro8825_PB,
     "1|b|3|4|5|6|7",
     "8825|0000000000001|b            |0000000000003|0000000000004|0000000000005|"
     "0000000000006|7|" + blanks(43)},

    {Registro8826_PB,
     "16.000.001-7|2|c|4|5",
     "8826|160000017|000002|c|0000000000004|5|" + blanks(92),
     {{"1=160000018", "-1   Inscrição Estadual Inválida :: 160000018"}}},

    {Registro8850_PB,
     "111.444.777-35|123.456789.01-79|20072018|MG|2|f|7|5102|i|10",
     "8850|00011144477735|1234567890179 |20180720|MG|02|f  |000007|5102|"
     "i                             |000000000000010|" + blanks(23),
     {{"1=11144477735123", "-1   CNPJ ou CPF Inválido :: 11144477735123"},
      {"8=999", "-2   Código Fiscal de Operações e Prestações (CFOP) Inválido :: 0999"},
      {"7=", "-3   Número da Nota Fiscal Inválido :: 000000"},
      {"3=31022019", "-4   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20190231"},
      {"4=XX", "-5   Unidade da Federação Inválida :: XX"},
      {"5=3", "-6   Código de Modelo de Documento Fiscal Inválido :: 03"},
      {"4=mg", "-7   Inscrição Estadual Inválida :: 1234567890179 "}}},
  };
}
// clang-format on
