// The engine registry: the one table from language number to engine, and the only file that
// includes the engine headers. Each engine defines its own constant entry; adding a language
// is one line here and its number in the registry test.
#include <array>

#include "engines/romance/taiv_esp.h"
#include "engines/romance/taiv_fra.h"
#include "engines/romance/taiv_ita.h"
#include "engines/romance/taiv_por.h"
#include "engines/romance/taiv_rom.h"
#include "engines/western/taiv_set.h"
#include "engines/western/taiv_suo.h"
#include "kernel/engine_table.h"

namespace {

struct Registration {
  int language;
  const kernel::TEngine* engine;
};

// In language order; a language without a line has no engine.
constexpr Registration kRegistry[] = {
    {1, &Taiv_esp::kEngine},
    {2, &Taiv_Por::kEngine},
    {3, &Taiv_Fra::kEngine},
    {4, &Taiv_Ita::kEngine},
    {5, &Taiv_Rom::kEngine},
    {10, &Taiv_Suo::kEngine},
    {11, &Taiv_set::kEngine},
};

}  // namespace

namespace kernel {

const TEngine* RegisteredEngine(int language) {
  for (const Registration& r : kRegistry)
    if (r.language == language) return r.engine;
  return nullptr;
}

}  // namespace kernel
