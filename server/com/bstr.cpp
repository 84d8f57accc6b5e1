// BSTR allocation: a 32-bit byte length, the UTF-16 units, a terminating zero unit.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "server/com/com.h"
#include "server/com/runtime.h"

namespace {

constexpr std::uint32_t kMaxUnits = (std::numeric_limits<std::uint32_t>::max() - 8) / 2;

// The bytes of the block of a text of length units: the length, the units, the zero unit.
std::size_t BlockBytes(std::size_t length) { return 4 + length * 2 + 2; }

// Texts up to kKeptClasses * kClassBytes bytes come in blocks of a multiple of kClassBytes,
// and the last kKeptPerClass freed blocks of each such size are kept for the next texts of
// that size: a query's answer is made, read and freed before the next one is made, so that an
// atomic exchange stands in for a malloc and a free. Two are kept, so that a client that makes
// a new argument text for each query, as long as the answer, still finds a block for both. The
// size of a block follows from the length in front of its text. The sanitizer builds keep
// nothing, so that each text is a block of its own there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZCOM_KEEP_NO_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)  // clang's way to tell
#define ZCOM_KEEP_NO_BLOCKS 1
#endif
#endif
#if defined(ZCOM_KEEP_NO_BLOCKS)
constexpr std::size_t kKeptClasses = 0;
#else
constexpr std::size_t kKeptClasses = 8;
#endif
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kKeptPerClass = 2;
// The kept blocks by slot, then by class: the first slot of each class side by side, so that
// a class's first slot is found by one scaled index.
std::atomic<void*> gKept[kKeptPerClass][kKeptClasses + 1];  // the last class is never used

// The class of a block of the given bytes; kKeptClasses or more for a block that is not kept.
std::size_t ClassOf(std::size_t bytes) { return (bytes - 1) / kClassBytes; }

// A kept block for a text of the given bytes, the one freed last first; null when none is.
void* TakeKeptBlock(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c < kKeptClasses)
    for (std::atomic<void*>* slots : gKept)
      if (void* kept = slots[c].exchange(nullptr)) return kept;
  return nullptr;
}

// A new block for a text of the given bytes (a kept class's whole size, so that it can be kept).
void* NewBlock(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  return std::malloc(c < kKeptClasses ? (c + 1) * kClassBytes : bytes);
}

// Keeps the block in its class's first slot; the block kept there before moves to the next
// slot, and the one pushed out of the last is freed.
void FreeBlock(void* block, std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c < kKeptClasses)
    for (std::atomic<void*>* slots : gKept)
      if ((block = slots[c].exchange(block)) == nullptr) return;
  std::free(block);
}

// The text of a block for length units: the length written in front and the zero unit behind.
com::BSTR UnitsIn(void* block, std::uint32_t length) {
  const std::uint32_t prefix = length * 2;
  std::memcpy(block, &prefix, 4);
  auto* units = reinterpret_cast<com::OLECHAR*>(static_cast<unsigned char*>(block) + 4);
  units[length] = 0;
  return units;
}

// AllocateUnits where no block is kept; out of line, so that the usual allocation, a kept
// block, needs no frame.
[[gnu::noinline]] com::BSTR AllocateNewUnits(std::uint32_t length) {
  void* block = NewBlock(BlockBytes(length));
  return block != nullptr ? UnitsIn(block, length) : nullptr;
}

// A block for length units with its length in front and the zero unit behind; the units
// themselves are left for the caller to write. Null when out of memory or too long.
com::BSTR AllocateUnits(std::uint32_t length) {
  if (length > kMaxUnits) return nullptr;
  void* block = TakeKeptBlock(BlockBytes(length));
  if (block == nullptr) return AllocateNewUnits(length);
  return UnitsIn(block, length);
}

}  // namespace

extern "C" {

com::BSTR SysAllocStringLen(const com::OLECHAR* text, std::uint32_t length) {
  com::BSTR units = AllocateUnits(length);
  if (units == nullptr) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(length) * 2;
  if (text != nullptr)
    std::memcpy(units, text, bytes);
  else
    std::memset(units, 0, bytes);
  return units;
}

com::BSTR SysAllocString(const com::OLECHAR* text) {
  if (text == nullptr) return nullptr;
  std::uint32_t n = 0;
  while (text[n] != 0) {
    if (n == kMaxUnits) return nullptr;
    ++n;
  }
  return SysAllocStringLen(text, n);
}

void SysFreeString(com::BSTR text) {
  if (text == nullptr) return;
  unsigned char* block = reinterpret_cast<unsigned char*>(text) - 4;
  std::uint32_t bytes;  // of the units, as the length in front says (even: two a unit)
  std::memcpy(&bytes, block, 4);
  FreeBlock(block, BlockBytes(bytes / 2));
}

std::uint32_t SysStringLen(com::BSTR text) {
  if (text == nullptr) return 0;
  std::uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - 4, 4);
  return bytes / 2;
}

}  // extern "C"

namespace com {

namespace {

// The failure of a text allocation; out of line, so that the allocations need no frame.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfMemory(const char* message) {
  throw ComError(E_OUTOFMEMORY, message);
}

}  // namespace

BSTR AllocBstr(std::u16string_view text) {
  if (text.size() > kMaxUnits) ThrowOutOfMemory("text too long");
  BSTR b = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  if (b == nullptr) ThrowOutOfMemory("out of memory");
  return b;
}

namespace {

// AllocBstrOfLength where no block is kept: a new one, or the failure.
[[gnu::noinline]] BSTR AllocNewBstrOfLength(std::size_t length) {
  if (length > kMaxUnits) ThrowOutOfMemory("text too long");
  BSTR b = AllocateNewUnits(static_cast<std::uint32_t>(length));
  if (b == nullptr) ThrowOutOfMemory("out of memory");
  return b;
}

}  // namespace

BSTR AllocBstrOfLength(std::size_t length) {
  // A kept block without a frame; anything else out of line.
  if (length <= kMaxUnits)
    if (void* block = TakeKeptBlock(BlockBytes(length))) return UnitsIn(block, static_cast<std::uint32_t>(length));
  return AllocNewBstrOfLength(length);
}

}  // namespace com
