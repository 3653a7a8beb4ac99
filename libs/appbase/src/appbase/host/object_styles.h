#pragma once

#include <cstdint>

#include "appbase/host/obj_walkers.h"

namespace appbase {

// What a walker does with an object, by its host type.
enum class ObjectKind : int {
  kOther = 0,
  kPrimitive = 1,  // restylable curves
  kFill = 2,       // hatches and colour fills
  kMacro = 3,
  kPoint = 5,
};
ObjectKind ClassifyObject(const DocumentDriver& document, dt::reference object);

// Asked before a primitive takes a new style; false keeps it.
class CRestyleCallback {
 public:
  virtual ~CRestyleCallback();
  virtual bool BeforeRestyle(const DocumentDriver& document, dt::reference object, int oldStyle) = 0;
};

// Gives one primitive the style through its type's parameter structure; false for a type without one.
bool RestyleObject(const DocumentDriver& document, dt::reference object, int style, CRestyleCallback* callback);
// Restyles the group's primitives, and those inside its macros at any depth.
bool WalkStyled(const DocumentDriver& document, dt::reference group, int style, CRestyleCallback* callback);
// Moves every object of the group (of the type) that lies on another layer to the current one.
bool MoveGroupToCurrentLayer(const DocumentDriver& document, dt::reference group, int objectType);

}  // namespace appbase
