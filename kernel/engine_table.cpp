// The engine table: the registry's engines, indexed by language number.
#include "kernel/engine_table.h"

#include <array>

namespace kernel {

namespace {

// The registry's engines copied into a table of their own, so that tests can put an engine in
// place of a language's for a while (ScopedEngine). The table starts empty (constant data) and
// is filled in place once, on first use.
std::array<TEngine, 256> gTable;

// Out of line, so that the check of every later call stays a few instructions.
[[gnu::noinline]] bool FillTable() {
  for (int language = 0; language < 256; ++language)
    if (const TEngine* e = RegisteredEngine(language)) gTable[static_cast<std::size_t>(language)] = *e;
  return true;
}

std::array<TEngine, 256>& Table() {
  static const bool filled = FillTable();  // thread-safe, once
  (void)filled;
  return gTable;
}

}  // namespace

namespace engine_table_detail {

std::atomic<const TEngine*> Filled{nullptr};
std::uint64_t Version = 0;

const TEngine* FillOnce() {
  const TEngine* table = Table().data();
  Filled.store(table, std::memory_order_release);
  return table;
}

}  // namespace engine_table_detail


ScopedEngine::ScopedEngine(std::uint8_t language, const TEngine& engine)
    : language_(language), saved_(Table()[language]) {
  Table()[language] = engine;
  ++engine_table_detail::Version;
}

ScopedEngine::~ScopedEngine() {
  Table()[language_] = saved_;
  ++engine_table_detail::Version;
}

}  // namespace kernel
