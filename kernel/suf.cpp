// Ending and pronoun lists of every language with data, and their two lookups.
//
// Each list is stored as groups of four items; group g holds items 4g+1 to 4g+4,
// each followed by a comma, and the last group holds the remaining items (or none).
// The group literals below are generated from the language tables and checked against
// the list sizes; the tests hold those sizes.
#include "kernel/suf.h"

#include "kernel/languages.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace Suf {

using namespace kernel::lang;

namespace {

struct SuffixList {
  const char* const* groups;
  std::size_t count;
  std::span<const std::string_view> items;  // item k at index k - 1
  std::span<const EndingCell> cells;        // item k at index k - 1
};

// The items of a list as views of its groups: slot 4g + i holds the i-th ","-terminated item of
// group g, and a group with fewer than four items leaves its last slots empty (an item past a
// group's end reads as empty, as the next group starts at the next multiple of four). Built at
// compile time, so a lookup is one index.
template <std::size_t N>
constexpr std::array<std::string_view, 4 * N> ItemsOf(const char* const (&groups)[N]) {
  std::array<std::string_view, 4 * N> items{};
  for (std::size_t g = 0; g < N; ++g) {
    const std::string_view group = groups[g];
    std::size_t begin = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t comma = group.find(',', begin);
      if (comma == std::string_view::npos) break;
      items[4 * g + i] = group.substr(begin, comma - begin);
      begin = comma + 1;
    }
  }
  return items;
}

template <const auto& kGroups>
inline constexpr auto kItemsOf = ItemsOf(kGroups);

// The items as cells: each with its "/" in a block of 16 bytes, or of size 0 where it does not fit.
template <std::size_t N>
constexpr std::array<EndingCell, 4 * N> CellsOf(const char* const (&groups)[N]) {
  const std::array<std::string_view, 4 * N> items = ItemsOf(groups);
  std::array<EndingCell, 4 * N> cells{};
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string_view item = items[k];
    if (item.size() + 1 > kEndingCellBytes) continue;
    for (std::size_t i = 0; i < item.size(); ++i) cells[k].bytes[i] = item[i];
    cells[k].bytes[item.size()] = '/';
    cells[k].size = static_cast<std::uint8_t>(item.size() + 1);
  }
  return cells;
}

template <const auto& kGroups>
inline constexpr auto kCellsOf = CellsOf(kGroups);

// The list of a table of groups, with its items and their cells.
template <const auto& kGroups>
constexpr SuffixList ListFor() {
  return {kGroups, std::size(kGroups), kItemsOf<kGroups>, kCellsOf<kGroups>};
}

// 1 esp: 102 items
constexpr const char* kEsp[] = {
    "o,as,a,amos,", "áis,an,o,es,", "e,emos,éis,en,", "o,es,e,imos,", "ís,en,aba,abas,",
    "aba,ábamos,abais,aban,", "ía,ías,ía,íamos,", "íais,ían,ía,ías,", "ía,íamos,íais,ían,",
    "é,aste,ó,amos,", "asteis,aron,í,iste,", "ió,imos,isteis,ieron,", "í,iste,ió,imos,",
    "isteis,ieron,í,íste,", "ió,ímos,ísteis,íeron,", ",iste,o,imos,", "isteis,ieron,ra,ras,",
    "ra,ramos,rais,ran,", "se,ses,se,semos,", "seis,sen,re,res,", "re,remos,reis,ren,",
    "é,ás,á,emos,", "éis,án,yo,tú,", "él,nosotros,vosotros,ellos,", "me,te,se,nos,", "os,se,",
};

// 2 por: 150 items
constexpr const char* kPor[] = {
    "o,as,a,amos,", "ais,am,o,es,", "e,emos,eis,em,", "o,es,e,imos,", "is,em,eio,ês,",
    "ê,emos,edes,êem,", "io,is,i,imos,", "ides,iem,ava,avas,", "ava,ávamos,áveis,avam,",
    "ia,ias,ia,íamos,", "íeis,iam,ía,ías,", "ía,íamos,íeis,íam,", "a,as,a,amos,", "eis,am,ei,aste,",
    "ou,ámos,astes,aram,", "i,este,eu,emos,", "estes,eram,i,iste,", "iu,imos,istes,iram,",
    "í,íste,iu,ímos,", "ístes,íram,e,este,", "e,emos,estes,eram,", ",este,,amos,",
    "eis,am,asse,asses,", "asse,ássemos,ásseis,assem,", "esse,esses,esse,êssemos,",
    "êsseis,essem,isse,isses,", "isse,íssemos,ísseis,issem,", "ara,aras,ara,áramos,",
    "áreis,aram,era,eras,", "era,êramos,êreis,eram,", "ira,iras,ira,íramos,", "íreis,iram,ei,ás,",
    "á,emos,eis,ão,", ",es,,mos,", "des,em,eu,tu,", "ele,nós,vós,eles,", "-me,-te,-se,-nos,",
    "-vos,-se,",
};

// 3 fra: 84 items
constexpr const char* kFra[] = {
    "e,es,e,ons,", "ez,ent,e,es,", "e,ions,iez,ent,", "is,is,it,issons,",
    "issez,issent,isse,isses,", "isse,issions,issiez,issent,", "s,s,t,ons,", "ez,ent,x,x,",
    "t,ons,ez,ent,", "ais,ais,ait,ions,", "iez,aient,ai,as,", "a,âmes,âtes,èrent,",
    "us,us,ut,ûmes,", "ûtes,urent,is,is,", "it,îmes,îtes,irent,", "sse,sses,t,ssions,",
    "ssiez,ssent,ai,as,", "a,ons,ez,ont,", "je,tu,il,ns,", "vs,ils,me,te,", "se,ns,vs,se,", "",
};

// 4 ita: 138 items
constexpr const char* kIta[] = {
    "o,i,a,iamo,", "ate,ano,o,i,", "e,iamo,ete,ono,", "o,i,e,iamo,", "ite,ono,i,i,",
    "i,iamo,iate,ino,", "a,a,a,iamo,", "iate,ano,avo,avi,", "ava,avamo,avate,avano,",
    "evo,evi,eva,evamo,", "evate,evano,ivo,ivi,", "iva,ivamo,ivate,ivano,", "ai,asti,ò,ammo,",
    "aste,arono,ei,esti,", "é,emmo,este,erono,", "ii,isti,ì,immo,", "iste,irono,assi,assi,",
    "asse,assimo,aste,assero,", "essi,essi,esse,essimo,", "este,essero,issi,issi,",
    "isse,issimo,iste,issero,", "erò,erai,erà,eremo,", "erete,eranno,irò,irai,",
    "irà,iremo,irete,iranno,", "erei,eresti,erebbe,eremmo,", "ereste,erebbero,irei,iresti,",
    "irebbe,iremmo,ireste,irebbero,", "vi,,ve,,", ",vero,si,,", "se,,,sero,", "etti,,ette,,",
    ",ettero,io,tu,", "lui,noi,voi,loro,", "mi,ti,si,ci,", "vi,si,",
};

// 5 rom: 102 items
constexpr const char* kRom[] = {
    ",i,å,åm,", "aTi,å,ez,ezi,", "eazå,åm,aTi,eazå,", ",i,e,em,", "eTi,,,i,", "e,im,iTi,,",
    "esc,eSti,eSte,im,", "iTi,esc,,i,", "å,âm,âTi,å,", "åsc,åSti,åSte,âm,", "âTi,åsc,am,ai,",
    "a,am,aTi,au,", "eam,eai,ea,eam,", "eaTi,eau,i,Si,", "å,råm,råTi,rå,", "sem,seSi,se,seråm,",
    "seråTi,serå,re,ri,", "re,rem,ret,re,", "am,ai,a,am,", "aTi,au,voi,vei,", "va,vom,veTi,vor,",
    "aS,ai,ar,am,", "aTi,ar,eu,tu,", "el,noi,voi,ei,", "må,te,se,ne,", "vå,se,",
};

// 6 gal: 156 items
constexpr const char* kGal[] = {
    "o,as,a,amos,", "ades,an,o,es,", "e,emos,edes,en,", "o,es,e,imos,", "ides,en,e,es,",
    "e,emos,edes,en,", "a,as,a,amos,", "ades,an,aba,abas,", "aba,abamos,abades,aban,",
    "ía,ías,ía,iamos,", "iades,ían,ei,ache,", "ou,amos,astes,aron,", "ín,iche,eu,emos,",
    "estes,eron,ín,iche,", "iu,imos,istes,iron,", "se,ses,se,semos,", "sedes,sen,ra,ras,",
    "ra,ramos,rades,ran,", "ei,ás,á,emos,", "edes,án,,es,", ",mos,des,en,", "eu,ti,el,nós,",
    "vós,eles,me,te,", "se,nos,vos,se,", "en,eche,o,emos,", "estes,eron,se,ses,",
    "se,semos,sedes,sen,", "ra,ras,ra,ramos,", "rades,ran,ei,ás,", "á,emos,edes,án,", ",es,,mos,",
    "des,en,ín,iche,", "iu,imos,istes,iron,", "se,ses,se,semos,", "sedes,sen,ra,ras,",
    "ra,ramos,rades,ran,", "ei,ás,á,emos,", "edes,án,,es,", ",mos,des,en,", "",
};

// 7 cat: 120 items
constexpr const char* kCat[] = {
    "o,es,a,em,", "eu,en,o,s,", ",em,eu,en,", "o,s,,im,", "iu,en,eixo,eixes,", "eix,im,iu,eixen,",
    "i,is,i,em,", "eu,in,i,is,", "i,im,iu,in,", "ï,ïs,ï,em,", "eu,ïn,eixi,eixis,",
    "eixi,im,iu,eixin,", "ava,aves,ava,àvem,", "àveu,aven,ia,ies,", "ia,íem,íeu,ien,",
    "és,essis,és,éssim,", "éssiu,essin,ís,issis,", "ís,íssim,íssiu,issin,", "í,ares,à,àrem,",
    "àreu,aren,í,eres,", "é,érem,éreu,eren,", "í,ires,í,írem,", "íreu,iren,é,às,", "à,em,eu,an,",
    "ia,ies,ia,íem,", "íeu,ien,gui,gueres,", "gué,guérem,guéreu,gueren,", "jo,tu,ell,nos.,",
    "vos.,ells,me'n,te'n,", "se'n,ens en,us en,se'n,", "",
};

// 8 occ: 120 items
constexpr const char* kOcc[] = {
    "i,as,a,am,", "atz,an,issi,isses,", "ís,issèm,issètz,isson,", "i,es,,èm,", "ètz,on,e,es,",
    "e,em,etz,en,", "isca,iscas,isca,iscam,", "iscatz,iscan,a,as,", "a,am,atz,an,",
    "avi,avas,ava,àvem,", "àvetz,avan,issiái,issiás,", "issiá,issiam,issiatz,issián,",
    "iái,iás,iá,iam,", "iatz,ián,èri,ères,", "èt,èrem,èretz,èron,", "iguèri,iguères,iguèt,iguèrem,",
    "iguèretz,iguèron,èsse,èsses,", "èsse,èssem,èssetz,èsson,", "ai,às,à,em,", "etz,àn,iái,iás,",
    "iá,iam,iatz,ián,", "ieu,tu,el,nosautres,", "vosautres,eles,me,te,", "se,nos,vos,se,",
    "ïssi,ïsses,ís,ïssèm,", "ïssètz,ïsson,ïsca,ïscas,", "ïsca,ïscam,ïscatz,ïscan,",
    "ïssiái,ïssiás,ïssiá,ïssiam,", "ïssiatz,ïssián,ïguèri,ïguères,",
    "ïguèt,ïguèrem,ïguèretz,ïguèron,", "",
};

