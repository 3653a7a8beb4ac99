#pragma once

#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "utilnet/items/coord.h"

// A library macro's frame, the host's own (`dt::MacroFrame`) with the library's coordinates. Hot
// points go to and come from the host in this frame.

namespace utilnet {

struct MacroFrame : dt::MacroFrame {
  // The frame of `macro`; the document's own one when it has none.
  static MacroFrame Of(dt::reference macro) { return {dt::MacroFrame::Of(macro)}; }
  using dt::MacroFrame::ToDocument;
  using dt::MacroFrame::ToLocal;
  coord ToDocument(const coord& local) const;
  coord ToLocal(const coord& document) const;
};

}  // namespace utilnet
