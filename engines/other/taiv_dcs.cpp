// Language 41 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_dcs.h"

#include "engines/other/particle_creole.h"

namespace Taiv_dcs {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"aeinou", 1}};
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                         .imperativeKey = "6a", .imperative = {"", "%!", "", "", "", ""}};

constexpr Row kPresent[] = {{kAlways, Order::KeyFirst, "1a", "e "}};
constexpr Row kPast[] = {{kCompound, Order::KeyFirst, "3a", "ben "}, {kAlways, Order::KeyFirst, "3a", ""}};
// There is no continuous future perfect.
constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "ben sa "},
                           {kCompound | kMoodOne, Order::NoForm, "", ""},
                           {kCompound, Order::KeyFirst, "3a", "e go "},
                           {kMoodOne, Order::KeyFirst, "3a", "sa "},
                           {kAlways, Order::KeyFirst, "3a", "o "}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }
std::string PastForms(kernel::TVerbRecord record) { return Forms(kCreole, kPast, record); }
std::string FutureForms(kernel::TVerbRecord record) { return Forms(kCreole, kFuture, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_dcs