// 9 lat: 258 items
constexpr const char* kLat[] = {
    "ö,äs,at,\"ämus,", "\"ätis,ant,em,ës,", "et,\"ëmus,\"ëtis,ent,",
    "\"äbam,\"äbäs,\"äbat,äb\"ämus,", "äb\"ätis,\"äbant,\"ärem,\"ärës,",
    "\"äret,är\"ëmus,är\"ëtis,\"ärent,", "\"ävï,äv\"istï,\"ävit,\"ävimus,",
    "äv\"istis,äv\"ërunt,\"äverim,\"äveris,", "\"äverit,äv\"erimus,äv\"eritis,\"äverint,",
    "\"äveram,\"äveräs,\"äverat,äver\"ämus,", "äver\"ätis,\"äverant,äv\"issem,äv\"issës,",
    "äv\"isset,äviss\"ëmus,äviss\"ëtis,äv\"issent,", "\"äbö,\"äbis,\"äbit,\"äbimus,",
    "\"äbitis,\"äbunt,\"äverö,\"äveris,", "\"äverit,äv\"erimus,äv\"eritis,\"äverint,",
    "eö,ës,et,\"ëmus,", "\"ëtis,ent,eam,eäs,", "eat,e\"ämus,e\"ätis,eant,",
    "\"ëbam,\"ëbäs,\"ëbat,ëb\"ämus,", "ëb\"ätis,\"ëbant,\"ërem,\"ërës,",
    "\"ëret,ër\"ëmus,ër\"ëtis,\"ërent,", "uï,u\"istï,\"uit,\"uimus,",
    "u\"istis,u\"ërunt,\"uerim,\"ueris,", "\"uerit,u\"erimus,u\"eritis,\"uerint,",
    "\"ueram,\"ueräs,\"uerat,uer\"ämus,", "uer\"ätis,\"uerant,u\"issem,u\"issës,",
    "u\"isset,uiss\"ëmus,uiss\"ëtis,u\"issent,", "\"ëbö,\"ëbis,\"ëbit,\"ëbimus,",
    "\"ëbitis,\"ëbunt,\"uerö,\"ueris,", "\"uerit,u\"erimus,u\"eritis,\"uerint,", "ö,is,it,imus,",
    "itis,unt,am,äs,", "at,\"ämus,\"ätis,ant,", "\"ëbam,\"ëbäs,\"ëbat,ëb\"ämus,",
    "ëb\"ätis,\"ëbant,erem,erës,", "eret,er\"ëmus,er\"ëtis,erent,", "ï,\"istï,it,imus,",
    "\"istis,\"ërunt,erim,eris,", "erit,\"erimus,\"eritis,erint,", "eram,eräs,erat,er\"ämus,",
    "er\"ätis,erant,\"issem,\"issës,", "\"isset,iss\"ëmus,iss\"ëtis,\"issent,", "am,ës,et,\"ëmus,",
    "\"ëtis,ent,erö,eris,", "erit,\"erimus,\"eritis,erint,", "iö,ïs,it,\"ïmus,",
    "\"ïtis,iunt,iam,iäs,", "iat,i\"ämus,i\"ätis,iant,", "i\"ëbam,i\"ëbäs,i\"ëbat,iëb\"ämus,",
    "iëb\"ätis,i\"ëbant,\"ïrem,\"ïrës,", "\"ïret,ïr\"ëmus,ïr\"ëtis,\"ïrent,",
    "\"ïvï,ïv\"istï,\"ïvit,\"ïvimus,", "ïv\"istis,ïv\"ërunt,\"ïverim,\"ïveris,",
    "\"ïverit,ïv\"erimus,ïv\"eritis,\"ïverint,", "\"ïveram,\"ïveräs,\"ïverat,ïver\"ämus,",
    "ïver\"ätis,\"ïverant,ïv\"issem,ïv\"issës,", "ïv\"isset,ïviss\"ëmus,ïviss\"ëtis,ïv\"issent,",
    "iam,iës,iet,i\"ëmus,", "i\"ëtis,ient,\"iverö,\"iveris,",
    "\"iverit,iv\"erimus,iv\"eritis,\"iverint,", "ego,tü,is,nös,", "vös,iï,ego,tü,",
    "is,nös,vös,iï,", "më,të,eum,nös,", "vös,eös,",
};

// 10 suo: 36 items
constexpr const char* kSuo[] = {
    "n,t,,mme,", "tte,vat,n,t,", ",mme,tte,vät,", "minä,sinä,hän,me,",
    "te,he,1. infinitiivi,2. infinitiivi,", "3. infinitiivi,4. infinitiivi,5. infinitiivi,,",
    "nen,ssa,sta,an,", "lla,tta,n,sta,", ",,,,", "",
};

// 11 set: 24 items
constexpr const char* kSet[] = {
    ",t,,mi,", "ti,,ma,sa,", "tä,mi,ti,naa?,", "ma,sa,tä,mi,", "ti,naa?,,t,", ",,t,,", "",
};

// 12 sar: 96 items
constexpr const char* kSar[] = {
    "o,as,at,amus,", "ades,ant,o,es,", "et,imus,ides,ent,", "o,is,it,imus,", "ides,int,e,es,",
    "et,emus,edes,ent,", "e,as,at,emus,", "edes,ent,a,es,", "et,emus,edes,ent,",
    "aia,aias,aiat,aiamus,", "aiades,aiant,ia,ias,", "iat,iamus,iazis,iant,",
    "ere,eres,eret,eremus,", "erezes,erent,esi,esti,", "esit,emus,ezis,eint,",
    "ére,éres,éret,erèmus,", "erèzis,erent,ére,éres,", "éret,erémus,erézis,èrent,", ",,,,", ",,,,",
    ",,,,", "eo;deo,tue,isse,nois,", "bois,issos,me,te,", "se,nos,vos,se,", "",
};

// 13 int: 90 items
constexpr const char* kInt[] = {
    ",,,,", ",,io,tu,", "ille,nos,vos,illes,", "me,te,le,nos,", "vos,les,a,a,", "a,a,a,a,",
    "e,e,e,e,", "e,e,i,i,", "i,i,i,i,", "ava,ava,ava,ava,", "ava,ava,eva,eva,", "eva,eva,eva,eva,",
    "iva,iva,iva,iva,", "iva,iva,ara,ara,", "ara,ara,ara,ara,", "era,era,era,era,",
    "era,era,ira,ira,", "ira,ira,ira,ira,", "area,area,area,area,", "area,area,erea,erea,",
    "erea,erea,erea,erea,", "irea,irea,irea,irea,", "irea,irea,",
};

// 14 esr: 48 items
constexpr const char* kEsr[] = {
    ",,,,", ",,mi,vi,", "li;Si;Gi,ni,vi,ili,", "Act.Past,Act.Pres.,Act.Fut.,Pass.Past,",
    "Pass.Pres.,Pass.Fut.,as,as,", "as,as,as,as,", "is,is,is,is,", "is,is,os,os,", "os,os,os,os,",
    "us,us,us,us,", "us,us,inta,anta,", "onta,ita,ata,ota,", "",
};

// 15 got: 176 items
constexpr const char* kGot[] = {
    ",st,,en,", "et,en,,,", "e,est,e,en,", "et,en,,,", "ô,ôs,ôþ,ôs,", "ôts,ôm,ôþ,ônd,",
    "ô,ôs,ô,ôwa,", "ôts,ôma,ôþ,ônd,", "a,is,iþ,ôs,", "ats,am,iþ,and,", "au,ais,ai,aiwa,",
    "aits,aima,aiþ,aina,", "da,za,da,,", ",nda,nda,nda,", "idau,izau,idau,,", ",indau,indau,indau,",
    "da,dês,da,dêdu,", "dêduts,dêdum,dêduþ,dêdun,", "dêdjau,dêdeis,dêdi,dêdeiwa,",
    "dêdeits,dêdeima,dêdeiþ,dêdeina,", ",t,,u_,", "uts,um,uþ,un,", "jau,eis,i,eiwa,",
    "eits,eima,eiþ,eina,", "a,ais,aiþ,ôs,", "ats,am,aiþ,and,", "au,ais,ai,aiwa,",
    "aits,aima,aiþ,aina,", "e,e,e,en,", "en,en,,,", ",e,,,", "aþ,,,,", ",+,,,", "aþ,,,,",
    "ik,þu,is,wit,", "jut,weis,jus,eis,", "ik,þu,is,wit,", "jut,weis,jus,eis,", "+(n),+e,+,+n,",
    "+t,+nt,,,", "+,+e,+,+n,", "+t,+n,,,", "t(e),te,t(e),ten,", "ten,ten,,,", "",
};

// 16 ast: 108 items
constexpr const char* kAst[] = {
    "o,es,a,amos,", "áis,en,o,es,", "e,emos,éis,en,", "o,es,e,imos,", "ís,en,e,es,",
    "e,emos,eis,en,", "a,as,a,amos,", "ais,an,a,as,", "a,amos,ais,an,", "aba,abas,aba,ábemos,",
    "ábeis,aben,ia,ies,", "ia,íemos,íeis,ien,", "are,ares,are,áremos,", "areis,aren,iere,ieres,",
    "iere,iéremos,iereis,ieren,", "ara,aras,ar,áramos,", "arais,aran,iera,ieras,",
    "iera,iéramos,ierais,ieran,", "é,ás,á,emos,", "éis,án,ía,íes,", "ía,íemos,íeis,íen,",
    "yo,tu,él,nos,", "vos,ellos,ía,ías,", "ía,íemos,íeis,íen,", "é,asti,ó,emos,",
    "astis,aron,í,isti,", "ió,imos,itis,iron,", "",
};

// 17 ono: 114 items
constexpr const char* kOno[] = {
    ",,,,", ",,ek,þú,", "hann,vér,þér,þeir,", "ek,þú,hann,vér,", "þér,þeir,,r,", "r,um,ið,a,",
    "i,ir,ir,um,", "ið,a,a,ar,", "ar,um,ið,a,", "a,ir,i,im,", "ið,i,,t,", ",um,uð,u,",
    "ða,ðir,ði,ðum,", "ðuð,ðu,aða,aðir,", "aði,aðum,aðuð,aðu,", "ta,tir,ti,tum,", "tuð,tu,ða,ðir,",
    "ði,ðim,ðið,ði,", "aða,aðir,aði,aðim,", "aðið,aði,ta,tir,", "ti,tim,tið,ti,", "da,dir,di,dum,",
    "duð,du,da,dir,", "di,dim,dið,di,", "aða,aðir,aði,uðum,", "uðuð,uðu,a,ir,", "i,um,uð,u,",
    "i,ir,ir,+jum,", "ið,+ja,",
};

