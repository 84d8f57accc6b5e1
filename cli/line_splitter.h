// Splits the client's input lines into words: blanks separate them, double quotes group words
// with blanks; the usual shapes of line are split sixteen bytes at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

// Splits a line at blanks (space, tab, CR) into words; double quotes group words with blanks
// and are dropped. The words are views into the line, or where it has quotes into a buffer of
// the splitter's own, reused from line to line.
class LineSplitter {
  // A bit for each blank, quote and line break among sixteen bytes (Scan16) or 32 (Scan32).
  struct Block {
    unsigned blanks, quotes, breaks;
  };

 public:
  // The words of line, valid while line and this splitter are and until the next Split.
  std::span<const std::string_view> Split(std::string_view line) {
    // The usual line, without quotes: the words are the runs between blanks, viewed in line.
    // The blanks and quotes are found sixteen bytes at a time where the line is that long
    // (its last sixteen bytes read again for the rest), otherwise byte by byte. The words go
    // into room made first for as many as a line of this length can hold.
    if (words_.size() <= line.size() / 2) words_.resize(line.size() / 2 + 1);
    std::string_view* out = words_.data();
    std::size_t word = 0;  // where the word being read begins
    auto blank = [&](std::size_t i) {  // line[i] is a blank: it ends the word before it
      if (i > word) *out++ = std::string_view(line.data() + word, i - word);  // substr checks bounds that hold
      word = i + 1;
    };
#if defined(__SSE2__)
    if (line.size() >= 16) {
      for (std::size_t i = 0; i < line.size(); i += 16) {
        const std::size_t at = std::min(i, line.size() - 16);
        const unsigned seen = static_cast<unsigned>(i - at);  // bytes of this block already read
        const Block block = Scan16(line.data() + at);
        if (block.quotes >> seen != 0) return SplitQuoted(line);
        for (unsigned bits = block.blanks >> seen << seen; bits != 0; bits &= bits - 1)
          blank(at + LowestBit(bits));
      }
    } else
#endif
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') return SplitQuoted(line);
        if (IsBlank(line[i])) blank(i);
      }
    if (line.size() > word) *out++ = std::string_view(line.data() + word, line.size() - word);
    return std::span<const std::string_view>(words_.data(), out);
  }

  // Split of the first line of text, which runs to text's first "\n", and that line's length
  // in length: the line break is found in the same pass as the blanks, so that the reader's
  // buffer need not be searched for it first (a line with quotes is split by SplitQuoted once
  // its break is found). Serves lines of up to kFirstLineMax bytes whose break lies within
  // text's whole blocks; false for any other, which the caller then splits on its own.
  bool SplitFirstLine(std::string_view text, std::size_t& length, std::span<const std::string_view>& words) {
#if defined(__SSE2__)
    if (words_.size() < kFirstLineMax / 2 + 1) words_.resize(kFirstLineMax / 2 + 1);
    std::string_view* out = words_.data();
    std::size_t word = 0;  // where the word being read begins
    for (std::size_t at = 0; at < kFirstLineMax && text.size() - at >= kFirstLineBlock; at += kFirstLineBlock) {
      const Block block = Scan32(text.data() + at);
      const unsigned inLine = (block.breaks & -block.breaks) - 1;  // the bits before the first break (all where none)
      if ((block.quotes & inLine) != 0) return QuotedFirstLine(text, at, block, word, out, length, words);
      for (unsigned bits = block.blanks & inLine; bits != 0; bits &= bits - 1) {
        const std::size_t b = at + LowestBit(bits);
        if (b > word) *out++ = std::string_view(text.data() + word, b - word);
        word = b + 1;
      }
      if (block.breaks != 0) {
        length = at + LowestBit(block.breaks);
        if (length > word) *out++ = std::string_view(text.data() + word, length - word);
        words = std::span<const std::string_view>(words_.data(), out);
        return true;
      }
    }
#else
    (void)text, (void)length, (void)words;
#endif
    return false;
  }
  static constexpr std::size_t kFirstLineMax = 128;
  static constexpr std::size_t kFirstLineBlock = 32;  // the bytes SplitFirstLine reads at a time (most lines fit one)

 private:
  // SplitFirstLine of a line found to hold a quote in block, the one at `at`, whose words
  // before that block are read (the next begins at word, and is written at out). Its words are
  // read on as SplitWholeQuotedWords reads them; where a quote does not stand around a whole
  // word, the line's break is found and the line split by SplitQuoted.
  bool QuotedFirstLine(std::string_view text, std::size_t at, Block block, std::size_t word, std::string_view* out,
                       std::size_t& length, std::span<const std::string_view>& words) {
#if defined(__SSE2__)
    bool quoted = false, whole = true;
    for (;;) {
      const unsigned inLine = (block.breaks & -block.breaks) - 1;  // the bits before the first break (all where none)
      const std::size_t end =  // the line's break, where it lies in this block
          block.breaks != 0 ? at + LowestBit(block.breaks) : std::string_view::npos;
      for (unsigned bits = (block.blanks | block.quotes) & inLine; whole && bits != 0; bits &= bits - 1) {
        const std::size_t i = at + LowestBit(bits);
        if (quoted) {
          if (text[i] != '"') continue;  // a blank within quotes is text
          whole = i + 1 == end || (i + 1 < text.size() && IsBlank(text[i + 1]));
          *out++ = std::string_view(text.data() + word, i - word);  // substr checks bounds that hold
          quoted = false;
        } else if (text[i] == '"') {
          whole = i == word;
          quoted = true;
        } else if (i > word) {
          *out++ = std::string_view(text.data() + word, i - word);
        }
        word = i + 1;
      }
      if (block.breaks == 0) {
        at += kFirstLineBlock;
        if (at >= kFirstLineMax || text.size() - at < kFirstLineBlock) return false;
        block = Scan32(text.data() + at);
        continue;
      }
      length = end;
      if (!whole || quoted) {
        words = SplitQuoted(text.substr(0, length));
      } else {
        if (length > word) *out++ = std::string_view(text.data() + word, length - word);
        words = std::span<const std::string_view>(words_.data(), out);
      }
      return true;
    }
#else
    (void)text, (void)at, (void)block, (void)word, (void)out, (void)length, (void)words;
    return false;
#endif
  }

