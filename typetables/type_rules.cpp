// Type-rule lookup: picks the table of a language number and reads the entry of a type.
#include "typetables/type_rules.h"

#include "typetables/c_tables.h"

namespace typetables {

void GetTypeRules(int language, std::uint16_t type, std::string& rule) {
  switch (language) {
    case 1: rule = C_esp::GetTypeRule_esp(type); break;
    case 2: rule = C_por::GetTypeRule_por(type); break;
    case 3: rule = C_fra::GetTypeRule_fra(type); break;
    case 4: rule = C_ita::GetTypeRule_ita(type); break;
    case 5: rule = C_rom::GetTypeRule_rom(type); break;
    case 6: rule = C_gal::GetTypeRule_gal(type); break;
    case 7: rule = C_cat::GetTypeRule_cat(type); break;
    case 8: rule = C_occ::GetTypeRule_occ(type); break;
    case 9: rule = C_lat::GetTypeRule_lat(type); break;
    case 10: rule = C_suo::GetTypeRule_suo(type); break;
    case 11: rule = C_set::GetTypeRule_set(type); break;
    case 12: rule = C_sar::GetTypeRule_sar(type); break;
    case 13: rule = C_int::GetTypeRule_int(type); break;
    case 14: rule = C_esr::GetTypeRule_esr(type); break;
    case 15: rule = C_got::GetTypeRule_got(type); break;
    case 16: rule = C_ast::GetTypeRule_ast(type); break;
    case 17: rule = C_ono::GetTypeRule_ono(type); break;
    case 18: rule = C_osw::GetTypeRule_osw(type); break;
    case 20: rule = C_eng::GetTypeRule_eng(type); break;
    case 21: rule = C_sve::GetTypeRule_sve(type); break;
    case 22: rule = C_ger::GetTypeRule_ger(type); break;
    case 23: rule = C_oen::GetTypeRule_oen(type); break;
    case 24: rule = C_ned::GetTypeRule_ned(type); break;
    case 25: rule = C_nor::GetTypeRule_nor(type); break;
    case 26: rule = C_dan::GetTypeRule_dan(type); break;
    case 27: rule = C_mge::GetTypeRule_mge(type); break;
    case 28: rule = C_ice::GetTypeRule_ice(type); break;
    case 29: rule = C_wel::GetTypeRule_wel(type); break;
    case 30: rule = C_ire::GetTypeRule_ire(type); break;
    case 31: rule = C_tur::GetTypeRule_tur(type); break;
    case 32: rule = C_cab::GetTypeRule_cab(type); break;
    case 33: rule = C_hai::GetTypeRule_hai(type); break;
    case 34: rule = C_stl::GetTypeRule_stl(type); break;
    case 35: rule = C_mrt::GetTypeRule_mrt(type); break;
    case 36: rule = C_pap::GetTypeRule_pap(type); break;
    case 37: rule = C_pcb::GetTypeRule_pcb(type); break;
    case 38: rule = C_pcp::GetTypeRule_pcp(type); break;
    case 39: rule = C_pcc::GetTypeRule_pcc(type); break;
    case 40: rule = C_fcj::GetTypeRule_fcj(type); break;
    case 41: rule = C_dcs::GetTypeRule_dcs(type); break;
    case 44: rule = C_vla::GetTypeRule_vla(type); break;
    case 45: rule = C_swa::GetTypeRule_swa(type); break;
    case 46: rule = C_jiw::GetTypeRule_jiw(type); break;
    case 47: rule = C_hin::GetTypeRule_hin(type); break;
    case 48: rule = C_sho::GetTypeRule_sho(type); break;
    case 49: rule = C_urd::GetTypeRule_urd(type); break;
    case 50: rule = C_tam::GetTypeRule_tam(type); break;
    case 55: rule = C_ooc::GetTypeRule_ooc(type); break;
    case 56: rule = C_rha::GetTypeRule_rha(type); break;
    case 65: rule = C_rmy::GetTypeRule_rmy(type); break;
    case 67: rule = C_afr::GetTypeRule_afr(type); break;
    case 69: rule = C_wol::GetTypeRule_wol(type); break;
    case 70: rule = C_ido::GetTypeRule_ido(type); break;
    case 71: rule = C_vol::GetTypeRule_vol(type); break;
    case 72: rule = C_lsf::GetTypeRule_lsf(type); break;
    case 73: rule = C_nvl::GetTypeRule_nvl(type); break;
    case 74: rule = C_mla::GetTypeRule_mla(type); break;
    case 75: rule = C_far::GetTypeRule_far(type); break;
    case 76: rule = C_tag::GetTypeRule_tag(type); break;
    case 77: rule = C_nyn::GetTypeRule_nyn(type); break;
    case 83: rule = C_osc::GetTypeRule_osc(type); break;
    case 86: rule = C_jam::GetTypeRule_jam(type); break;
    case 87: rule = C_rsw::GetTypeRule_rsw(type); break;
    case 91: rule = C_etr::GetTypeRule_etr(type); break;
    case 96: rule = C_yid::GetTypeRule_yid(type); break;
    case 97: rule = C_pie::GetTypeRule_pie(type); break;
    case 99: rule = C_hau::GetTypeRule_hau(type); break;
    case 103: rule = C_alb::GetTypeRule_alb(type); break;
    case 108: rule = C_lin::GetTypeRule_lin(type); break;
    case 110: rule = C_hit::GetTypeRule_hit(type); break;
    case 119: rule = C_eur::GetTypeRule_eur(type); break;
    case 120: rule = C_mon::GetTypeRule_mon(type); break;
    default: break;  // no table: the caller's variable keeps what it held
  }
}

}  // namespace typetables
