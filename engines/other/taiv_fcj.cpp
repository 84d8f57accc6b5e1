// Language 40 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_fcj.h"

#include "engines/other/particle_creole.h"

namespace Taiv_fcj {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"ei", 1}};
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                         .imperativeKey = "6a", .imperative = {"", "%!", "", "annou %!", "", ""}};

constexpr Row kPresent[] = {{kCompound, Order::KeyFirst, "1a", "apé "}, {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "t'ape "}};
constexpr Row kPast[] = {{kCompound, Order::KeyFirst, "1a", "tè "}, {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "sé "},
                           {kCompound, Order::KeyFirst, "3a", "ale "},
                           {kAlways, Order::KeyFirst, "3a", "a "}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }
std::string ImperfectForms(kernel::TVerbRecord record) { return Forms(kCreole, kImperfect, record); }
std::string PastForms(kernel::TVerbRecord record) { return Forms(kCreole, kPast, record); }
std::string FutureForms(kernel::TVerbRecord record) { return Forms(kCreole, kFuture, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_fcj
