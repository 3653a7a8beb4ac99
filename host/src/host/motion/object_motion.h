#pragma once

#include <vector>

#include "host/model/object.h"
#include "host/model/document_set.h"

namespace host {

// A rigid motion of the plane: a turn by `angle` degrees about `centre`, then a shift.
struct Motion {
  Pt centre;
  double angle = 0;
  double dx = 0, dy = 0;

  Pt Apply(Pt p) const;
  // A direction turns and does not shift.
  Pt ApplyVector(Pt v) const;
};

// A reflection of the plane in the line through `through` with the direction `direction` (degrees).
struct Mirror {
  Pt through;
  double direction = 0;

  Pt Apply(Pt p) const;
  Pt ApplyVector(Pt v) const;
  // A direction reflected in the line.
  double ApplyAngle(double angle) const;
};

// Moves every point of the object's own record and turns its angles; parts of a macro are objects of
// their own and are moved by the caller.
void MoveObjectData(Object& object, const Motion& motion);

// Reflects an object's own record in the line (arcs run the other way round).
void MirrorObjectData(Object& object, const Mirror& mirror);
bool MirrorWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Mirror& mirror);

// The frames of the macros among the objects (parts included) turn over: the host's mirror, unlike a
// library mirroring what it draws, mirrors each macro's frame with its drawing.
void TurnFramesOver(const Documents& documents, const std::vector<ObjectRef>& roots);
// The line a macro's frame is mirrored in to keep a mirror: through its insertion point along its x axis.
Mirror OwnAxis(const MacroData& macro);
// A vector of the macro's own frame in the document.
Pt FrameVector(const MacroData& macro, Pt local);

// Moves objects with every part below them, wherever they live (in a document or waiting in a
// temporary group); false when none of them exists.
bool MoveWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Motion& motion);

}  // namespace host
