// Language 37 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_pcb.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pcb {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"aeiáéí", 1}};

constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                         .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

// The subjunctive's word follows the verb.
constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "ta "},
                            {kMoodOne, Order::ParticleFirst, "", "", " se"},
                            {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kPerfect[] = {{kMoodOne, Order::ParticleFirst, "3a", "já ", " se"},
                            {kAlways, Order::ParticleFirst, "3a", "já "}};
constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "", "jn-ka "}};
constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "", "lo-cá "}, {kAlways, Order::KeyFirst, "", "logo "}};
constexpr Row kParticiple[] = {{kAlways, Order::KeyFirst, "", "", "-tu"}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }
std::string PerfectForms(kernel::TVerbRecord record) { return Forms(kCreole, kPerfect, record); }
std::string ImperfectForms(kernel::TVerbRecord record) { return Forms(kCreole, kImperfect, record); }
std::string FutureForms(kernel::TVerbRecord record) { return Forms(kCreole, kFuture, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }
std::string ParticipleForm(kernel::TVerbRecord record) { return Single(kCreole, kParticiple, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PerfectForms = PerfectForms,
};

}  // namespace Taiv_pcb
