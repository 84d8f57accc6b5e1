// Language 38 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_pcp.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pcp {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"aeiáéêí", 1}};
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                         .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "num "}, {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "ungca "},
                         {kAlways, Order::ParticleFirst, "3a", "já "}};
constexpr Row kFuture[] = {{kCompound, Order::KeyFirst, "", "nádi "}, {kAlways, Order::KeyFirst, "", "logo "}};
constexpr Row kGerund[] = {{kCompound, Order::KeyFirst, "", "num ta "}, {kAlways, Order::KeyFirst, "", "tá "}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }
std::string PastForms(kernel::TVerbRecord record) { return Forms(kCreole, kPast, record); }
std::string FutureForms(kernel::TVerbRecord record) { return Forms(kCreole, kFuture, record); }
std::string GerundForm(kernel::TVerbRecord record) { return Single(kCreole, kGerund, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_pcp
