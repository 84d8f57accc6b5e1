// Verb-type rules of Gothic (language 15): the rule string of each of its 130 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_got {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[131] = {
    "",  // 0
    "1c{i>*ai}/1p11/1g{/tt/////>/+st/////}/1q12/2v{t>*ss}/3p9/3q10/3h{ssd>ss}",  // 1
    "1c{i>*ai}/1p11/1q12/2v{s>*ss}/3p9/3q10/3h{ssd>ss}",  // 2
    "1c{u>*au}/1p11/1q12/2v{g>*h}/3p9/3q10/3h{hd>ht}",  // 3
    "1c{u>*a}/1p11/1q12/2v{n>*}/3p9/3q10/3h{*d>*þ}/4c{n>*}/4a{>þs}",  // 4
    "1c{aú>*a}/1p11/1g{b/b/b/>+f/+f/+f/}/1q12/2v{b>f*}/3p9/3q10/3h{*d>*t}/4c{b>f*}/4a{>ts}",  // 5
    "1c{aú>*a}/1p11/1q12/2v{s>s+}/3p9/3q10/3h{+d>*t}",  // 6
    "1c{u>*a}/1p11/1q12/3p9/3q10/4a{>ds}",  // 7
    "1c{aú>*a}/1p11/1q12/3p9/3q10/3h{hd>ht}/4a{>ts}",  // 8
    "",  // 9
    "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/3p11/3q12/5p2/4c{ei>*i}",  // 10
    "1p5/1q6/2v{ei>*aí}/3p11/3q12/5p2/4c{ei>*aí}",  // 11
    "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{t/tt/t/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{ei>*i}/5g{t>+þ}",  // 12
    "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/4c{ei>*i}/5g{d>+þ}",  // 13
    "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{/þ//>/+s//}/3p11/3q12/5p2/4c{ei>*i}",  // 14
    "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{b/b/b/>+f/+f/+f/}/3p11/3q12/5p2/4c{ei>*i}/5g{b>+f}",  // 15
    "1p5/1q6/2v{ein>_*ij}/2c{*ij>*ai}/3p11/3q12/5p2/4c{ein>*ij}",  // 16
    "1p5/1q6/2c{i>*ai}/3p11/3q12/5p2",  // 17
    "",  // 18
    "",  // 19
    "1p5/1q6/2v{iu>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{iu>*u}",  // 20
    "1p5/1q6/2v{iu>*aú}/3p11/3q12/5p2/4c{iu>*aú}",  // 21
    "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/4c{iu>*u}/5g{d>+þ}",  // 22
    "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{t/tt/t/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{iu>*u}/5g{t>+þ}",  // 23
    "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{b/b/b/>+f/+f/+f/}/3p11/3q12/5p2/4c{iu>*u}/5g{b>+f}",  // 24
    "1p5/1q6/2v{û>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{û>*u}",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "1p5/1q6/2v{i>*u}/2c{*u>*a}/3p11/3q12/5p2/4c{i>*u}",  // 30
    "1p5/1q6/2v{aí>*aú}/2c{ú>}/3p11/3q12/5p2/4c{aí>*aú}",  // 31
    "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/d//>/+s//}/3p11/3q12/5p2/4c{i>*u}",  // 32
    "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/þ//>/+s//}/3p11/3q12/5p2/4c{i>*u}",  // 33
    "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/4c{i>*u}/5g{d>+þ}",  // 34
    "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{t/tt/t/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{i>*u}/5g{t>+þ}",  // 35
    "1p5/1q6/2v{aí>*aú}/2c{ú>}/2g{/þ//>/+s//}/3p11/3q12/5p2/4c{aí>*aú}",  // 36
    "1p5/1q6/2v{aí>*aú}/2c{ú>}/2g{b/b/b/>+f/+f/+f/}/3p11/3q12/5p2/4c{aí>*aú}/5g{b>+f}",  // 37
    "",  // 38
    "",  // 39
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/3p11/3q12/5p2/4c{i>*u}",  // 40
    "1p5/1q6/2v{aí>*ê}/2c{ê>a}/3p11/3q12/5p2/4c{í>*ú}",  // 41
    "1p5/1q6/2v{u>*ê}/2c{ê>a}/3p11/3q12/5p2",  // 42
    "1p5/1q6/2v{u>*ê}/2c{ê>a}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/5g{d>+þ}",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "1p5/1q6/2v{idj>*êd}/2c{ê>a}/3p11/3q12/5p2/4c{j>+}",  // 49
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/3p11/3q12/5p2",  // 50
    "1p5/1q6/2v{aí>*ê}/2c{ê>a}/3p11/3q12/5p2",  // 51
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/2g{/tt//>/+st//}/3p11/3q12/5p2",  // 52
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/2g{b/b/b/>+f/+f/+f/}/3p11/3q12/5p2/5g{b>+f}",  // 53
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/5g{d>+þ}",  // 54
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/2g{/þ//>/+s//}/3p11/3q12/5p2",  // 55
    "1p5/1q6/2v{i>*ê}/2c{êw>au}/3p11/3q12/5p2",  // 56
    "1p5/1q6/2v{i>*ê}/3p11/3q12/5p2",  // 57
    "1p5/1q6/2v{ai>*ê}/3p11/3q12/5p2",  // 58
    "1p5/1q6/2v{aíhn>*êh}/2c{ê>a}/3p11/3q12/5p2/4c{n>+}",  // 59
    "1p5/1q6/2v{a>*ô}/3p11/3q12/5p2",  // 60
    "1p5/1q6/2v{a>*ô}/2g{/þ//>/+s//}/3p11/3q12/5p2",  // 61
    "1p5/1q6/2v{a>*ô}/2g{b/b/b/>+f/+f/+f/}/3p11/3q12/5p2/5g{b>+f}",  // 62
    "1p5/1q6/2v{a>*ô}/2a{j>}/3p11/3q12/5p2/4c{j>+}",  // 63
    "1p5/1q6/2v{a>*ô}/2a{j>}/2g{/þ//>/+s//}/3p11/3q12/5p2/4c{j>+}",  // 64
    "1p5/1q6/2v{a>*ô}/2a{n>}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/4c{nd>þ+}/5g{d>+þ}",  // 65
    "",  // 66
    "",  // 67
    "",  // 68
    "",  // 69
    "1p5/1q6/2r1/3p11/3q12/5p2",  // 70
    "1p5/1q6/2r1/2g{/þ//>/+s//}/3p11/3q12/5p2",  // 71
    "1p5/1q6/2r1/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2/5g{d>+þ}",  // 72
    "1p5/1q6/2r1/2g{/tt//>/+st//}/3p11/3q12/5p2",  // 73
    "1p5/1q6/2r1/2g{/d//>/+s//}/3p11/3q12/5p2",  // 74
    "1p5/1q6/2r1/2v{>_}/3p11/3q12/5p2/3F{gagg>*iddja/*iddjês/*iddja/*iddjêdu/*iddjêduts/*iddjêdum/*iddjêduþ/*iddjêdun/}/3G{gagg>*iddjêdjau/*iddjêdeis/*iddjêdi/*iddjêdeiwa/*iddjêdeits/*iddjêdeima/*iddjêdeiþ/*iddjêdeina/}",  // 75
    "1p5/1q6/2r1/2v{j>+}/3p11/3q12/5p2/4c{j>+}",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "1p5/1q6/2r1/2v{ê>*ô}/3p11/3q12/5p2",  // 80
    "1p5/1q6/2r1/2v{ê>*ô}/2g{/tt//>/+st//}/3p11/3q12/5p2",  // 81
    "1p5/1q6/2r1/2v{ê>*ô}/2g{d/d/d/>+þ/+s/+þ/}/3p11/3q12/5p2",  // 82
    "1p5/1q6/2r1/2v{ai>*ô}/3p11/3q12/5p2",  // 83
    "",  // 84
    "1p5/1q6/2v{igg>*âh}/3p9/3q10/3h{hd>ht}/4c{igg>*âh}/4a{>ts}/5p2",  // 85
    "1p5/1q6/2v{ugj>*aúh}/3p9/3q10/3h{hd>ht}/4c{ugj>*aúh}/4a{>ts}",  // 86
    "1p5/1q6/2v{kj>*h}/3p9/3q10/3h{hd>ht}/4c{kj>*h}/4a{>ts}",  // 87
    "1p5/1q6/2v{gkj>*h}/3p9/3q10/3h{hd>ht}/4c{gkj>*h}/4a{>ts}",  // 88
    "1p5/1q6/2v{ugkj>*ûh}/3p9/3q10/3h{hd>ht}/4c{ugkj>*ûh}/4a{>ts}",  // 89
    "1g{/tt/>/+st/}/1p11/1q12/2v{t>*s}/3p9/3q10/3h{*sd>*st}/4a{>s}",  // 90
    "1g{/g/>/+h/}/1p11/1q12/2v{g>*h}/3p9/3q10/3h{*hd>*ht}/4c{g>*h}/4a{>ts}",  // 91
    "1p11/1q12/2v{g>*h}/3p9/3q10/3h{*hd>*ht}/4c{g>*h}/4a{>ts}",  // 92
    "1v{áih>*aig}/1c{aig>áih}/1p11/1q12/2v{h>h+}/3p9/3q10/3h{h+d>+ht}/4a{>+ts}",  // 93
    "",  // 94
    "1p5/1q6/2v{i>*ê}/2c{ê>a}/3p11/3q12/5p2/1F{wis>*im/*is/*ist/*siju/*sijuts/*sijum/*sijuþ/*sind/}/1G{wis>*sijau/*sijais/*sijai/*sijaiwa/*sijaits/*sijaima/*sijaiþ/*sijaina/}",  // 95
    "1v{j>*}/1p12/1q12/1t{>jau_/eis_/i_/eiwa_/eits_/eima_/eiþ_/eina_/}/2v{j>*}/3p9/3q10/4a{j>*ts}",  // 96
    "",  // 97
    "",  // 98
    "",  // 99
    "1p5/1q6/2v{j>i}/3p9/3q10/4c{j>i}/4a{>þs}/5g{j>ei}",  // 100
    "1p5/1q6/2v{j>i}/2a{ô>*au}/3p9/3q10/4c{ôj>*aui}/4a{>þs}/5g{ôj>auei}",  // 101
    "1p5/1q6/1g{/j/j////j//>/+e/+e////+e//}/2v{j>i}/2a{ô>*au}/3p9/3q10/4c{ôj>aui}/4a{>þs}/5g{j>ei}",  // 102
    "1p5/1q6/2v{uj>+wi}/3p9/3q10/4c{uj>+wi}/4a{>þs}/5g{uj>+wei}",  // 103
    "1p5/1q6/2v{tj>*s}/3p9/3q10/3h{*sd>*st}/4c{j>i}/4a{>þs}/5g{j>ei}",  // 104
    "",  // 105
    "",  // 106
    "",  // 107
    "",  // 108
    "",  // 109
    "1p3/1q4/2v{>ô}/3p9/3q10/4c{>ô}/4a{>þs}",  // 110
    "",  // 111
    "",  // 112
    "",  // 113
    "",  // 114
    "",  // 115
    "",  // 116
    "",  // 117
    "",  // 118
    "",  // 119
    "1p13/1q14/2v{>ai}/3p9/3q10/4c{>ai}/4a{>þs}/5g{>ai}",  // 120
    "1p13/1g{//a/>//+/}/1q14/2v{>ai}/3p9/3q10/4c{>ai}/4a{>þs}/5g{>ai}",  // 121
    "",  // 122
    "",  // 123
    "",  // 124
    "",  // 125
    "",  // 126
    "",  // 127
    "",  // 128
    "",  // 129
    "1p5/1q6/2v{>ô}/3p9/3q10/4c{>ô}/4a{>_þs}",  // 130
};

}  // namespace

std::string_view GetTypeRule_got(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_got
