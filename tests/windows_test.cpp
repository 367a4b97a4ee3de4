// What only the DLL has, and what only Windows hosts do.
#include <doctest.h>

#include <cfloat>

#include "host/host.h"

TEST_CASE("the in-process server has no classes") {
  void* object = &object;
  CHECK(DllGetClassObject(GUID{}, GUID{}, &object) == CLASS_E_CLASSNOTAVAILABLE);
  CHECK(object == nullptr);
  CHECK(DllCanUnloadNow() == S_OK);
  CHECK(DllRegisterServer() == S_OK);
  CHECK(DllUnregisterServer() == S_OK);
}

TEST_CASE("the type library declares no types") {
  ITypeLib* library = nullptr;
  REQUIRE(LoadTypeLibEx(L"Quelvaro.dll", REGKIND_NONE, &library) == S_OK);
  CHECK(library->GetTypeInfoCount() == 0);
  library->Release();
}

TEST_CASE("the file version is 4.0.29.0") {
  std::vector<char> resource(GetFileVersionInfoSizeW(L"Quelvaro.dll", nullptr));
  REQUIRE(GetFileVersionInfoW(L"Quelvaro.dll", 0, resource.size(), resource.data()));
  void* found = nullptr;
  UINT size = 0;
  REQUIRE(VerQueryValueW(resource.data(), L"\\", &found, &size));
  const auto* version = static_cast<VS_FIXEDFILEINFO*>(found);
  CHECK(version->dwFileVersionMS == 0x0004'0000);
  CHECK(version->dwFileVersionLS == 0x001D'0000);
}

TEST_CASE("rubbish in the upper bytes of a width is ignored") {
  using WideCall = void(QUELVARO_CALL*)(ShortText*, int32_t, uint32_t);
  FARPROC format = GetProcAddress(GetModuleHandleW(L"Quelvaro.dll"), "FormatoNum");
  ShortText text = shortText("7");
  reinterpret_cast<WideCall>(reinterpret_cast<void*>(format))(&text, 255, 0xDEADBE03);
  CHECK(textOf(text) == "007");
}

// A raised flag is what would trap in a host that runs with the exception unmasked.
TEST_CASE("a date is converted without raising a floating-point exception") {
  const Input date{"20190131"};
  _clearfp();
  const DateValue days = SintegraDatetoDateTime(date);
  CHECK(_statusfp() == 0);
  CHECK(days == 43496);
}
