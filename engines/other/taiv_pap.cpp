// Language 36 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_pap.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pap {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"aeiàáèéìí", 1}};

constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 2, .ownChange = true,
                         .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

// The layout reaches the present only with Compound set, so a type's "1a" form never shows.
constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "ta "}, {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "tabata "},
                         {kAlways, Order::ParticleFirst, "3a", "a "}};
constexpr Row kFuture[] = {{kAlways, Order::KeyFirst, "", "lo "}};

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

}  // namespace Taiv_pap
