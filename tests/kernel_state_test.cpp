// The conjugation record's capacities and the shared state at load.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

using namespace kernel;

TEST(KernelState, StartsZeroAndEmpty) {
  ResetKernelState();
  for (auto b : KernelOptions) EXPECT_EQ(b, 0);
  EXPECT_EQ(KernelOptions.size(), 30u);
  EXPECT_EQ(CurrentLanguage, 0);
  for (const auto& slot : FormTable) EXPECT_TRUE(slot.empty());
  EXPECT_TRUE(RuleFrom.empty());
  EXPECT_TRUE(RuleTo.empty());
  EXPECT_TRUE(ResultBuffer.empty());
}

TEST(KernelState, FixedCapacitiesKeepTheFirstCharacters) {
  TVerbRecord r;
  r.Stem = std::string(31, 'a') + "b";
  EXPECT_EQ(r.Stem.str(), std::string(30, 'a'));
  r.RuleText = std::string(300, 'r');
  EXPECT_EQ(r.RuleText.size(), 240u);
  FormTable[8] = std::string(116, 'f') + "g";
  EXPECT_EQ(FormTable[8].str(), std::string(115, 'f'));
  RuleTo = std::string(200, 't');
  EXPECT_EQ(RuleTo.size(), 115u);
  Stem30 s = "abc";
  s += std::string(40, 'x');
  EXPECT_EQ(s.size(), 30u);
  EXPECT_EQ(s.str().substr(0, 4), "abcx");
}

// The characters live inside the string: a text taken from the string itself, a copy that
// outlives its source, and appending up to the capacity keep exactly the right characters.
TEST(KernelState, FixedStringsOverTheirOwnText) {
  Slot115 s = "abcdef";
  s = s.view().substr(2);  // the source lies in the buffer being written
  EXPECT_EQ(s.view(), "cdef");
  s = s;
  EXPECT_EQ(s.view(), "cdef");
  s += s.view();
  EXPECT_EQ(s.view(), "cdefcdef");
  EXPECT_EQ(std::string(s.c_str()), "cdefcdef");  // always "\0"-terminated
  Slot115 copy;
  {
    const Slot115 source = std::string(120, 'q');
    copy = source;
  }
  EXPECT_EQ(copy.str(), std::string(115, 'q'));
  copy += 'z';  // full: nothing more fits
  EXPECT_EQ(copy.size(), 115u);
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(std::string(copy.c_str()), "");
  Slot115 none = std::string_view();  // a view without data
  none += std::string_view();
  EXPECT_TRUE(none.empty());
  FixedString<2> two = "xyz";
  two += 'w';
  EXPECT_EQ(two.view(), "xy");
}

// Text taken from the string's own buffer at every length and offset (the short copies load
// their bytes before they store them) keeps exactly the characters std::string would, up to
// the capacity.
TEST(KernelState, FixedStringsCopyTheirOwnTextAtEveryLength) {
  std::string letters;
  for (int i = 0; i < 60; ++i) letters.push_back(static_cast<char>('A' + i % 26 + (i / 26) * 32 % 64));
  for (std::size_t size = 0; size <= letters.size(); ++size)
    for (std::size_t from = 0; from <= size; ++from) {
      Slot115 s = std::string_view(letters).substr(0, size);
      s = s.view().substr(from);
      EXPECT_EQ(s.view(), std::string_view(letters).substr(from, size - from)) << size << "/" << from;
      Slot115 t = std::string_view(letters).substr(0, size);
      t += t.view().substr(from);
      EXPECT_EQ(t.view(), (letters.substr(0, size) + letters.substr(from, size - from)).substr(0, 115))
          << size << "/" << from;
    }
}

// A copy (made or assigned, over a longer text or over itself) holds the text and its
// terminator at every length: strings of one or two blocks are copied whole, longer ones by
// blocks.
template <std::size_t N>
void ExpectCopiesAtEveryLength() {
  const std::string letters(N, 'q');
  for (std::size_t size = 0; size <= N; ++size) {
    const FixedString<N> original = std::string_view(letters).substr(0, size);
    const FixedString<N> made(original);
    FixedString<N> assigned = letters;
    assigned = original;
    FixedString<N>& self = assigned;
    assigned = self;
    for (const FixedString<N>* copy : {&made, static_cast<const FixedString<N>*>(&assigned)}) {
      EXPECT_EQ(copy->view(), std::string_view(letters).substr(0, size)) << N << "/" << size;
      EXPECT_EQ(copy->c_str()[size], '\0') << N << "/" << size;
    }
  }
}

TEST(KernelState, FixedStringsCopiedWholeOrByBlocksKeepTheirText) {
  ExpectCopiesAtEveryLength<1>();
  ExpectCopiesAtEveryLength<8>();
  ExpectCopiesAtEveryLength<15>();
  ExpectCopiesAtEveryLength<16>();
  ExpectCopiesAtEveryLength<30>();
  ExpectCopiesAtEveryLength<31>();
  ExpectCopiesAtEveryLength<32>();
  ExpectCopiesAtEveryLength<115>();
  ExpectCopiesAtEveryLength<240>();
}

// Fixed strings compare short texts a word at a time: at every length, a difference at any
// position (a high byte among them) and a length that differs are told apart as std::string_view
// does.
TEST(KernelState, FixedStringsCompareAtEveryLengthAndPosition) {
  const std::string text = std::string(20, 'k') + "\xE9" + std::string(19, 'k');
  for (std::size_t size = 0; size <= text.size(); ++size) {
    const std::string_view same = std::string_view(text).substr(0, size);
    const Slot115 s = same;
    EXPECT_TRUE(s == same) << size;
    EXPECT_TRUE(s == Slot115(same)) << size;
    EXPECT_FALSE(s == std::string(text.substr(0, size)) + "k") << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other(same);
      other[at] = other[at] == 'k' ? '\x6B' + 1 : 'k';
      EXPECT_FALSE(s == other) << size << "/" << at;
      EXPECT_EQ(SameText(same, other), same == std::string_view(other)) << size << "/" << at;
    }
  }
}

TEST(KernelState, OptionBytesKeepTheLowByte) {
  KernelOptions[OptLEng_norm] = static_cast<std::uint8_t>(258);
  EXPECT_EQ(KernelOptions[15], 2);
  EXPECT_EQ(OptLJiw_suffix, 29);
  ResetKernelState();
}