#if defined(__SSE2__)
  static Block Scan16(const char* p) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // A tab (0x09) and a CR (0x0D) are the two bytes that are a CR once bit 2 is set.
    const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(' ')),
                                       _mm_cmpeq_epi8(_mm_or_si128(b, _mm_set1_epi8(4)), _mm_set1_epi8('\r')));
    return {static_cast<unsigned>(_mm_movemask_epi8(blank)),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8('"')))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8('\n'))))};
  }
  static Block Scan32(const char* p) {
    const Block low = Scan16(p), high = Scan16(p + 16);
    return {low.blanks | high.blanks << 16, low.quotes | high.quotes << 16, low.breaks | high.breaks << 16};
  }
#endif
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  // The place of the lowest bit set in bits (not 0), as a size (ctz's int would be widened
  // with its sign).
  static std::size_t LowestBit(unsigned bits) { return static_cast<unsigned>(__builtin_ctz(bits)); }

  // Calls visit(i) for each blank or quote of the line in order, sixteen bytes at a time where
  // the line is that long (its last sixteen bytes read again for the rest); stops with false
  // at the first visit that gives false.
  template <class Visit>
  static bool EachBlankOrQuote(std::string_view line, Visit& visit) {
    std::size_t i = 0;
#if defined(__SSE2__)
    if (line.size() >= 16) {
      for (; i < line.size(); i += 16) {
        const std::size_t at = std::min(i, line.size() - 16);
        const unsigned seen = static_cast<unsigned>(i - at);  // bytes of this block already read
        const Block block = Scan16(line.data() + at);
        for (unsigned bits = (block.blanks | block.quotes) >> seen << seen; bits != 0; bits &= bits - 1)
          if (!visit(at + LowestBit(bits))) return false;
      }
    }
#endif
    for (; i < line.size(); ++i)
      if ((line[i] == '"' || IsBlank(line[i])) && !visit(i)) return false;
    return true;
  }

  // The words of a line whose quotes each stand around a whole word, the usual quoted line: an
  // opening quote where a word would begin, its closing one before a blank or the line's end.
  // The words are viewed in the line and written from out; the end of them is returned, null
  // for any other line.
  static std::string_view* SplitWholeQuotedWords(std::string_view line, std::string_view* out) {
    std::size_t word = 0;  // where the word being read begins
    bool quoted = false;
    auto special = [&](std::size_t i) {  // line[i] is a blank or a quote: false where the line is not such
      if (quoted) {
        if (line[i] != '"') return true;  // a blank within quotes is text
        if (i + 1 < line.size() && !IsBlank(line[i + 1])) return false;
        *out++ = std::string_view(line.data() + word, i - word);  // substr checks bounds that hold
        quoted = false;
        word = i + 1;  // the blank that follows ends no word
      } else if (line[i] == '"') {
        if (i != word) return false;
        quoted = true;
        word = i + 1;
      } else {
        if (i > word) *out++ = std::string_view(line.data() + word, i - word);
        word = i + 1;
      }
      return true;
    };
    if (!EachBlankOrQuote(line, special) || quoted) return nullptr;
    if (line.size() > word) *out++ = std::string_view(line.data() + word, line.size() - word);
    return out;
  }

  // Split of a line with quotes. A quote begins a word where none is being read (an empty
  // pair is an empty word) and switches between the blanks that end a word and those that are
  // part of it; the quotes themselves are dropped. The blanks and quotes are found as Split
  // finds them, and the bytes between them make the words: a word that is one such run, as a
  // quoted word is, is viewed in the line, any other put together in a buffer of the
  // splitter's own.
  std::span<const std::string_view> SplitQuoted(std::string_view line) {
    if (words_.size() <= line.size() / 2) words_.resize(line.size() / 2 + 1);
    if (std::string_view* end = SplitWholeQuotedWords(line, words_.data()))
      return std::span<const std::string_view>(words_.data(), end);
    std::string_view* out = words_.data();
    if (text_.size() < line.size()) text_.resize(line.size());  // a word's text is never longer than the line
    bool quoted = false, inWord = false;
    std::string_view word;  // the word's text so far, in the line or in text_
    bool joined = false;    // word lies in text_
    char* unused = text_.data();  // where text_ has room
    std::size_t run = 0;    // where the bytes after the last blank or quote that was not text begin
    auto take = [&](std::size_t end) {  // line[run, end) goes into the word
      if (end == run) return;
      inWord = true;
      const std::string_view bytes(line.data() + run, end - run);  // substr checks bounds that hold
      if (word.empty() && !joined) {
        word = bytes;
        return;
      }
      if (!joined) {  // the word's first run moves to text_, where the rest joins it
        std::memcpy(unused, word.data(), word.size());
        word = std::string_view(unused, word.size());
        joined = true;
      }
      std::memcpy(unused + word.size(), bytes.data(), bytes.size());
      word = std::string_view(unused, word.size() + bytes.size());
    };
    auto endWord = [&] {
      if (inWord) *out++ = word;
      if (joined) unused += word.size();
      inWord = joined = false;
      word = {};
    };
    auto special = [&](std::size_t i) {  // line[i] is a blank or a quote; always goes on
      if (line[i] == '"') {
        take(i);
        quoted = !quoted;
        inWord = true;
      } else if (!quoted) {
        take(i);
        endWord();
      } else {
        return true;  // a blank within quotes is text
      }
      run = i + 1;
      return true;
    };
    EachBlankOrQuote(line, special);
    take(line.size());
    endWord();
    return std::span<const std::string_view>(words_.data(), out);
  }

  std::string text_;
  std::vector<std::string_view> words_;  // the usual line's words from the start; its size is room, not a count
};

}  // namespace cli