// 18 osw: 240 items
constexpr const char* kOsw[] = {
    "er,er,er,om,", "in,a,er,er,", "er,um,in,a,", "a(r),a(r),a(r),om,", "in,a,i(r),i(r),",
    "i(r),om,in,a,", "e,e,e,om,", "in,in,i,i,", "i,um,in,i(n),", ",,,om,", "n,n,,t,", ",um,in,u,",
    ",t,,om,", "in,o,aþe,aþe,", "aþe,aþom,aþin,aþo,", "þe,þe,þe,þom,", "þin,þo,aþe,aþe,",
    "aþe,aþom,aþin,aþin,", "þe,þe,þe,þom,", "þin,þin,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,",
    ",,iak;iæk,þü,", "han,vï(r),ï(r),þë(r),", "iak,þü,han,vï(r),", "ï(r),þë(r),+(n),+e,",
    "+,+n,+t,+nt,", "+,+e,+,+n,", "+t,+n,t(e),te,", "t(e),ten,ten,ten,", "r,r,r,m,",
    "n,(a),(r),(r),", "(r),m,n,(a),", "e,e,e,m,", "n,n,er,er,", "er,iom,in,ia,", "i,i,i,iom,",
    "in,i(n),,,", ",iom,in,ia,", "þe,þe,þe,þom,", "þin,þo,þe,þe,", "þe,þom,þin,þin,",
    "te,te,te,tom,", "tin,to,te,te,", "te,tom,tin,tin,", "de,de,de,dom,", "din,do,de,de,",
    "de,dom,din,din,", ",,,om,", "in,a,dhe,dhe,", "dhe,dhom,dhin,dho,", "dhe,dhe,dhe,dhom,",
    "dhin,dhin,r,r,", "r,om,in,(a),", "(t)e,(t)e,(t)e,(t)om,", "(t)in,(t)o,(t)e,(t)e,",
    "(t)e,(t)om,(t)in,(t)in,", "",
};

// 20 eng: 18 items
constexpr const char* kEng[] = {
    ",,s,,", ",,I,you,", "he,we,you,they,", "myself,yourself,himself,ourselves,",
    "yourselves,themselves,",
};

// 21 sve: 18 items
constexpr const char* kSve[] = {
    ",,,,", ",,jag,du,", "han,vi,ni,de,", "jag,du,han (det),vi,", "ni,de,",
};

// 22 ger: 126 items
constexpr const char* kGer[] = {
    "e,st,t,en,", "t,en,e,t,", "t,en,t,en,", "e,st,t,en,", "t,en,e,est,", "et,en,et,en,", ",st,,n,",
    "t,n,,est,", ",en,t,en,", ",st,,en,", "et,en,e,est,", "e,en,et,en,", "ich,du,er,wir,",
    "ihr,sie;Sie,mich,dich,", "sich,uns,euch,sich,", "e,st,d,en,", "et,en,e,st,", ",en,et,en,",
    "e,t,t,en,", "et,en,,t,", ",en,t,en,", "*,st,*,en,", "t,en,e,st,", "t,+n,t,+n,", ",(e)st,,en,",
    "et,en,,est,", ",en,et,en,", ",st,,en,", "t,en,,(e)st,", ",en,t,en,", "e,st,t,en,", "(e)t,en,",
};

// 23 oen: 114 items
constexpr const char* kOen[] = {
    "e,s(t),eþ,aþ,", "aþ,aþ,e,st,", "(t),aþ,aþ,aþ,", "e,est,(e)þ,aþ,", "aþ,aþ,e,(e)st,",
    "(e)þ,aþ,aþ,aþ,", "e,est,eþ,aþ,", "aþ,aþ,e,t,", "t,aþ,aþ,aþ,", "e,e,e,en,",
    "en,en,ede,edes(t),", "ede,edon,edon,edon,", "+te,+tes(t),+te,+ton,", "+ton,+ton,+de,+des(t),",
    "+de,+don,+don,+don,", ",e,,on,", "on,on,ede,ede,", "ede,eden,eden,eden,", "+te,+te,+te,+ten,",
    "+ten,+ten,+de,+de,", "+de,+den,+den,+den,", "e,e,e,en,", "en,en,,e,", ",,aþ,,", ",+,,,",
    "aþ,,ic,þü,", "hë,wë,gë,hïo,", "ic,þü,hë,wë,", "gë,hïo,",
};

// 24 ned: 60 items
constexpr const char* kNed[] = {
    ",t,t,en,", "en,en,,+,", "+,en,en,en,", "te,te,te,ten,", "ten,ten,de,de,", "de,den,den,den,",
    ",,,en,", "en,en,s,s,", "s,ren,ren,ren,", ",at,at,an,", "an,an,e,e,", "e,en,en,en,",
    "ik,jij,hij,wij,", "jullie,zij,mich,dich,", "sich,uns,euch,sich,", "",
};

// 25 nor: 78 items
constexpr const char* kNor[] = {
    "er,er,er,er,", "er,er,e,e,", "e,e,e,e,", ",,,,", ",,r,r,", "r,r,r,r,", "et,et,et,et,",
    "et,et,+dde,+dde,", "+dde,+dde,+dde,+dde,", "de,de,de,de,", "de,de,te,te,", "te,te,te,te,",
    "jeg,du,han,vi,", "dere,de,meg,deg,", "seg,oss,dere,seg,", "+t,+t,+t,+t,", "+t,+t,+d,+d,",
    "+d,+d,+d,+d,", "a,a,a,a,", "a,a,",
};

// 26 dan: 66 items
constexpr const char* kDan[] = {
    "er,er,er,er,", "er,er,e,e,", "e,e,e,e,", ",,,,", ",,r,r,", "r,r,r,r,", "ede,ede,ede,ede,",
    "ede,ede,+dde,+dde,", "+dde,+dde,+dde,+dde,", "de,de,de,de,", "de,de,te,te,", "te,te,te,te,",
    "jeg,du,han,vi,", "I,de,mig,dig,", "sig,os,jer,sig,", "t,t,t,t,", "t,t,",
};

// 27 mge: 132 items
constexpr const char* kMge[] = {
    ",st,,en,", "et,en,e,est,", "e,en,et,en,", ",st,t,n,", "t,nt,,st,", "t,n,t,n,", "e,est,et,en,",
    "et,ent,e,est,", "et,en,et,en,", "e,e,e,en,", "en,en,ete,etest,", "ete,eten,etet,eten,",
    "te,test,te,ten,", "ten,ten,(e)te,(e)test,", "(e)te,(e)ten,(e)tet,(e)ten,", ",e,,en,",
    "et,en,e,est,", "e,en,et,en,", ",e,,n,", "et,n,+de,+de,", "+de,+den,+den,+den,", "e,e,e,en,",
    "en,en,,e,", ",,aþ,,", ",+,,,", "aþ,,ich,du,", "ër,wir,ir,sie,", "ich,du,ër,wir,",
    "ir,sie,+(n),+e,", "+,+n,+t,+nt,", "+,+e,+,+n,", "+t,+n,t(e),te,", "t(e),ten,ten,ten,", "",
};

// 28 ice: 144 items
constexpr const char* kIce[] = {
    ",,,,", ",,ég,þú,", "hann,við,þið,þeir,", "ég,þú,hann,við,", "þið,þeir,,ur,", "ur,jum,jið,ja,",
    ",rð,r,jum,", "ið,ja,,ð,", ",jum,jið,ja,", "i,ir,ir,um,", "ið,a,i,ir,", "ir,jum,ið,ja,",
    "a,ar,ar,um,", "ið,a,i,ir,", "i,um,ið,i,", "i,ir,i,um,", "uð,u,i,ir,", "i,jum,ið,i,",
    ",ur,ur,jum,", "jið,ja,,ur,", "ur,um,ið,a,", "i,ir,ir,um,", "ið,+,,rð,", "r,um,ið,+,",
    ",st,,um,", "uð,u,,,", ",um,uð,u,", ",,,um,", "uð,a,i,ir,", "i,jum,juð,ju,", ",ur,ur,jum,",
    "ið,ja,,ð,", ",um,ið,a,", ",,,um,", "ið,a,,t,", ",um,uð,u,", "",
};

// 29 wel: 259 items
constexpr const char* kWel[] = {
    ",,,,", ",,,1 sg.,", "2 sg.,3 sg.,1 pl.,2 pl.,", "3 pl.,Impers.,mé,tú,", "sé,muid,sibh,siad,",
    "-,a(f),i,a,", "%wn,%wch,an(t),%ir,", "%wn,%it,ai,em,", "ech,en(t),%id,ais,",
    "aist,odd,asom,asoch,", "asan(t),wyd,aswn,asit,", "asai,asem,asech,asen(t),",
    "asid,wy(f),ych,o,", "om,och,on(t),er,", "%wn,%it,ai,em,", "ech,en(t),%id,,", "a,ed,%wn,%wch,",
    "en(t),er,ha(f),+hei,", "ha,hawn,+hewch,+hân(t),", "+heir,hawn,hait,+hâi,",
    "haem,haech,haen(t),+heid,", "+heais,+heaist,haodd,hasom,", "hasoch,hasan(t),hawyd,haswn,",
    "hasit,hasai,hasem,hasech,", "hasen(t),hasid,hawy(f),+heych,", "hao,haom,haoch,haon(t),",
    "haer,hawn,hait,+hâi,", "haem,haech,haen(t),+heid,", ",ha,haed,hawn,",
    "+hewch,haen(t),haer,+â(f),", "+éi,á,áwn,+éwch,", "+ân(t),+éir,áwn,áit,", "âi,áem,áech,áen(t),",
    "+éid,+eais,+eaist,aodd,", "asom,asoch,asan(t),áwyd,", ",,,,", ",,,awy(f),",
    "+eych,ao,aom,aoch,", "aon(t),aer,,,", ",,,,", ",,á,áed,", "áwn,+éwch,áen(t),áer,",
    "ydda(f),yddi,ydd,yddwn,", "yddwch,yddan(t),yddir,yddwn,", "yddit,yddai,yddem,yddech,",
    "ydden(t),yddid,*ûm,*uost,", "*u,*uom,*uoch,*uan(t),", "*uwyd,*uaswn,*uasit,*uasai,",
    "*uasem,*uasech,*uasen(t),*uasid,", "yddwy(f),yddych,yddo,yddom,", "yddoch,yddon(t),ydder,,",
    "ydd,ydded,yddwn,yddwch,", "ydden(t),ydder,(f),i,", ",wn,wch,~n(t),", "ir,wn,it,~i,",
    "em,ech,en(t),id,", "is,ist,dd,esom,", "esoch,esan(t),wyd,eswn,", "esit,esai,esem,esech,",
    "esen(t),esid,wy(f),ech,", ",~m,och,~n(t),", "er,,,,", ",,,,", ",,ed,wn,", "wch,en(t),er,",
};

// 30 ire: 196 items
constexpr const char* kIre[] = {
    ",,,,", ",,,1 sg.,", "2 sg.,3 sg.,1 pl.,2 pl.,", "3 pl.,Pass.,mé,tú,", "sé,muid,sibh,siad,",
    "-,aim,ann,ann,", "aimid,ann,ann,tar,", "im,eann,eann,imid,", "eann,eann,tear,im,", ",,imid,,",
    ",thar,aím,aíonn,", "aíonn,aímid,aíonn,aíonn,", "aítear,ím,íonn,íonn,", "ímid,íonn,íonn,ítear,",
    ",,,amar,", ",,adh,,", ",,eamar,,", ",eadh,,,", ",aíomar,,,", "aíodh,,,,", "íomar,,,íodh,",
    "ainn,tá,adh,aimis,", "adh,aidís,taí,inn,", "teá,eadh,imis,eadh,", "idís,tí,aínn,aíteá,",
    "aíodh,aímis,aíodh,aídís,", "aítí,ínn,íteá,íodh,", "ímis,íodh,ídís,ítí,",
    "faidh,faidh,faidh,faimid,", "faidh,faidh,far,fidh,", "fidh,fidh,fimid,fidh,",
    "fidh,fear,óidh,óidh,", "óidh,óimid,óidh,óidh,", "ófar,eoidh,eoidh,eoidh,",
    "eoimid,eoidh,eoidh,eofar,", "fainn,fá,fadh,faimis,", "fadh,faidís,faí,finn,",
    "feá,feadh,fimis,feadh,", "fidís,fí,óinn,ófá,", "ódh,óimis,ódh,óidís,", "ófaí,eoinn,eofá,eodh,",
    "eoimis,eodh,eoidís,eofaí,", "im,nn,nn,imid,", "nn,id,itear,inn,", "iteá,dh,imis,dh,",
    "idís,ití,,,", ",mar,,,", "dh,ainn,teá,adh,", "aimis,adh,aidís,tí,", "",
};

