#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/identity.h"
#include "host/inspect.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "utilnet/items/base_item.h"
#include "utilnet/items/elem_par.h"
#include "utilnet/items/segment.h"
#include "utilnet_fixture.h"

// Stored communications and elements of the technology section's first system, as the
// documentation commands find them in a drawing.

namespace utilnet::testing {

inline constexpr const char* kDocSection = "Технология (ТХ)";
inline constexpr const char* kDocSystem = "Т5 - Трубопровод горячей воды (технологический), подающий";

// An element as far as the documentation commands need one: its block read back, drawn as a square
// with a line through its base point.
class DocElement : public CBaseItem {
 public:
  explicit DocElement(dt::reference o) : CBaseItem(o, kFittingKind) {
    elemPar.kind = kFittingKind;
    par = &elemPar;
    if (object != 0 && !LoadParameters()) object = 0;
  }
  void StoreParameters() override {
    if (object == 0) return;
    const auto bytes = elemPar.Store();
    dt::SetMacroParam(object, bytes.data(), static_cast<int>(bytes.size()), "Utilnet\\Utilnet.dtw",
                      LoadStr(ids::kLibraryTitle), cmd::kFittings);
  }
  void Run() override {}
  dt::reference Draw(bool temporary) override {
    const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
    const coord c = elemPar.basePoint.pos;
    dt::LineSeg(c.x - 10, c.y - 10, c.x + 10, c.y - 10, 1);
    dt::LineSeg(c.x + 10, c.y - 10, c.x + 10, c.y + 10, 1);
    dt::LineSeg(c.x + 10, c.y + 10, c.x - 10, c.y + 10, 1);
    dt::LineSeg(c.x - 10, c.y + 10, c.x - 10, c.y - 10, 1);
    dt::LineSeg(c.x - 10, c.y, c.x + 10, c.y, 1);
    dt::EndGroup();
    return group;
  }
  CElemPar elemPar;
};

// The dispatcher's factory with the stand-in element for the element commands.
inline std::unique_ptr<CBaseItem> DocItem(int command, dt::reference object) {
  if (command >= cmd::kEquipment && command <= cmd::kOther) {
    auto e = std::make_unique<DocElement>(object);
    if (e->Object() == 0) return nullptr;
    return e;
  }
  return CreateItem(command, object);
}

inline void DocSystem(CBasePar& par) {
  par.sectionName = kDocSection;
  par.systemName = kDocSystem;
}

inline CElementLine DocPiece(coord a, coord b, double za = 0, double zb = 0) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.start.z = za;
  p.end.z = zb;
  p.Recompute();
  return p;
}

// A stored communication through the points (diameter 50), its pieces linked at the joints; `shape`
// changes its block before it is drawn.
inline dt::reference DocCommunication(const std::vector<coord>& points,
                                      const std::function<void(CSegmentPar&)>& shape = {}) {
  CSegment s(0);
  DocSystem(s.segPar);
  s.segPar.diameter = 50;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) s.segPar.pieces.push_back(DocPiece(points[i], points[i + 1]));
  for (std::size_t i = 1; i < s.segPar.pieces.size(); ++i) s.segPar.pieces[i - 1].end.Connect(s.segPar.pieces[i].start);
  if (shape) shape(s.segPar);
  s.segPar.RecomputeJoints();
  return s.CreateMacro(false);
}

inline dt::reference DocValve(coord at, const std::function<void(CElemPar&)>& shape = {}) {
  DocElement e(0);
  DocSystem(e.elemPar);
  if (shape) shape(e.elemPar);
  e.elemPar.basePoint.pos = at;
  return e.CreateMacro(false);
}

}  // namespace utilnet::testing
