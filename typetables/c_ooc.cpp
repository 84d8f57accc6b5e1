// Verb-type rules of Old Occitan (language 55): the rule string of each of its 148 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_ooc {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[149] = {
    "",  // 0
    "0a{es>és}/1s{es>*soi/*est/*es/*em/*etz/*son/}/1t{es>*sía/*sías/*sía/*siám/*siátz/*sían;*síon/}/2s{es>*fui/*fust/*fon/*fom/*fotz/*fóron/}/2h{o>ó}/2i{o>ó}/4a{>*tát}/5a{es>*ser}",  // 1
    "aver/0a{e>é}/1s{v>*i/*s/*/vém/vétz/*n/}/1t{av>*ája/*ájas/*ája/*ajám/*ajátz/*ájan;*ájon/}/2s{v>*ic;*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}/4a{v>*gut}/3a{v>*ur}/5a{v>*ur}",  // 2
    "0a{a>á}/2f{é>e}",  // 3
    "",  // 4
    "0a{a>á}/1h{>+e}/2f{é>e}",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "",  // 10
    "",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "anar/1s{an>*vau(c)/ves*/*va(i);*vay/anám;+annam/anátz/*van/}/5a{an>*ir}",  // 21
    "dar/0a{a>á}/2f{é>e}",  // 22
    "auzir/1c{s>*g}/0a{i>í}/2f{í>i}",  // 23
    "0a{i>í}/2f{í>i}",  // 24
    "0a{i>í}/2f{í>i}/1g{a>+e}",  // 25
    "",  // 26
    "",  // 27
    "0a{i>í}/1b{o>uei*}/1c{h>l}/1h{h>}/2f{í>i}",  // 28
    "",  // 29
    "",  // 30
    "0A{e>é}/2f{é>e}/5a{>r}",  // 31
    "",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "1s{b>*i/*pz/*p/ém/étz/en/}/1d{b>*ch}/2s{b>*up/*upíst/*up/*ubém/*ubétz/*ubron/}/2f{é>e}/5a{>*r}",  // 40
    "",  // 41
    "",  // 42
    "dever/5a{v>*ur}/2s{v>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/4a{u>*gut}",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "plazer/1d{z>s*}/3a{z>*s}/2s{z>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{gu>}/2g{gu>}",  // 47
    "",  // 48
    "coire/2s{i>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{s>ss}/2g{se>ssé}/5a{>r}",  // 49
    "vezer/2s{ez>*i/*ist/*i/*im/*itz/*iron/}/2h{i>í}/5a{z>*ir}",  // 50
    "traire/1c{i>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}",  // 51
    "faire/1c{i>*uc}/1d{i>*s}/2s{ai>*i(s)/*ezíst/*e(i);*etz/*e(ze)m/*ezetz/*eiron/}/3a{i>*z}/5a{i>*r}",  // 52
    "cazer/1d{z>s*}/3a{z>*s}/2s{z>*zec/*zeguíst/*zec/*zeguem/*zeguetz/*zeguéron/}/2f{gu>}/2g{gu>}",  // 53
    "",  // 54
    "dire/1c{>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron;*ron/}/2f{s>ss}/2g{se>ssé}/5a{>r}",  // 55
    "",  // 56
    "aduire/1c{i>*c}/1d{i>ig*}/2s{i>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}",  // 57
    "",  // 58
    "aucire/1c{i>*izo}/1d{i>iz*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>z}/2g{se>zé}/5a{>r}",  // 59
    "",  // 60
    "",  // 61
    "conoiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{ois>*uguí/*uguíst/*uc/*uguem/*uguetz/*ugron/}/2g{e>é}",  // 62
    "creiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{is>*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}",  // 63
    "venir/1h{nz>*s}/1d{n>*nh}/1D{nh>ng}/2s{>*guí/*guíst/*c;*g/*guem/*guetz/*gron/}/2g{e>é}/5a{>*r}",  // 64
    "1c{>c*}/1C{nc*>*ing}/1d{n>*i(n)gn}/1D{i(n)gn>nh}/1E{>*g}/5a{>*r}",  // 65
    "1d{nd>*ign}/1D{ign>nh}/5a{>*r}",  // 66
    "",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "valer/1d{l>*lh}/5a{>*r}",  // 71
    "",  // 72
    "",  // 73
    "",  // 74
    "conquerer/1h{sz>*s}/1d{is>*sc}/2s{e>*is/*isíst/*is/*isem/*isetz/*iséron/}/2f{s>ss}/2g{se>ssé}/5a{>r}",  // 75
    "a",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "",  // 80
    "",  // 81
    "",  // 82
    "",  // 83
    "",  // 84
    "",  // 85
    "",  // 86
    "",  // 87
    "",  // 88
    "",  // 89
    "",  // 90
    "",  // 91
    "",  // 92
    "",  // 93
    "",  // 94
    "",  // 95
    "",  // 96
    "",  // 97
    "",  // 98
    "",  // 99
    "",  // 100
    "",  // 101
    "",  // 102
    "",  // 103
    "",  // 104
    "",  // 105
    "",  // 106
    "",  // 107
    "",  // 108
    "",  // 109
    "",  // 110
    "",  // 111
    "",  // 112
    "",  // 113
    "",  // 114
    "",  // 115
    "",  // 116
    "",  // 117
    "",  // 118
    "",  // 119
    "",  // 120
    "",  // 121
    "",  // 122
    "",  // 123
    "",  // 124
    "",  // 125
    "",  // 126
    "",  // 127
    "",  // 128
    "",  // 129
    "",  // 130
    "",  // 131
    "",  // 132
    "",  // 133
    "",  // 134
    "",  // 135
    "",  // 136
    "",  // 137
    "",  // 138
    "",  // 139
    "",  // 140
    "",  // 141
    "",  // 142
    "",  // 143
    "beure/1i{u>*v}/2s{u>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/3a{u>*v}/4a{u>*gut}/5a{>r}",  // 144
    "",  // 145
    "",  // 146
    "",  // 147
    "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}",  // 148
};

}  // namespace

std::string_view GetTypeRule_ooc(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_ooc
