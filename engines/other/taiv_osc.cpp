// Conjugation engine of language 83: its profile for the engine it shares with language 87.
#include "engines/other/taiv_osc.h"

#include "engines/other/conj_osc.h"
#include "engines/other/r_ending_family.h"

namespace Taiv_Osc {

namespace {

using REndingFamily::ClassEnding;
using REndingFamily::ClassNominal;

// The class of a verb by its infinitive ending; a later row wins, and a verb that fits none is class 3.
constexpr ClassEnding kClassEndings[] = {{"ôn", 2}, {"ân", 4}, {"jan", 1}};

// The endings each class gives its nominal forms.
constexpr ClassNominal kClassNominals[] = {
    {"", "", ""},               // 0: not recognised
    {"an", "anða", "inaR"},     // 1: -jan
    {"ôn", "ônða", "ôns"},      // 2: -ôn
    {"an", "anða", "inaR"},     // 3
    {"ân", "ânða", "inaR"},     // 4: -ân
};

// Eight persons with the dual; endings appended plainly; "0z" reversed in the analysis.
constexpr REndingFamily::Profile kProfile{.companion = REndingFamily::AccessOf(Conj_Osc{}),
                                          .classEndings = kClassEndings,
                                          .defaultClass = 3,
                                          .nominals = kClassNominals,
                                          .indicativeB = kernel::Persons({1, 2, 3, 4, 5, 6, 7, 8}),
                                          .indicativeC = kernel::Persons({1})};

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  REndingFamily::Analyse(kProfile, language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return REndingFamily::Infinitive(kProfile, record); }
std::string PresentForms(kernel::TVerbRecord record) { return REndingFamily::Present(kProfile, record); }
std::string PastForms(kernel::TVerbRecord record) { return REndingFamily::Past(kProfile, record); }
std::string GerundForm(kernel::TVerbRecord record) { return REndingFamily::PresentParticiple(kProfile, record); }
std::string ParticipleForm(kernel::TVerbRecord record) { return REndingFamily::Participle(kProfile, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return REndingFamily::Imperative(kProfile, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_Osc
