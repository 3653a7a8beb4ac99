#pragma once

#include <cstdint>

#include "vediruvavor/elements/element.h"

namespace vent::equip {

// The base of the equipment that draws into a group of its own (the radial fan): the phantom is an
// empty macro object that the element's group is attached to.
class CElement2 : public CElement {
 public:
  // A new group holding the element's drawing; kept as the element group.
  virtual std::int32_t DrawGroup(int mode);
  void DrawPhantom() override;

  std::int32_t elementGroup = 0;
};

}  // namespace vent::equip