// 31 tur: 876 items. Items 31-42 and 55-174 are empty: no routine and no pronoun list reads them.
// Rows 31-146 (items 181-876) are the tenses 31-146, four rows a group (positive, question,
// negative, negative question). Notation: "1" "2" "3" the type's three vowels (two-way, aorist,
// four-way), "{a}" "{i}" back/front by the verb, "{v-}"/"{vy}" the junction of a vowel-final stem
// (only at the start of person 1), "{d}" the voiced or voiceless d of the past (in person 1
// whenever any person of the row has it), "(A;-B)" two orders of the suffixes. Choices made where
// the grammar allows more than one form:
// - third plural with two orders: the tense suffix before "-lAr" first (geliyordular;geliyorlardI);
//   in the question rows built on "-(y)dI" the order of row 108 (gelecekler miydi?;gelecek miydiler?);
// - the question particle stands after the whole form in the "-mIş" and "-sA" series
//   (geliyormuS muyum?, gelirsem mi?) and before the copula in the "-(y)dI" series (geliyor
//   muydum?, gelecek miydim?);
// - "(d{i}r)" only in the third singular of the "-mAlI" rows;
// - the optative first plural is "-(y)AlIm" (gelelim), the imperative second plural "-(y)In(Iz)";
// - group 7 (55-58) is the plain "-mIş" series, group 25 (127-130) the verbal noun with "gerek";
// - after "-yor", "-muS" and "-lar" the vowels are fixed back letters (geliyormuSlar mI?), and the
//   negative "-mAmIş" keeps the two-way vowel (tutmamISsam, not tutmamuSsam).
constexpr const char* kTur[] = {
    ",,,,", ",,ben,sen,", "o,biz,siz,onlar,", "ben,sen,o,biz,", "siz,onlar,%rIm,%rsIn,",
    "%r,%rIz,%rsInIz,%rlar,", "%rim,%rsin,%r,%riz,", "%rsiniz,%rler,,,", ",,,,", ",,,,", ",,acaGIm,acaksIn,",
    "acak,acaGIz,acaksInIz,acaklar,", "eceGim,eceksin,ecek,eceGiz,", "eceksiniz,ecekler,,,", ",,,,", ",,,,",
    ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,",
    ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,",
    ",,,,", ",,,,", ",,,,", "{v-}2r3m,2rs3n,2r,2r3z,", "2rs3n3z,2rl1r,{v-}2r m3y3m?,2r m3s3n?,",
    "2r m3?,2r m3y3z?,2r m3s3n3z?,2rl1r m{i}?,", "m1m,m1zs{i}n,m1z,m1y{i}z,",
    "m1zs{i}n{i}z,m1zl1r,m1z m{i}y{i}m?,m1z m{i}s{i}n?,",
    "m1z m{i}?,m1z m{i}y{i}z?,m1z m{i}s{i}n{i}z?,m1zl1r m{i}?,", "{v-}3yorum,3yorsun,3yor,3yoruz,",
    "3yorsunuz,3yorlar,{v-}3yor muyum?,3yor musun?,", "3yor mu?,3yor muyuz?,3yor musunuz?,3yorlar mI?,",
    "m3yorum,m3yorsun,m3yor,m3yoruz,", "m3yorsunuz,m3yorlar,m3yor muyum?,m3yor musun?,",
    "m3yor mu?,m3yor muyuz?,m3yor musunuz?,m3yorlar mI?,", "{d}3m,{d}3n,{d}3,{d}3k,",
    "{d}3n3z,{d}3l1r,{d}3m m3?,{d}3n m3?,", "{d}3 m3?,{d}3k m3?,{d}3n3z m3?,{d}3l1r m{i}?,",
    "m1d{i}m,m1d{i}n,m1d{i},m1d{i}k,", "m1d{i}n{i}z,m1d{i}l1r,m1d{i}m m{i}?,m1d{i}n m{i}?,",
    "m1d{i} m{i}?,m1d{i}k m{i}?,m1d{i}n{i}z m{i}?,m1d{i}l1r m{i}?,", "{vy}1c1G{i}m,1c1ks{i}n,1c1k,1c1G{i}z,",
    "1c1ks{i}n{i}z,1c1kl1r,{vy}1c1k m{i}y{i}m?,1c1k m{i}s{i}n?,",
    "1c1k m{i}?,1c1k m{i}y{i}z?,1c1k m{i}s{i}n{i}z?,1c1kl1r m{i}?,",
    "m1y1c1G{i}m,m1y1c1ks{i}n,m1y1c1k,m1y1c1G{i}z,",
    "m1y1c1ks{i}n{i}z,m1y1c1kl1r,m1y1c1k m{i}y{i}m?,m1y1c1k m{i}s{i}n?,",
    "m1y1c1k m{i}?,m1y1c1k m{i}y{i}z?,m1y1c1k m{i}s{i}n{i}z?,m1y1c1kl1r m{i}?,", "s1m,s1n,s1,s1k,",
    "s1n{i}z,s1l1r,s1m m{i}?,s1n m{i}?,", "s1 m{i}?,s1k m{i}?,s1n{i}z m{i}?,s1l1r m{i}?,",
    "m1s1m,m1s1n,m1s1,m1s1k,", "m1s1n{i}z,m1s1l1r,m1s1m m{i}?,m1s1n m{i}?,",
    "m1s1 m{i}?,m1s1k m{i}?,m1s1n{i}z m{i}?,m1s1l1r m{i}?,", ",,s3n,,", "3n(3z),s3nl1r,,,",
    "s3n m3?,,,s3nl1r m{i}?,", ",m1,m1s{i}n,,", "m1y{i}n({i}z),m1s{i}nl1r,,,",
    "m1s{i}n m{i}?,,,m1s{i}nl1r m{i}?,", "m3S3m,m3Ss3n,m3S,m3S3z,", "m3Ss3n3z,m3Sl1r,m3S m3y3m?,m3S m3s3n?,",
    "m3S m3?,m3S m3y3z?,m3S m3s3n3z?,m3Sl1r m{i}?,", "m1m{i}S{i}m,m1m{i}Ss{i}n,m1m{i}S,m1m{i}S{i}z,",
    "m1m{i}Ss{i}n{i}z,m1m{i}Sl1r,m1m{i}S m{i}y{i}m?,m1m{i}S m{i}s{i}n?,",
    "m1m{i}S m{i}?,m1m{i}S m{i}y{i}z?,m1m{i}S m{i}s{i}n{i}z?,m1m{i}Sl1r m{i}?,",
    "m1l{i}y{i}m,m1l{i}s{i}n,m1l{i}(d{i}r),m1l{i}y{i}z,",
    "m1l{i}s{i}n{i}z,m1l{i}l1r,m1l{i} m{i}y{i}m?,m1l{i} m{i}s{i}n?,",
    "m1l{i} m{i}?,m1l{i} m{i}y{i}z?,m1l{i} m{i}s{i}n{i}z?,m1l{i}l1r m{i}?,",
    "m1m1l{i}y{i}m,m1m1l{i}s{i}n,m1m1l{i}(d{i}r),m1m1l{i}y{i}z,",
    "m1m1l{i}s{i}n{i}z,m1m1l{i}l1r,m1m1l{i} m{i}y{i}m?,m1m1l{i} m{i}s{i}n?,",
    "m1m1l{i} m{i}?,m1m1l{i} m{i}y{i}z?,m1m1l{i} m{i}s{i}n{i}z?,m1m1l{i}l1r m{i}?,",
    "{vy}1y{i}m,1s{i}n,1,1l{i}m,", "1s{i}n{i}z,1l1r,{vy}1y{i}m m{i}?,1s{i}n m{i}?,",
    "1 m{i}?,1l{i}m m{i}?,1s{i}n{i}z m{i}?,1l1r m{i}?,", "m1y1y{i}m,m1y1s{i}n,m1y1,m1y1l{i}m,",
    "m1y1s{i}n{i}z,m1y1l1r,m1y1y{i}m m{i}?,m1y1s{i}n m{i}?,",
    "m1y1 m{i}?,m1y1l{i}m m{i}?,m1y1s{i}n{i}z m{i}?,m1y1l1r m{i}?,",
    "{v-}3yormuSum,3yormuSsun,3yormuS,3yormuSuz,",
    "3yormuSsunuz,3yor(muSlar;-larmIS),{v-}3yormuS muyum?,3yormuS musun?,",
    "3yormuS mu?,3yormuS muyuz?,3yormuS musunuz?,3yor(muSlar;-larmIS) mI?,",
    "m3yormuSum,m3yormuSsun,m3yormuS,m3yormuSuz,",
    "m3yormuSsunuz,m3yor(muSlar;-larmIS),m3yormuS muyum?,m3yormuS musun?,",
    "m3yormuS mu?,m3yormuS muyuz?,m3yormuS musunuz?,m3yor(muSlar;-larmIS) mI?,",
    "{v-}3yorsam,3yorsan,3yorsa,3yorsak,", "3yorsanIz,3yor(salar;-larsa),{v-}3yorsam mI?,3yorsan mI?,",
    "3yorsa mI?,3yorsak mI?,3yorsanIz mI?,3yor(salar;-larsa) mI?,", "m3yorsam,m3yorsan,m3yorsa,m3yorsak,",
    "m3yorsanIz,m3yor(salar;-larsa),m3yorsam mI?,m3yorsan mI?,",
    "m3yorsa mI?,m3yorsak mI?,m3yorsanIz mI?,m3yor(salar;-larsa) mI?,", "{v-}2rm3S3m,2rm3Ss3n,2rm3S,2rm3S3z,",
    "2rm3Ss3n3z,2r(m3Sl1r;-l1rm{i}S),{v-}2rm3S m3y3m?,2rm3S m3s3n?,",
    "2rm3S m3?,2rm3S m3y3z?,2rm3S m3s3n3z?,2r(m3Sl1r;-l1rm{i}S) m{i}?,",
    "m1zm{i}S{i}m,m1zm{i}Ss{i}n,m1zm{i}S,m1zm{i}S{i}z,",
    "m1zm{i}Ss{i}n{i}z,m1z(m{i}Sl1r;-l1rm{i}S),m1zm{i}S m{i}y{i}m?,m1zm{i}S m{i}s{i}n?,",
    "m1zm{i}S m{i}?,m1zm{i}S m{i}y{i}z?,m1zm{i}S m{i}s{i}n{i}z?,m1z(m{i}Sl1r;-l1rm{i}S) m{i}?,",
    "{v-}2rs1m,2rs1n,2rs1,2rs1k,", "2rs1n{i}z,2r(s1l1r;-l1rs1),{v-}2rs1m m{i}?,2rs1n m{i}?,",
    "2rs1 m{i}?,2rs1k m{i}?,2rs1n{i}z m{i}?,2r(s1l1r;-l1rs1) m{i}?,", "m1zs1m,m1zs1n,m1zs1,m1zs1k,",
    "m1zs1n{i}z,m1z(s1l1r;-l1rs1),m1zs1m m{i}?,m1zs1n m{i}?,",
    "m1zs1 m{i}?,m1zs1k m{i}?,m1zs1n{i}z m{i}?,m1z(s1l1r;-l1rs1) m{i}?,",
    "{v-}3yordum,3yordun,3yordu,3yorduk,", "3yordunuz,3yor(dular;-lardI),{v-}3yor muydum?,3yor muydun?,",
    "3yor muydu?,3yor muyduk?,3yor muydunuz?,3yor(lar mIydI;- muydular)?,",
    "m3yordum,m3yordun,m3yordu,m3yorduk,", "m3yordunuz,m3yor(dular;-lardI),m3yor muydum?,m3yor muydun?,",
    "m3yor muydu?,m3yor muyduk?,m3yor muydunuz?,m3yor(lar mIydI;- muydular)?,",
    "{d}3ys1m,{d}3ys1n,{d}3ys1,{d}3ys1k,", "{d}3ys1n{i}z,{d}3(ys1l1r;-l1rs1),{d}3ys1m m{i}?,{d}3ys1n m{i}?,",
    "{d}3ys1 m{i}?,{d}3ys1k m{i}?,{d}3ys1n{i}z m{i}?,{d}3(ys1l1r;-l1rs1) m{i}?,",
    "m1d{i}ys1m,m1d{i}ys1n,m1d{i}ys1,m1d{i}ys1k,",
    "m1d{i}ys1n{i}z,m1d{i}(ys1l1r;-l1rs1),m1d{i}ys1m m{i}?,m1d{i}ys1n m{i}?,",
    "m1d{i}ys1 m{i}?,m1d{i}ys1k m{i}?,m1d{i}ys1n{i}z m{i}?,m1d{i}(ys1l1r;-l1rs1) m{i}?,",
    "m3St3m,m3St3n,m3St3,m3St3k,", "m3St3n3z,m3S(t3l1r;-l1rd{i}),m3S m3yd3m?,m3S m3yd3n?,",
    "m3S m3yd3?,m3S m3yd3k?,m3S m3yd3n3z?,m3S(l1r m{i}yd{i};- m3yd3l1r)?,",
    "m1m{i}St{i}m,m1m{i}St{i}n,m1m{i}St{i},m1m{i}St{i}k,",
    "m1m{i}St{i}n{i}z,m1m{i}S(t{i}l1r;-l1rd{i}),m1m{i}S m{i}yd{i}m?,m1m{i}S m{i}yd{i}n?,",
    "m1m{i}S m{i}yd{i}?,m1m{i}S m{i}yd{i}k?,m1m{i}S m{i}yd{i}n{i}z?,m1m{i}S(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",
    "m3Sm3S3m,m3Sm3Ss3n,m3Sm3S,m3Sm3S3z,", "m3Sm3Ss3n3z,m3S(m3Sl1r;-l1rm{i}S),m3Sm3S m3y3m?,m3Sm3S m3s3n?,",
    "m3Sm3S m3?,m3Sm3S m3y3z?,m3Sm3S m3s3n3z?,m3S(m3Sl1r;-l1rm{i}S) m{i}?,",
    "m1m{i}Sm{i}S{i}m,m1m{i}Sm{i}Ss{i}n,m1m{i}Sm{i}S,m1m{i}Sm{i}S{i}z,",
    "m1m{i}Sm{i}Ss{i}n{i}z,m1m{i}S(m{i}Sl1r;-l1rm{i}S),m1m{i}Sm{i}S m{i}y{i}m?,m1m{i}Sm{i}S m{i}s{i}n?,",
    "m1m{i}Sm{i}S m{i}?,m1m{i}Sm{i}S m{i}y{i}z?,m1m{i}Sm{i}S m{i}s{i}n{i}z?,m1m{i}S(m{i}Sl1r;-l1rm{i}S) m{i}?,",
    "m3Ss1m,m3Ss1n,m3Ss1,m3Ss1k,", "m3Ss1n{i}z,m3S(s1l1r;-l1rs1),m3Ss1m m{i}?,m3Ss1n m{i}?,",
    "m3Ss1 m{i}?,m3Ss1k m{i}?,m3Ss1n{i}z m{i}?,m3S(s1l1r;-l1rs1) m{i}?,",
    "m1m{i}Ss1m,m1m{i}Ss1n,m1m{i}Ss1,m1m{i}Ss1k,",
    "m1m{i}Ss1n{i}z,m1m{i}S(s1l1r;-l1rs1),m1m{i}Ss1m m{i}?,m1m{i}Ss1n m{i}?,",
    "m1m{i}Ss1 m{i}?,m1m{i}Ss1k m{i}?,m1m{i}Ss1n{i}z m{i}?,m1m{i}S(s1l1r;-l1rs1) m{i}?,",
    "m3S olacaGIm,m3S olacaksIn,m3S olacak,m3S olacaGIz,",
    "m3S olacaksInIz,m3S olacaklar,m3S olacak mIyIm?,m3S olacak mIsIn?,",
    "m3S olacak mI?,m3S olacak mIyIz?,m3S olacak mIsInIz?,m3S olacaklar mI?,",
    "m3S olmayacaGIm,m3S olmayacaksIn,m3S olmayacak,m3S olmayacaGIz,",
    "m3S olmayacaksInIz,m3S olmayacaklar,m3S olmayacak mIyIm?,m3S olmayacak mIsIn?,",
    "m3S olmayacak mI?,m3S olmayacak mIyIz?,m3S olmayacak mIsInIz?,m3S olmayacaklar mI?,",
    "{vy}1c1kt{i}m,1c1kt{i}n,1c1kt{i},1c1kt{i}k,",
    "1c1kt{i}n{i}z,1c1k(t{i}l1r;-l1rd{i}),{vy}1c1k m{i}yd{i}m?,1c1k m{i}yd{i}n?,",
    "1c1k m{i}yd{i}?,1c1k m{i}yd{i}k?,1c1k m{i}yd{i}n{i}z?,1c1k(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",
    "m1y1c1kt{i}m,m1y1c1kt{i}n,m1y1c1kt{i},m1y1c1kt{i}k,",
    "m1y1c1kt{i}n{i}z,m1y1c1k(t{i}l1r;-l1rd{i}),m1y1c1k m{i}yd{i}m?,m1y1c1k m{i}yd{i}n?,",
    "m1y1c1k m{i}yd{i}?,m1y1c1k m{i}yd{i}k?,m1y1c1k m{i}yd{i}n{i}z?,m1y1c1k(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",
    "{vy}1c1km{i}S{i}m,1c1km{i}Ss{i}n,1c1km{i}S,1c1km{i}S{i}z,",
    "1c1km{i}Ss{i}n{i}z,1c1k(m{i}Sl1r;-l1rm{i}S),{vy}1c1km{i}S m{i}y{i}m?,1c1km{i}S m{i}s{i}n?,",
    "1c1km{i}S m{i}?,1c1km{i}S m{i}y{i}z?,1c1km{i}S m{i}s{i}n{i}z?,1c1k(m{i}Sl1r;-l1rm{i}S) m{i}?,",
    "m1y1c1km{i}S{i}m,m1y1c1km{i}Ss{i}n,m1y1c1km{i}S,m1y1c1km{i}S{i}z,",
    "m1y1c1km{i}Ss{i}n{i}z,m1y1c1k(m{i}Sl1r;-l1rm{i}S),m1y1c1km{i}S m{i}y{i}m?,m1y1c1km{i}S m{i}s{i}n?,",
    "m1y1c1km{i}S m{i}?,m1y1c1km{i}S m{i}y{i}z?,m1y1c1km{i}S m{i}s{i}n{i}z?,m1y1c1k(m{i}Sl1r;-l1rm{i}S) m{i}?,",
    "{vy}1c1ks1m,1c1ks1n,1c1ks1,1c1ks1k,", "1c1ks1n{i}z,1c1k(s1l1r;-l1rs1),{vy}1c1ks1m m{i}?,1c1ks1n m{i}?,",
    "1c1ks1 m{i}?,1c1ks1k m{i}?,1c1ks1n{i}z m{i}?,1c1k(s1l1r;-l1rs1) m{i}?,",
    "m1y1c1ks1m,m1y1c1ks1n,m1y1c1ks1,m1y1c1ks1k,",
    "m1y1c1ks1n{i}z,m1y1c1k(s1l1r;-l1rs1),m1y1c1ks1m m{i}?,m1y1c1ks1n m{i}?,",
    "m1y1c1ks1 m{i}?,m1y1c1ks1k m{i}?,m1y1c1ks1n{i}z m{i}?,m1y1c1k(s1l1r;-l1rs1) m{i}?,",
    "m1l{i}yd{i}m,m1l{i}yd{i}n,m1l{i}yd{i},m1l{i}yd{i}k,",
    "m1l{i}yd{i}n{i}z,m1l{i}yd{i}l1r,m1l{i} m{i}yd{i}m?,m1l{i} m{i}yd{i}n?,",
    "m1l{i} m{i}yd{i}?,m1l{i} m{i}yd{i}k?,m1l{i} m{i}yd{i}n{i}z?,m1l{i} m{i}yd{i}l1r?,",
    "m1m1l{i}yd{i}m,m1m1l{i}yd{i}n,m1m1l{i}yd{i},m1m1l{i}yd{i}k,",
    "m1m1l{i}yd{i}n{i}z,m1m1l{i}yd{i}l1r,m1m1l{i} m{i}yd{i}m?,m1m1l{i} m{i}yd{i}n?,",
    "m1m1l{i} m{i}yd{i}?,m1m1l{i} m{i}yd{i}k?,m1m1l{i} m{i}yd{i}n{i}z?,m1m1l{i} m{i}yd{i}l1r?,",
    "m1l{i}ym{i}S{i}m,m1l{i}ym{i}Ss{i}n,m1l{i}ym{i}S,m1l{i}ym{i}S{i}z,",
    "m1l{i}ym{i}Ss{i}n{i}z,m1l{i}ym{i}Sl1r,m1l{i}ym{i}S m{i}y{i}m?,m1l{i}ym{i}S m{i}s{i}n?,",
    "m1l{i}ym{i}S m{i}?,m1l{i}ym{i}S m{i}y{i}z?,m1l{i}ym{i}S m{i}s{i}n{i}z?,m1l{i}ym{i}Sl1r m{i}?,",
    "m1m1l{i}ym{i}S{i}m,m1m1l{i}ym{i}Ss{i}n,m1m1l{i}ym{i}S,m1m1l{i}ym{i}S{i}z,",
    "m1m1l{i}ym{i}Ss{i}n{i}z,m1m1l{i}ym{i}Sl1r,m1m1l{i}ym{i}S m{i}y{i}m?,m1m1l{i}ym{i}S m{i}s{i}n?,",
    "m1m1l{i}ym{i}S m{i}?,m1m1l{i}ym{i}S m{i}y{i}z?,m1m1l{i}ym{i}S m{i}s{i}n{i}z?,m1m1l{i}ym{i}Sl1r m{i}?,",
    "m1m gerek,m1n gerek,m1s{i} gerek,m1m{i}z gerek,",
    "m1n{i}z gerek,m1l1r{i} gerek,m1m gerek mi?,m1n gerek mi?,",
    "m1s{i} gerek mi?,m1m{i}z gerek mi?,m1n{i}z gerek mi?,m1l1r{i} gerek mi?,",
    "m1m gerekmez,m1n gerekmez,m1s{i} gerekmez,m1m{i}z gerekmez,",
    "m1n{i}z gerekmez,m1l1r{i} gerekmez,m1m gerekmez mi?,m1n gerekmez mi?,",
    "m1s{i} gerekmez mi?,m1m{i}z gerekmez mi?,m1n{i}z gerekmez mi?,m1l1r{i} gerekmez mi?,",
    "s1yd{i}m,s1yd{i}n,s1yd{i},s1yd{i}k,", "s1yd{i}n{i}z,s1yd{i}l1r,s1 m{i}yd{i}m?,s1 m{i}yd{i}n?,",
    "s1 m{i}yd{i}?,s1 m{i}yd{i}k?,s1 m{i}yd{i}n{i}z?,s1 m{i}yd{i}l1r?,",
    "m1s1yd{i}m,m1s1yd{i}n,m1s1yd{i},m1s1yd{i}k,",
    "m1s1yd{i}n{i}z,m1s1yd{i}l1r,m1s1 m{i}yd{i}m?,m1s1 m{i}yd{i}n?,",
    "m1s1 m{i}yd{i}?,m1s1 m{i}yd{i}k?,m1s1 m{i}yd{i}n{i}z?,m1s1 m{i}yd{i}l1r?,",
    "s1ym{i}S{i}m,s1ym{i}Ss{i}n,s1ym{i}S,s1ym{i}S{i}z,",
    "s1ym{i}Ss{i}n{i}z,s1ym{i}Sl1r,s1ym{i}S m{i}y{i}m?,s1ym{i}S m{i}s{i}n?,",
    "s1ym{i}S m{i}?,s1ym{i}S m{i}y{i}z?,s1ym{i}S m{i}s{i}n{i}z?,s1ym{i}Sl1r m{i}?,",
    "m1s1ym{i}S{i}m,m1s1ym{i}Ss{i}n,m1s1ym{i}S,m1s1ym{i}S{i}z,",
    "m1s1ym{i}Ss{i}n{i}z,m1s1ym{i}Sl1r,m1s1ym{i}S m{i}y{i}m?,m1s1ym{i}S m{i}s{i}n?,",
    "m1s1ym{i}S m{i}?,m1s1ym{i}S m{i}y{i}z?,m1s1ym{i}S m{i}s{i}n{i}z?,m1s1ym{i}Sl1r m{i}?,",
    "{vy}1yd{i}m,1yd{i}n,1yd{i},1yd{i}k,", "1yd{i}n{i}z,1yd{i}l1r,{vy}1 m{i}yd{i}m?,1 m{i}yd{i}n?,",
    "1 m{i}yd{i}?,1 m{i}yd{i}k?,1 m{i}yd{i}n{i}z?,1 m{i}yd{i}l1r?,",
    "m1y1yd{i}m,m1y1yd{i}n,m1y1yd{i},m1y1yd{i}k,",
    "m1y1yd{i}n{i}z,m1y1yd{i}l1r,m1y1 m{i}yd{i}m?,m1y1 m{i}yd{i}n?,",
    "m1y1 m{i}yd{i}?,m1y1 m{i}yd{i}k?,m1y1 m{i}yd{i}n{i}z?,m1y1 m{i}yd{i}l1r?,",
    "{vy}1ym{i}S{i}m,1ym{i}Ss{i}n,1ym{i}S,1ym{i}S{i}z,",
    "1ym{i}Ss{i}n{i}z,1ym{i}Sl1r,{vy}1ym{i}S m{i}y{i}m?,1ym{i}S m{i}s{i}n?,",
    "1ym{i}S m{i}?,1ym{i}S m{i}y{i}z?,1ym{i}S m{i}s{i}n{i}z?,1ym{i}Sl1r m{i}?,",
    "m1y1ym{i}S{i}m,m1y1ym{i}Ss{i}n,m1y1ym{i}S,m1y1ym{i}S{i}z,",
    "m1y1ym{i}Ss{i}n{i}z,m1y1ym{i}Sl1r,m1y1ym{i}S m{i}y{i}m?,m1y1ym{i}S m{i}s{i}n?,",
    "m1y1ym{i}S m{i}?,m1y1ym{i}S m{i}y{i}z?,m1y1ym{i}S m{i}s{i}n{i}z?,m1y1ym{i}Sl1r m{i}?,", "",
};

