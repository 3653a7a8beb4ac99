#pragma once

#include <vector>

#include "host/model/document_set.h"
#include "host/model/transform.h"

namespace host {

// Applies a frame that scales (TransformObj under Mtr with a scale other than 1) to objects with
// every part below them. Under a stretch (x and y scaled apart) circles and arcs become ellipses and
// elliptic arcs, and a hatch's round boundary pieces become chords; an ellipse whose axes do not lie
// along the stretch cannot be stretched, and then nothing moves. False when nothing moved.
bool TransformWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Transform& frame);
// The same for one object's own record (a copy carried into another frame); false, and the object as
// it was, where it cannot be stretched.
bool TransformObjectData(Object& object, const Transform& frame);

}  // namespace host
