#pragma once

#include "host/model/document.h"
#include "host/render/vec.h"

namespace host::render {

// Maps a view's coordinates to the sheet: origin + rotate(angle) * scale * p. Sizes of annotations
// (text heights, dimension offsets, arrows) are sheet millimetres already and only turn with the view.
struct ViewMap {
  Pt origin;
  double scale = 1;
  double angle = 0;

  Pt Apply(Pt p) const { return origin + Turn(p) * scale; }
  Pt Turn(Pt v) const {
    const double c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
  }
  double Length(double l) const { return l * scale; }
  double Angle(double a) const { return a + angle; }
};

// The map of an object's view; the system view (number 0), and a view the document does not have,
// map one to one.
ViewMap ViewMapFor(const Document& doc, ViewRef view);

}  // namespace host::render