// 32 cab: 30 items
constexpr const char* kCab[] = {
    ",,,,", ",,eu,tu;você,", "el,nós,vocês,eles,", "Sg.1,Sg.2,Sg.3,Pl.1,", "Pl.2,Pl.3,,,", ",,,,",
    ",,,,", ",,",
};

// 33 hai: 30 items
constexpr const char* kHai[] = {
    ",,,,", ",,m,w,", "l,nou,,y,", "m,ou,li,nou,", ",yo,,,", ",,,,", ",,,,", ",,",
};

// 34 stl: 30 items
constexpr const char* kStl[] = {
    ",,,,", ",,mwen,ou,", "i,nou,zot,yo,", "mwen,ou,i,nou,", "zot,yo,,,", ",,,,", ",,,,", ",,",
};

// 35 mrt: 30 items
constexpr const char* kMrt[] = {
    ",,,,", ",,en,ou,", "i,nou,zôt',yo,", "mwen,ou,i,nou,", "zôt',yo,,,", ",,,,", ",,,,", ",,",
};

// 36 pap: 30 items
constexpr const char* kPap[] = {
    ",,,,", ",,mi,bo,", "e,nos,boso,nan,", "mi,bo,e,nos,", "boso,nan,,,", ",,,,", ",,,,", ",,",
};

