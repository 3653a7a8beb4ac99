#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/model/document.h"
#include "hostapi/automation.h"

// The automation objects of a 3D part's entities (automation_part3d.h) over the host's part model.

namespace host::part_objects {

// The part of an open 3D part document; null for anything else.
Part3D* PartOf(dt::reference document);
// A line of the run's trace about the part.
void Trace(const std::string& text);

// Where an automation object of the part points: a document and an entity of its part.
struct EntityPlace {
  dt::reference document = 0;
  int id = 0;
  PartEntity* Get() const {
    Part3D* part = PartOf(document);
    return part ? part->Find(id) : nullptr;
  }
  template <typename T>
  T* Data() const {
    PartEntity* e = Get();
    return e ? std::get_if<T>(&e->data) : nullptr;
  }
};

// A face of the body as the part's 18 reads it: its colour and the curves that bound it (a section's).
class Face final : public dt::automation::IFace {
 public:
  Face(std::int32_t colour, std::vector<SpaceCurve> edges) : colour_(colour), edges_(std::move(edges)) {}
  std::int32_t Colour() const override { return colour_; }
  int EdgeCount() const override { return static_cast<int>(edges_.size()); }
  const std::vector<SpaceCurve>& Edges() const { return edges_; }

 private:
  std::int32_t colour_;
  std::vector<SpaceCurve> edges_;
};

// The automation object of an entity (a default plane or one the part made).
std::shared_ptr<dt::automation::IEntity> NewEntity(EntityPlace place);

}  // namespace host::part_objects
