// Command-line client of libzendal.so: calls the members of "verb" by name, each name resolved
// once through IDispatch and then called early-bound through its method of the dual interface
// Iverb; or prints a language's tense layout with the forms of a verb beneath each label.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/line_splitter.h"
#include "cli/utf8.h"
#include "kernel/fixed_string.h"
#include "server/com/com.h"
#include "server/exports.h"
#include "server/verb_tlb.h"

namespace {

using cli::AppendUtf8;
using cli::FromUtf8;
using cli::ToUtf8;
using com::BSTR;
using com::HRESULT;

constexpr int kExitFailure = 1;  // a member failed
constexpr int kExitUsage = 2;    // the command line was wrong

// --- Output ---

// Standard output through a buffer of the client's own. Like stdio's it is written out when
// full, after each write where standard output is a terminal (every write ends a line),
// before the client waits for input and at exit; and ahead of every message on standard
// error, so that the two keep their order where they go to one place.
class Output {
 public:
  ~Output() { Flush(); }
  void SetLineBuffered(bool on) { lineBuffered_ = on; }
  void Write(std::string_view s) {
    if (s.size() > buffer_.size() - used_) {
      Flush();
      if (s.size() > buffer_.size()) return WriteAll(s.data(), s.size());
    }
    std::memcpy(buffer_.data() + used_, s.data(), s.size());
    Commit(buffer_.data() + used_ + s.size());
  }
  // Room for n bytes behind what is buffered (null when n exceeds the buffer); what is
  // written there counts once Commit is given where it ends.
  char* Reserve(std::size_t n) {
    if (n > buffer_.size()) return nullptr;
    if (n > buffer_.size() - used_) Flush();
    return buffer_.data() + used_;
  }
  void Commit(const char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.data());
    if (lineBuffered_) Flush();
  }
  void Flush() {
    WriteAll(buffer_.data(), used_);
    used_ = 0;
  }

 private:
  // Output that cannot be written is dropped, as stdio drops it.
  static void WriteAll(const char* p, std::size_t n) {
    while (n > 0) {
      const ssize_t w = write(1, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return;
      p += w;
      n -= static_cast<std::size_t>(w);
    }
  }

  std::array<char, 1 << 16> buffer_;
  std::size_t used_ = 0;
  bool lineBuffered_ = false;
};

Output gOutput;

// The texts a line's call is compared with (its member name, verb and numbers) are short: the
// kernel's compare takes up to sixteen bytes as two words, without a call.
using kernel::SameText;

// --- The library ---

struct Library {
  com::DllGetClassObjectFn getClassObject = nullptr;
  BSTR (*allocLen)(const com::OLECHAR*, std::uint32_t) = nullptr;
  void (*free)(BSTR) = nullptr;
  std::uint32_t (*length)(BSTR) = nullptr;
  decltype(&::GetErrorInfo) getErrorInfo = nullptr;

  // The text of a BSTR, its length read from the byte count in front of it (as SysStringLen
  // reads it, without the call into the library).
  static std::u16string_view View(BSTR b) {
    if (b == nullptr) return {};
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(b) - sizeof bytes, sizeof bytes);
    return std::u16string_view(b, bytes / sizeof(char16_t));
  }
  BSTR Alloc(std::u16string_view s) const { return allocLen(s.data(), static_cast<std::uint32_t>(s.size())); }
};

// Folder of this program, with its trailing "/".
std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  std::string p(path, static_cast<std::size_t>(n));
  return p.substr(0, p.rfind('/') + 1);
}

bool LoadLibrary(Library& lib, std::string& error) {
  const std::string path = ProgramFolder() + "libzendal.so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = "cannot load " + path + ": " + dlerror();
    return false;
  }
  lib.getClassObject = reinterpret_cast<com::DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
  lib.allocLen = reinterpret_cast<decltype(lib.allocLen)>(dlsym(handle, "SysAllocStringLen"));
  lib.free = reinterpret_cast<decltype(lib.free)>(dlsym(handle, "SysFreeString"));
  lib.length = reinterpret_cast<decltype(lib.length)>(dlsym(handle, "SysStringLen"));
  lib.getErrorInfo = reinterpret_cast<decltype(lib.getErrorInfo)>(dlsym(handle, "GetErrorInfo"));
  if (!lib.getClassObject || !lib.allocLen || !lib.free || !lib.length || !lib.getErrorInfo) {
    error = path + " lacks an entry point";
    return false;
  }
  return true;
}