// 37 pcb: 30 items
constexpr const char* kPcb[] = {
    ",,,,", ",,eu,bos,", "eli;Osir,nós,botus,etus,", "eu,bos,eli;Osir,nós,", "botus,etus,,,",
    ",,,,", ",,,,", ",,",
};

// 38 pcp: 30 items
constexpr const char* kPcp[] = {
    ",,,,", ",,iou,bôs,", "êli,nôs,bôs,eli,", "iou;gente,bôs;bocê,êli;êla,nôs,",
    "bôs,eli;elôtro,,,", ",,,,", ",,,,", ",,",
};

// 39 pcc: 30 items
constexpr const char* kPcc[] = {
    ",,,,", ",,io,vo,", "el,nôs,uzo,elo,", "io,vo,el,nôs,", "uzo,elo,,,", ",,,,", ",,,,", ",,",
};

// 40 fcj: 30 items
constexpr const char* kFcj[] = {
    ",,,,", ",,mo,to,", "li,nous,vous,yè,", "m',t',l',n',", "v',y',,,", ",,,,", ",,,,", ",,",
};

// 41 dcs: 30 items
constexpr const char* kDcs[] = {
    ",,,,", ",,mi,yu,", "a;en,wi,yu,den,", "mi,yu,a;en,wi,", "yu,den,,,", ",,,,", ",,,,", ",,",
};

// 44 vla: 192 items
constexpr const char* kVla[] = {
    "o,as,a(t),amos,", "ates,an(t),yo,es,", "e(t),emos,etes,en(t),", "o,es,e(t),émos,",
    "étes,on(t),o,is,", "e(t),imos,ites,on(t),", "e,es,e(t),emos,", "etes,en(t),ya,yas,",
    "ya(t),yamos,yates,yan(t),", "a,as,a(t),amos,", "ates,an(t),(y)a,(y)as,",
    "(y)a(t),(y)amos,(y)ates,(y)an(t),", "ava,avas,ava(t),avamos,", "avates,avan(t),e(v)a,e(v)as,",
    "e(v)a(t),e(v)amos,e(v)ates,e(v)an(t),", "i(v)a,i(v)as,i(v)a(t),i(v)amos,",
    "i(v)ates,i(v)an(t),are,ares,", "are(t),aremos,aretes,aren(t),", "ere,eres,ere(t),eremos,",
    "eretes,eren(t),ire,ires,", "ire(t),iremos,iretes,iren(t),", "eo,tu,ille,nos,",
    "vos,illi,eo,tu,", "ille,nos,vos,illi,", "ai,asti,aut,am(m)os,", "astes,aron(t),ui,uesti,",
    "ui(t),uem(m)os,uestes,ueron(t),", "i,esti,e(t),em(m)os,", "estes,eron(t),í(i),isti,",
    "í(t),im(m)os,istes,iron(t),", "ara,aras,ara(t),aramos,", "arates,aran(t),uera,ueras,",
    "uera(t),ueramos,uerates,ueran(t),", "era,eras,era(t),eramos,", "erates,eran(t),ira,iras,",
    "ira(t),iramos,irates,iran(t),", "asse,asses,asse(t),assemos,",
    "assetes,assen(t),uesse,uesses,", "uesse(t),uessemos,uessetes,uessen(t),",
    "esse,esses,esse(t),essemos,", "essetes,essen(t),isse,isses,",
    "isse(t),issemos,issetes,issen(t),", "aro,ares,are(t),âremos,", "âretes,aren(t),uero,ueres,",
    "uere(t),ueremos,ueretes,ueren(t),", "ero,eres,ere(t),eremos,", "eretes,eren(t),iro,ires,",
    "ire(t),íremos,íretes,iren(t),", "",
};

// 45 swa: 24 items
constexpr const char* kSwa[] = {
    ",,,,", ",,(mimi),(wewe),", "(yeye),(sisi),(ninyi),(wao),", "ni,u,a,tu,", "m,wa,a,wa,",
    "ni,tu,u,m,", "",
};

// 46 jiw: 90 items
constexpr const char* kJiw[] = {
    ",,,,", ",,laartu,rraartu,", "artu,artu,artu,,", "rninyja,rninyja,nyja,nyja,", "nyja,,nha,nha,",
    "inha,nha,a,,", "lka,rrka,ira,ra,", "ra,,nma,nma,", "ma,ma,ma,,",
    "nmararni,nmararni,mararni,mararni,", "mararni,,rnu,rnu,", "nhu,ngu,nhu,,",
    "niya,niya,iniya,niya,", "ya,,rninyjalu,rninyjalu,", "nyjalu,nyjalu,nyjalu,,",
    "rnynjaparnti,rninyjaparnti,nyjaparnti,nyjaparnti,", "nyjaparnti,,ru,rru,", "yi,ngku,rra,,",
    "lpuka,rrpuka,puka,puka,", "puka,,lkarri(ngu),rrkari(ngu),",
    "irrari(ngu),rarri(ngu),rarri(ngu),,", "lkangu,rrkangu,irangu,rangu,", "rangu,,",
};

// 47 hin: 18 items
constexpr const char* kHin[] = {
    ",,,,", ",,maiN,tuu,", "vah;yah,ham,tum,ve;ye;aap,", "maiN,tuu,vah;yah,ham,", "tum,ve;ye;aap,",
};

// 48 sho: 18 items
constexpr const char* kSho[] = {
    ",,,,", ",,Ndi,u,", "a,Ti,mu,va,", "Nda,a,a,Ta,", "ma,va,",
};

// 49 urd: 18 items
constexpr const char* kUrd[] = {
    ",,,,", ",,maiN,tuu,", "vah;yah,ham,tum,vah;yah,", "maiN,tuu,vah;yah,ham,", "tum,vah;yah,",
};

// 50 tam: 24 items
constexpr const char* kTam[] = {
    ",,,,", ",,naa2,nii,", "ava2,naam,niir,avar,", "naa2,nii,ava2,naam,", "niir,avar,een2,aay,",
    "aan2,oom,iir,aar,", "",
};

