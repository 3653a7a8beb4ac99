#pragma once

#include "hostapi/documents.h"
#include "hostapi/records.h"
#include "utilnet/items/segment.h"

namespace utilnet::bench {

// A new A3 landscape sheet of the first sheet style.
inline void NewA3Sheet() {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
}

// A communication's piece from a to b.
inline CElementLine Piece(coord a, coord b) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.Recompute();
  return p;
}

}  // namespace utilnet::bench