// --- Calls ---

struct Failure {
  HRESULT hr = com::S_OK;
  std::string description;
};

std::string DescribeStandard(HRESULT hr) {
  switch (hr) {
    case com::DISP_E_UNKNOWNNAME: return "unknown member";
    case com::DISP_E_BADPARAMCOUNT: return "wrong number of arguments";
    case com::DISP_E_TYPEMISMATCH: return "argument of the wrong type";
    case com::DISP_E_OVERFLOW: return "number out of range";
    case com::DISP_E_MEMBERNOTFOUND: return "member not found";
    case com::E_NOINTERFACE: return "interface not supported";
    case com::CLASS_E_CLASSNOTAVAILABLE: return "class not available";
    case com::E_OUTOFMEMORY: return "out of memory";
    default: return "call failed";
  }
}

// A value that is not a text, as printed: a number in decimal, a truth value as true or
// false, anything else as nothing.
std::string NonTextValue(const com::VARIANT& value) {
  if (value.vt == com::VT_I4) return std::to_string(value.lVal);
  if (value.vt == com::VT_BOOL) return value.boolVal ? "true" : "false";
  return {};
}

// --- Arguments ---

// A whole number in decimal with an optional sign (leading zeros allowed) that fits 32 bits.
// The usual number, up to nine digits without a sign, cannot overflow: its digits are read
// without the check of each that any other takes (out of line).
bool ParseLongInt(std::string_view text, std::int32_t& out);
inline bool ParseInt(std::string_view text, std::int32_t& out) {
  const std::size_t size = text.size();
  if (size - 1 >= 9 || static_cast<unsigned char>(text[0]) - unsigned{'0'} > 9) return ParseLongInt(text, out);
  std::uint32_t v = static_cast<unsigned char>(text[0]) - unsigned{'0'};
  for (std::size_t i = 1; i < size; ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  out = static_cast<std::int32_t>(v);
  return true;
}
// ParseInt of any other text: with a sign, of ten digits or more, or none; each digit is checked
// for overflow.
[[gnu::noinline]] bool ParseLongInt(std::string_view text, std::int32_t& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == end) return false;
  std::uint64_t v = 0;
  do {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) return false;
    v = v * 10 + digit;
    if (v > 2147483648u) return false;
  } while (++p != end);
  if (v > 2147483647u + std::uint64_t{negative}) return false;
  out = static_cast<std::int32_t>(negative ? 0 - v : v);  // -2147483648 wraps to itself
  return true;
}

// An argument's text as a BSTR laid out in a buffer of the client's own: the 32-bit byte
// length, the UTF-16 units and a zero unit. The callee only reads an argument and never
// frees it, so nothing is allocated per call; the buffer is reused from call to call and
// only grows. Calls come in runs with one verb, so the text converted last is kept with
// it and not converted again.
class ArgumentText {
 public:
  BSTR Set(std::string_view utf8) {
    if (units_.empty() || !SameText(utf8, converted_)) Convert(utf8);
    return units_.data() + 2;
  }

 private:
  [[gnu::noinline]] void Convert(std::string_view utf8) {
    // Two units for the length, at most one unit a byte, the zero unit.
    if (units_.size() < utf8.size() + 3) units_.resize(utf8.size() + 3);
    char16_t* text = units_.data() + 2;
    char16_t* end = cli::WriteUtf16(utf8, text);
    *end = u'\0';
    const auto bytes = static_cast<std::uint32_t>((end - text) * sizeof(char16_t));
    std::memcpy(units_.data(), &bytes, sizeof bytes);
    converted_.assign(utf8);
  }

  std::vector<char16_t> units_;
  std::string converted_;  // the text whose units the buffer holds
};

// The arguments of a call read from its words as a method takes them: a text as a BSTR (valid
// until the next call), a number as such.
class ArgumentReader {
 public:
  // The word of argument a as value; false where a number is not one.
  bool Read(std::size_t a, std::string_view word, BSTR& value) {
    value = texts_[a].Set(word);
    return true;
  }
  bool Read(std::size_t, std::string_view word, std::int32_t& value) { return ParseInt(word, value); }

 private:
  std::array<ArgumentText, com::kMaxArgs> texts_;
};

// --- Early-bound calls ---

