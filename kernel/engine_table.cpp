// The engine table, filled in this one place.
#include "kernel/engine_table.h"

#include <array>

#include "engines/romance/taiv_esp.h"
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
