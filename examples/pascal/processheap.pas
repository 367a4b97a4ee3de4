{ Makes a Free Pascal program allocate from the process heap, as Quelvaro.dll does, so that each
  can release the other's AnsiStrings. Name it first in the program's uses clause. }
unit ProcessHeap;

{$mode objfpc}

interface

implementation

const
  HEAP_ZERO_MEMORY = 8;

function GetProcessHeap: THandle; stdcall; external 'kernel32';
function HeapAlloc(Heap: THandle; Flags: DWord; Size: PtrUInt): Pointer; stdcall;
  external 'kernel32';
function HeapReAlloc(Heap: THandle; Flags: DWord; Block: Pointer; Size: PtrUInt): Pointer; stdcall;
  external 'kernel32';
function HeapFree(Heap: THandle; Flags: DWord; Block: Pointer): LongBool; stdcall;
  external 'kernel32';
function HeapSize(Heap: THandle; Flags: DWord; Block: Pointer): PtrUInt; stdcall;
  external 'kernel32';

{ Running out of memory is run-time error 203, as with the standard manager. }
function Checked(Block: Pointer): Pointer;
begin
  if (Block = nil) and not ReturnNilIfGrowHeapFails then
    Error(reOutOfMemory);
  Result := Block;
end;

function Allocate(Size: PtrUInt): Pointer;
begin
  Result := Checked(HeapAlloc(GetProcessHeap, 0, Size));
end;

function AllocateZeroed(Size: PtrUInt): Pointer;
begin
  Result := Checked(HeapAlloc(GetProcessHeap, HEAP_ZERO_MEMORY, Size));
end;

function SizeOfBlock(Block: Pointer): PtrUInt;
begin
  Result := HeapSize(GetProcessHeap, 0, Block);
end;

function Release(Block: Pointer): PtrUInt;
begin
  if Block = nil then
    Exit(0);
  Result := SizeOfBlock(Block);
  HeapFree(GetProcessHeap, 0, Block);
end;

function ReleaseSized(Block: Pointer; Size: PtrUInt): PtrUInt;
begin
  Result := Release(Block);
end;

function Resize(var Block: Pointer; Size: PtrUInt): Pointer;
begin
  if Size = 0 then
  begin
    Release(Block);
    Block := nil;
  end
  else if Block = nil then
    Block := Allocate(Size)
  else
    Block := Checked(HeapReAlloc(GetProcessHeap, 0, Block, Size));
  Result := Block;
end;

var
  Standard, Shared: TMemoryManager;

initialization
  GetMemoryManager(Standard);
  Shared := Standard;
  Shared.GetMem := @Allocate;
  Shared.AllocMem := @AllocateZeroed;
  Shared.MemSize := @SizeOfBlock;
  Shared.FreeMem := @Release;
  Shared.FreeMemSize := @ReleaseSized;
  Shared.ReAllocMem := @Resize;
  SetMemoryManager(Shared);

finalization
  { The units that started before this one release their blocks after it. }
  SetMemoryManager(Standard);
end.
