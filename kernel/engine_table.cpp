// The engine table, filled in this one place.
#include "kernel/engine_table.h"

#include <array>

#include "engines/romance/taiv_esp.h"
#include "engines/romance/taiv_fra.h"
#include "engines/romance/taiv_ita.h"
#include "engines/romance/taiv_por.h"
#include "engines/romance/taiv_rom.h"

namespace kernel {

namespace {

std::array<TEngine, 256> BuildTable() {
  std::array<TEngine, 256> t{};
  // Each language's engine is entered here as it is built.
  t[1] = TEngine{.AnalyseVerb = Taiv_esp::AnalyseVerb,
                 .InfinitiveForm = Taiv_esp::InfinitiveForm,
                 .PresentForms = Taiv_esp::PresentForms,
                 .ImperfectForms = Taiv_esp::ImperfectForms,
                 .PreteriteForms = Taiv_esp::PreteriteForms,
                 .FutureForms = Taiv_esp::FutureForms,
                 .GerundForm = Taiv_esp::GerundForm,
                 .ParticipleForm = Taiv_esp::ParticipleForm,
                 .ImperativeForms = Taiv_esp::ImperativeForms};
  t[2] = TEngine{.AnalyseVerb = Taiv_Por::AnalyseVerb,
                 .InfinitiveForm = Taiv_Por::InfinitiveForm,
                 .PresentForms = Taiv_Por::PresentForms,
                 .ImperfectForms = Taiv_Por::ImperfectForms,
                 .PreteriteForms = Taiv_Por::PreteriteForms,
                 .FutureForms = Taiv_Por::FutureForms,
                 .PersonalInfinitiveForms = Taiv_Por::PersonalInfinitiveForms,
                 .GerundForm = Taiv_Por::GerundForm,
                 .ParticipleForm = Taiv_Por::ParticipleForm,
                 .ImperativeForms = Taiv_Por::ImperativeForms};
  t[3] = TEngine{
      .AnalyseVerb = Taiv_Fra::AnalyseVerb,
      .InfinitiveForm = Taiv_Fra::InfinitiveForm,
      .PresentForms = Taiv_Fra::PresentForms,
      .ImperfectForms = Taiv_Fra::ImperfectForms,
      .PreteriteForms = Taiv_Fra::PreteriteForms,
      .FutureForms = Taiv_Fra::FutureForms,
      .ParticipleForm = Taiv_Fra::ParticipleForm,
      .PresentParticipleForm = Taiv_Fra::PresentParticipleForm,
      .ImperativeForms = Taiv_Fra::ImperativeForms,
  };
  t[4] = TEngine{.AnalyseVerb = Taiv_Ita::AnalyseVerb,
                 .InfinitiveForm = Taiv_Ita::InfinitiveForm,
                 .PresentForms = Taiv_Ita::PresentForms,
                 .ImperfectForms = Taiv_Ita::ImperfectForms,
                 .PreteriteForms = Taiv_Ita::PreteriteForms,
                 .FutureForms = Taiv_Ita::FutureForms,
                 .GerundForm = Taiv_Ita::GerundForm,
                 .ParticipleForm = Taiv_Ita::ParticipleForm,
                 .PresentParticipleForm = Taiv_Ita::PresentParticipleForm,
                 .ImperativeForms = Taiv_Ita::ImperativeForms};
  t[5] = TEngine{.AnalyseVerb = Taiv_Rom::AnalyseVerb,
                 .InfinitiveForm = Taiv_Rom::InfinitiveForm,
                 .PresentForms = Taiv_Rom::PresentForms,
                 .ImperfectForms = Taiv_Rom::ImperfectForms,
                 .PreteriteForms = Taiv_Rom::PreteriteForms,
                 .FutureForms = Taiv_Rom::FutureForms,
                 .GerundForm = Taiv_Rom::GerundForm,
                 .ParticipleForm = Taiv_Rom::ParticipleForm,
                 .ImperativeForms = Taiv_Rom::ImperativeForms};
  return t;
}

std::array<TEngine, 256>& Table() {
  static std::array<TEngine, 256> table = BuildTable();
  return table;
}

}  // namespace

const TEngine& EngineOf(int language) {
  static const TEngine none{};
  if (language < 0 || language > 255) return none;
  return Table()[static_cast<std::size_t>(language)];
}

ScopedEngine::ScopedEngine(std::uint8_t language, const TEngine& engine)
    : language_(language), saved_(Table()[language]) {
  Table()[language] = engine;
}

ScopedEngine::~ScopedEngine() { Table()[language_] = saved_; }

}  // namespace kernel
