#pragma once

#include "hostapi/objects.h"
#include "utilnet/items/coord.h"

// A library macro's frame as the host keeps it: its insertion point, the turn of its x axis and
// whether the host's mirror turned it over (local y then runs the other way). Hot points go to and
// come from the host in this frame.

namespace utilnet {

struct MacroFrame {
  coord origin;
  double angle = 0;
  bool mirrored = false;

  // The frame of `macro`; the document's own one when it has none.
  static MacroFrame Of(dt::reference macro);
  bool IsIdentity() const;
  coord ToDocument(const coord& local) const;
  coord ToLocal(const coord& document) const;
};

}  // namespace utilnet