// 55 ooc: 108 items
constexpr const char* kOoc[] = {
    ",as,a,ám,", "átz,an,,z,", ",ém,étz,on,", ",z,,ém,", "étz,on,a,as,", "a,ám,átz,an,",
    "áva,ávas,áva,avám,", "avátz,ávan,ía,ías,", "ía,iám,iátz,ían,", "arái,arás,ará,arém,",
    "arétz,arán,(i)rái,(i)rás,", "(i)rá,(i)rém,(i)rétz,(i)rán,", "ái,ás,á,ém,",
    "étz,án,aría,arías,", "aría,aríam,aríatz,arían,", "(i)ría,(i)rías,(i)ría,(i)ríam,",
    "(i)ríatz,(i)rían,éi,ést,", "ét,ém,étz,éron,", "í,íst,í(t),ím,", "ítz,íron,,,", ",,,,",
    "1sg,2sg,3sg,1pl,", "2pl,3pl,1sg,2sg,", "3sg,1pl,2pl,3pl,", "s,sses,s,ssém,",
    "ssétz,sson,ra,ras,", "ra,rám,rátz,ran,", "",
};

// 56 rha: 114 items
constexpr const char* kRha[] = {
    "el,as,a,ein,", "eis,an,eschel,eschas,", "escha,in,is,eschan,", "el,as,a,in,", "is,an,i,ies,",
    "i,eien,eies,ien,", "eschi,eschies,eschi,îen,", "îes,eschien,i,ies,", "i,îen,îes,ien,",
    "avel,avas,ava,avan,", "avas,avan,evel,evas,", "eva,evan,evas,evan,", "ass,asses,ass,assen,",
    "asses,assen,ess,esses,", "ess,essen,esses,essen,", "assi,assies,assi,assien,",
    "assies,assien,essi,essies,", "essi,essien,essies,essien,", "avi,avies,avi,avien,",
    "avies,avien,evi,evies,", "evi,evien,evies,evien,", "jeu,ti,el,nus,", "vus,els,jeu,ti,",
    "el,nus,vus,els,", "i,ies,i,ien,", "ies,ien,ss,sses,", "ss,ssen,sses,ssen,",
    "ssi,ssies,ssi,ssien,", "ssies,ssien,",
};

// 65 rmy: 96 items
constexpr const char* kRmy[] = {
    "av,as,al,as,", "an,an,av,es,", "el,as,en,en,", "o~m,a~n,a~s(s),a~s,", "e~n,e~,o~m,a~n,",
    "o,a~s,e~n,e,", "vav,ves,vel,vas,", "ven,ven,v,s,", "l,s,n,n,", "o~vav,o~(ve)s,o~(ve)l,o~vas,",
    "o~(ve)n,o~(ve)n,ilo~m,ila~n,", "ilo,ila~m,ile~n,ile,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,",
    ",,,,", ",,,,", ",,,,", ",,,,", "1sg,2sg,3sg,1pl,", "2pl,3pl,1sg,2sg,", "3sg,1pl,2pl,3pl,", "",
};

// 67 afr: 60 items
constexpr const char* kAfr[] = {
    ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,", ",,,,",
    "ek,jy,hy,ons,", "julle,hulle,mich,dich,", "sich,uns,euch,sich,", "",
};

// 69 wol: 24 items
constexpr const char* kWol[] = {
    ",,,,", ",,dama,danga,", "dafa,dañu,dangeen,deñu,", "naa,nga,na,nañu,", "ngeen,nañu,a,wa,",
    "ni,tu,u,m,", "",
};

// 70 ido: 60 items
constexpr const char* kIdo[] = {
    ",,,,", ",,me,tu;vu,", "il(u),ni,vi,li,", ",,,,", ",,as,as,", "as,as,as,as,", "is,is,is,is,",
    "is,is,os,os,", "os,os,os,os,", "us,us,us,us,", "us,us,,ez,", "ez,ez,ez,ez,",
    "anta,inta,onta,,", ",,ata,ita,", "ota,,,,", "",
};

// 71 vol: 18 items
constexpr const char* kVol[] = {
    ",,,,", ",,ob,ol;or,", "om;of;on;oy,obs,ols;ors,oms;ofs;ons,", ",,,,", ",,",
};

// 72 lsf: 18 items
constexpr const char* kLsf[] = {
    ",,,,", ",,me,te,", "illo,nos,vos,illos,", ",,,,", ",,",
};

// 73 nvl: 30 items
constexpr const char* kNvl[] = {
    ",,,,", ",,me,vu,", "le,nus,vus,les,", ",,,,", ",,d,d,", "d,d,d,d,", "ed,ed,ed,ed,", "ed,ed,",
};

// 74 mla: 30 items
constexpr const char* kMla[] = {
    ",,,,", ",,ego;me,vo,", "is;ea;ile;id,mes,vos,ises;eas;iles;ids,", "a,a,a,a,", "a,a,e,e,",
    "e,e,e,e,", "i,i,i,i,", "i,i,",
};

// 75 far: 90 items
constexpr const char* kFar[] = {
    ",,,,", ",,eg,tú,", "hann,vit,tit,teir,", "eg,tú,hann,vit,", "tit,teir,i,ur,", "ur,a,a,a,",
    "i,t,,a,", "a,a,i,ir,", "ir,a,a,a,", "i,ar,ar,a,", "a,a,,st,", ",u,u,u,", ",t,,u,",
    "u,u,di,di,", "di,du,du,du,", "aði,aði,aði,aðu,", "aðu,aðu,i,i,", "i,i,i,i,", "ti,ti,ti,tu,",
    "tu,tu,ði,ði,", "ði,ðu,ðu,ðu,", "i,,,a,", "a,a,",
};

// 76 tag: 12 items
constexpr const char* kTag[] = {
    "akó,ikáw,siyá,kamí,", "kayó,silá,akó,ikáw,", "siyá,kamí,kayó,silá,", "",
};

// 77 nyn: 78 items
constexpr const char* kNyn[] = {
    "ar,ar,ar,ar,", "ar,ar,a,a,", "a,a,a,a,", ",,,,", ",,e,e,", "e,e,e,e,", "er,er,er,er,",
    "er,er,r,r,", "r,r,r,r,", "t,t,t,t,", "t,t,dde,dde,", "dde,dde,dde,dde,", "eg,du,han,vi,",
    "de,dei,meg,deg,", "seg,oss,dykk,seg,", "de,de,de,de,", "de,de,te,te,", "te,te,te,te,",
    "a,a,a,a,", "a,a,",
};

// 83 osc: 176 items
constexpr const char* kOsc[] = {
    "u,iR,ið,?,", "?,um,eð,a(n),", "â,êR,ê,?,", "?,êm,êd,ê(n),", ",,,?,", "?,um,eð,?,", ",(s)t,,u,",
    "?,um,uð,u(n),", "iâ,îR,i~,?,", "?,îm,îð,î(n),", "ðô,ðêR,ðe,?,", "?,ðum,ðuð,ðun,", "u,îR,îð,?,",
    "?,jum,îð,ja(n),", "ô(n),ôR,ôð,?,", "?,ôm,ôð,ô(n),", "ê(n),êR,êð,?,", "?,um,êð,a(n),",
    "dêdjau,dêdeis,dêdi,dêdeiwa,", "dêdeits,dêdeima,dêdeiþ,dêdeina,", ",t,,u_,", "uts,um,uþ,un,",
    "jau,eis,i,eiwa,", "eits,eima,eiþ,eina,", "a,ais,aiþ,ôs,", "ats,am,aiþ,and,", "au,ais,ai,aiwa,",
    "aits,aima,aiþ,aina,", "e,e,e,en,", "en,en,,,", ",e,,,", "aþ,,,,", ",+,,,", "aþ,,,,",
    "1 sg.,2 sg.,3 sg.,1 du.,", "2 du.,1 pl.,2 pl.,3 pl.,", "ek(a),þu,is,wit,", "jut,wîr,jus,eis,",
    "+(n),+e,+,+n,", "+t,+nt,,,", "+,+e,+,+n,", "+t,+n,,,", "t(e),te,t(e),ten,", "ten,ten,,,", "",
};

// 86 jam: 30 items
constexpr const char* kJam[] = {
    ",,,,", ",,mi,yu,", "im,wi,unu,dem,", "mi,yu,im,wi,", "unu,dem,,,", ",,,,", ",,,,", ",,",
};

// 87 rsw: 72 items
constexpr const char* kRsw[] = {
    "ek,þu,han,viR,", "iR,þæiR,ek,þu,", "han,viR,iR,þæiR,", "(R),R,R,um,", "in,a,,t,", ",um,in,u,",
    "a(R),aR,aR,um,", "in,a,aþa,aþi(R),", "aþi,aþum,aþin,aþu,", "(r),r,r,jum,", "in,ja,þa,þi(R),",
    "þi,þum,þin,þu,", "i(R),iR,iR,um,", "in,a,Ta,Ti(R),", "Ti,Tum,Tin,Tu,", "da,di(R),di,dum,",
    "din,du,a,i(R),", "i,um,in,u,", "",
};

// 91 etr: 78 items
constexpr const char* kEtr[] = {
    ",,,,", ",,Present,Preterite,", "Future,,,,", "Present,Obligation,Preterite,Contemporary,",
    "Verbal noun,,,,", ",,,,", "ti,ti,ti,ti,", "ti,ti,th,th,", "th,th,th,th,", "an,an,an,an,",
    "an,an,u,u,", "u,u,u,u,", "ri,ri,ri,ri,", "ri,ri,ce,ce,", "ce,ce,ce,ce,",
    "thas,thas,thas,thas,", "thas,thas,une,une,", "une,une,une,une,", "uche,uche,uche,uche,",
    "uche,uche,",
};

// 96 yid: 36 items
constexpr const char* kYid[] = {
    "ich,du,er,mir,", "ir,sei,mich,dich,", "sich,sich,eich,sich,", ",st,t,n,", "t,n,,st,",
    "t,en,t,en,", ",st,+,n,", "+,n,,st,", "*,n,t,n,", "",
};

// 97 pie: 78 items
constexpr const char* kPie[] = {
    ",,,,", ",,1 Sg.,2 Sg.,", "3 Sg.,1 Pl.,2 Pl.,3 Pl.,", ",,,,", ",,mi,si,", "ti,més,th1é,énti,",
    "m,s,t,mé,", "té,(e)nt,mh2,sth2ó,", "tó,me(s)Dh2,(t)Due,ntro,", "iéh1-m,iéh1-s,iéh1-t,ih1-mé,",
    "ih1-té,ih1-nt,oH,eh1i,", "e,omom,eth1e,o,", "om,es,et,omo,", "ete,ont,omh2,esth2o,",
    "eto,ome(s)Dh2,etDue,ontro,", "oih1-m,oih1-s,oih1-t,oih1-me,", "oih1-te,oih1-ent,h2,th2ó,",
    "ó,mé(s)Dh2,Dué,ró,", "h2e,th2e,e,mé,", "(h1)é,(E)r,",
};

// 99 hau: 28 items
constexpr const char* kHau[] = {
    ",,,,", ",,,1.Sg.,", "2.Sg.m;2.Sg.f,3.Sg.m;3.Sg.f,1.Pl.,2.Pl.,", "3.Pl.,Indef.,naa,kaa;kin,",
    "yaa;taa,mun,kun,sun,", "an,a,wa,ni,", "tu,u,m,,", "",
};

