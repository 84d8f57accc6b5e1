// Conjugation engine of language 87: its profile for the engine it shares with language 83.
#include "engines/other/taiv_rsw.h"

#include "engines/other/conj_rsw.h"
#include "engines/other/r_ending_family.h"

namespace Taiv_Rsw {

namespace {

// Six persons and no classes; the present and past join their endings at the seam; "0z{a>}" takes
// the infinitive ending off in the analysis, and without it the verb is the stem.
constexpr REndingFamily::Profile kProfile{.companion = REndingFamily::AccessOf(Conj_Rsw{}),
                                          .joinStemEnding = Conj_Rsw::JoinStemEnding,
                                          .analysisZForward = true,
                                          .subjunctiveB = true,
                                          .indicativeB = kernel::Persons({4, 5, 6}),
                                          .indicativeC = kernel::Persons({1, 2, 3})};

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  REndingFamily::Analyse(kProfile, language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return REndingFamily::Infinitive(kProfile, record); }
std::string PresentForms(kernel::TVerbRecord record) { return REndingFamily::Present(kProfile, record); }
std::string PastForms(kernel::TVerbRecord record) { return REndingFamily::Past(kProfile, record); }
std::string ParticipleForm(kernel::TVerbRecord record) { return REndingFamily::Participle(kProfile, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return REndingFamily::Imperative(kProfile, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_Rsw
