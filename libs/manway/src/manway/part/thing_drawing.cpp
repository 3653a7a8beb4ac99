// The drawing frame of a generic part: a temporary group holding one macro object, the part's
// routines inside it, then the group turned and moved as the part's table says.
#include "hostapi/objects.h"
#include "manway/part/group_frame.h"
#include "manway/part/part_routines.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

void RunCall(TThing& part, const PartCall& call) {
  if (call.routine == nullptr) return;
  for (int side : call.sides) {
    if (side == 0) break;
    call.routine(part, side);
  }
}

enum class PartOperation { Draw, Section, Outline };

const PartCall* CallOf(int id, PartOperation operation) {
  const PartRoutines* routines = RoutinesOf(id);
  if (routines == nullptr) return nullptr;
  switch (operation) {
    case PartOperation::Draw: return &routines->draw;
    case PartOperation::Section: return &routines->section;
    case PartOperation::Outline: return &routines->outline;
  }
  return nullptr;
}

void RunOperation(TThing& part, PartOperation operation) {
  if (const PartCall* call = CallOf(part.Id(), operation)) RunCall(part, *call);
}

}  // namespace

void TThing::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  // Where the part has a section routine, the section is its hatch (added below alone, by the
  // assembly inside one): a hatch its view draws too would cover the same cut twice.
  const PartCall* section = CallOf(Id(), PartOperation::Section);
  ViewHatchesOff() = View() == boltset::kViewSection && section != nullptr && section->routine != nullptr;
  RunOperation(*this, PartOperation::Draw);
  ViewHatchesOff() = false;
  // The section hatch lies inside the part's macro, in a macro of its own, and turns with the part.
  // No group of its own: a temporary group opened inside the part's would take the hatch with it,
  // and only the part's group is stored.
  if (!InnerPart() && View() == boltset::kViewSection) {
    dt::Macro(0);
    RunOperation(*this, PartOperation::Section);
    dt::EndObj();
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  OrientPartGroup(group);
}

void TThing::DrawSection(dt::reference& object) {
  object = dt::NewGroup(1);
  dt::Macro(0);
  RunOperation(*this, PartOperation::Section);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  if (dt::ExistObj(object)) OrientPartGroup(object);
}

void TThing::DrawOutline(dt::reference& object) {
  object = dt::NewGroup(1);
  dt::Macro(0);
  RunOperation(*this, PartOperation::Outline);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  OrientPartGroup(object);
}

void TThing::OrientPartGroup(dt::reference group) {
  OrientPart(group);
  // The turned and moved drawing is the macro as it stands at its insertion point.
  if (MacroHandle != 0) dt::RecordMacroPlacement(MacroHandle, 0, 0, 0);
}

void TThing::OrientPart(dt::reference group) {
  const int id = Id();
  int row = -1;
  if (id == 1007) {
    row = 0;
  } else if (id == 1003 && InnerPart()) {
    row = FindRowByValue(FRows, 5, Diameter());
  } else {
    row = SizeRow();
    if (id == 1011 || id == 1038) row = FindRowByValue(FRows, 0, Diameter());
  }
  const bool rowless = id == 1007 || id == 1013 || id == 1017 || id == 1028 || id == 1040;
  if (row < 0 && !rowless) return;
  const auto c = [&](int column) { return Column(row, column); };
  const std::int16_t view = View();
  const bool top = view == boltset::kViewTop;
  const double length = FLength();
  switch (id) {
    case 1003:
      if (!top) TransformGroup(group, c(8) / 2, 0, -90);
      break;
    case 1004: TransformGroup(group, top ? 0 : c(6), 0, -90); break;
    case 1005:
      if (InnerPart() ? !top : view == boltset::kViewMain) TransformGroup(group, 0, 0, 90);
      break;
    case 1006:
      if (view == boltset::kViewSide) TransformGroup(group, 0, 0, -90);
      break;
    case 1007:
      if (top) TransformGroup(group, 0, 0, -90);
      break;
    case 1010:
      if (view == boltset::kViewMain || view == boltset::kViewSection) TransformGroup(group, -c(5), c(3) - c(8), -90);
      if (view == boltset::kViewSide) TransformGroup(group, 0, 0, -90);
      break;
    case 1011:
      if (view == boltset::kViewMain) {
        if (InnerPart()) {
          TransformGroup(group, -length / 2, 0, 0);
        } else {
          TransformGroup(group, 0, length / 2, -90);
        }
      } else if (view == boltset::kViewSide) {
        TransformGroup(group, 0, length / 2, 0);
      } else if (top && !InnerPart()) {
        TransformGroup(group, 0, 0, -90);
      }
      break;
    case 1012:
      if (top && c(8) >= 1) TransformGroup(group, 0, 0, 180 / c(8));
      break;
    case 1013:
    case 1016:
    case 1024:
      if (!top) TransformGroup(group, 0, 0, -90);
      break;
    case 1014:
      if (top && c(7) >= 1) TransformGroup(group, 0, 0, 180 / c(7));
      break;
    case 1017:
      if (!top) TransformGroup(group, -length, 0, 0);
      break;
    case 1023:
      if (!top) TransformGroup(group, -c(8), 0, 0);
      break;
    case 1025:
      if (!top && Version() == 2) TransformGroup(group, c(13), 0, 0);
      break;
    case 1028:
      if (!top) TransformGroup(group, length, 0, 0);
      break;
    case 1038:
      if (!top) TransformGroup(group, -c(3), 0, 0);
      break;
    default: break;
  }
}

}  // namespace manway