// Calls one member through its method of Iverb with the arguments read from words (as many as
// the member takes, in its order), its result put in hr; false, calling nothing, where an
// argument that is a number is not one. A query's value is put in result, a text as VT_BSTR,
// a number as VT_I4, a truth value as VT_BOOL; a put leaves result as it was.
using EarlyCall = bool (*)(server::Iverb& verb, ArgumentReader& reader, const std::string_view* words,
                           com::VARIANT& result, HRESULT& hr);

// Where a method puts a query's value, its last parameter: the place in result for its type.
inline BSTR* ValueIn(com::VARIANT& result, BSTR*) {
  result.vt = com::VT_BSTR;
  result.bstrVal = nullptr;
  return &result.bstrVal;
}
inline std::int32_t* ValueIn(com::VARIANT& result, std::int32_t*) {
  result.vt = com::VT_I4;
  return &result.lVal;
}
inline com::VARIANT_BOOL* ValueIn(com::VARIANT& result, com::VARIANT_BOOL*) {
  result.vt = com::VT_BOOL;
  return &result.boolVal;
}

// The argument or value type of the type library that a parameter type stands for.
template <class P>
constexpr com::ArgType TypeOf() {
  if constexpr (std::is_same_v<P, BSTR> || std::is_same_v<P, BSTR*>) return com::ArgType::Bstr;
  if constexpr (std::is_same_v<P, std::int32_t> || std::is_same_v<P, std::int32_t*>) return com::ArgType::I4;
  if constexpr (std::is_same_v<P, com::VARIANT_BOOL*>) return com::ArgType::Bool;
  return com::ArgType::None;
}

// What a method takes, in the terms of the type library's member table.
struct Shape {
  com::MemberKind kind;
  com::ArgType result;
  int argCount;
  com::ArgType args[com::kMaxArgs];
};

// The EarlyCall of a method, and its shape: a query's value is its last parameter, a pointer; a
// put takes its value alone.
template <auto kMethod>
struct Early;
template <class... P, HRESULT (server::Iverb::*kMethod)(P...)>
struct Early<kMethod> {
  static constexpr bool kPut = !(std::is_pointer_v<P> || ...);
  static constexpr std::size_t kInputs = sizeof...(P) - (kPut ? 0 : 1);
  template <std::size_t I>
  using Param = std::tuple_element_t<I, std::tuple<P...>>;

  static bool Call(server::Iverb& verb, ArgumentReader& reader, const std::string_view* words, com::VARIANT& result,
                   HRESULT& hr) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::tuple<Param<I>...> in;
      if (!(reader.Read(I, words[I], std::get<I>(in)) && ...)) return false;
      if constexpr (kPut)
        hr = (verb.*kMethod)(std::get<I>(in)...);
      else
        hr = (verb.*kMethod)(std::get<I>(in)..., ValueIn(result, Param<kInputs>{}));
      return true;
    }(std::make_index_sequence<kInputs>{});
  }
  static constexpr Shape Of() {
    constexpr com::ArgType types[] = {TypeOf<P>()...};
    Shape s{kPut ? com::MemberKind::Put : com::MemberKind::Get, kPut ? com::ArgType::None : types[kInputs],
            kPut ? 0 : static_cast<int>(kInputs), {}};
    for (int a = 0; a < s.argCount; ++a) s.args[a] = types[a];
    for (int a = s.argCount; a < com::kMaxArgs; ++a) s.args[a] = com::ArgType::None;
    return s;
  }
};

struct EarlyBound {
  EarlyCall call;
  Shape shape;
};
template <auto kMethod>
constexpr EarlyBound Bind() {
  return {&Early<kMethod>::Call, Early<kMethod>::Of()};
}

