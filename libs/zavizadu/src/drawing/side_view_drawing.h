#pragma once

#include "binding/host_binding.h"
#include "formwork/formwork_entry.h"

namespace zavizadu {

// The front (1) or side (2) view of an entry whose top view is an outline of segments (the drawn top
// view's objects, macros descended): built by BuildSideViewGeometry and drawn at the origin as the
// view's group, its corner points as the view's point group. False when the top view holds no segment.
bool DrawSideViewFromTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view);

}  // namespace zavizadu
