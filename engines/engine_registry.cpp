// The engine registry: the one table from language number to engine, and the only file that
// includes the engine headers. Each engine defines its own constant entry. A new language takes
// its line here and in the registry test, its name in kernel/languages.h, and its rows in the
// kernel's routing tables: kernel/roles.cpp for every tense it answers (a language without rows
// there answers nothing), kernel/tense_map.cpp for its own tenses, and kernel/compound.cpp,
// kernel/pronouns.cpp and kernel/prefix.cpp where it composes, pairs pronouns or guesses types.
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
#include "kernel/languages.h"

namespace {

struct Registration {
  int language;
  const kernel::TEngine* engine;
};

using namespace kernel::lang;

// In language order; a language without a line has no engine.
constexpr Registration kRegistry[] = {
    {kSpanish, &Taiv_esp::kEngine},
    {kPortuguese, &Taiv_Por::kEngine},
    {kFrench, &Taiv_Fra::kEngine},
    {kItalian, &Taiv_Ita::kEngine},
    {kRomanian, &Taiv_Rom::kEngine},
    {kGalician, &Taiv_Gal::kEngine},
    {kCatalan, &Taiv_Cat::kEngine},
    {kOccitan, &Taiv_Occ::kEngine},
    {kLatin, &Taiv_Lat::kEngine},
    {kFinnish, &Taiv_Suo::kEngine},
    {kLanguage11, &Taiv_set::kEngine},
    {kSardinian, &Taiv_sar::kEngine},
    {kGothic, &Taiv_Got::kEngine},
    {kAsturian, &Taiv_ast::kEngine},
    {kOldNorse, &Taiv_ono::kEngine},
    {kOldSwedish, &Taiv_osw::kEngine},
    {kEnglish, &Taiv_eng::kEngine},
    {kSwedish, &Taiv_sve::kEngine},
    {kGerman, &Taiv_ger::kEngine},
    {kOldEnglish, &Taiv_Oen::kEngine},
    {kDutch, &Taiv_ned::kEngine},
    {kNorwegian, &Taiv_nor::kEngine},
    {kDanish, &Taiv_dan::kEngine},
    {kMiddleHighGerman, &Taiv_Mge::kEngine},
    {kIcelandic, &Taiv_ice::kEngine},
    {kWelsh, &Taiv_wel::kEngine},
    {kIrish, &Taiv_ire::kEngine},
    {kTurkish, &Taiv_tur::kEngine},
    {kLanguage32, &Taiv_cab::kEngine},
    {kLanguage33, &Taiv_hai::kEngine},
    {kLanguage34, &Taiv_stl::kEngine},
    {kLanguage35, &Taiv_mrt::kEngine},
    {kLanguage36, &Taiv_pap::kEngine},
    {kLanguage37, &Taiv_pcb::kEngine},
    {kLanguage38, &Taiv_pcp::kEngine},
    {kLanguage39, &Taiv_pcc::kEngine},
    {kLanguage40, &Taiv_fcj::kEngine},
    {kLanguage41, &Taiv_dcs::kEngine},
    {kLanguage44, &Taiv_vla::kEngine},
    {kSwahili, &Taiv_swa::kEngine},
    {kJiwarli, &Taiv_jiw::kEngine},
    {kHindi, &Taiv_hin::kEngine},
    {kLanguage48, &Taiv_sho::kEngine},
    {kUrdu, &Taiv_urd::kEngine},
    {kTamil, &Taiv_tam::kEngine},
    {kOldOccitan, &Taiv_ooc::kEngine},
    {kRomansh, &Taiv_rha::kEngine},
    {kLanguage65, &Taiv_rmy::kEngine},
    {kAfrikaans, &Taiv_afr::kEngine},
    {kWolof, &Taiv_wol::kEngine},
    {kFaroese, &Taiv_far::kEngine},
    {kTagalog, &Taiv_tag::kEngine},
    {kNynorsk, &Taiv_nyn::kEngine},
    {kLanguage83, &Taiv_Osc::kEngine},
    {kLanguage86, &Taiv_jam::kEngine},
    {kLanguage87, &Taiv_Rsw::kEngine},
    {kLanguage91, &Taiv_etr::kEngine},
    {kYiddish, &Taiv_yid::kEngine},
    {kLanguage97, &Taiv_pie::kEngine},
    {kHausa, &Taiv_hau::kEngine},
    {kAlbanian, &Taiv_alb::kEngine},
    {kLingala, &Taiv_lin::kEngine},
    {kLanguage110, &Taiv_hit::kEngine},
    {kMongolian, &Taiv_mon::kEngine},
};

}  // namespace

namespace kernel {

const TEngine* RegisteredEngine(int language) {
  for (const Registration& r : kRegistry)
    if (r.language == language) return r.engine;
  return nullptr;
}

}  // namespace kernel
