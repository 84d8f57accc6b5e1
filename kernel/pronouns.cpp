// Pronoun lists from the two pronoun rows of the ending list, adjusted per language.
#include "kernel/pronouns.h"

#include <array>

#include "kernel/engine_table.h"
#include "kernel/languages.h"
#include "kernel/rules.h"
#include "kernel/suf.h"

namespace kernel {

using namespace lang;

namespace {

// The eight person slots of a pronoun list (index 0 unused).
using Slots = std::array<Slot115, 9>;

void Fill(Slots& s, std::uint8_t language, std::uint8_t row, int count) {
  for (int p = 1; p <= count; ++p)
    s[p] = Suf::GetPronounItem(language, row, static_cast<std::uint8_t>(p));
}

void Clear(Slots& s, int count) {
  for (int p = 1; p <= count; ++p) s[p].clear();
}

void Labels(Slots& s, std::string_view labels, int count) {
  for (int p = 1; p <= count; ++p) s[p] = GetItem(labels, p);
}

// The pronoun in parentheses (shown but not written with the form).
std::string Bracketed(std::string_view pronoun) {
  std::string r = "(";
  r.append(pronoun);
  r.push_back(')');
  return r;
}

bool StartsWithVowel(std::string_view text) { return !text.empty() && IsVowel(text.substr(0, 1)); }

// Pronouns only where the form list has a form, from row R (tenses 41 to 99).
void WhereFormsExist(Slots& s, std::uint8_t language, std::uint8_t row, std::string_view forms) {
  for (int k = 1; k <= 6; ++k)
    s[k] = GetItem(forms, k).empty() ? std::string() : Suf::GetPronounItem(language, row, static_cast<std::uint8_t>(k));
}

void ApplyLanguageRules(Slots& s, const TVerbRecord& r, int t, std::string_view forms) {
  const std::uint8_t l = r.Language;
  const std::uint8_t rowR = r.Reflexive != 0 ? 1 : 0;
  switch (l) {
    case kSpanish:
      if (t < 20 && KernelOptions[optLEsp_voseo] != 0 && r.Reflexive == 0) s[2] = "vos";
      if (t >= 25 && t <= 28) {
        Fill(s, l, rowR, 6);
        if (KernelOptions[optLEsp_voseo] != 0 && r.Reflexive == 0) s[2] = "vos";
      }
      if (KernelOptions[optLEsp_pronoun] == 0) Clear(s, 6);
      break;
    case kPortuguese:
      if (KernelOptions[optLPor_pronoun] == 0 || r.Reflexive != 0) Clear(s, 6);
      break;
    case kFrench:
      // "je" elides before a vowel, before a mute "h", and before the first auxiliary.
      if (t >= 10 && t <= 19 && r.Reflexive == 0 && r.AuxChoice != 2) s[1] = "j'";
      if (t < 9 && (StartsWithVowel(StripMarkers(forms)) ||
                    (!forms.empty() && forms[0] == 'h' && r.VerbType != 33)))
        s[1] = "j'";
      break;
    case kLatin:
      if (KernelOptions[OptLLat_pronoun] == 0) Clear(s, 6);
      break;
    case kFinnish:
      switch (t) {
        case 1: case 3: case 4: case 6: case 9: case 11: case 13: case 14: case 16:
          Clear(s, 6);
          break;
        case 8:
          s[1].clear();
          for (int p = 2; p <= 6; ++p) s[p] = Bracketed(s[p]);
          break;
        case 24:
          Clear(s, 6);
          for (int p : {3, 6}) s[p] = Bracketed(Suf::GetPronounItem(l, rowR, static_cast<std::uint8_t>(p)));
          break;
        default:
          if (KernelOptions[OptLSuo_pronoun] == 0) Clear(s, 6);
          break;
      }
      break;
    case kLanguage11:
      if (t == 28) s[1] = "nud-part.";
      if (t == 29) s[1] = "tud-part.";
      break;
    case kLanguage14:
      if (t == 22) Fill(s, l, 1, 6);
      break;
    case kGothic: case kLanguage83:
      if (t < 20) Fill(s, l, 0, 8);
      break;
    case kOldSwedish:
      if (t == 9) Clear(s, 6);
      break;
    case kSwedish:
      if (KernelOptions[OptLSve_archaism] == 2) s[5] = "I";
      break;
    case kGerman: case kDanish:
      if (t < 20) Fill(s, l, 0, 6);
      break;
    case kDutch:
      if (r.RuleText.view().find('I') != std::string_view::npos) {
        Clear(s, 6);
        s[3] = "het";
      }
      break;
    case kWelsh: case kIrish:
      if (t < 20) Fill(s, l, 0, 7);
      else Clear(s, 7);
      break;
    case kTurkish:
      if (t != 20) Fill(s, l, rowR, 6);
      break;
    case kLanguage33:
      if (t == 0 || t == 2 || t == 4) {
        Fill(s, l, StartsWithVowel(forms) ? 0 : 1, 6);
      } else if (t == 7) {
        Fill(s, l, 1, 6);
        s[1] = "mwen";
      } else if (t == 10 || t == 15) {
        Fill(s, l, 1, 6);
      } else if (t != 8 && t != 20) {
        Fill(s, l, 0, 6);
      }
      break;
    case kLanguage34:
      if (t == 8) {
        Clear(s, 6);
        s[5] = "ou";
      }
      break;
    case kLanguage35:
      if (t == 8) Clear(s, 6);
      break;
    case kLanguage36:
      if (t == 2) s[3] += "l";
      if (t == 8) Clear(s, 6);
      break;
    case kLanguage40:
      if ((t >= 0 && t <= 7) || (t >= 9 && t <= 19)) Fill(s, l, StartsWithVowel(forms) ? 1 : 0, 6);
      else if (t > 20) Fill(s, l, 0, 6);
      break;
    case kJiwarli:
      if (t == 0) Labels(s, "Usitative/Past/Present/Future/Imperative/Irrealis/", 6);
      if (t == 1) Labels(s, "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/", 8);
      break;
    case kHindi: case kUrdu: case kTamil:
      if (t < 41) {
        Clear(s, 6);
      } else if (t <= 99) {
        WhereFormsExist(s, l, rowR, forms);
      } else if (t >= 100 && t <= 200) {
        const TEngine& e = EngineOf(l);
        const ScriptFn script = l == kUrdu ? e.UrduScript : e.NativeScriptMark;
        for (int k = 1; k <= 6; ++k) {
          if (GetItem(forms, k) == "\\\\" || !script)
            s[k].clear();
          else
            s[k] = script(Suf::GetPronounItem(l, rowR, static_cast<std::uint8_t>(k)));
        }
      }
      break;
    case kRomansh:
      if (t >= 41 && t <= 99) WhereFormsExist(s, l, rowR, forms);
      break;
    case kWolof:
      Clear(s, 6);
      break;
    case kLanguage87:
      if (t >= 10 && t <= 19)
        for (int p = 1; p <= 6; ++p) s[p] = "\\\\" + s[p];
      break;
    case kLanguage91:
      if (t == 0) {
        Fill(s, l, 0, 6);
      } else if (t == 1) {
        s[1] = "Preterite";
      } else if (t == 2) {
        Fill(s, l, 1, 6);
      } else if (t == 8) {
        s[1] = "Imperative I";
        s[2] = "Imperative II";
      } else {
        s[1].clear();
      }
      break;
    case kYiddish:
      if (t < 10) {
        Fill(s, l, 0, 6);
      } else if (t <= 19) {
        for (int p = 1; p <= 6; ++p) s[p] = "\\\\" + Suf::GetPronounItem(l, 0, static_cast<std::uint8_t>(p));
      }
      break;
    case kLanguage97:
      if (t >= 100 && t <= 200) Fill(s, l, 0, 6);
      break;
    case kHausa:
      if (t < 20) Fill(s, l, 0, 7);
      break;
    case kMongolian:
      if (t >= 101 && t <= 107) {
        Fill(s, l, 0, 6);
      } else if (t == 108 || t == 110) {
        for (int p = 1; p <= (t == 108 ? 3 : 8); ++p) s[p] = std::to_string(p) + ".";
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::string MakePronouns(TVerbRecord record, std::uint16_t tense, std::string_view forms) {
  Slots s{};
  Fill(s, record.Language, record.Reflexive != 0 ? 1 : 0, 6);
  if (tense > 19) Clear(s, 6);
  ApplyLanguageRules(s, record, tense, forms);
  const int n = CountSlashes(forms);
  std::string result;
  for (int p = 1; p <= n; ++p) {
    if (p <= 8) result += s[p].str();
    result.push_back('/');
  }
  return result;
}

}  // namespace kernel
