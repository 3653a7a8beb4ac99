#pragma once

#include "host/testing/bench_sheet.h"
#include "utilnet/items/segment.h"

namespace utilnet::bench {

// A new A3 landscape sheet of the first sheet style.
inline void NewA3Sheet() { host::testing::NewStandardSheet(host::testing::BenchSheet::kA3Landscape); }

// A communication's piece from a to b.
inline CElementLine Piece(coord a, coord b) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.Recompute();
  return p;
}

}  // namespace utilnet::bench
