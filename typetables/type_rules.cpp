// Type-rule lookup: picks the table of a language number and reads the entry of a type.
#include "typetables/type_rules.h"

#include "typetables/c_tables.h"

#include <optional>

namespace typetables {

namespace {

// The type's rule as a view of the language's constant table; nullopt for a language without one.
std::optional<std::string_view> TableRule(int language, std::uint16_t type) {
  switch (language) {
    case 1: return C_esp::GetTypeRule_esp(type);
    case 2: return C_por::GetTypeRule_por(type);
    case 3: return C_fra::GetTypeRule_fra(type);
    case 4: return C_ita::GetTypeRule_ita(type);
    case 5: return C_rom::GetTypeRule_rom(type);
    case 6: return C_gal::GetTypeRule_gal(type);
    case 7: return C_cat::GetTypeRule_cat(type);
    case 8: return C_occ::GetTypeRule_occ(type);
    case 9: return C_lat::GetTypeRule_lat(type);
    case 10: return C_suo::GetTypeRule_suo(type);
    case 11: return C_set::GetTypeRule_set(type);
    case 12: return C_sar::GetTypeRule_sar(type);
    case 13: return C_int::GetTypeRule_int(type);
    case 14: return C_esr::GetTypeRule_esr(type);
    case 15: return C_got::GetTypeRule_got(type);
    case 16: return C_ast::GetTypeRule_ast(type);
    case 17: return C_ono::GetTypeRule_ono(type);
    case 18: return C_osw::GetTypeRule_osw(type);
    case 20: return C_eng::GetTypeRule_eng(type);
    case 21: return C_sve::GetTypeRule_sve(type);
    case 22: return C_ger::GetTypeRule_ger(type);
    case 23: return C_oen::GetTypeRule_oen(type);
    case 24: return C_ned::GetTypeRule_ned(type);
    case 25: return C_nor::GetTypeRule_nor(type);
    case 26: return C_dan::GetTypeRule_dan(type);
    case 27: return C_mge::GetTypeRule_mge(type);
    case 28: return C_ice::GetTypeRule_ice(type);
    case 29: return C_wel::GetTypeRule_wel(type);
    case 30: return C_ire::GetTypeRule_ire(type);
    case 31: return C_tur::GetTypeRule_tur(type);
    case 32: return C_cab::GetTypeRule_cab(type);
    case 33: return C_hai::GetTypeRule_hai(type);
    case 34: return C_stl::GetTypeRule_stl(type);
    case 35: return C_mrt::GetTypeRule_mrt(type);
    case 36: return C_pap::GetTypeRule_pap(type);
    case 37: return C_pcb::GetTypeRule_pcb(type);
    case 38: return C_pcp::GetTypeRule_pcp(type);
    case 39: return C_pcc::GetTypeRule_pcc(type);
    case 40: return C_fcj::GetTypeRule_fcj(type);
    case 41: return C_dcs::GetTypeRule_dcs(type);
    case 44: return C_vla::GetTypeRule_vla(type);
    case 45: return C_swa::GetTypeRule_swa(type);
    case 46: return C_jiw::GetTypeRule_jiw(type);
    case 47: return C_hin::GetTypeRule_hin(type);
    case 48: return C_sho::GetTypeRule_sho(type);
    case 49: return C_urd::GetTypeRule_urd(type);
    case 50: return C_tam::GetTypeRule_tam(type);
    case 55: return C_ooc::GetTypeRule_ooc(type);
    case 56: return C_rha::GetTypeRule_rha(type);
    case 65: return C_rmy::GetTypeRule_rmy(type);
    case 67: return C_afr::GetTypeRule_afr(type);
    case 69: return C_wol::GetTypeRule_wol(type);
    case 70: return C_ido::GetTypeRule_ido(type);
    case 71: return C_vol::GetTypeRule_vol(type);
    case 72: return C_lsf::GetTypeRule_lsf(type);
    case 73: return C_nvl::GetTypeRule_nvl(type);
    case 74: return C_mla::GetTypeRule_mla(type);
    case 75: return C_far::GetTypeRule_far(type);
    case 76: return C_tag::GetTypeRule_tag(type);
    case 77: return C_nyn::GetTypeRule_nyn(type);
    case 83: return C_osc::GetTypeRule_osc(type);
    case 86: return C_jam::GetTypeRule_jam(type);
    case 87: return C_rsw::GetTypeRule_rsw(type);
    case 91: return C_etr::GetTypeRule_etr(type);
    case 96: return C_yid::GetTypeRule_yid(type);
    case 97: return C_pie::GetTypeRule_pie(type);
    case 99: return C_hau::GetTypeRule_hau(type);
    case 103: return C_alb::GetTypeRule_alb(type);
    case 108: return C_lin::GetTypeRule_lin(type);
    case 110: return C_hit::GetTypeRule_hit(type);
    case 119: return C_eur::GetTypeRule_eur(type);
    case 120: return C_mon::GetTypeRule_mon(type);
    default: return std::nullopt;
  }
}

}  // namespace

void GetTypeRules(int language, std::uint16_t type, std::string& rule) {
  // Without a table the caller's variable keeps what it held.
  if (const std::optional<std::string_view> r = TableRule(language, type)) rule.assign(*r);
}

std::string_view TypeRule(int language, std::uint16_t type) { return TableRule(language, type).value_or(""); }

}  // namespace typetables
