#pragma once

#include <cstddef>
#include <functional>

namespace host::render {

// How many threads draw and compress a picture here (at least one, at most eight).
int PictureThreads();

// Runs work(i) once for every i in [0, count) on up to `threads` threads, the caller's among them. The
// first exception a piece of work throws stops the pieces not yet begun and is thrown here.
void ForEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

}  // namespace host::render