// The method of each member, in the order of the member table (so in dispatch-id order).
using server::Iverb;
constexpr EarlyBound kEarlyBound[] = {
    Bind<&Iverb::get_GetInflectionW>(),
    Bind<&Iverb::get_GetInfinitive>(),
    Bind<&Iverb::get_VerbExists>(),
    Bind<&Iverb::get_GetVerbType>(),
    Bind<&Iverb::get_GetPronoun>(),
    Bind<&Iverb::get_GetVerbsofsametype>(),
    Bind<&Iverb::get_GetFootnote>(),
    Bind<&Iverb::put_optLEsp_voseo>(),
    Bind<&Iverb::put_optLEsp_archaic>(),
    Bind<&Iverb::put_optLEsp_pronoun>(),
    Bind<&Iverb::put_optLPor_brazil>(),
    Bind<&Iverb::put_optLPor_archaic>(),
    Bind<&Iverb::put_optLPor_ter>(),
    Bind<&Iverb::put_optLPor_pronoun>(),
    Bind<&Iverb::put_OptLLat_pronoun>(),
    Bind<&Iverb::put_OptLSuo_2inf>(),
    Bind<&Iverb::put_OptLSuo_3inf>(),
    Bind<&Iverb::put_OptLSuo_4inf>(),
    Bind<&Iverb::put_OptLSuo_imperative>(),
    Bind<&Iverb::put_OptLSuo_optative>(),
    Bind<&Iverb::put_OptLSuo_pronoun>(),
    Bind<&Iverb::put_OptLEng_norm>(),
    Bind<&Iverb::put_OptLSve_archaism>(),
    Bind<&Iverb::put_OptLSve_conjunctive>(),
    Bind<&Iverb::put_OptLGal_2sg1>(),
    Bind<&Iverb::put_OptLGal_2sg2>(),
    Bind<&Iverb::put_OptLGal_2sg3>(),
    Bind<&Iverb::put_OptLGal_2sg4>(),
    Bind<&Iverb::put_OptLGal_3sg1>(),
    Bind<&Iverb::put_OptLGal_2pl1>(),
    Bind<&Iverb::put_OptLGal_2pl2>(),
    Bind<&Iverb::put_OptLJiw_suffix>(),
    Bind<&Iverb::put_OptLJiw_hyphen>(),
    Bind<&Iverb::put_OptLAll_archaism>(),
    Bind<&Iverb::put_OptLAll_ArchaicParticiples>(),
    Bind<&Iverb::put_OptLOcc_dialects>(),
    Bind<&Iverb::get_GetVerbCount>(),
    Bind<&Iverb::get_GetVerb>(),
    Bind<&Iverb::get_GetLanguageName>(),
    Bind<&Iverb::get_GetTranslation>(),
    Bind<&Iverb::get_DataBaseisopen>(),
    Bind<&Iverb::get_GetTenseNames>(),
    Bind<&Iverb::get_MorphologyExists>(),
    Bind<&Iverb::get_GetInflection>(),
};

// True when each method takes what its member of the table takes, and gives what it gives.
constexpr bool EarlyBoundFitsMembers() {
  if (std::size(kEarlyBound) != std::size(server::kVerbMembers)) return false;
  for (std::size_t i = 0; i < std::size(kEarlyBound); ++i) {
    const Shape& s = kEarlyBound[i].shape;
    const com::MemberInfo& m = server::kVerbMembers[i];
    if (s.kind != m.kind || s.result != m.result || s.argCount != m.argCount) return false;
    for (int a = 0; a < com::kMaxArgs; ++a)
      if (s.args[a] != m.args[a]) return false;
  }
  return true;
}
static_assert(EarlyBoundFitsMembers(), "the early-bound table does not follow the member table");

class Client {
 public:
  explicit Client(const Library& lib) : lib_(lib) {}
  ~Client() {
    if (verb_ != nullptr) verb_->Release();
  }

  // Creates the object and asks it for Iverb, and whether its failures on Iverb come with
  // error information.
  bool Create(Failure& f) {
    com::IClassFactory* factory = nullptr;
    HRESULT hr = lib_.getClassObject(server::CLSID_verb, com::IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (com::Succeeded(hr)) {
      com::IDispatch* dispatch = nullptr;
      hr = factory->CreateInstance(nullptr, com::IID_IDispatch, reinterpret_cast<void**>(&dispatch));
      factory->Release();
      if (com::Succeeded(hr)) {
        hr = dispatch->QueryInterface(server::IID_Iverb, reinterpret_cast<void**>(&verb_));
        dispatch->Release();
      }
    }
    if (com::Failed(hr)) {
      verb_ = nullptr;
      f = {hr, "cannot create " + std::string(server::kProgId) + ": " + DescribeStandard(hr)};
      return false;
    }
    com::ISupportErrorInfo* support = nullptr;
    if (com::Succeeded(verb_->QueryInterface(com::IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)))) {
      errorInfo_ = support->InterfaceSupportsErrorInfo(server::IID_Iverb) == com::S_OK;
      support->Release();
    }
    return true;
  }

