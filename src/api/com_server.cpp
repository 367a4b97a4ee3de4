// The DLL answers as an in-process server that has no classes, so regsvr32 accepts it.
#include "quelvaro.h"

STDAPI DllGetClassObject(REFCLSID /*class_id*/, REFIID /*interface_id*/, void** object) {
  if (object != nullptr) *object = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return S_OK; }
STDAPI DllRegisterServer() { return S_OK; }
STDAPI DllUnregisterServer() { return S_OK; }
