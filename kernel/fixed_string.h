// Fixed-capacity string: holds at most N characters and silently keeps the first N of longer text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/charset.h"

namespace kernel {

// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that may overlap: both are
// loaded before either is stored, so the ranges may overlap too.
template <typename Word>
inline void MoveByTwoWords(char* dst, const char* src, std::size_t n) {
  Word head, tail;
  std::memcpy(&head, src, sizeof head);
  std::memcpy(&tail, src + n - sizeof tail, sizeof tail);
  std::memcpy(dst, &head, sizeof head);
  std::memcpy(dst + n - sizeof tail, &tail, sizeof tail);
}

// Copies n bytes as std::memmove does (the two ranges may overlap). Texts of up to 16 bytes, the
// common case, are copied by loading their first and last bytes and then storing them, without a
// call; longer ones go to std::memmove. The shortest come first: most texts copied are endings of
// a few bytes.
inline void MoveBytes(char* dst, const char* src, std::size_t n) {
  if (n < 4) {
    if (n == 0) return;
    const char first = src[0], middle = src[n / 2], last = src[n - 1];
    dst[0] = first;
    dst[n / 2] = middle;
    dst[n - 1] = last;
  } else if (n < 8) {
    MoveByTwoWords<std::uint32_t>(dst, src, n);
  } else if (n <= 16) {
    MoveByTwoWords<std::uint64_t>(dst, src, n);
  } else {
    std::memmove(dst, src, n);
  }
}

// True when the two texts of n bytes each hold the same bytes: up to 16 bytes compared as two
// words that may overlap, without a call; longer ones by std::memcmp.
inline bool SameBytes(const char* a, const char* b, std::size_t n) {
  const auto same = [&]<typename Word>(Word) {
    Word a1, a2, b1, b2;
    std::memcpy(&a1, a, sizeof a1);
    std::memcpy(&a2, a + n - sizeof a2, sizeof a2);
    std::memcpy(&b1, b, sizeof b1);
    std::memcpy(&b2, b + n - sizeof b2, sizeof b2);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
  };
  if (n < 4) return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  if (n < 8) return same(std::uint32_t{});
  if (n <= 16) return same(std::uint64_t{});
  return std::memcmp(a, b, n) == 0;
}

// True when the two texts are equal, as operator== of std::string_view.
inline bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

// The characters live inside the object (at least N + 1 bytes, always "\0"-terminated), so
// making, copying and dropping one never touches the heap.
template <std::size_t N>
class FixedString {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedString() { data_[0] = '\0'; }
  FixedString(std::string_view s) { Assign(s); }
  FixedString(const char* s) : FixedString(std::string_view(s)) {}
  FixedString(const std::string& s) : FixedString(std::string_view(s)) {}
  template <std::size_t M>
  FixedString(const FixedString<M>& o) : FixedString(o.view()) {}
  // Copies only the characters in use, with their terminator.
  FixedString(const FixedString& o) { CopyFrom(o); }

  FixedString& operator=(const FixedString& o) {
    if (this != &o) CopyFrom(o);
    return *this;
  }
  FixedString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  FixedString& operator=(const char* s) { return *this = std::string_view(s); }
  FixedString& operator=(const std::string& s) { return *this = std::string_view(s); }
  template <std::size_t M>
  FixedString& operator=(const FixedString<M>& o) {
    return *this = o.view();
  }

  // Appends what still fits.
  FixedString& operator+=(std::string_view s) {
    const std::size_t n = std::min(s.size(), N - size_);
    MoveBytes(data_ + size_, s.data(), n);  // copies nothing for n == 0 (an empty view may have no data)
    size_ += n;
    data_[size_] = '\0';
    return *this;
  }
  FixedString& operator+=(char c) {
    if (size_ < N) {
      data_[size_++] = c;
      data_[size_] = '\0';
    }
    return *this;
  }

  // A copy of the text as a string of its own.
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }
  std::string_view view() const { return std::string_view(data_, size_); }
  operator std::string_view() const { return view(); }
  const char* c_str() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t length() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    size_ = 0;
    data_[0] = '\0';
  }
  char operator[](std::size_t i) const { return data_[i]; }

  // Bytes are copied between these strings in whole blocks of this size.
  static constexpr std::size_t kBlock = 16;
  // Writes the characters to out in whole blocks (a few bytes past them may be written too, as
  // many as make a whole block) and gives their count: out needs room for size() + kBlock bytes.
  std::size_t CopyBlocksTo(char* out) const {
    for (std::size_t at = 0; at <= size_; at += kBlock) std::memcpy(out + at, data_ + at, kBlock);
    return size_;
  }

  friend bool operator==(const FixedString& a, std::string_view b) { return SameText(a.view(), b); }
  friend bool operator==(const FixedString& a, const char* b) { return SameText(a.view(), b); }
  template <std::size_t M>
  friend bool operator==(const FixedString& a, const FixedString<M>& b) {
    return SameText(a.view(), b.view());
  }
  friend std::string operator+(const FixedString& a, std::string_view b) {
    std::string r;
    r.reserve(a.size_ + b.size());
    r.append(a.view());
    r.append(b);
    return r;
  }
  friend std::string operator+(std::string_view a, const FixedString& b) {
    std::string r;
    r.reserve(a.size() + b.size_);
    r.append(a);
    r.append(b.view());
    return r;
  }

 private:
  // The text may lie in this object's own buffer (s = s.view().substr(1)): moved, not copied.
  void Assign(std::string_view s) {
    size_ = std::min(s.size(), N);
    MoveBytes(data_, s.data(), size_);
    data_[size_] = '\0';
  }

  // The characters of another string of this capacity and their terminator, copied in whole
  // blocks: the last block may take bytes past the terminator, never past the buffer, which
  // holds a whole number of blocks. A buffer of one or two blocks (a stem) is copied whole,
  // without a loop.
  void CopyFrom(const FixedString& o) {
    if constexpr (sizeof data_ <= 2 * kBlock) {
      std::memcpy(data_, o.data_, sizeof data_);
      size_ = o.size_;
    } else {
      size_ = o.CopyBlocksTo(data_);
    }
  }

  std::size_t size_ = 0;
  char data_[(N + kBlock) / kBlock * kBlock];  // N + 1 bytes, rounded up to whole blocks
};

}  // namespace kernel
