#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"

namespace zavizadu {

// The front (1) or side (2) view of an entry whose top view is an outline (the drawn top view's
// objects, macros descended: `CContourCollector`): built by BuildSideViewGeometry and drawn at the
// origin as the view's group, its corner points as the view's point group. False when the top view
// holds no object.
bool DrawSideViewFromTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view);

}  // namespace zavizadu