  // Calls the member by name; a query's value is put in out as text, and the member called
  // in *called.
  bool Call(std::string_view name, std::span<const std::string_view> args, std::string& out, Failure& f,
            const com::MemberInfo** called = nullptr) {
    com::VARIANT result{};
    if (!Invoke(Known(name), name, args, result, f, called)) return false;
    out.clear();
    if (result.vt == com::VT_BSTR) {
      AppendUtf8(lib_.View(result.bstrVal), out);
      Free(result);
    } else {
      out = NonTextValue(result);
    }
    return true;
  }

  // A member name as the object resolved it, with what a call of it passes and the method it
  // calls: a name is asked for once per run.
  struct Resolved {
    std::string name;
    const com::MemberInfo* member;
    EarlyCall call;
    std::size_t argCount;  // the arguments a call passes (a put its one value, a number)
  };
  // The member of the name where it was resolved before, else null.
  const Resolved* Known(std::string_view name) const {
    for (const Resolved& r : resolved_)
      if (SameText(r.name, name)) return &r;
    return nullptr;
  }

  // Calls the member by name through its method (known is Known(name), null for a name not
  // asked for yet); a query's value is left in result (a text in a BSTR the caller gives back
  // with Free, nothing for a put), and the member called in *called.
  [[gnu::always_inline]] bool Invoke(const Resolved* known, std::string_view name, std::span<const std::string_view> args,
                                     com::VARIANT& result, Failure& f, const com::MemberInfo** called = nullptr) {
    // The failures are put into f out of line, so that the usual call's path stays short.
    result.vt = com::VT_EMPTY;
    const Resolved* r = known != nullptr ? known : Resolve(name);
    if (r == nullptr) return UnknownMember(name, f);
    if (called != nullptr) *called = r->member;
    if (args.size() != r->argCount) return WrongCount(*r->member, f);
    HRESULT hr;
    if (!r->call(*verb_, reader_, args.data(), result, hr)) return NotANumber(*r->member, args, f);
    if (com::Failed(hr)) [[unlikely]]
      return CallFailed(hr, result, f);
    return true;
  }

  // Room for a call's failure, kept with the client so that a call makes none of its own.
  Failure& CallFailure() { return failure_; }

  // Frees a text value of Invoke.
  void Free(com::VARIANT& value) const {
    if (value.vt == com::VT_BSTR) lib_.free(value.bstrVal);
    value.vt = com::VT_EMPTY;
  }
  std::u16string_view Text(const com::VARIANT& value) const { return lib_.View(value.bstrVal); }

  static std::string Signature(const com::MemberInfo& m) {
    std::string s = m.name;
    if (m.kind == com::MemberKind::Put) return s + " VALUE";
    for (int a = 0; a < m.argCount; ++a) s += std::string(" ") + m.argNames[a];
    return s;
  }

 private:
  // The failures of Invoke: each puts its result and description into f and gives false.
  [[gnu::noinline, gnu::cold]] static bool UnknownMember(std::string_view name, Failure& f) {
    f = {com::DISP_E_UNKNOWNNAME, "unknown member '" + std::string(name) + "' (zendal --help lists them)"};
    return false;
  }
  [[gnu::noinline, gnu::cold]] static bool WrongCount(const com::MemberInfo& member, Failure& f) {
    f = {com::DISP_E_BADPARAMCOUNT, "usage: zendal " + Signature(member)};
    return false;
  }
  // The first argument that is a number (a put's value is one) and is not one.
  [[gnu::noinline, gnu::cold]] static bool NotANumber(const com::MemberInfo& member,
                                                      std::span<const std::string_view> args, Failure& f) {
    std::size_t a = 0;
    std::int32_t unused;
    const bool put = member.kind == com::MemberKind::Put;
    while (a + 1 < args.size() && ((!put && member.args[a] == com::ArgType::Bstr) || ParseInt(args[a], unused))) ++a;
    f = {com::DISP_E_TYPEMISMATCH, "argument " + std::to_string(a + 1) + " of " + member.name +
                                       " must be a whole number, not '" + std::string(args[a]) + "'"};
    return false;
  }
  // A failed call: its result, and the description of the error information the object set
  // for it where it did (else the result's standard one). The thread's error information is
  // taken after each failure, whether or not the object gives any: the object sets it only
  // with a failure, so the slot is empty before every call and never shows an earlier one's.
  [[gnu::noinline, gnu::cold]] bool CallFailed(HRESULT hr, com::VARIANT& result, Failure& f) {
    result.vt = com::VT_EMPTY;  // a failed query's value is none
    f.hr = hr;
    f.description = DescribeStandard(hr);
    com::IErrorInfo* info = nullptr;
    if (lib_.getErrorInfo(0, &info) == com::S_OK && info != nullptr) {
      BSTR description = nullptr;
      if (errorInfo_ && com::Succeeded(info->GetDescription(&description)) && description != nullptr)
        f.description = ToUtf8(lib_.View(description));
      lib_.free(description);
      info->Release();
    }
    return false;
  }

