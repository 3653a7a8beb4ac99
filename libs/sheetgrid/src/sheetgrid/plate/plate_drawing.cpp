#include <cmath>
#include <cstring>

#include "hostapi/api2d.h"
#include "hostapi/centre_marks.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_moves.h"
#include "hostapi/processes.h"
#include "sheetgrid/plate/lattice.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

// The pipe shells of the smallest bores carry no flange: their outer circle is drawn instead.
double PipeShellRadius(double dy) {
  if (dy == 150) return 79.5;
  if (dy == 250) return 136.5;
  if (dy == 300) return 162.5;
  return 0;
}

}  // namespace

bool TSheetgrid::LatticeIsSound() const {
  const PlateParams& b = Block;
  if (!(b.Do > 0) || !(b.HoleDiameter > 0)) return false;
  return RefusedLattice(b, Spacing(), Alpha()) == nullptr;
}

const char* RefusedLattice(const PlateParams& b, double spacing, double alpha) {
  if (!(b.Pitch > b.HoleDiameter)) return kPitchMessage;
  if (!(alpha > 0 && alpha < 90)) return kAngleMessage;
  // Two holes closer than their diameter overlap, whatever the pitch along the axis: the lattice's
  // nearest centres decide. A lattice that fine would also lay out without end.
  if (!(NearestCentreDistance(spacing, alpha) > b.HoleDiameter)) return kOverlapMessage;
  return nullptr;
}

void TSheetgrid::DrawContours() {
  const PlateParams& b = Block;
  Flange flange;
  dt::reference base = 0;  // the circle the centre mark sits on
  if (b.DrawFace == 1) {
    if (StandardText == kStandardFlange) {
      flange = ReadFlangeTable();
      if (flange.read) {
        base = dt::Circle(0, 0, flange.D1 / 2, 1);
        dt::Circle(0, 0, flange.D2 / 2, 3);
        dt::Circle(0, 0, flange.D3 / 2, 1);
        dt::reference hole = dt::Circle(0, flange.D2 / 2, flange.d / 2, 1);
        dt::reference axis = dt::LineSeg(0, flange.D2 / 2 - 5 * flange.d / 8, 0, flange.D2 / 2 + 5 * flange.d / 8, 3);
        if (flange.count > 0) {
          // Bolt holes at t/2 + i·t.
          const double t = 360.0 / flange.count;
          dt::RotateObj(hole, 0, 0, t / 2);
          dt::RotateObj(axis, 0, 0, t / 2);
          for (int i = 1; i < flange.count; ++i) {
            hole = dt::CopyObj(hole, 0, 0, t, 0, 0);
            axis = dt::CopyObj(axis, 0, 0, t, 0, 0);
          }
        }
      }
    } else if (StandardText == kStandardPipe) {
      if (const double r = PipeShellRadius(b.Dy); r > 0) dt::Circle(0, 0, r, 1);
    }
  }
  const dt::reference bore = dt::Circle(0, 0, b.Dy / 2, 1);
  const double c = flange.read ? flange.D1 : b.Dy;
  dt::LineSeg(0, -c / 200, 0, c / 200, 3);
  dt::LineSeg(-c / 200, 0, c / 200, 0, 3);
  dt::CentreMarkRecord mark;
  std::memset(&mark, 0, sizeof mark);
  mark.base = flange.read && base ? base : bore;
  mark.kind = 2;
  mark.arms[0] = mark.arms[1] = mark.arms[2] = mark.arms[3] = 1;
  dt::CentreMarker(mark);
  dt::Circle(0, 0, b.Do / 2, 2);
}

void TSheetgrid::BuildLatticeLines() {
  Family1.clear();
  Family2.clear();
  chords1_.clear();
  chords2_.clear();
  if (!LatticeIsSound()) return;
  const double radius = Block.Do / 2, alpha = Alpha(), s = Spacing();
  chords1_ = LatticeFamily(radius, Block.OffsetX, s, alpha);
  chords2_ = LatticeFamily(radius, Block.OffsetX, s, -alpha);
  for (const Chord& c : chords1_) Family1.push_back(dt::LineSeg(c.x1, c.y1, c.x2, c.y2, 3));
  for (const Chord& c : chords2_) Family2.push_back(dt::LineSeg(c.x1, c.y1, c.x2, c.y2, 3));
}

void TSheetgrid::PlaceHoles() {
  Block.HolesLaidOut = 0;
  const double radius = Block.Do / 2, r = HoleRadius();
  // The chords are known here, so their crossings are computed rather than read back pair by pair.
  for (const Point& p : LatticeCrossings(chords1_, chords2_, Alpha(), radius)) {
    dt::MathPoint touch[2];
    // A hole whose circle crosses or touches the boundary is left out.
    if (r < radius && dt::IntersectCirCir(0, 0, radius, p.x, p.y, r, touch) == 0 && dt::Circle(p.x, p.y, r, 1))
      ++Block.HolesLaidOut;
  }
}

int TSheetgrid::DrawPlate() {
  TextsToNumbers();
  // A pitch or angle that gives no sound lattice is refused before anything is drawn. Without a hole
  // diameter (no pitch record, already reported) the plate is drawn without holes.
  if (Block.HoleDiameter > 0 || !(Block.Pitch > 0)) {
    if (const char* refusal = RefusedLattice(Block, Spacing(), Alpha())) {
      dt::Message(refusal);
      return 0;
    }
  }
  Block.HolesRemoved = 0;
  dt::SetCriticalProcess();
  dt::RequestInfo request;
  request.prompt = "Укажите точку привязки";
  dt::Macro(0);
  PlateMacro = dt::EndObj();
  const dt::reference group = dt::NewGroup(1);
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(group);
  dt::Mtr(0, 0, 0, 1.0);
  DrawContours();
  BuildLatticeLines();
  PlaceHoles();
  dt::DeleteMtr();
  dt::EndGroup();
  if (Block.AskPlace == 1) {
    double x = 0, y = 0;
    dt::SetCriticalProcess();
    if (dt::Cursor(request, x, y, &phantom)) {
      Block.PlaceX = x;
      Block.PlaceY = y;
      dt::MoveGroup(group, x, y);
    }
  } else {
    if (PreviousMacro) dt::DeleteObj(PreviousMacro);
    dt::MoveGroup(group, Block.PlaceX, Block.PlaceY);
  }
  dt::StoreTmpGroup(group);
  dt::AddObjectToMacro(PlateMacro, group);
  dt::ClearGroup(group);
  // The counts the block stores follow the layout just made.
  Block.HolesNow = Block.HolesLaidOut - Block.HolesRemoved;
  ComputeSurface();
  NumbersToTexts();
  if (Block.Placed == 0) {
    Block.Placed = 1;
    Block.AskPlace = 0;
  }
  const PlateBlockBytes bytes = EncodePlateBlock(Block);
  dt::SetMacroParam(PlateMacro, bytes.data(), static_cast<int>(bytes.size()), "", "", -1);
  CurrentPlate = PlateMacro;
  PreviousMacro = PlateMacro;
  TextsToNumbers();
  return 1;
}

}  // namespace sheetgrid
