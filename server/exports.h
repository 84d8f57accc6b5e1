// The four entry points of libzendal.so besides the BSTR functions.
#pragma once

#include "server/com/com.h"

extern "C" {
ZCOM_EXPORT com::HRESULT DllGetClassObject(com::REFCLSID clsid, com::REFIID riid, void** ppv);
ZCOM_EXPORT com::HRESULT DllCanUnloadNow();
ZCOM_EXPORT com::HRESULT DllRegisterServer();
ZCOM_EXPORT com::HRESULT DllUnregisterServer();
}