  // The member of a name not resolved before, as the object resolves it; null for none.
  [[gnu::noinline]] const Resolved* Resolve(std::string_view name) {
    std::u16string wide = FromUtf8(name);
    com::OLECHAR* names[] = {wide.data()};
    com::DISPID id = com::DISPID_UNKNOWN;
    HRESULT hr = verb_->GetIDsOfNames(com::IID_NULL, names, 1, 0, &id);
    if (com::Failed(hr)) return nullptr;
    std::size_t at = 0;  // the member's place in the tables
    while (at < std::size(server::kVerbMembers) && server::kVerbMembers[at].id != id) ++at;
    if (at == std::size(server::kVerbMembers)) return nullptr;
    const com::MemberInfo* member = &server::kVerbMembers[at];
    const bool put = member->kind == com::MemberKind::Put;
    resolved_.push_back({std::string(name), member, kEarlyBound[at].call, put ? 1 : static_cast<std::size_t>(member->argCount)});
    return &resolved_.back();
  }

  const Library& lib_;
  server::Iverb* verb_ = nullptr;
  bool errorInfo_ = false;  // the object's failures on Iverb come with error information
  std::vector<Resolved> resolved_;  // the names asked for so far (a handful)
  ArgumentReader reader_;
  Failure failure_;
};

// --- Printing ---

// The messages, the help and the table command are cold: they are laid out apart from the code
// of the usual line, so that the pages the client touches (its resident size) stay few.

// A message on standard error, with a line break. The message may echo input (a member name,
// an argument): each byte below 0x20 and 0x7F is written as \xHH, so that input cannot send
// control sequences to a terminal. Standard output is buffered; it is written out first, so
// that the two keep their order where they go to one place.
[[gnu::cold]] void PrintMessage(std::string_view message) {
  gOutput.Flush();
  std::string shown;
  for (char c : message) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) {
      shown.push_back(c);
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    shown += "\\x";
    shown.push_back(kHex[b >> 4]);
    shown.push_back(kHex[b & 0xF]);
  }
  shown.push_back('\n');
  std::fwrite(shown.data(), 1, shown.size(), stderr);
}

[[gnu::cold]] void PrintFailure(std::string_view what, const Failure& f) {
  char hr[16];
  std::snprintf(hr, sizeof hr, "0x%08X", static_cast<std::uint32_t>(f.hr));
  PrintMessage("zendal: " + std::string(what) + " failed: HRESULT " + hr + ": " + f.description);
}

// The size of the text once each CR that stands before an LF is dropped, in place.
std::size_t DropCrBeforeLf(char* text, std::size_t size) {
  char* cr = static_cast<char*>(std::memchr(text, '\r', size));
  if (cr == nullptr) return size;
  std::size_t kept = static_cast<std::size_t>(cr - text);
  for (std::size_t i = kept; i < size; ++i)
    if (!(text[i] == '\r' && i + 1 < size && text[i + 1] == '\n')) text[kept++] = text[i];
  return kept;
}

// The value as printed: CR LF line ends become LF, and the text ends with a line break.
void PrintValue(std::string& text) {
  text.resize(DropCrBeforeLf(text.data(), text.size()));
  if (text.empty() || text.back() != '\n') text.push_back('\n');
  gOutput.Write(text);
}

// PrintValue of a text value, converted to UTF-8 straight into the output buffer in one pass
// (a text too long for the buffer through a string).
void PrintValue(std::u16string_view text) {
  char* begin = gOutput.Reserve(3 * text.size() + 1);  // UTF-8 and a line break
  if (begin == nullptr) {
    std::string s;
    AppendUtf8(text, s);
    return PrintValue(s);
  }
  char* end = cli::WriteUtf8Lines(text, begin);
  if (end == begin || end[-1] != '\n') *end++ = '\n';
  gOutput.Commit(end);
}

