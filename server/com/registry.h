// Per-user registration store of in-process servers: one checked file per class id.
#pragma once

#include <string>

#include "server/com/com.h"

namespace com {

struct ServerEntry {
  CLSID clsid{};
  std::string path;         // absolute path of the shared object
  std::string progId;       // programmatic id, may be empty
  std::string description;
  std::string threading;    // threading model, e.g. "Apartment"
  std::string typeLib;      // library id of the type library, may be empty
};

struct TypeLibEntry {
  GUID libid{};
  std::string name;
  std::string version;
  std::string locale;
  std::string path;
  std::string interfaceId;           // the library's interface, as GUID text
  std::string interfaceName;
  std::string interfaceDescription;
};

// $XDG_CONFIG_HOME/zcom, else $HOME/.config/zcom; empty when neither gives an absolute folder.
std::string RegistryFolder();

// Writes classes/{CLSID} and, with a programmatic id, progids/<id> (files 0600, folders 0700).
HRESULT RegisterServerEntry(const ServerEntry& entry);
HRESULT RegisterTypeLibEntry(const TypeLibEntry& entry);
// Removes what the registration wrote; S_OK also when nothing was there.
HRESULT UnregisterServerEntry(const CLSID& clsid, const std::string& progId);
HRESULT UnregisterTypeLibEntry(const GUID& libid);

// Reads the entry of the class and checks it: the store's folders and the entry file belong
// to the user (or root) and are not group- or world-writable, and the path is absolute and
// names a regular ELF file with the same owner rule. REGDB_E_CLASSNOTREG otherwise.
HRESULT LookupServerEntry(const CLSID& clsid, ServerEntry& entry);
HRESULT LookupTypeLibEntry(const GUID& libid, TypeLibEntry& entry);
// The class id registered for a programmatic id (checked as above).
HRESULT ClsidFromProgId(const std::string& progId, CLSID& clsid);

}  // namespace com
