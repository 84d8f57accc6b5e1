// The engine registry: the one table from language number to engine, and the only file that
// includes the engine headers. Each engine defines its own constant entry; adding a language
// is one line here and its number in the registry test.
#include <array>

#include "engines/germanic_celtic/taiv_eng.h"
#include "engines/germanic_celtic/taiv_ger.h"
#include "engines/germanic_celtic/taiv_got.h"
#include "engines/germanic_celtic/taiv_ire.h"
#include "engines/germanic_celtic/taiv_sve.h"
#include "engines/germanic_celtic/taiv_wel.h"
#include "engines/other/taiv_alb.h"
#include "engines/other/taiv_etr.h"
#include "engines/other/taiv_hin.h"
#include "engines/other/taiv_hit.h"
#include "engines/other/taiv_jiw.h"
#include "engines/other/taiv_mon.h"
#include "engines/other/taiv_osc.h"
#include "engines/other/taiv_pie.h"
#include "engines/other/taiv_rmy.h"
#include "engines/other/taiv_rsw.h"
#include "engines/other/taiv_tag.h"
#include "engines/other/taiv_tam.h"
#include "engines/other/taiv_tur.h"
#include "engines/other/taiv_urd.h"
#include "engines/other/taiv_vla.h"
#include "engines/romance/taiv_esp.h"
#include "engines/romance/taiv_fra.h"
#include "engines/romance/taiv_ita.h"
#include "engines/romance/taiv_por.h"
#include "engines/romance/taiv_rom.h"
#include "engines/western/taiv_cat.h"
#include "engines/western/taiv_lat.h"
#include "engines/western/taiv_occ.h"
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
    {7, &Taiv_Cat::kEngine},
    {8, &Taiv_Occ::kEngine},
    {9, &Taiv_Lat::kEngine},
    {10, &Taiv_Suo::kEngine},
    {11, &Taiv_set::kEngine},
    {15, &Taiv_Got::kEngine},
    {20, &Taiv_eng::kEngine},
    {21, &Taiv_sve::kEngine},
    {22, &Taiv_ger::kEngine},
    {29, &Taiv_wel::kEngine},
    {30, &Taiv_ire::kEngine},
    {31, &Taiv_tur::kEngine},
    {44, &Taiv_vla::kEngine},
    {46, &Taiv_jiw::kEngine},
    {47, &Taiv_hin::kEngine},
    {49, &Taiv_urd::kEngine},
    {50, &Taiv_tam::kEngine},
    {65, &Taiv_rmy::kEngine},
    {76, &Taiv_tag::kEngine},
    {83, &Taiv_Osc::kEngine},
    {87, &Taiv_Rsw::kEngine},
    {91, &Taiv_etr::kEngine},
    {97, &Taiv_pie::kEngine},
    {103, &Taiv_alb::kEngine},
    {110, &Taiv_hit::kEngine},
    {120, &Taiv_mon::kEngine},
};

}  // namespace

namespace kernel {

const TEngine* RegisteredEngine(int language) {
  for (const Registration& r : kRegistry)
    if (r.language == language) return r.engine;
  return nullptr;
}

}  // namespace kernel
