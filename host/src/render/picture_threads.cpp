/*
 * Shares numbered work between the caller and helper threads through one atomic counter, so a
 * thread that draws short pieces simply takes more of them.
 */
#include "render/picture_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace host::render {
namespace {

constexpr int kMostThreads = 8;

}  // namespace

int PictureThreads() {
  // May be 0 when the count is unknown; the clamp then gives one thread.
  const unsigned n = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(n), 1, kMostThreads);
}

void ForEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
  if (count == 0) return;
  std::atomic<std::size_t> next{0};
  std::mutex failed;
  std::exception_ptr failure;
  const auto run = [&] {
    try {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
    } catch (...) {
      // Every later fetch_add now gets at least count, so the loops end; pieces already running
      // finish first.
      next = count;
      const std::lock_guard lock(failed);
      if (!failure) failure = std::current_exception();
    }
  };
  const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count));
  std::vector<std::thread> helpers;
  for (int t = 1; t < n; ++t) helpers.emplace_back(run);
  run();
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace host::render
