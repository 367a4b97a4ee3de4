#include <windows.h>

#include <array>

#include "support/system.h"

std::filesystem::path executableFolder() {
  std::array<wchar_t, 1024> path{};
  GetModuleFileNameW(nullptr, path.data(), path.size());
  return std::filesystem::path{path.data()}.parent_path();
}

std::intptr_t nextFreeHandle() {
  HANDLE handle = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(handle);
  return reinterpret_cast<std::intptr_t>(handle);
}
