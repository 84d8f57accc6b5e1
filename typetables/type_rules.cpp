// Type-rule lookup: finds the table of a language number and reads the entry of a type.
#include "typetables/type_rules.h"

#include "typetables/c_tables.h"

#include <array>
#include <optional>

namespace typetables {

namespace {

constexpr std::array<TableFn, 256> MakeTables() {
  std::array<TableFn, 256> table{};
  table[1] = C_esp::GetTypeRule_esp;
  table[2] = C_por::GetTypeRule_por;
  table[3] = C_fra::GetTypeRule_fra;
  table[4] = C_ita::GetTypeRule_ita;
  table[5] = C_rom::GetTypeRule_rom;
  table[6] = C_gal::GetTypeRule_gal;
  table[7] = C_cat::GetTypeRule_cat;
  table[8] = C_occ::GetTypeRule_occ;
  table[9] = C_lat::GetTypeRule_lat;
  table[10] = C_suo::GetTypeRule_suo;
  table[11] = C_set::GetTypeRule_set;
  table[12] = C_sar::GetTypeRule_sar;
  table[13] = C_int::GetTypeRule_int;
  table[14] = C_esr::GetTypeRule_esr;
  table[15] = C_got::GetTypeRule_got;
  table[16] = C_ast::GetTypeRule_ast;
  table[17] = C_ono::GetTypeRule_ono;
  table[18] = C_osw::GetTypeRule_osw;
  table[20] = C_eng::GetTypeRule_eng;
  table[21] = C_sve::GetTypeRule_sve;
  table[22] = C_ger::GetTypeRule_ger;
  table[23] = C_oen::GetTypeRule_oen;
  table[24] = C_ned::GetTypeRule_ned;
  table[25] = C_nor::GetTypeRule_nor;
  table[26] = C_dan::GetTypeRule_dan;
  table[27] = C_mge::GetTypeRule_mge;
  table[28] = C_ice::GetTypeRule_ice;
  table[29] = C_wel::GetTypeRule_wel;
  table[30] = C_ire::GetTypeRule_ire;
  table[31] = C_tur::GetTypeRule_tur;
  table[32] = C_cab::GetTypeRule_cab;
  table[33] = C_hai::GetTypeRule_hai;
  table[34] = C_stl::GetTypeRule_stl;
  table[35] = C_mrt::GetTypeRule_mrt;
  table[36] = C_pap::GetTypeRule_pap;
  table[37] = C_pcb::GetTypeRule_pcb;
  table[38] = C_pcp::GetTypeRule_pcp;
  table[39] = C_pcc::GetTypeRule_pcc;
  table[40] = C_fcj::GetTypeRule_fcj;
  table[41] = C_dcs::GetTypeRule_dcs;
  table[44] = C_vla::GetTypeRule_vla;
  table[45] = C_swa::GetTypeRule_swa;
  table[46] = C_jiw::GetTypeRule_jiw;
  table[47] = C_hin::GetTypeRule_hin;
  table[48] = C_sho::GetTypeRule_sho;
  table[49] = C_urd::GetTypeRule_urd;
  table[50] = C_tam::GetTypeRule_tam;
  table[55] = C_ooc::GetTypeRule_ooc;
  table[56] = C_rha::GetTypeRule_rha;
  table[65] = C_rmy::GetTypeRule_rmy;
  table[67] = C_afr::GetTypeRule_afr;
  table[69] = C_wol::GetTypeRule_wol;
  table[70] = C_ido::GetTypeRule_ido;
  table[71] = C_vol::GetTypeRule_vol;
  table[72] = C_lsf::GetTypeRule_lsf;
  table[73] = C_nvl::GetTypeRule_nvl;
  table[74] = C_mla::GetTypeRule_mla;
  table[75] = C_far::GetTypeRule_far;
  table[76] = C_tag::GetTypeRule_tag;
  table[77] = C_nyn::GetTypeRule_nyn;
  table[83] = C_osc::GetTypeRule_osc;
  table[86] = C_jam::GetTypeRule_jam;
  table[87] = C_rsw::GetTypeRule_rsw;
  table[91] = C_etr::GetTypeRule_etr;
  table[96] = C_yid::GetTypeRule_yid;
  table[97] = C_pie::GetTypeRule_pie;
  table[99] = C_hau::GetTypeRule_hau;
  table[103] = C_alb::GetTypeRule_alb;
  table[108] = C_lin::GetTypeRule_lin;
  table[110] = C_hit::GetTypeRule_hit;
  table[119] = C_eur::GetTypeRule_eur;
  table[120] = C_mon::GetTypeRule_mon;
  return table;
}

}  // namespace

constinit const std::array<TableFn, 256> kTables = MakeTables();

namespace {

// The type's rule as a view of the language's constant table; nullopt for a language without one.
std::optional<std::string_view> TableRule(int language, std::uint16_t type) {
  if (language < 0 || language >= static_cast<int>(kTables.size())) return std::nullopt;
  const TableFn fn = kTables[static_cast<std::size_t>(language)];
  if (!fn) return std::nullopt;
  return fn(type);
}

}  // namespace

void GetTypeRules(int language, std::uint16_t type, std::string& rule) {
  // Without a table the caller's variable keeps what it held.
  if (const std::optional<std::string_view> r = TableRule(language, type)) rule.assign(*r);
}


}  // namespace typetables
