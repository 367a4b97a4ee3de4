{ Calls Quelvaro.dll with Pascal's own strings. A ShortText is a ShortString, a LongText is an
  AnsiString, an in-place text with its capacity is an OpenString, and an answer is the result. }
program Host;

{$mode objfpc}

uses
  ProcessHeap;

const
  Quelvaro = 'Quelvaro.dll';

procedure Inicia_SIntegra; stdcall; external Quelvaro;
procedure Finaliza_SIntegra; stdcall; external Quelvaro;
procedure FormatoNum(var Text: OpenString; Width: Byte); stdcall; external Quelvaro;
function Verifica_InscEst(const Registration, Uf: AnsiString): Boolean; stdcall; external Quelvaro;
function SintegraDatetoDateTime(const Date: ShortString): TDateTime; stdcall; external Quelvaro;
function Calcula_Hash_MD5(const Text: AnsiString): AnsiString; stdcall; external Quelvaro;
function Registro10(const Cnpj, Ie, Name, Municipality, Uf, Fax, StartDate, EndDate, Agreement,
  Nature, Purpose: ShortString): ShortString; stdcall; external Quelvaro;
function Registro60A(const Date, SerialNumber, SituationOrRate, Value: ShortString): ShortString;
  stdcall; external Quelvaro;
function Registro90(Index: LongInt): ShortString; stdcall; external Quelvaro;
function RegistroE00(const SerialNumber, AdditionalMemory, Number3, PrinterType, Brand,
  PrinterModel, Number7, Number8, Cnpj, Ie, Number11, Text12, Text13, Text14, Text15,
  Text16: ShortString): AnsiString; stdcall; external Quelvaro;
function RegistroEAD: ShortString; stdcall; external Quelvaro;

procedure Run;
var
  Amount: String[8];
  Head, Digest: AnsiString;
begin
  Amount := '12,50';
  FormatoNum(Amount, 8);
  WriteLn('Amount: ', Amount);
  WriteLn('Registration: ', Verifica_InscEst('123.456.785.004', 'SP'));
  WriteLn('Day: ', Trunc(SintegraDatetoDateTime('20190131')));

  Inicia_SIntegra;
  WriteLn(Registro10('11.222.333/0001-81', '123.456.785.004', 'Mercearia S'#$E3'o Jo'#$E3'o',
    'Campinas', 'SP', '', '01/01/2019', '31/01/2019', '3', '3', '1'));
  WriteLn('[', Registro60A('15/01/2019', 'QV0119000042', '1800', Amount), ']');
  WriteLn(Registro60A('30/02/2019', 'QV0119000042', '1800', Amount));
  WriteLn(Registro90(0));

  Head := RegistroE00('QV0119000042', '', '1', 'ECF-IF', 'Exemplo', 'Modelo 2', '1', '1',
    '11.222.333/0001-81', 'ISENTO', '', '', '', '', '', '');
  Digest := Calcula_Hash_MD5(Head);
  WriteLn(Copy(Head, 1, 123), ' (', Length(Head), ' characters)');
  WriteLn(RegistroEAD);
  Digest := Digest + ' is the whole digest';
  WriteLn(Digest);
  Finaliza_SIntegra;
end;

begin
  Run;
end.
