/*
 * Counts the processors usable for a picture and shares numbered pieces of work among threads,
 * which draw the next index from one atomic counter.
 */
#include "host/render/picture_threads.h"

#include <sched.h>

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
  // May be 0 where the count is unknown; the clamp below makes that 1.
  int n = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) n = CPU_COUNT(&allowed);
  return std::clamp(n, 1, kMostThreads);
}

void ForEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t, int)>& work) {
  if (count == 0) return;
  std::atomic<std::size_t> next{0};
  std::mutex failed;
  std::exception_ptr failure;
  const auto run = [&](int worker) {
    try {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i, worker);
    } catch (...) {
      // Later draws now get an index past the end, so workers stop after their current piece.
      next = count;
      const std::lock_guard lock(failed);
      if (!failure) failure = std::current_exception();
    }
  };
  const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count));
  std::vector<std::thread> helpers;
  for (int t = 1; t < n; ++t) helpers.emplace_back(run, t);
  run(0);
  // Helpers use this function's locals, so they are joined before anything is thrown.
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace host::render
