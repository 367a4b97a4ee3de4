#include <windows.h>

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

#include "system/system.h"

std::intptr_t nextFreeHandle() {
  HANDLE handle = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(handle);
  return reinterpret_cast<std::intptr_t>(handle);
}

namespace {

std::size_t heapInUse() {
  std::array<HANDLE, 32> heaps{};
  std::size_t bytes = 0;
  for (HANDLE heap : std::span{heaps}.first(GetProcessHeaps(heaps.size(), heaps.data()))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry) != FALSE;) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) bytes += entry.cbData;
    }
  }
  return bytes;
}

void* watchedMalloc(std::size_t size) {
  return AllocationWatch::nextOneFails() ? nullptr : std::malloc(size);
}

void* WINAPI watchedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
  return AllocationWatch::nextOneFails() ? nullptr : HeapAlloc(heap, flags, size);
}

// Points one of the DLL's imports at another function.
void redirectImport(std::string_view name, void* replacement) {
  auto* base = reinterpret_cast<char*>(GetModuleHandleW(L"Quelvaro.dll"));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       dll->Name != 0; ++dll) {
    auto* slot = reinterpret_cast<void**>(base + dll->FirstThunk);
    for (auto* entry = reinterpret_cast<DWORD*>(base + dll->OriginalFirstThunk); *entry != 0;
         ++entry, ++slot) {
      if (name != base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)) continue;
      DWORD previous = 0;
      VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous);
      *slot = replacement;
    }
  }
}

}  // namespace

bool leaksMemory(void (*work)()) {
  const std::size_t before = heapInUse();
  work();
  return heapInUse() > before;
}

void AllocationWatch::hookAllocator() {
  redirectImport("malloc", reinterpret_cast<void*>(watchedMalloc));
  redirectImport("HeapAlloc", reinterpret_cast<void*>(watchedHeapAlloc));
}

LibraryCopy::LibraryCopy() : module_{LoadLibraryA(LIBRARY_COPY)} {}
LibraryCopy::~LibraryCopy() { FreeLibrary(static_cast<HMODULE>(module_)); }

void* LibraryCopy::address(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name));
}
