// Language 33 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_hai.h"

#include "engines/other/particle_creole.h"

namespace Taiv_hai {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"eiéí", 1}};

// The second person plural has no form of its own.
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                         .empty = kernel::Persons({5}), .imperativeKey = "6a",
                         .imperative = {"Kitè m %", "%!", "", "Annou %!", "", ""}};

constexpr Row kPresent[] = {{kCompound | kMoodOne, Order::KeyFirst, "1a", "tè ap "},
                            {kCompound, Order::KeyFirst, "1a", "tè "},
                            {kMoodOne, Order::KeyFirst, "1a", "ap "},
                            {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "kon "}};
constexpr Row kPast[] = {{kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "ta "},
                           {kCompound, Order::KeyFirst, "3a", "pral "},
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

}  // namespace Taiv_hai
