// Verb-type rules of Old English (language 23): the rule string of each of its 104 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_oen {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[105] = {
    "",  // 0
    "1p1/1k/3p1/5p1",  // 1
    "1p1/1k/3p1/5p1",  // 2
    "1p2/1k/3p2/4b{t>*(t)}/5p1",  // 3
    "1p2/1k/3p3/5p1",  // 4
    "1p4/3p3/5p2",  // 5
    "1p4/3p2/5p2",  // 6
    "1p5/3p1/5p1",  // 7
    "1p3/3p3/5p2/0z/4a{>+d}/5a{>+nde}",  // 8
    "1p3/2k/3p3/5p2",  // 9
    "1p3/2k/3p2/5p2",  // 10
    "0x{i>ï}/1p2/1c{d>+t}/2c{ï>*ä}/2d{ï>+i}/3p4/5p2/4a{>*en}",  // 11
    "0x{i>ï}/1p2/2c{ï>*ä}/2d{ï>+i}/3p4/5p2/4a{>*en}",  // 12
    "0x{i>ï}/1p2/2c{ï>*ä}/2d{ï>+i}/2e{g>h}/3p4/5p2/4a{>*en}",  // 13
    "0x{i>ï}/1p2/2c{ï>*ä}/2d{ïþ>+id}/3p4/5p2/4a{þ>d*en}",  // 14
    "0x{i>ï}/1p2/1d{>+e}/2c{ï>*ä}/2d{ï>+i}/3p4/5p2/4a{>*en}",  // 15
    "0x{i>ï}/1p2/2c{ï>*äh}/2d{ï>+ig}/3p4/5p2/4a{>*en}",  // 16
    "0x{e>ë}/1p2/2c{ë>*äh}/2d{ë>+ig}/3p4/5p2/4a{>*en}",  // 17
    "0x{e>ë}/1o1/1p5/1c{ë>*ïeh}/1f{e>+}/2c{ë>*ëah}/2d{ë>*ug}/3p4/5p2/4a{ë>*ogen}/5a{>onde}",  // 18
    "0x{e>ë}/1p6/1c{ëo>*ïe}/2c{ëo>*ëa}/2d{ëos>*ur}/3p4/5p2/4a{>*en}",  // 19
    "0x{e>ë}/1p2/1c{ëo>*ïe}/2c{o>*a}/2d{ëo>*u}/3p4/5p2/4a{>*en}",  // 20
    "0x{e>ë}/1p2/1c{ëod>*ïet}/2c{o>*a}/2d{ëo>*u}/3p4/5p2/4a{>*en}",  // 21
    "0x{e>ë}/1p2/1c{ëod>*ïet}/2c{o>*a}/2d{ëo>*u}/2e{g>h}/3p4/5p2/4a{>*en}",  // 22
    "0x{u>ü}/1p2/2c{ü>*ëa}/2d{ü>+u}/3p4/5p2/4c{ü>+u}/4a{>*en}",  // 23
    "0x{u>ü}/1p2/2c{ü>*ëa}/2d{ü>+u}/2e{g>h}/3p4/5p2/4c{ü>+u}/4a{>*en}",  // 24
    "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}",  // 25
    "1p2/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}",  // 26
    "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>½*u}/3p4/5p2/4c{i>*u}/4a{>*en}",  // 27
    "1p2/1g{(t)>}/2c{ie>*a}/2d{ie>*u}/2e{*a>*o}/3p4/5p2/4c{ie>*u}/4a{>en}",  // 28
    "1p2/1g{(t)>þ}/1c{e>*i}/2c{e>*ea}/2d{e>*u}/3p4/5p2/4c{e>*o}/4a{>en}",  // 29
    "1p2/1g{(t)>þ}/2c{ie>*ea}/2d{ie>*u}/3p4/5p2/4c{ie>*o}/4a{>en}",  // 30
    "1p2/1g{(t)>þ}/2c{eo>*ea}/2d{eo>*u}/3p4/5p2/4c{eo>*o}/4a{>en}",  // 31
    "1p2/1g{(t)>}/2c{eo>*ea}/2d{eorþ>*urd}/3p4/5p2/4c{eorþ>*ord}/4a{>en}",  // 32
    "0x{e>ë}/1p2/1g{(t)>þ}/2c{ëol>*ealh}/2d{ëol>*ulg}/3p4/5p2/4c{ëo>*ü}/4a{>en}",  // 33
    "1p2/1g{(t)>þ}/2c{e>*æ}/2d{e>*u}/3p4/5p2/4c{e>*o}/4a{>en}",  // 34
    "1p2/1g{(t)>þ}/2c{i>*æ}/2d{i>*u}/3p4/5p2/4c{i>*o}/4a{>en}",  // 35
    "1p2/1g{(t)>þ}/2c{u>*ea}/3p4/5p2/4c{u>*o}/4a{>en}",  // 36
    "1p4/1c{e>*i}/2c{e>*æ}/2d{e>*:æ}/3p4/5p2/4c{e>*o}/4a{>en}",  // 37
    "1p4/2c{ie>*ea}/2d{ie>*ëa}/3p4/5p2/4c{ie>*o}/4a{>en}",  // 38
    "1p4/1c{u>*y}/2c{u>*ö}/2d{u>*ö}/2f{ö>wö}/3p4/5p2/4a{>*en}/4b{um>*ymen}",  // 39
    "1p4/2c{i>*ö}/2d{i>*ö}/3p4/5p2/4c{i>u}/4a{>*en}",  // 40
    "1p2/2c{e>*æ}/2d{e>*:æ}/3p4/5p2/4a{>en}",  // 41
    "1p2/1c{d>+t}/2c{e>*æ}/2d{e>*:æ}/3p4/5p2/4a{>en}",  // 42
    "1p2/2c{e>*æ}/2d{e>*:æ}/2g{:æ>ä}/3p4/5p2/4a{>en}",  // 43
    "1p2/2c{ie>*ea}/2d{ie>*ëa}/3p4/5p2/4a{>en}",  // 44
    "1p2/2c{e>*æ}/2d{eþ>*:æd}/3p4/5p2/4a{þ>den}",  // 45
    "1p2/2c{e>*æ}/2d{es>*:ær}/3p4/5p2/4a{>en}",  // 46
    "0x{e>ë}/1p2/1o1/2c{ë>*eah}/2d{ë>*:æg}/2g{:æg>äw}/3p4/5p2/4c{ë>ew}/4a{>en}/5a{>*onde}",  // 47
    "1p2/1c{dd>+t}/2c{id>*æ}/2d{id>*:æ}/3p4/5p2/4c{id>e}/4a{>en}",  // 48
    "1p4/2c{ic>*æ}/2d{ic>*:æ}/2g{:æ>ä}/3p4/5p2/4c{ic>u}/4a{>*en}",  // 49
    "1p4/1c{a>+æ}/2c{a>*ö}/2d{a>*ö}/3p4/5p2/4c{a>æ}/4a{>*en}",  // 50
    "1p4/1c{a>+æ}/2c{a>*ö}/2d{a>*ö}/2e{g>h}/3p4/5p2/4c{a>æ}/4a{>*en}",  // 51
    "1p4/1c{a>+æ}/2c{a>*ö}/2d{a>*ö}/2e{ö>eö}/3p4/5p2/4a{>*en}",  // 52
    "1p4/1c{a>+æ}/2c{an>*ö}/2d{an>*ö}/3p4/5p2/4a{>*en}",  // 53
    "1p2/1c{ë>*ieh}/1g{(t)>þ}/2c{ë>*ög}/2d{ë>*ög}/2e{g>h}/3p4/5p2/4c{a>æ}/4a{>*gen}",  // 54
    "1p2/1c{e>*i}/1g{(t)>þ}/2c{ebb>*öf}/2d{ebb>*öf}/3p4/5p2/4a{ebb>*æfen}",  // 55
    "1p2/1g{(t)>þ}/2c{iehh>*ög}/2d{iehh>*ög}/2e{g>h}/3p4/5p2/4a{iehh>*ögen}",  // 56
    "1p2/1c{e>*i}/1g{(t)>}/2c{eþþ>*öd}/2d{eþþ>*öd}/3p4/5p2/4a{eþþ>*öden}",  // 57
    "1p2/1g{(t)>þ}/2c{iepp>*öp}/2d{iepp>*öp}/3p4/5p2/4a{iepp>*eapen}",  // 58
    "1p2/1g{(t)>þ}/2c{æpp>*öp}/2d{æpp>*öp}/3p4/5p2/4a{æpp>*æpen}/4b{æpp>*apen}",  // 59
    "1p2/1c{e>*i}/1g{(t)>þ}/2c{eri>*ör}/2d{eri>*ör}/3p4/5p2/4a{eri>*ören}",  // 60
    "1p2/1g{(t)>þ}/2c{ä>*ë}/2d{ä>*ë}/3p4/5p2/4a{>*en}",  // 61
    "1p2/1g{(t)>þ}/2c{ä>*ë}/2d{ä>*ë}/2f{eä>ë}/3p4/5p2/4a{>*en}",  // 62
    "0x{æ>:æ}/1p2/1g{(t)>þ}/2c{:æ>*ë}/2d{:æ>*ë}/3p4/5p2/4a{>*en}",  // 63
    "1c{a>*æ}/1p2/1g{(t)>þ}/2c{a>*ë}/2d{a>*ë}/3p4/5p2/4a{>*en}",  // 64
    "0x{o>ö}/1o1/1c{>*ëh}/1p2/1g{(t)>þ}/2c{>*ëng}/2d{>*ëng}/3p4/5p2/4a{>*angen}/5a{>*onde}",  // 65
    "1c{a>*æ}/1p2/1g{(t)>þ}/2c{ann>*ëo(n)}/2d{a>*ëo}/3p4/5p2/4a{>*en}",  // 66
    "1c{a>*æ}/1p2/1g{(t)>þ}/2c{a>*ëo}/2d{a>*ëo}/2e{ëo>ïe}/3p4/5p2/4a{>*en}",  // 67
    "1c{ea>*ie}/1p2/1g{(t)>þ}/2c{ea>*ëo}/2d{ea>*ëo}/3p4/5p2/4a{>*en}",  // 68
    "1c{eal>*ie}/1p2/1g{(t)>þ}/2c{ea>*ëo}/2d{ea>*ëo}/3p4/5p2/4a{>*en}",  // 69
    "0x{a>ä}/1p2/1g{(t)>þ}/2c{ä>*ëo}/2d{ä>*ëo}/3p4/5p2/4a{>*en}",  // 70
    "0x{e>ë}/1p2/1g{(t)>þ}/2c{ëa>*ëo}/2d{ëa>*ëo}/3p4/5p2/4a{>*en}",  // 71
    "0x{o>ö}/1p2/1g{(t)>þ}/2c{ö>*ëo}/2d{ö>*ëo}/3p4/5p2/4a{>*en}",  // 72
    "0x{o>ö}/1p2/1g{(t)>þ}/2c{ö>*ëo}/2d{ö>*ëo}/2g{ow>}/3p4/5p2/4a{>*en}",  // 73
    "0x{e>ë}/1p2/1g{(t)>þ}/2c{ë>*ëo}/2d{ë>*ëo}/3p4/5p2/4a{>*en}",  // 74
    "1p1/1v{a>*æ}/1i{*æ>a}/1c{æbb>afa}/1h{afa>æf}/1g{e>}/1j{(t)>t}/3p3/2c{abb>*æf}/2d{abb>*æf}/5p1/4c{abb>*æf}/5c{a>+æ}/4a{>d}/5g{bbe>*fa}",  // 75
    "1p1/1c{bb>*ofa}/1g{e>}/1j{(t)>t}/3p3/2c{bb>*f}/2d{bb>*f}/5p1/4c{bb>*f}/4a{>d}/5g{bbe>*ofa}",  // 76
    "1p1/1i{g>g(e)}/1c{ecg>*aga}/1h{aga>æg}/1g{e>}/1j{(t)>t}/3p3/2c{ec>*æ}/2d{ec>*æ}/5p1/4c{ec>*æ}/4a{>d}/5g{ecge>*aga}/5h{aga>æge}/5i{g>g(e)}",  // 77
    "1p1/1i{g>g(e)}/1c{ycg>*oga}/1h{oga>yg(e)}/1j{(t)>t}/1g{e>}/3p3/2c{yc>*o}/2d{ycg>*oga}/5p1/4c{yc>*o}/4a{>od}/5g{ycge>*oga}/5h{oga>yge}/5i{g>g(e)}",  // 78
    "1p11/1l{i>*ä}/1j{te>st}/1m{ton>*oton;wieton*;wuton*}/3p4/2c{t>*sse}/2d{t>*st}/5p1/4a{>*en}",  // 79
    "1p11/1l{u>*ëa}/1j{e>st}/1n{u>*y}/3p4/2c{ug>*ohte}/2d{ug>*oht}/5p1/4a{>*en}",  // 80
    "1p11/1l{unn>*an(n)}/1j{(n)e>st}/1q{an>on}/3p4/2c{unn>*üþe}/2d{unn>*üþ}/5p1/4a{>*en}",  // 81
    "1p11/1l{urf>*earf}/1j{e>t}/1n{u>*y}/3p2/2c{u>*o}/2d{u>*o}/5p1/4a{>*en}",  // 82
    "1p11/1l{urr>*ear(r)}/1j{(r)e>st}/1n{u>*y}/3p2/2c{urr>*ors}/2d{urr>*ors}/5p1/4a{>*en}",  // 83
    "1p11/1l{ul>*eal}/1j{e>t}/1m{ul>*eol}/1n{u>*y}/3p3/2c{ul>*(e)ol}/2d{ul>*(e)ol}/5p1/4a{>*en}",  // 84
    "1p11/1l{u>*a}/1j{e>st}/1q{an>on}/1n{u>*y}/3p3/5p1/4a{>*en}/5g{>;*myne;*mun}",  // 85
    "1p11/1v{a>*æ}/1j{æge>eaht;*miht}/1i{*æ>a}/3p2/5p1/2c{ag>*e(a)h}/2d{ag>*e(a)h}/2f{e(a)>i}/4a{>*en}",  // 86
    "0x{o>ö}/1v{m>*m}/1p11/1j{te>st}/3p2/5p1/2c{t>*s}/2d{t>*s}/4a{>*en}",  // 87
    "0x{ag>äg}/1p11/1j{ge>hst}/1q{g>*h}/3p2/5p1/2c{g>*h}/2d{g>*h}/4a{>*en}/4b{äg>:ægen*}",  // 88
    "1p5/3p1/5p1/2h{ed>+d}",  // 89
    "1p5/1c{w>*}/3p1/5p1/2v{w>*}/4a{w>(w)ed}/5g{w>*}",  // 90
    "1p5/1c{w>*}/3p3/5p1/4a{w>(w)ed}",  // 91
    "0x{i>ï}/1p5/3p1/5p1/2v{ï>+i}",  // 92
    "0x{e>ë}/1p5/3p1/5p1/2v{ë>+e}",  // 93
    "1p5/3p1/5p1/2h{o>+}",  // 94
    "1p5/3p2/5p1",  // 95
    "1p5/3p2/5p1/2h{:æ>ä}/0x{æ>:æ}/2v{c>*h}/4a{c>*ht}",  // 96
    "1p5/3p3/5p1/2v{ll>*al}/4a{ll>*ald}",  // 97
    "1p1/1k/3p3/5p1/1j{s>as}/1g{e>a}/2v{>o}/5g{ie>a}/4a{i>od}",  // 98
    "1p2/1g{(t)>þ}/2c{æcn>*öc}/2d{æcn>*öc}/3p4/5p2/4a{>*en}",  // 99
    "0x{e>ë}/1p1/1k/3p3/5p1/1j{(t)>t}/1g{e>}/5g{ie>a}/4a{g>*d}",  // 100
    "1o3/1p4/1f{(e)>*ë}/2v{>*y}/3p3/5p2/4a{>*ön}",  // 101
    "1o2/1p4/1f{(e)>*:æ}/2c{g>*ëo}/2d{g>*ëo}/3p3/5p2/4a{>*än}",  // 102
    "1p6/1j{l>+}/1g{t>e;+wile}/1n{ll>+l}/2v{ill>*ol}/3p3/5p1/4a{>*en}",  // 103
    "1p1/1k/3p3/5p1/1j{s>as}/1g{e>a}/2v{o>ö}/5g{ie>a}/4a{oi>öd}",  // 104
};

}  // namespace

std::string_view GetTypeRule_oen(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_oen
