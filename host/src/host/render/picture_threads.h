#pragma once

#include <cstddef>
#include <functional>

namespace host::render {

// How many threads draw and compress a picture here: the processors this process may run on (at
// least one, at most eight). More threads than those only take turns and each holds a band's memory.
int PictureThreads();

// Runs work(i, worker) once for every i in [0, count) on up to `threads` threads, the caller's among
// them; `worker` (0 .. threads-1) tells the thread, for memory it reuses from one piece to the next.
// The first exception a piece of work throws stops the pieces not yet begun and is thrown here.
void ForEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t, int)>& work);

}  // namespace host::render
