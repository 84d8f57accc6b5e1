// Fixed-capacity string: holds at most N characters and silently keeps the first N of longer text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "kernel/charset.h"

namespace kernel {

template <std::size_t N>
class FixedString {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedString() = default;
  FixedString(std::string_view s) : s_(s.substr(0, N)) {}
  FixedString(const char* s) : FixedString(std::string_view(s)) {}
  FixedString(const std::string& s) : FixedString(std::string_view(s)) {}
  // A temporary text is taken over rather than copied (and cut to N like any other).
  FixedString(std::string&& s) : s_(std::move(s)) { Cut(); }
  template <std::size_t M>
  FixedString(const FixedString<M>& o) : FixedString(std::string_view(o.str())) {}

  FixedString& operator=(std::string_view s) {
    s_.assign(s.substr(0, N));
    return *this;
  }
  FixedString& operator=(const char* s) { return *this = std::string_view(s); }
  FixedString& operator=(const std::string& s) { return *this = std::string_view(s); }
  FixedString& operator=(std::string&& s) {
    s_ = std::move(s);
    Cut();
    return *this;
  }
  template <std::size_t M>
  FixedString& operator=(const FixedString<M>& o) {
    return *this = std::string_view(o.str());
  }

  // Appends what still fits.
  FixedString& operator+=(std::string_view s) {
    if (s_.size() < N) s_.append(s.substr(0, N - s_.size()));
    return *this;
  }
  FixedString& operator+=(char c) {
    if (s_.size() < N) s_.push_back(c);
    return *this;
  }

  const std::string& str() const { return s_; }
  operator const std::string&() const { return s_; }
  std::string_view view() const { return s_; }
  operator std::string_view() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  std::size_t size() const { return s_.size(); }
  std::size_t length() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  void clear() { s_.clear(); }
  char operator[](std::size_t i) const { return s_[i]; }

  friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FixedString& a, const char* b) { return a.view() == std::string_view(b); }
  template <std::size_t M>
  friend bool operator==(const FixedString& a, const FixedString<M>& b) {
    return a.view() == b.view();
  }
  friend std::string operator+(const FixedString& a, std::string_view b) {
    std::string r = a.s_;
    r.append(b);
    return r;
  }
  friend std::string operator+(std::string_view a, const FixedString& b) {
    std::string r(a);
    r.append(b.s_);
    return r;
  }

 private:
  void Cut() {
    if (s_.size() > N) s_.resize(N);
  }

  std::string s_;
};

}  // namespace kernel
