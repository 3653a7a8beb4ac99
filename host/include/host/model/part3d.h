#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/model/object.h"

// The host's 3D part, as far as libraries build one: planes, sketches of plane curves, lofts through
// sketches, features from one sketch and sections of the lofted body by a plane. It is data: nothing is
// rendered in 3D; tests read it and a part saves as `.hpt` JSON.

namespace host {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

// A curve of a sketch in the sketch's own coordinates; a closed one returns from its last point to its first.
struct SketchCurve {
  std::vector<Pt> points;
  bool closed = false;
  bool operator==(const SketchCurve&) const = default;
};

// A curve in space (a section's edge).
struct SpaceCurve {
  std::vector<Vec3> points;
  bool closed = false;
  bool operator==(const SpaceCurve&) const = default;
};

// A default plane (base 1-3) or a plane offset from another plane entity along its normal.
struct PartPlane {
  int base = 0;    // 1-3 for a default plane, 0 for an offset one
  int from = 0;    // the plane it is offset from (entity id)
  double offset = 0;  // magnitude
  bool direction = true;  // true: along the normal
  bool flag = false;      // the entity's property 1
  bool operator==(const PartPlane&) const = default;
};

struct PartSketch {
  int plane = 0;  // entity id
  double angle = 0;  // degrees, the sketch's axes turned in the plane
  std::vector<SketchCurve> curves;
  // While it is edited: the 2D document that shows it and the document active before (not saved).
  std::int32_t editing = 0, returnTo = 0;
  bool operator==(const PartSketch&) const = default;
};

// A loft through sketches in order; its profiles are the sketches' closed outlines in space, taken when
// it is created or updated.
struct PartLoft {
  std::vector<int> sketches;
  std::vector<std::vector<Vec3>> profiles;
  bool operator==(const PartLoft&) const = default;
};

struct PartSketchFeature {
  int sketch = 0;
  bool flag = false;
  bool operator==(const PartSketchFeature&) const = default;
};

// A section of the body by a plane: the lofted surfaces cut where the plane lies now.
struct PartSection {
  int plane = 0;
  bool direction = false;  // the side kept (recorded)
  bool operator==(const PartSection&) const = default;
};

using PartEntityData = std::variant<PartPlane, PartSketch, PartLoft, PartSketchFeature, PartSection>;

struct PartEntity {
  int id = 0;    // 1-3 are the default planes
  int type = 0;  // the part's entity types (hostapi/automation_part3d.h); 0 for a default plane
  std::string name;
  std::int32_t colour = -1;  // appearance; -1 none
  bool created = false;
  PartEntityData data;
  bool operator==(const PartEntity&) const = default;
};

struct Part3D {
  std::string comment, author;
  std::vector<PartEntity> entities;  // in creation order; ids ascend

  // A new part: the three default planes.
  static Part3D WithDefaultPlanes() {
    Part3D part;
    for (int base = 1; base <= 3; ++base) {
      PartEntity plane;
      plane.id = base;
      plane.created = true;
      plane.data = PartPlane{base};
      part.entities.push_back(std::move(plane));
    }
    return part;
  }

  const PartEntity* Find(int id) const {
    for (const PartEntity& e : entities) {
      if (e.id == id) return &e;
    }
    return nullptr;
  }
  PartEntity* Find(int id) { return const_cast<PartEntity*>(static_cast<const Part3D*>(this)->Find(id)); }
  bool operator==(const Part3D&) const = default;
};

}  // namespace host
