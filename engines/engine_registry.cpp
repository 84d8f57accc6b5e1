// The engine registry: the one table from language number to engine, and the only file that
// includes the engine headers. Each engine defines its own constant entry; adding a language
// is one line here and its number in the registry test.
#include <array>

#include "engines/germanic_celtic/taiv_dan.h"
#include "engines/germanic_celtic/taiv_eng.h"
#include "engines/germanic_celtic/taiv_ger.h"
#include "engines/germanic_celtic/taiv_got.h"
#include "engines/germanic_celtic/taiv_ice.h"
#include "engines/germanic_celtic/taiv_ire.h"
#include "engines/germanic_celtic/taiv_mge.h"
#include "engines/germanic_celtic/taiv_ned.h"
#include "engines/germanic_celtic/taiv_nor.h"
#include "engines/germanic_celtic/taiv_oen.h"
#include "engines/germanic_celtic/taiv_ono.h"
#include "engines/germanic_celtic/taiv_osw.h"
#include "engines/germanic_celtic/taiv_sve.h"
#include "engines/germanic_celtic/taiv_wel.h"
#include "engines/other/taiv_afr.h"
#include "engines/other/taiv_alb.h"
#include "engines/other/taiv_cab.h"
#include "engines/other/taiv_dcs.h"
#include "engines/other/taiv_etr.h"
#include "engines/other/taiv_far.h"
#include "engines/other/taiv_fcj.h"
#include "engines/other/taiv_hai.h"
#include "engines/other/taiv_hau.h"
#include "engines/other/taiv_hin.h"
#include "engines/other/taiv_hit.h"
#include "engines/other/taiv_jam.h"
#include "engines/other/taiv_jiw.h"
#include "engines/other/taiv_lin.h"
#include "engines/other/taiv_mon.h"
#include "engines/other/taiv_mrt.h"
#include "engines/other/taiv_nyn.h"
#include "engines/other/taiv_ooc.h"
#include "engines/other/taiv_osc.h"
#include "engines/other/taiv_pap.h"
#include "engines/other/taiv_pcb.h"
#include "engines/other/taiv_pcc.h"
#include "engines/other/taiv_pcp.h"
#include "engines/other/taiv_pie.h"
#include "engines/other/taiv_rha.h"
#include "engines/other/taiv_rmy.h"
#include "engines/other/taiv_rsw.h"
#include "engines/other/taiv_sho.h"
#include "engines/other/taiv_stl.h"
#include "engines/other/taiv_swa.h"
#include "engines/other/taiv_tag.h"
#include "engines/other/taiv_tam.h"
#include "engines/other/taiv_tur.h"
#include "engines/other/taiv_urd.h"
#include "engines/other/taiv_vla.h"
#include "engines/other/taiv_wol.h"
#include "engines/other/taiv_yid.h"
#include "engines/romance/taiv_esp.h"
#include "engines/romance/taiv_fra.h"
#include "engines/romance/taiv_ita.h"
#include "engines/romance/taiv_por.h"
#include "engines/romance/taiv_rom.h"
#include "engines/western/taiv_ast.h"
#include "engines/western/taiv_cat.h"
#include "engines/western/taiv_gal.h"
#include "engines/western/taiv_lat.h"
#include "engines/western/taiv_occ.h"
#include "engines/western/taiv_sar.h"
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
    {6, &Taiv_Gal::kEngine},
    {7, &Taiv_Cat::kEngine},
    {8, &Taiv_Occ::kEngine},
    {9, &Taiv_Lat::kEngine},
    {10, &Taiv_Suo::kEngine},
    {11, &Taiv_set::kEngine},
    {12, &Taiv_sar::kEngine},
    {15, &Taiv_Got::kEngine},
    {16, &Taiv_ast::kEngine},
    {17, &Taiv_ono::kEngine},
    {18, &Taiv_osw::kEngine},
    {20, &Taiv_eng::kEngine},
    {21, &Taiv_sve::kEngine},
    {22, &Taiv_ger::kEngine},
    {23, &Taiv_Oen::kEngine},
    {24, &Taiv_ned::kEngine},
    {25, &Taiv_nor::kEngine},
    {26, &Taiv_dan::kEngine},
    {27, &Taiv_Mge::kEngine},
    {28, &Taiv_ice::kEngine},
    {29, &Taiv_wel::kEngine},
    {30, &Taiv_ire::kEngine},
    {31, &Taiv_tur::kEngine},
    {32, &Taiv_cab::kEngine},
    {33, &Taiv_hai::kEngine},
    {34, &Taiv_stl::kEngine},
    {35, &Taiv_mrt::kEngine},
    {36, &Taiv_pap::kEngine},
    {37, &Taiv_pcb::kEngine},
    {38, &Taiv_pcp::kEngine},
    {39, &Taiv_pcc::kEngine},
    {40, &Taiv_fcj::kEngine},
    {41, &Taiv_dcs::kEngine},
    {44, &Taiv_vla::kEngine},
    {45, &Taiv_swa::kEngine},
    {46, &Taiv_jiw::kEngine},
    {47, &Taiv_hin::kEngine},
    {48, &Taiv_sho::kEngine},
    {49, &Taiv_urd::kEngine},
    {50, &Taiv_tam::kEngine},
    {55, &Taiv_ooc::kEngine},
    {56, &Taiv_rha::kEngine},
    {65, &Taiv_rmy::kEngine},
    {67, &Taiv_afr::kEngine},
    {69, &Taiv_wol::kEngine},
    {75, &Taiv_far::kEngine},
    {76, &Taiv_tag::kEngine},
    {77, &Taiv_nyn::kEngine},
    {83, &Taiv_Osc::kEngine},
    {86, &Taiv_jam::kEngine},
    {87, &Taiv_Rsw::kEngine},
    {91, &Taiv_etr::kEngine},
    {96, &Taiv_yid::kEngine},
    {97, &Taiv_pie::kEngine},
    {99, &Taiv_hau::kEngine},
    {103, &Taiv_alb::kEngine},
    {108, &Taiv_lin::kEngine},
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
