// The assembly drawn into one macro: every part, in the drawing order, hides within its outline what
// was drawn before it; then the centre lines and, in the section, the hatches.
#include "manway/assembly/assm_lid.h"

#include <cmath>
#include <vector>

#include "manway/assembly/section_hatches.h"
#include "hostapi/clear_region.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/symmetry.h"

namespace manway {
namespace {

constexpr double kOverhang = 3.0;
constexpr int kAxisStyle = 3;

// A child's drawing or outline where the child stands.
void Place(boltset::TabstractThing& child, dt::reference group) {
  if (group == 0) return;
  dt::RotateObj(group, 0, 0, child.Angle());
  dt::MoveGroup(group, child.Common().x, child.Common().y);
}

// Mirrored axis copies of the lifting devices reflect in the assembly's axis.
constexpr double kAxisX2 = 10.0;

}  // namespace

// A flat copy of an outline: one new group with one macro holding copies of the parts of the
// outline's macros (other objects copied as they are), unturned and unshifted; the outline goes.
dt::reference ExplodeOutline(dt::reference outline) {
  const std::vector<dt::reference> objects = dt::GroupObjects(outline);
  const dt::reference flat = dt::NewGroup(1);
  dt::Macro(0);
  for (dt::reference object : objects) {
    if (dt::ObjectType(object) == dt::MACRO_OBJ) {
      for (dt::reference part : dt::MacroParts(object)) dt::CopyObj(part, 0, 0, 0, 0, 0);
    } else {
      dt::CopyObj(object, 0, 0, 0, 0, 0);
    }
  }
  dt::EndObj();
  dt::EndGroup();
  dt::DeleteGroup(outline);
  return flat;
}

dt::reference TAssmLid::ChildOutline(int index) {
  boltset::TabstractThing* child = GetThing(index);
  if (child == nullptr) return 0;
  dt::reference outline = 0;
  child->DrawOutline(outline);
  Place(*child, outline);
  return outline;
}

void TAssmLid::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  const std::int16_t view = View();
  const auto linkOf = [&](std::int32_t index) -> const boltset::THostPoint* {
    for (const auto& l : links_)
      if (l->ChildIndex == index) return l.get();
    return nullptr;
  };
  // In the section the parts are hatched apart, each with its choice for its view and its section.
  std::vector<boltset::TabstractThing*> ordered;
  for (std::int32_t index : drawOrder_) ordered.push_back(GetThing(index));
  const SectionHatches hatched(ordered, view == boltset::kViewSection ? ChooseSectionHatches(ordered)
                                                                      : std::vector<HatchChoice>());
  for (std::int32_t index : drawOrder_) {
    boltset::TabstractThing* child = GetThing(index);
    const boltset::THostPoint* link = linkOf(index);
    if (child == nullptr || link == nullptr) continue;
    const bool clipped = link->Clip1 != -1 && (view == link->ClipView1 || view == link->ClipView2);
    dt::reference clip1 = 0, clip2 = 0;
    if (clipped) {
      clip1 = ChildOutline(link->Clip1);
      if (link->Clip2 != -1) clip2 = ChildOutline(link->Clip2);
    }
    if (dt::reference outline = ChildOutline(index); outline != 0) {
      if (clipped) {
        for (dt::reference clip : {clip1, clip2})
          if (clip != 0) dt::ClearRegion(outline, clip, dt::kClearInside);
      } else {
        outline = ExplodeOutline(outline);
      }
      dt::OpenMacro(MacroHandle);
      dt::ClearRegion(group, outline, dt::kClearInside);
      dt::EndObj();
      dt::DeleteGroup(outline);
    }
    dt::reference drawn = 0;
    child->Draw(drawn);
    Place(*child, drawn);
    for (dt::reference clip : {clip1, clip2}) {
      if (clip == 0) continue;
      if (drawn != 0) dt::ClearRegion(drawn, clip, dt::kClearInside);
      dt::DeleteGroup(clip);
    }
    if (drawn == 0) continue;
    dt::AddObjectToMacro(MacroHandle, drawn);
    dt::ClearGroup(drawn);
  }
  DrawAxes(group);
  for (std::int32_t index : drawOrder_) {
    boltset::TabstractThing* child = GetThing(index);
    if (child == nullptr) continue;
    if (view == boltset::kViewSection) {
      dt::reference section = 0;
      child->DrawSection(section);
      if (section != 0 && dt::ExistObj(section)) {
        Place(*child, section);
        dt::AddObjectToMacro(MacroHandle, section);
        dt::ClearGroup(section);
      }
    }
    if (Kind() >= 10 && Kind() <= 12) {
      dt::reference axis = 0;
      const bool mirrored = child->DrawAxis(axis);
      if (axis != 0 && dt::ExistObj(axis)) {
        dt::OpenMacro(MacroHandle);
        dt::AddObjectToMacro(MacroHandle, axis);
        if (!dt::MoveGroup(axis, child->Common().x, child->Common().y)) dt::MoveObj(axis, child->Common().x, child->Common().y);
        // The copy joins the reopened macro as it is made.
        if (mirrored && view != boltset::kViewTop) dt::SymmetryObj(axis, 0, 0, kAxisX2, 0, true);
        dt::EndObj();
      }
    }
  }
}

void TAssmLid::DrawAxes(dt::reference group) {
  const std::int16_t view = View();
  const bool along = view == boltset::kViewMain || view == boltset::kViewSide || view == boltset::kViewSection;
  if (!along && view != boltset::kViewTop) return;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  const bool extent = dt::GetObjGabaritRect(group, xmin, ymin, xmax, ymax);
  const dt::MathPoint low = dt::SheetToView(xmin, ymin), high = dt::SheetToView(xmax, ymax);
  dt::OpenMacro(MacroHandle);
  if (along && Kind() == 1 && view == boltset::kViewSide) {
    if (extent) dt::LineSeg(low.x - kOverhang, 0, high.x + kOverhang, 0, kAxisStyle);
  } else if (along && heightPart_ != nullptr) {
    dt::LineSeg(-kOverhang, 0, heightPart_->GetHeight() + kOverhang, 0, kAxisStyle);
  } else if (view == boltset::kViewTop && extent) {
    dt::LineSeg(low.x - kOverhang, 0, high.x + kOverhang, 0, kAxisStyle);
    dt::LineSeg(0, low.y - kOverhang, 0, high.y + kOverhang, kAxisStyle);
  }
  dt::EndObj();
}

}  // namespace manway
