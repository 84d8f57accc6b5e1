// Type-table modules: one function per language that maps a verb type to its rule string.
#pragma once

#include <cstdint>
#include <string>

// Each GetTypeRule_<code> returns the rule string of the type, or "" for type 0, for an
// empty type and for every type above the table's highest.
namespace C_esp { std::string GetTypeRule_esp(std::uint16_t type); }  // Spanish (language 1)
namespace C_por { std::string GetTypeRule_por(std::uint16_t type); }  // Portuguese (language 2)
namespace C_fra { std::string GetTypeRule_fra(std::uint16_t type); }  // French (language 3)
namespace C_ita { std::string GetTypeRule_ita(std::uint16_t type); }  // Italian (language 4)
namespace C_rom { std::string GetTypeRule_rom(std::uint16_t type); }  // Romanian (language 5)
namespace C_gal { std::string GetTypeRule_gal(std::uint16_t type); }  // Galician (language 6)
namespace C_cat { std::string GetTypeRule_cat(std::uint16_t type); }  // Catalan (language 7)
namespace C_occ { std::string GetTypeRule_occ(std::uint16_t type); }  // Occitan (language 8)
namespace C_lat { std::string GetTypeRule_lat(std::uint16_t type); }  // Latin (language 9)
namespace C_suo { std::string GetTypeRule_suo(std::uint16_t type); }  // Finnish (language 10)
namespace C_set { std::string GetTypeRule_set(std::uint16_t type); }  // the South-Estonian variety (language 11)
namespace C_sar { std::string GetTypeRule_sar(std::uint16_t type); }  // Sardinian (language 12)
namespace C_int { std::string GetTypeRule_int(std::uint16_t type); }  // language 13
namespace C_esr { std::string GetTypeRule_esr(std::uint16_t type); }  // language 14
namespace C_got { std::string GetTypeRule_got(std::uint16_t type); }  // Gothic (language 15)
namespace C_ast { std::string GetTypeRule_ast(std::uint16_t type); }  // Asturian (language 16)
namespace C_ono { std::string GetTypeRule_ono(std::uint16_t type); }  // Old Norse (language 17)
namespace C_osw { std::string GetTypeRule_osw(std::uint16_t type); }  // Old Swedish (language 18)
namespace C_eng { std::string GetTypeRule_eng(std::uint16_t type); }  // English (language 20)
namespace C_sve { std::string GetTypeRule_sve(std::uint16_t type); }  // Swedish (language 21)
namespace C_ger { std::string GetTypeRule_ger(std::uint16_t type); }  // German (language 22)
namespace C_oen { std::string GetTypeRule_oen(std::uint16_t type); }  // Old English (language 23)
namespace C_ned { std::string GetTypeRule_ned(std::uint16_t type); }  // Dutch (language 24)
namespace C_nor { std::string GetTypeRule_nor(std::uint16_t type); }  // Norwegian (language 25)
namespace C_dan { std::string GetTypeRule_dan(std::uint16_t type); }  // Danish (language 26)
namespace C_mge { std::string GetTypeRule_mge(std::uint16_t type); }  // Middle High German (language 27)
namespace C_ice { std::string GetTypeRule_ice(std::uint16_t type); }  // Icelandic (language 28)
namespace C_wel { std::string GetTypeRule_wel(std::uint16_t type); }  // Welsh (language 29)
namespace C_ire { std::string GetTypeRule_ire(std::uint16_t type); }  // Irish (language 30)
namespace C_tur { std::string GetTypeRule_tur(std::uint16_t type); }  // Turkish (language 31)
namespace C_cab { std::string GetTypeRule_cab(std::uint16_t type); }  // language 32
namespace C_hai { std::string GetTypeRule_hai(std::uint16_t type); }  // language 33
namespace C_stl { std::string GetTypeRule_stl(std::uint16_t type); }  // language 34
namespace C_mrt { std::string GetTypeRule_mrt(std::uint16_t type); }  // language 35
namespace C_pap { std::string GetTypeRule_pap(std::uint16_t type); }  // language 36
namespace C_pcb { std::string GetTypeRule_pcb(std::uint16_t type); }  // language 37
namespace C_pcp { std::string GetTypeRule_pcp(std::uint16_t type); }  // language 38
namespace C_pcc { std::string GetTypeRule_pcc(std::uint16_t type); }  // language 39
namespace C_fcj { std::string GetTypeRule_fcj(std::uint16_t type); }  // language 40
namespace C_dcs { std::string GetTypeRule_dcs(std::uint16_t type); }  // language 41
namespace C_vla { std::string GetTypeRule_vla(std::uint16_t type); }  // language 44
namespace C_swa { std::string GetTypeRule_swa(std::uint16_t type); }  // Swahili (language 45)
namespace C_jiw { std::string GetTypeRule_jiw(std::uint16_t type); }  // Jiwarli (language 46)
namespace C_hin { std::string GetTypeRule_hin(std::uint16_t type); }  // Hindi (language 47)
namespace C_sho { std::string GetTypeRule_sho(std::uint16_t type); }  // language 48
namespace C_urd { std::string GetTypeRule_urd(std::uint16_t type); }  // Urdu (language 49)
namespace C_tam { std::string GetTypeRule_tam(std::uint16_t type); }  // Tamil (language 50)
namespace C_ooc { std::string GetTypeRule_ooc(std::uint16_t type); }  // Old Occitan (language 55)
namespace C_rha { std::string GetTypeRule_rha(std::uint16_t type); }  // Romansh (language 56)
namespace C_rmy { std::string GetTypeRule_rmy(std::uint16_t type); }  // language 65
namespace C_afr { std::string GetTypeRule_afr(std::uint16_t type); }  // Afrikaans (language 67)
namespace C_wol { std::string GetTypeRule_wol(std::uint16_t type); }  // Wolof (language 69)
namespace C_ido { std::string GetTypeRule_ido(std::uint16_t type); }  // language 70
namespace C_vol { std::string GetTypeRule_vol(std::uint16_t type); }  // language 71
namespace C_lsf { std::string GetTypeRule_lsf(std::uint16_t type); }  // language 72
namespace C_nvl { std::string GetTypeRule_nvl(std::uint16_t type); }  // language 73
namespace C_mla { std::string GetTypeRule_mla(std::uint16_t type); }  // language 74
namespace C_far { std::string GetTypeRule_far(std::uint16_t type); }  // Faroese (language 75)
namespace C_tag { std::string GetTypeRule_tag(std::uint16_t type); }  // Tagalog (language 76)
namespace C_nyn { std::string GetTypeRule_nyn(std::uint16_t type); }  // Nynorsk (language 77)
namespace C_osc { std::string GetTypeRule_osc(std::uint16_t type); }  // language 83
namespace C_jam { std::string GetTypeRule_jam(std::uint16_t type); }  // language 86
namespace C_rsw { std::string GetTypeRule_rsw(std::uint16_t type); }  // language 87
namespace C_etr { std::string GetTypeRule_etr(std::uint16_t type); }  // language 91
namespace C_yid { std::string GetTypeRule_yid(std::uint16_t type); }  // Yiddish (language 96)
namespace C_pie { std::string GetTypeRule_pie(std::uint16_t type); }  // language 97
namespace C_hau { std::string GetTypeRule_hau(std::uint16_t type); }  // Hausa (language 99)
namespace C_alb { std::string GetTypeRule_alb(std::uint16_t type); }  // Albanian (language 103)
namespace C_lin { std::string GetTypeRule_lin(std::uint16_t type); }  // Lingala (language 108)
namespace C_hit { std::string GetTypeRule_hit(std::uint16_t type); }  // language 110
namespace C_eur { std::string GetTypeRule_eur(std::uint16_t type); }  // language 119
namespace C_mon { std::string GetTypeRule_mon(std::uint16_t type); }  // Mongolian (language 120)
