// Language 35 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_mrt.h"

#include "engines/other/particle_creole.h"

namespace Taiv_mrt {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"eièéìí", 1}};
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                         .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "1a", ""}, {kAlways, Order::ParticleFirst, "1a", "ka "}};
constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "ka "},
                         {kAlways, Order::ParticleFirst, "3a", "té ka "}};
constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "", "ké "}, {kAlways, Order::KeyFirst, "", "ay "}};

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

}  // namespace Taiv_mrt