// 103 alb: 228 items
constexpr const char* kAlb[] = {
    "unë,ti,ai,ne,", "ju,ata,unë,ti,", "ai,ne,ju,ata,", "oj,on,on,ojmë,", "oni,ojnë,oja,oje,",
    "onte,onim,onit,onin,", "ova,ove,oi,+uam,", "+uat,+uan,oj,osh,", "ojë,ojmë,oni,ojnë,",
    "oja,oje,onte,onim,", "onit,onin,+uakam,+uake,", "+uaka,+uakemi,+uakeni,+uakan,",
    "+uakësha,+uakëshe,+uakësh,+uakëshim,", "+uakëshit,+uakëshin,ofsha,ofsh,",
    "oftë,ofshim,ofshi,ofshin,", ",o,,,", "oni,,ohem,ohesh,", "ohet,ohemi,oheni,ohen,",
    "ohesha,oheshe,ohej,oheshim,", "oheshit,oheshin,ova,ove,", "oi,uam,uat,uan,", ",ohu,,,",
    "ohuni,,j,n,", "n,jmë,ni,jnë,", "ja,je,nte,nim,", "nit,nin,va,ve,", "u,më,të,në,",
    "j,sh,jë,jmë,", "ni,jnë,ja,je,", "nte,nim,nit,nin,", "kam,ke,ka,kemi,", "keni,kan,kësha,këshe,",
    "kësh,këshim,këshit,këshin,", "fsha,fsh,ftë,fshim,", "fshi,fshin,,,", ",,ni,,",
    "hem,hesh,het,hemi,", "heni,hen,hesha,heshe,", "hej,heshim,heshit,heshin,", "va,ve,,më,",
    "të,në,,hu,", ",,huni,,", ",,,im,", "ni,in,ja,je,", "te,nim,nit,nin,", "a,e,i,ëm,",
    "ët,ën,,ësh,", "ë,im,ni,in,", "sha,sh,të,shim,", "shi,shin,,,", ",,ni,,", "em,esh,et,emi,",
    "eni,en,esha,eshe,", "ej,eshim,eshit,eshin,", "a,e,,ëm,", "ët,ën,,u,", ",,uni,,", "",
};

// 108 lin: 18 items
constexpr const char* kLin[] = {
    ",,,,", ",,ngáí,Ö,", "yé,bísó,bínó,bangó,", "na,o,a,to,", "bo,ba,",
};

// 110 hit: 48 items
constexpr const char* kHit[] = {
    "uk,zik,Sas,u(ëS,", "Su(mëS,Së,uk,zik,", "Sas,u(ëS,Su(mëS,Së,", "mi,Si,zi,u(eni,",
    "teni,anzi,un,ta,", "ta,uen,ten,ir,", "allu,,du,,", "ten,andu,h)ah)ari,ta,",
    "tari,u(aStati,duma,antari,", "h)ah)ati,tati,tati,u(aStat,", "dumat,antati,h)ah)aru,h)uti,",
    "taru,,dumati,antaru,", "",
};

// 119 eur: 18 items
constexpr const char* kEur[] = {
    ",,,,", ",,me,tu,", "he;she;it,nos,vos,los,", "me,tu,se,nos,", "vos,se,",
};

// 120 mon: 48 items
constexpr const char* kMon[] = {
    "bi,chi,tëre,bida,", "ta,tëdë,bi,chi,", "tëre,bida,ta,tëdë,", "mi,Si,zi,u(eni,",
    "teni,anzi,un,ta,", "ta,uen,ten,ir,", "allu,,du,,", "ten,andu,h)ah)ari,ta,",
    "tari,u(aStati,duma,antari,", "h)ah)ati,tati,tati,u(aStat,", "dumat,antati,h)ah)aru,h)uti,",
    "taru,,dumati,antaru,", "",
};


// The list of a language; an empty list for numbers without data.
constexpr SuffixList ListOf(int language) {
  switch (language) {
    case kSpanish: return ListFor<kEsp>();
    case kPortuguese: return ListFor<kPor>();
    case kFrench: return ListFor<kFra>();
    case kItalian: return ListFor<kIta>();
    case kRomanian: return ListFor<kRom>();
    case kGalician: return ListFor<kGal>();
    case kCatalan: return ListFor<kCat>();
    case kOccitan: return ListFor<kOcc>();
    case kLatin: return ListFor<kLat>();
    case kFinnish: return ListFor<kSuo>();
    case kLanguage11: return ListFor<kSet>();
    case kSardinian: return ListFor<kSar>();
    case kLanguage13: return ListFor<kInt>();
    case kLanguage14: return ListFor<kEsr>();
    case kGothic: return ListFor<kGot>();
    case kAsturian: return ListFor<kAst>();
    case kOldNorse: return ListFor<kOno>();
    case kOldSwedish: return ListFor<kOsw>();
    case kEnglish: return ListFor<kEng>();
    case kSwedish: return ListFor<kSve>();
    case kGerman: return ListFor<kGer>();
    case kOldEnglish: return ListFor<kOen>();
    case kDutch: return ListFor<kNed>();
    case kNorwegian: return ListFor<kNor>();
    case kDanish: return ListFor<kDan>();
    case kMiddleHighGerman: return ListFor<kMge>();
    case kIcelandic: return ListFor<kIce>();
    case kWelsh: return ListFor<kWel>();
    case kIrish: return ListFor<kIre>();
    case kTurkish: return ListFor<kTur>();
    case kLanguage32: return ListFor<kCab>();
    case kLanguage33: return ListFor<kHai>();
    case kLanguage34: return ListFor<kStl>();
    case kLanguage35: return ListFor<kMrt>();
    case kLanguage36: return ListFor<kPap>();
    case kLanguage37: return ListFor<kPcb>();
    case kLanguage38: return ListFor<kPcp>();
    case kLanguage39: return ListFor<kPcc>();
    case kLanguage40: return ListFor<kFcj>();
    case kLanguage41: return ListFor<kDcs>();
    case kLanguage44: return ListFor<kVla>();
    case kSwahili: return ListFor<kSwa>();
    case kJiwarli: return ListFor<kJiw>();
    case kHindi: return ListFor<kHin>();
    case kLanguage48: return ListFor<kSho>();
    case kUrdu: return ListFor<kUrd>();
    case kTamil: return ListFor<kTam>();
    case kOldOccitan: return ListFor<kOoc>();
    case kRomansh: return ListFor<kRha>();
    case kLanguage65: return ListFor<kRmy>();
    case kAfrikaans: return ListFor<kAfr>();
    case kWolof: return ListFor<kWol>();
    case kLanguage70: return ListFor<kIdo>();
    case kLanguage71: return ListFor<kVol>();
    case kLanguage72: return ListFor<kLsf>();
    case kLanguage73: return ListFor<kNvl>();
    case kLanguage74: return ListFor<kMla>();
    case kFaroese: return ListFor<kFar>();
    case kTagalog: return ListFor<kTag>();
    case kNynorsk: return ListFor<kNyn>();
    case kLanguage83: return ListFor<kOsc>();
    case kLanguage86: return ListFor<kJam>();
    case kLanguage87: return ListFor<kRsw>();
    case kLanguage91: return ListFor<kEtr>();
    case kYiddish: return ListFor<kYid>();
    case kLanguage97: return ListFor<kPie>();
    case kHausa: return ListFor<kHau>();
    case kAlbanian: return ListFor<kAlb>();
    case kLingala: return ListFor<kLin>();
    case kLanguage110: return ListFor<kHit>();
    case kLanguage119: return ListFor<kEur>();
    case kMongolian: return ListFor<kMon>();
    default: return {nullptr, 0, {}, {}};
  }
}

// Start of the pronoun row (base) and distance to the second row (step).
struct PronounRows {
  int base;
  int step;
};

PronounRows PronounRowsOf(int language) {
  switch (language) {
    case kLanguage11: case kLanguage13: case kLanguage14: case kOldNorse: case kEnglish: case kSwedish:
    case kIcelandic: case kTurkish: case kLanguage32: case kLanguage33: case kLanguage34: case kLanguage35:
    case kLanguage36: case kLanguage37: case kLanguage38: case kLanguage39: case kLanguage40:
    case kLanguage41: case kSwahili: case kJiwarli: case kHindi: case kLanguage48: case kUrdu: case kTamil:
    case kWolof: case kLanguage70: case kLanguage71: case kLanguage72: case kLanguage73: case kLanguage74:
    case kFaroese: case kTagalog: case kLanguage86: case kLanguage87: case kLanguage91: case kLanguage97:
    case kAlbanian: case kLingala: case kLanguage110: case kLanguage119: case kMongolian:
      return {6, 6};
    case kWelsh: case kIrish: case kHausa:
      return {7, 7};
    case kFinnish:
      return {12, 6};
    case kGerman: case kDutch: case kNorwegian: case kDanish: case kAfrikaans: case kNynorsk:
      return {48, 6};
    case kFrench:
      return {72, 6};
    case kGalician: case kOccitan: case kSardinian: case kAsturian: case kLanguage44: case kOldOccitan:
    case kRomansh: case kLanguage65:
      return {84, 6};
    case kSpanish: case kRomanian:
      return {90, 6};
    case kOldSwedish: case kOldEnglish: case kMiddleHighGerman:
      return {102, 6};
    case kCatalan:
      return {108, 6};
    case kItalian:
      return {126, 6};
    case kGothic: case kLanguage83:
      return {136, 8};
    case kPortuguese:
      return {138, 6};
    case kLatin:
      return {240, 6};
    default: return {0, 6};
  }
}

}  // namespace

std::string SuffixGroup(int language, int g) {
  const SuffixList list = ListOf(language);
  if (g < 0 || static_cast<std::size_t>(g) >= list.count) return {};
  return list.groups[g];
}

int SuffixGroupCount(int language) { return static_cast<int>(ListOf(language).count); }

std::string GetSuffix(int language, int k) { return std::string(SuffixView(language, k)); }

// The item views of every language by language number, so a lookup is two indexes.
constinit const std::array<std::span<const std::string_view>, kLanguageNumbers> SuffixItemIndex = [] {
  std::array<std::span<const std::string_view>, kLanguageNumbers> index{};
  for (int language = 0; language <= kLastLanguage; ++language)
    index[static_cast<std::size_t>(language)] = ListOf(language).items;
  return index;
}();

// The item cells of every language by language number, beside the views.
constinit const std::array<std::span<const EndingCell>, kLanguageNumbers> SuffixCellIndex = [] {
  std::array<std::span<const EndingCell>, kLanguageNumbers> index{};
  for (int language = 0; language <= kLastLanguage; ++language)
    index[static_cast<std::size_t>(language)] = ListOf(language).cells;
  return index;
}();

// Whether each language's cells hold every item of its list, beside the cells.
constinit const std::array<bool, kLanguageNumbers> EveryItemInACellIndex = [] {
  std::array<bool, kLanguageNumbers> index{};
  for (int language = 0; language <= kLastLanguage; ++language) {
    index[static_cast<std::size_t>(language)] = true;
    for (const EndingCell& cell : ListOf(language).cells)
      if (cell.size == 0) index[static_cast<std::size_t>(language)] = false;
  }
  return index;
}();

std::string GetPronounItem(std::uint8_t language, std::uint8_t flag, std::uint8_t person) {
  return std::string(PronounView(language, flag, person));
}

std::string_view PronounView(std::uint8_t language, std::uint8_t flag, std::uint8_t person) {
  const PronounRows rows = PronounRowsOf(language);
  return SuffixView(language, rows.base + (flag != 0 ? rows.step : 0) + person);
}

}  // namespace Suf
