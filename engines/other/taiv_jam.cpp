// Language 86 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_jam.h"

#include "engines/other/particle_creole.h"

namespace Taiv_jam {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

// No default type: only verbs of the verb database are conjugated.
constexpr std::span<const DefaultType> kDefaults{};

constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                         .imperativeKey = "6a", .imperative = {"", "%!", "", "", "", ""}};

constexpr Row kPresent[] = {{kMoodOne, Order::KeyFirst, "1a", "a "}, {kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kPast[] = {{kMoodOne, Order::KeyFirst, "3a", "ena "}, {kAlways, Order::KeyFirst, "3a", "en "}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }
std::string PastForms(kernel::TVerbRecord record) { return Forms(kCreole, kPast, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_jam
