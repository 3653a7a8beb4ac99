#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace tables {

// Advice on the whole pages inside a buffer. Only advice: where the system cannot follow it, pages
// come one by one as they are touched.
inline void AdvisePages(void* data, std::size_t size, [[maybe_unused]] bool populate) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
  if (to <= from) return;
  // Huge pages: faulting in small pages one by one cost more than reading or parsing into them.
  // Only for buffers the allocator always maps apart, so that the advice goes when they go and
  // never spreads to the heap that small allocations share.
#ifdef MADV_HUGEPAGE
  constexpr std::size_t kOwnMapping = std::size_t{32} << 20;
  if (size >= kOwnMapping) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
  if (populate) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
}

// A buffer that will be filled whole: its pages are asked for at once.
inline void PrepareLargeBuffer(void* data, std::size_t size) { AdvisePages(data, size, true); }

}  // namespace tables