[[gnu::cold]] void PrintHelp() {
  gOutput.Write(
      "usage: zendal MEMBER ARGS...     call one member of the verb object and print its value\n"
      "       zendal table VERB LANGUAGE  print the tense layout of LANGUAGE with the forms of VERB\n"
      "       zendal                    read such calls from standard input, one per line\n"
      "       zendal --help             this text\n"
      "Arguments with blanks go in double quotes. Option properties take one value.\n"
      "Texts print as UTF-8, numbers in decimal, truth values as true or false.\n\nMembers:\n");
  for (const com::MemberInfo& m : server::kVerbMembers)
    gOutput.Write(std::string(m.kind == com::MemberKind::Put ? "  put  " : "  get  ") + Client::Signature(m) + "\n");
}

// The layout's items: level, label and tense numbers (an empty place of the list skipped).
struct LayoutItem {
  int level;
  std::string label;
  std::vector<std::string> tenses;
};

[[gnu::cold]] std::vector<LayoutItem> ParseLayout(const std::string& layout) {
  std::vector<LayoutItem> items;
  int level = 0;
  std::size_t start = 0;
  while (start < layout.size()) {
    std::size_t end = layout.find('/', start);
    if (end == std::string::npos) end = layout.size();
    std::string item = layout.substr(start, end - start);
    start = end + 1;
    if (item.rfind("--", 0) == 0) {
      level -= 2;
      item.erase(0, 2);
    } else if (!item.empty() && item[0] == '-') {
      level -= 1;
      item.erase(0, 1);
    } else if (!item.empty() && item[0] == '+') {
      level += 1;
      item.erase(0, 1);
    }
    level = level < 0 ? 0 : level > 2 ? 2 : level;
    LayoutItem li{level, item, {}};
    std::size_t open = item.find('(');
    std::size_t close = item.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open) {
      li.label = item.substr(0, open);
      std::string list = item.substr(open + 1, close - open - 1);
      std::size_t p = 0;
      while (p <= list.size()) {
        std::size_t bar = list.find('|', p);
        if (bar == std::string::npos) bar = list.size();
        if (bar > p) li.tenses.push_back(list.substr(p, bar - p));
        p = bar + 1;
      }
    }
    while (!li.label.empty() && li.label.back() == ' ') li.label.pop_back();
    items.push_back(li);
  }
  return items;
}

// Out of line: its locals would weigh on the frame of every line's command.
[[gnu::noinline]] int Table(Client& client, std::span<const std::string_view> args) {
  if (args.size() != 2) {
    PrintMessage("usage: zendal table VERB LANGUAGE");
    return kExitUsage;
  }
  const std::string_view& verb = args[0];
  const std::string_view& language = args[1];
  std::string layout;
  Failure f;
  if (!client.Call("GetTenseNames", std::span(&language, 1), layout, f)) {
    PrintFailure("GetTenseNames", f);
    return f.hr == com::DISP_E_TYPEMISMATCH ? kExitUsage : kExitFailure;
  }
  if (layout.empty()) {
    PrintMessage("zendal: language " + std::string(language) + " has no tense layout");
    return kExitFailure;
  }
  std::string out;
  for (const LayoutItem& item : ParseLayout(layout)) {
    const std::string indent(static_cast<std::size_t>(item.level) * 2, ' ');
    out += indent + item.label + "\n";
    for (const std::string& tense : item.tenses) {
      std::string forms;
      const std::string_view request[] = {verb, language, tense, "0"};
      if (!client.Call("GetInflectionW", request, forms, f)) {
        gOutput.Write(out);
        PrintFailure("GetInflectionW", f);
        return kExitFailure;
      }
      // The "/"-terminated list shown as its items separated by " / "; a list whose
      // items are all empty (no forms) shows nothing.
      if (!forms.empty() && forms.back() == '/') forms.pop_back();
      std::string shown;
      for (char c : forms) shown += c == '/' ? std::string(" / ") : std::string(1, c);
      if (forms.find_first_not_of('/') == std::string::npos) shown.clear();
      out += indent + "  " + tense + ":" + (shown.empty() ? "" : " " + shown) + "\n";
    }
  }
  gOutput.Write(out);
  return 0;
}

