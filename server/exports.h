// The entry points of libzendal.so besides the BSTR functions: class objects, unloading,
// registration, and the calling thread's error information.
#pragma once

#include "server/com/com.h"

extern "C" {
ZCOM_EXPORT com::HRESULT DllGetClassObject(com::REFCLSID clsid, com::REFIID riid, void** ppv);
ZCOM_EXPORT com::HRESULT DllCanUnloadNow();
ZCOM_EXPORT com::HRESULT DllRegisterServer();
ZCOM_EXPORT com::HRESULT DllUnregisterServer();
// The partner of the error information a failed member set: hands the caller the calling
// thread's error information object (one reference, released by the caller) and clears the
// thread's slot; S_FALSE with *info null when the slot is empty. reserved is unused (0).
ZCOM_EXPORT com::HRESULT GetErrorInfo(std::uint32_t reserved, com::IErrorInfo** info);
}
