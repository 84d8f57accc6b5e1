// Per-user registration store: key=value files under the user's configuration folder.
#include "server/com/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace com {

namespace {

constexpr std::size_t kMaxEntryBytes = 64 * 1024;

bool Absolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

// True when the file or folder belongs to the user or root and no one else may write it.
bool Trusted(const struct stat& st) {
  if (st.st_uid != getuid() && st.st_uid != 0) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool TrustedFolder(const std::string& folder) {
  struct stat st;
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && Trusted(st);
}

bool MakeFolder(const std::string& folder) {
  if (mkdir(folder.c_str(), 0700) == 0) return true;
  return errno == EEXIST && TrustedFolder(folder);
}

// Creates the store's folders down to sub (each 0700); false when one is not trusted.
bool MakeStoreFolder(const std::string& sub, std::string& out) {
  std::string root = RegistryFolder();
  if (root.empty()) return false;
  // Parents of the store (such as ~/.config) are created when missing.
  for (std::size_t i = 1; i < root.size(); ++i)
    if (root[i] == '/') mkdir(root.substr(0, i).c_str(), 0700);
  if (!MakeFolder(root)) return false;
  out = root + "/" + sub;
  return MakeFolder(out);
}

// A name that stays one file name inside the store.
bool SafeName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name[0] == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\0' || c == '\n' || c == '\r') return false;
  return true;
}

bool SafeValue(const std::string& v) { return v.find_first_of("\r\n") == std::string::npos && v.find('\0') == std::string::npos; }

// Writes the file whole: a private temporary file renamed into place.
HRESULT WriteEntry(const std::string& path, const std::map<std::string, std::string>& values) {
  std::string text;
  for (const auto& [k, v] : values) {
    if (!SafeValue(v)) return E_INVALIDARG;
    text += k + "=" + v + "\n";
  }
  std::string tmp = path + ".tmp" + std::to_string(getpid());
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return SELFREG_E_CLASS;
  bool ok = fchmod(fd, 0600) == 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    return SELFREG_E_CLASS;
  }
  return S_OK;
}

// Reads a trusted entry file of the store into key=value pairs.
bool ReadEntry(const std::string& sub, const std::string& name, std::map<std::string, std::string>& values) {
  std::string root = RegistryFolder();
  if (root.empty() || !SafeName(name) || !TrustedFolder(root) || !TrustedFolder(root + "/" + sub)) return false;
  std::string path = root + "/" + sub + "/" + name;
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  std::string text;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Trusted(st) &&
            static_cast<std::size_t>(st.st_size) <= kMaxEntryBytes;
  if (ok) {
    text.resize(static_cast<std::size_t>(st.st_size));
    ok = read(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  close(fd);
  if (!ok) return false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    std::size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    start = end + 1;
  }
  return true;
}

// An absolute path to a trusted regular ELF file.
bool TrustedSharedObject(const std::string& path) {
  if (!Absolute(path)) return false;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  unsigned char magic[4] = {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Trusted(st) && read(fd, magic, 4) == 4 &&
            magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
  close(fd);
  return ok;
}

std::string Get(const std::map<std::string, std::string>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

}  // namespace

std::string RegistryFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && Absolute(xdg)) return std::string(xdg) + "/zcom";
  const char* home = std::getenv("HOME");
  if (home != nullptr && Absolute(home)) return std::string(home) + "/.config/zcom";
  return {};
}

HRESULT RegisterServerEntry(const ServerEntry& entry) {
  if (!Absolute(entry.path) || (!entry.progId.empty() && !SafeName(entry.progId))) return E_INVALIDARG;
  std::string classes, progids;
  if (!MakeStoreFolder("classes", classes)) return SELFREG_E_CLASS;
  std::map<std::string, std::string> values = {{"path", entry.path},
                                               {"progid", entry.progId},
                                               {"description", entry.description},
                                               {"threading", entry.threading},
                                               {"typelib", entry.typeLib}};
  HRESULT hr = WriteEntry(classes + "/" + GuidToString(entry.clsid), values);
  if (Failed(hr) || entry.progId.empty()) return hr;
  if (!MakeStoreFolder("progids", progids)) return SELFREG_E_CLASS;
  return WriteEntry(progids + "/" + entry.progId, {{"clsid", GuidToString(entry.clsid)}});
}

HRESULT RegisterTypeLibEntry(const TypeLibEntry& entry) {
  if (!Absolute(entry.path)) return E_INVALIDARG;
  std::string folder;
  if (!MakeStoreFolder("typelibs", folder)) return SELFREG_E_CLASS;
  return WriteEntry(folder + "/" + GuidToString(entry.libid),
                    {{"name", entry.name},
                     {"version", entry.version},
                     {"locale", entry.locale},
                     {"path", entry.path},
                     {"interface", entry.interfaceId},
                     {"interface.name", entry.interfaceName},
                     {"interface.description", entry.interfaceDescription}});
}

HRESULT UnregisterServerEntry(const CLSID& clsid, const std::string& progId) {
  std::string root = RegistryFolder();
  if (root.empty()) return SELFREG_E_CLASS;
  unlink((root + "/classes/" + GuidToString(clsid)).c_str());
  if (SafeName(progId)) unlink((root + "/progids/" + progId).c_str());
  return S_OK;
}

HRESULT UnregisterTypeLibEntry(const GUID& libid) {
  std::string root = RegistryFolder();
  if (root.empty()) return SELFREG_E_CLASS;
  unlink((root + "/typelibs/" + GuidToString(libid)).c_str());
  return S_OK;
}

HRESULT LookupServerEntry(const CLSID& clsid, ServerEntry& entry) {
  std::map<std::string, std::string> values;
  if (!ReadEntry("classes", GuidToString(clsid), values)) return REGDB_E_CLASSNOTREG;
  entry = ServerEntry{};
  entry.clsid = clsid;
  entry.path = Get(values, "path");
  entry.progId = Get(values, "progid");
  entry.description = Get(values, "description");
  entry.threading = Get(values, "threading");
  entry.typeLib = Get(values, "typelib");
  return TrustedSharedObject(entry.path) ? S_OK : REGDB_E_CLASSNOTREG;
}

HRESULT LookupTypeLibEntry(const GUID& libid, TypeLibEntry& entry) {
  std::map<std::string, std::string> values;
  if (!ReadEntry("typelibs", GuidToString(libid), values)) return REGDB_E_CLASSNOTREG;
  entry = TypeLibEntry{libid,
                       Get(values, "name"),
                       Get(values, "version"),
                       Get(values, "locale"),
                       Get(values, "path"),
                       Get(values, "interface"),
                       Get(values, "interface.name"),
                       Get(values, "interface.description")};
  return S_OK;
}

HRESULT ClsidFromProgId(const std::string& progId, CLSID& clsid) {
  std::map<std::string, std::string> values;
  if (!ReadEntry("progids", progId, values)) return REGDB_E_CLASSNOTREG;
  return GuidFromString(Get(values, "clsid"), clsid) ? S_OK : REGDB_E_CLASSNOTREG;
}

}  // namespace com
