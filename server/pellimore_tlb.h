// Client of the morphology server: its identities, its early-bound interface and Tmorpho.
#pragma once

#include <string>

#include "server/com/com.h"

namespace pellimore_TLB {

inline constexpr com::GUID CLSID_morpho = com::GuidOf("{991BF0A2-97BB-11D3-A0FC-444553540000}");
inline constexpr com::GUID IID_Imorpho = com::GuidOf("{991BF0A1-97BB-11D3-A0FC-444553540000}");
// Version of the server data the client asks for.
inline constexpr int kServerVersion = 500;

// The morphology server's interface: operation 8 sets the language, operation 9 puts the
// inflected form (also reachable by name as the property "inflectedform"), operation 10
// reads the analyses of the form last put.
struct Imorpho : com::IDispatch {
  virtual com::HRESULT put_Language(std::int32_t language) = 0;
  virtual com::HRESULT put_inflectedform(com::BSTR form) = 0;
  virtual com::HRESULT get_Analyses(com::BSTR* analyses) = 0;
};

// Connects to a running instance of the morphology server, or creates one, by class id.
// Every call that gets a failure code from the server throws com::ComError with that code.
class Tmorpho {
 public:
  Tmorpho() { InitServerData(); }
  ~Tmorpho() { Disconnect(); }
  Tmorpho(const Tmorpho&) = delete;
  Tmorpho& operator=(const Tmorpho&) = delete;

  void Connect();
  void Disconnect();
  bool Connected() const { return FIntf != nullptr; }
  Imorpho* GetDefaultInterface();

  void SetLanguage(std::int32_t language);
  // Puts "inflectedform" by name through IDispatch.
  void PutInflectedForm(const std::u16string& form);
  std::u16string GetAnalyses();

 private:
  void InitServerData();

  com::GUID FClassId{};
  com::GUID FIntfId{};
  int FVersion = 0;
  Imorpho* FIntf = nullptr;
};

}  // namespace pellimore_TLB