// One command: "table VERB LANGUAGE", "--help" or "MEMBER ARGS...".
int Run(Client& client, std::span<const std::string_view> words) {
  if (words.empty()) return 0;
  std::span<const std::string_view> args = words.subspan(1);
  // A name resolved before is a member's (the object knows none of the other commands' names),
  // so the other commands are looked for only among the names that are not.
  const Client::Resolved* known = client.Known(words[0]);
  if (known == nullptr) {
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
      PrintHelp();
      return 0;
    }
    if (words[0] == "table") return Table(client, args);
  }
  com::VARIANT value;  // set by Invoke
  Failure& f = client.CallFailure();
  const com::MemberInfo* member = nullptr;
  if (!client.Invoke(known, words[0], args, value, f, &member)) {
    PrintFailure(words[0], f);
    return f.hr == com::DISP_E_UNKNOWNNAME || f.hr == com::DISP_E_BADPARAMCOUNT || f.hr == com::DISP_E_TYPEMISMATCH
               ? kExitUsage
               : kExitFailure;
  }
  if (member->kind == com::MemberKind::Get) {
    if (value.vt == com::VT_BSTR) {
      PrintValue(client.Text(value));
    } else {
      std::string text = NonTextValue(value);
      PrintValue(text);
    }
  }
  client.Free(value);
  return 0;
}

// Standard input line by line through a buffer of its own. Before it waits for more input it
// writes out standard output, so that a program that feeds one line at a time gets its answer.
class LineReader {
 public:
  // The input read but not yet taken, from the start of the next line; Skip takes n bytes of it.
  std::string_view Ahead() const { return std::string_view(buffer_.data() + at_, end_ - at_); }
  void Skip(std::size_t n) { at_ += n; }

  // The next line without its "\n" (the last one may lack it), valid until the next call;
  // false at the end of the input. A line that lies whole in the buffer is not copied.
  bool Next(std::string_view& line) {
    bool carried = false;  // the line began in an earlier fill of the buffer
    carry_.clear();
    for (;;) {
      const char* begin = buffer_.data() + at_;
      const char* nl = static_cast<const char*>(std::memchr(begin, '\n', end_ - at_));
      if (nl != nullptr) {
        at_ += static_cast<std::size_t>(nl - begin) + 1;
        if (!carried) {
          line = std::string_view(begin, static_cast<std::size_t>(nl - begin));
          return true;
        }
        carry_.append(begin, nl);
        line = carry_;
        return true;
      }
      if (end_ > at_) {
        carry_.append(begin, end_ - at_);
        carried = true;
      }
      at_ = end_ = 0;
      line = carry_;
      if (eof_) return !carry_.empty();
      gOutput.Flush();
      ssize_t n = read(0, buffer_.data(), buffer_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        eof_ = true;
        return !carry_.empty();
      }
      end_ = static_cast<std::size_t>(n);
    }
  }

 private:
  std::array<char, 1 << 16> buffer_{};
  std::size_t at_ = 0, end_ = 0;
  bool eof_ = false;
  std::string carry_;
};

}  // namespace

namespace com {
// The client needs only this helper of the object model; it is defined here so that the
// client links nothing of the server.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace com

int main(int argc, char** argv) {
  gOutput.SetLineBuffered(isatty(1) == 1);  // as stdio buffers a terminal
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
    PrintHelp();
    return 0;
  }
  Library lib;
  std::string error;
  if (!LoadLibrary(lib, error)) {
    PrintMessage("zendal: " + error);
    return kExitFailure;
  }
  int status = 0;
  {
    Client client(lib);
    Failure f;
    if (!client.Create(f)) {
      PrintFailure("creating the verb object", f);
      return kExitFailure;
    }
    if (!words.empty()) {
      status = Run(client, words);
    } else {
      LineReader input;
      cli::LineSplitter splitter;
      for (;;) {
        // The usual line lies whole in the buffer and is split there; any other is read first.
        std::span<const std::string_view> lineWords;
        std::size_t length;
        if (splitter.SplitFirstLine(input.Ahead(), length, lineWords)) {
          input.Skip(length + 1);
        } else if (std::string_view line; input.Next(line)) {
          lineWords = splitter.Split(line);
        } else {
          break;
        }
        if (lineWords.empty() || lineWords[0].starts_with('#')) continue;
        int s = Run(client, lineWords);
        if (s > status) status = s;
      }
    }
  }
  return status;
}
