#pragma once

// Straight ducts drawn for tests that put elements into them, and the ducts left afterwards.
#include <algorithm>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace duct_pieces {

// A straight duct drawn from (0, y) along x.
inline dt::reference DrawDuct(vent::CElement& duct, double a, double b, double l, double y = 0) {
  vent::CElemData r = vent::EmptyElemData();
  r.y = y;
  r.conn1.width = r.conn2.width = a;
  r.conn1.height = r.conn2.height = b;
  r.length = l;
  r.anchor = 1;
  return duct.DrawFromRecord(r);
}

// The lengths of the straight ducts of one type in the document, shortest first.
inline std::vector<double> DuctLengths(int type) {
  std::vector<double> out;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::MACRO_OBJ || o.owner || vent::VentObjectType(o.ref.value()) != type) continue;
    vent::CElemData d = vent::EmptyElemData();
    if (vent::ElementParamsOfObject(type, o.ref.value(), d, 1) == 1) out.push_back(d.length);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace duct_pieces
