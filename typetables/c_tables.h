// Type-table modules: one function per language that maps a verb type to its rule string.
#pragma once

#include <cstdint>
#include <string_view>

// Each GetTypeRule_<code> returns the rule string of the type, or "" for type 0, for an
// empty type and for every type above the table's highest.
namespace C_esp { std::string_view GetTypeRule_esp(std::uint16_t type); }  // Spanish (language 1)
namespace C_por { std::string_view GetTypeRule_por(std::uint16_t type); }  // Portuguese (language 2)
namespace C_fra { std::string_view GetTypeRule_fra(std::uint16_t type); }  // French (language 3)
namespace C_ita { std::string_view GetTypeRule_ita(std::uint16_t type); }  // Italian (language 4)
namespace C_rom { std::string_view GetTypeRule_rom(std::uint16_t type); }  // Romanian (language 5)
namespace C_gal { std::string_view GetTypeRule_gal(std::uint16_t type); }  // Galician (language 6)
namespace C_cat { std::string_view GetTypeRule_cat(std::uint16_t type); }  // Catalan (language 7)
namespace C_occ { std::string_view GetTypeRule_occ(std::uint16_t type); }  // Occitan (language 8)
namespace C_lat { std::string_view GetTypeRule_lat(std::uint16_t type); }  // Latin (language 9)
namespace C_suo { std::string_view GetTypeRule_suo(std::uint16_t type); }  // Finnish (language 10)
namespace C_set { std::string_view GetTypeRule_set(std::uint16_t type); }  // the South-Estonian variety (language 11)
namespace C_sar { std::string_view GetTypeRule_sar(std::uint16_t type); }  // Sardinian (language 12)
namespace C_int { std::string_view GetTypeRule_int(std::uint16_t type); }  // language 13
namespace C_esr { std::string_view GetTypeRule_esr(std::uint16_t type); }  // language 14
namespace C_got { std::string_view GetTypeRule_got(std::uint16_t type); }  // Gothic (language 15)
namespace C_ast { std::string_view GetTypeRule_ast(std::uint16_t type); }  // Asturian (language 16)
namespace C_ono { std::string_view GetTypeRule_ono(std::uint16_t type); }  // Old Norse (language 17)
namespace C_osw { std::string_view GetTypeRule_osw(std::uint16_t type); }  // Old Swedish (language 18)
namespace C_eng { std::string_view GetTypeRule_eng(std::uint16_t type); }  // English (language 20)
namespace C_sve { std::string_view GetTypeRule_sve(std::uint16_t type); }  // Swedish (language 21)
namespace C_ger { std::string_view GetTypeRule_ger(std::uint16_t type); }  // German (language 22)
namespace C_oen { std::string_view GetTypeRule_oen(std::uint16_t type); }  // Old English (language 23)
namespace C_ned { std::string_view GetTypeRule_ned(std::uint16_t type); }  // Dutch (language 24)
namespace C_nor { std::string_view GetTypeRule_nor(std::uint16_t type); }  // Norwegian (language 25)
namespace C_dan { std::string_view GetTypeRule_dan(std::uint16_t type); }  // Danish (language 26)
namespace C_mge { std::string_view GetTypeRule_mge(std::uint16_t type); }  // Middle High German (language 27)
namespace C_ice { std::string_view GetTypeRule_ice(std::uint16_t type); }  // Icelandic (language 28)
namespace C_wel { std::string_view GetTypeRule_wel(std::uint16_t type); }  // Welsh (language 29)
namespace C_ire { std::string_view GetTypeRule_ire(std::uint16_t type); }  // Irish (language 30)
namespace C_tur { std::string_view GetTypeRule_tur(std::uint16_t type); }  // Turkish (language 31)
namespace C_cab { std::string_view GetTypeRule_cab(std::uint16_t type); }  // language 32
namespace C_hai { std::string_view GetTypeRule_hai(std::uint16_t type); }  // language 33
namespace C_stl { std::string_view GetTypeRule_stl(std::uint16_t type); }  // language 34
namespace C_mrt { std::string_view GetTypeRule_mrt(std::uint16_t type); }  // language 35
namespace C_pap { std::string_view GetTypeRule_pap(std::uint16_t type); }  // language 36
namespace C_pcb { std::string_view GetTypeRule_pcb(std::uint16_t type); }  // language 37
namespace C_pcp { std::string_view GetTypeRule_pcp(std::uint16_t type); }  // language 38
namespace C_pcc { std::string_view GetTypeRule_pcc(std::uint16_t type); }  // language 39
namespace C_fcj { std::string_view GetTypeRule_fcj(std::uint16_t type); }  // language 40
namespace C_dcs { std::string_view GetTypeRule_dcs(std::uint16_t type); }  // language 41
namespace C_vla { std::string_view GetTypeRule_vla(std::uint16_t type); }  // language 44
namespace C_swa { std::string_view GetTypeRule_swa(std::uint16_t type); }  // Swahili (language 45)
namespace C_jiw { std::string_view GetTypeRule_jiw(std::uint16_t type); }  // Jiwarli (language 46)
namespace C_hin { std::string_view GetTypeRule_hin(std::uint16_t type); }  // Hindi (language 47)
namespace C_sho { std::string_view GetTypeRule_sho(std::uint16_t type); }  // language 48
namespace C_urd { std::string_view GetTypeRule_urd(std::uint16_t type); }  // Urdu (language 49)
namespace C_tam { std::string_view GetTypeRule_tam(std::uint16_t type); }  // Tamil (language 50)
namespace C_ooc { std::string_view GetTypeRule_ooc(std::uint16_t type); }  // Old Occitan (language 55)
namespace C_rha { std::string_view GetTypeRule_rha(std::uint16_t type); }  // Romansh (language 56)
namespace C_rmy { std::string_view GetTypeRule_rmy(std::uint16_t type); }  // language 65
namespace C_afr { std::string_view GetTypeRule_afr(std::uint16_t type); }  // Afrikaans (language 67)
namespace C_wol { std::string_view GetTypeRule_wol(std::uint16_t type); }  // Wolof (language 69)
namespace C_ido { std::string_view GetTypeRule_ido(std::uint16_t type); }  // language 70
namespace C_vol { std::string_view GetTypeRule_vol(std::uint16_t type); }  // language 71
namespace C_lsf { std::string_view GetTypeRule_lsf(std::uint16_t type); }  // language 72
namespace C_nvl { std::string_view GetTypeRule_nvl(std::uint16_t type); }  // language 73
namespace C_mla { std::string_view GetTypeRule_mla(std::uint16_t type); }  // language 74
namespace C_far { std::string_view GetTypeRule_far(std::uint16_t type); }  // Faroese (language 75)
namespace C_tag { std::string_view GetTypeRule_tag(std::uint16_t type); }  // Tagalog (language 76)
namespace C_nyn { std::string_view GetTypeRule_nyn(std::uint16_t type); }  // Nynorsk (language 77)
namespace C_osc { std::string_view GetTypeRule_osc(std::uint16_t type); }  // language 83
namespace C_jam { std::string_view GetTypeRule_jam(std::uint16_t type); }  // language 86
namespace C_rsw { std::string_view GetTypeRule_rsw(std::uint16_t type); }  // language 87
namespace C_etr { std::string_view GetTypeRule_etr(std::uint16_t type); }  // language 91
namespace C_yid { std::string_view GetTypeRule_yid(std::uint16_t type); }  // Yiddish (language 96)
namespace C_pie { std::string_view GetTypeRule_pie(std::uint16_t type); }  // language 97
namespace C_hau { std::string_view GetTypeRule_hau(std::uint16_t type); }  // Hausa (language 99)
namespace C_alb { std::string_view GetTypeRule_alb(std::uint16_t type); }  // Albanian (language 103)
namespace C_lin { std::string_view GetTypeRule_lin(std::uint16_t type); }  // Lingala (language 108)
namespace C_hit { std::string_view GetTypeRule_hit(std::uint16_t type); }  // language 110
namespace C_eur { std::string_view GetTypeRule_eur(std::uint16_t type); }  // language 119
namespace C_mon { std::string_view GetTypeRule_mon(std::uint16_t type); }  // Mongolian (language 120)
