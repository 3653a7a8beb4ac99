/*
 * Runs the interactive drawing of a slab area, and the laying of slabs in it, as a state machine.
 * OnPoint leads from the first point, through a highlighted line or a second and third point, to a
 * given area that can be dragged by its grips; OnMove updates the area for the current state and
 * redraws the preview. Both work on grips_ and the plate_ record, whose ready flag decides whether
 * the create button is enabled. Creating the slabs clears the layout and returns to the first
 * point.
 */
#include "distribu/slab/slab_process.h"

#include <algorithm>
#include <cmath>

#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "hostapi/automation_params.h"
#include "distribu/process/line_angle.h"

namespace distribu {
namespace {

namespace param = dt::automation::param;

constexpr int kOutlineStyle = 1;
constexpr int kPointMarkStyle = 0;
constexpr double kSideTolerance = 0.1;
constexpr double kMinLength = 0.01;
constexpr double kFarFactor = -10000.0;
constexpr double kMinDragLength = 10.0;

double Distance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

double Direction(Pt from, Pt to) {
  if (const appbase::MathDriver& math = appbase::GetMath2D()) return math->LineAngle(from.x, from.y, to.x, to.y);
  double a = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / M_PI;
  return a < 0 ? a + 360.0 : a;
}

// The foot of the perpendicular from p on the line through a at the angle.
Pt FootOnLine(Pt p, Pt a, double angle) {
  const double c = std::cos(angle * M_PI / 180.0), s = std::sin(angle * M_PI / 180.0);
  // t is the signed distance along the line from a, negative behind it: with a at (0, 0) and angle
  // 0, p (30, 40) gives t 30 and the foot (30, 0).
  const double t = (p.x - a.x) * c + (p.y - a.y) * s;
  return {a.x + t * c, a.y + t * s};
}

dt::reference ShownGroup(const api7::IParamStruct& group) {
  const dt::automation::PropertyValue value = group.Property(kPhantomShownGroup);
  const auto* shown = std::get_if<std::int32_t>(&value);
  return shown ? *shown : 0;
}

void DrawRectangle(dt::automation::IDocument2D& document, double x, double y, double angle, double height,
                   double width) {
  const auto record = appbase::GetDraftonObject()->NewParamStruct(param::kRectangle);
  if (!record) return;
  record->Init();
  record->SetProperty(1, x);
  record->SetProperty(2, y);
  record->SetProperty(3, angle);
  record->SetProperty(4, height);
  record->SetProperty(5, width);
  record->SetProperty(6, std::int32_t{kOutlineStyle});
  document.DrawRectangle(*record, 0);
}

}  // namespace

CSlabProcess::~CSlabProcess() {
  if (const appbase::DocumentDriver& document = appbase::GetDocument2D()) {
    if (highlighted_ != 0) document->Highlight(highlighted_, 0);
    // The preview follows the cursor only: it does not outlive the process.
    if (phantom_) DropShownGroup(*phantom_);
  }
}

void CSlabProcess::OnPanelPage(int pageId) {
  if (pageId != kTabSlabs) return;
  // The create button starts disabled, and its group is kept so that EnableCreate can reach it
  // once a layout is ready.
  createGroup_ = AddButtonGroup(kGroupSlabCreate, kCmdSlabCreate, 0, true);
  if (createGroup_) AddGroupButton(*createGroup_.get(), kCmdSlabCreate, kBitmapSlabCreate, false, false);
  if (const auto params = AddButtonGroup(kGroupSlabParams, kCmdSlabParams, 0, true))
    AddGroupButton(*params.get(), kCmdSlabParams, kBitmapSlabParams, false, true);
}

bool CSlabProcess::OnPanelCommand(int id) {
  if (!plate_) return true;
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (id == kCmdSlabParams) {
    if (!plate_->EditParams()) return true;
    ComputeArea();
    if (phantom_) {
      ShowPreview(*phantom_, grips_[0], plate_->angle);
      if (document && request_) document->RefreshPrompt(*request_, 0);
    }
    EnableCreate();
  } else if (id == kCmdSlabCreate && plate_->ready) {
    // The slabs are placed before anything is reset, because PlaceSlabs reads the sizes, counts
    // and grips cleared in the next steps.
    PlaceSlabs();
    plate_->ResetLayout();
    ClearSizes();
    EnableCreate();
    grips_ = Grips{};
    state_ = kStart;
    promptId_ = kStrSlabFirstPoint;
    if (phantom_) {
      const dt::reference shown = ShownGroup(*phantom_);
      if (document && shown != 0 && document->Exists(shown)) {
        document->DissolveGroup(shown, 0);
        document->DeleteObject(shown);
      }
      preview_ = 0;
      if (document && request_) document->RefreshPrompt(*request_, 0);
    }
  }
  return true;
}

void CSlabProcess::ClearSizes() {
  plate_->ready = 0;
  // A first size of 0 marks an empty list, and LaySlabs stops at the first 0.
  if (plate_->sizes[0] != 0) std::fill(std::begin(plate_->sizes), std::end(plate_->sizes), 0);
}

void CSlabProcess::ComputeArea() {
  grips_[2] = PolarPoint(grips_[0], Direction(grips_[0], grips_[2]), plate_->length);
  // With flip_ set the start moves across by the width and the flag is cleared: p0 (0, 0), angle 0
  // and width 1000 give a start at (0, -1000).
  ComputeAreaPoints(grips_, plate_->angle, plate_->length, plate_->width, flip_);
}

void CSlabProcess::EnableCreate() {
  if (createGroup_) libkit::Call<dt::app7::IButtonControl>(createGroup_->SetItemEnabled(kCmdSlabCreate, plate_->ready ? 1 : 0));
}

void CSlabProcess::DropShownGroup(api7::IParamStruct& group) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const dt::reference shown = ShownGroup(group);
  if (document && shown != 0 && document->Exists(shown)) document->DeleteObject(shown);
  group.SetProperty(kPhantomShownGroup, std::int32_t{0});
}

void CSlabProcess::ShowPreview(api7::IParamStruct& group, Pt origin, double angle) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return;
  if (preview_ != 0 && document->Exists(preview_)) {
    // Out of sight first, so the phantom never shows it where it was.
    const Pt p0 = grips_[0];
    // The far position is a multiple of p0, which would leave a coordinate near 0 close by: 500
    // gives -5000000, but 0.05 only -500. Fixed distances are used in that case.
    const bool nearZero = std::fabs(p0.x) < kSideTolerance || std::fabs(p0.y) < kSideTolerance;
    document->SetMacroPlacement(preview_, nearZero ? -1e9 : p0.x * kFarFactor, nearZero ? -1e11 : p0.y * kFarFactor,
                                -angle, 0);
    document->DeleteObject(preview_);
  }
  preview_ = 0;
  DropShownGroup(group);
  plate_->width = std::max(plate_->width, kMinSlabSide);
  const double width = std::clamp(plate_->width, kMinSlabSide, kMaxSlabWidth);
  const double length = plate_->length < kMinLength ? kMinSlabSide : plate_->length;
  // The macro is opened inside the group, so it is closed first: EndText answers the macro's
  // reference and EndGroup the group's. Everything is drawn in the area's own frame and placed as
  // a whole at the end.
  document->BeginGroup(kTemporaryGroup);
  document->BeginMacro(0);
  DrawRectangle(*document, 0, 0, 0, width, length);
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {length / 2, 0.0}, {length, 0.0}, {length, width / 2},
                             {length, width}, {length / 2, width}, {0.0, width}, {0.0, width / 2}})
    document->DrawPoint(u, v, kPointMarkStyle);
  const double offset = SupportOffset(*plate_);
  // Turned by 90 degrees, a slab's width runs back from its position and its span across the area:
  // 1200 wide at position 1200, with offset -50 and span 6000, it covers 0 to 1200 along and -50
  // to 5950 across.
  for (const SlabSpot& slab : LaySlabs(*plate_))
    DrawRectangle(*document, slab.position, offset, 90.0, slab.width, plate_->slabSpan);
  preview_ = document->EndText();
  group.SetProperty(kPhantomShownGroup, std::int32_t{document->EndGroup()});
  document->SetMacroPlacement(preview_, origin.x, origin.y, angle, 0);
}

void CSlabProcess::PlaceSlabs() {
  const double offset = SupportOffset(*plate_);
  // The slabs begin outside the first long side: p0 (0, 0), angle 0 and offset -50 give a start at
  // (0, -50), and position 1200 then lies at (1200, -50).
  const Pt start = PolarPoint(grips_[0], plate_->angle - 90.0, std::fabs(offset));
  const double along = Direction(grips_[0], grips_[2]);
  std::int32_t slab = 0;
  for (const SlabSpot& spot : LaySlabs(*plate_)) {
    // The value passed by address carries over between slabs of one width and starts from 0 again
    // with each run.
    if (spot.firstOfRun) slab = 0;
    const Pt at = PolarPoint(start, along, spot.position);
    plate_->PlaceSlab(at.x, at.y, spot.width, &slab);
  }
}

void CSlabProcess::HighlightLine(Pt cursor) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return;
  const dt::reference object = document->ObjectAtPoint(cursor.x, cursor.y, kPickRadius);
  double angle = 0;
  const bool line = LineObjectAngle(object, cursor.x, cursor.y, angle);
  if (object == highlighted_ && line) return;
  if (highlighted_ != 0 && document->Exists(highlighted_)) document->Highlight(highlighted_, 0);
  highlighted_ = line ? object : 0;
  if (!line) return;
  document->Highlight(object, 1);
  plate_->angle = angle;
}

void CSlabProcess::MoveAlongLine(api7::IParamStruct& group, Pt cursor) {
  plate_->length = std::max(plate_->length, kMinDragLength);
  const Pt foot = FootOnLine(cursor, grips_[0], plate_->angle);
  const double d = Distance(grips_[0], foot);
  if ((std::fabs(foot.x - grips_[0].x) < kMinLength && std::fabs(foot.y - grips_[0].y) < kMinLength) || d < kMinLength)
    return;
  const Pt ahead = PolarPoint(grips_[0], plate_->angle, d);
  // Ahead of the start both points coincide. With start (0, 0), angle 0 and foot (-300, 0), ahead
  // is (300, 0), 600 away, so the angle turns to 180; later moves find the foot ahead until the
  // cursor crosses the start again.
  if (Distance(ahead, foot) > kSideTolerance) {
    // Behind the start: the area runs the other way.
    otherSide_ = !otherSide_;
    grips_[2] = PolarPoint(grips_[0], plate_->angle + 180.0, d);
    plate_->angle = Direction(grips_[0], grips_[2]);
  } else {
    grips_[2] = ahead;
  }
  if (!plate_->lengthFixed) plate_->length = Distance(grips_[0], grips_[2]);
  MoveWidthPoint(cursor);
  // A flipped area is drawn from its other end, turned half round: from (300, 0) at 180, length
  // 300 and width 200 cover x 0 to 300 and y -200 to 0.
  if (flip_)
    ShowPreview(group, grips_[2], plate_->angle + 180.0);
  else
    ShowPreview(group, grips_[0], plate_->angle);
}

void CSlabProcess::MoveWidthPoint(Pt cursor) {
  const Pt foot = FootOnLine(cursor, grips_[0], plate_->angle);
  if (!plate_->widthFixed) plate_->width = Distance(foot, cursor);
  // With a width taken from the cursor, angle 0, foot (100, 0) and cursor (100, -200), the trial
  // point is (100, 200), 400 off, so the area lies on the angle - 90 side.
  flip_ = Distance(PolarPoint(foot, plate_->angle + 90.0, plate_->width), cursor) >= kSideTolerance;
  grips_[4] = PolarPoint(grips_[2], plate_->angle + (flip_ ? -90.0 : 90.0), plate_->width);
}

int CSlabProcess::OnMove(api7::IParamStruct&, api7::IParamStruct& group, double x, double y, double) {
  if (!plate_) return 1;
  const Pt cursor{x, y};
  switch (state_) {
    case kStart:
      if (plate_->lengthFixed || plate_->widthFixed) {
        plate_->ready = plate_->sizes[0] != 0;
        if (plate_->ready) ShowPreview(group, cursor, plate_->angle);
      } else {
        plate_->ready = 0;
      }
      if (!plate_->ready) ClearSizes();
      HighlightLine(cursor);
      break;
    case kFromLine:
      MoveAlongLine(group, cursor);
      break;
    case kLength:
      plate_->angle = Direction(grips_[0], cursor);
      if (!plate_->ready) ClearSizes();
      grips_[2] = cursor;
      if (!plate_->lengthFixed) plate_->length = Distance(grips_[0], cursor);
      ShowPreview(group, grips_[0], plate_->angle);
      break;
    case kWidth:
      otherSide_ = false;
      MoveWidthPoint(cursor);
      if (flip_)
        ShowPreview(group, grips_[2], plate_->angle + 180.0);
      else
        ShowPreview(group, grips_[0], plate_->angle);
      break;
    case kDragging:
      // A drag that can change a dimension drops the chosen layout; only with both fixed, when the
      // area just moves, do the sizes stay.
      plate_->ready = plate_->lengthFixed && plate_->widthFixed && plate_->sizes[0] != 0;
      if (grip_ >= 0) {
        grips_ = DragGrip(grips_, grip_, cursor, plate_->angle, plate_->length, plate_->width, plate_->lengthFixed != 0,
                          plate_->widthFixed != 0);
      }
      if (!plate_->ready) ClearSizes();
      ShowPreview(group, grips_[0], plate_->angle);
      break;
    default:
      break;
  }
  EnableCreate();
  return 1;
}

int CSlabProcess::OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) {
  if (!plate_) return 1;
  const Pt click{x, y};
  int answer = 1;
  const auto areaGiven = [&] {
    state_ = kGiven;
    promptId_ = kStrSlabAreaGiven;
    // OnPanelCommand leaves the area alone when EditParams answers false, so it is computed again
    // afterwards. If it was computed already, flip_ is cleared by then and the start does not
    // shift twice.
    OnPanelCommand(kCmdSlabParams);
    ComputeArea();
  };
  switch (state_) {
    case kStart:
      grips_[0] = click;
      if (highlighted_ != 0) {
        state_ = kFromLine;
        promptId_ = kStrSlabWidthPoint;
      } else {
        state_ = kLength;
        promptId_ = kStrSlabSecondPoint;
      }
      break;
    case kLength:
      // The click is run through OnMove first, so that the angle and a free length come from the
      // clicked point itself.
      OnMove(request, group, x, y, angle);
      if (!(plate_->lengthFixed && plate_->widthFixed)) {
        state_ = kWidth;
        promptId_ = kStrSlabThirdPoint;
      } else {
        flip_ = otherSide_ = false;
        areaGiven();
      }
      break;
    case kFromLine:
      if (highlighted_ != 0) {
        if (const appbase::DocumentDriver& document = appbase::GetDocument2D()) document->Highlight(highlighted_, 0);
        highlighted_ = 0;
      }
      if (otherSide_) {
        std::swap(grips_[0], grips_[2]);
        plate_->angle = Direction(grips_[0], grips_[2]);
        otherSide_ = false;
      }
      areaGiven();
      break;
    case kWidth:
      MoveWidthPoint(click);
      areaGiven();
      break;
    case kGiven:
      state_ = kDragging;
      promptId_ = plate_->lengthFixed && plate_->widthFixed ? kStrSlabMoveArea : kStrSlabChangeArea;
      // The reach is 0.07 of the smaller side, 70 for an area of 6000 by 1000. A miss with no
      // sizes chosen still enters dragging with grip_ at -1: nothing moves, and the next click
      // returns to the given state.
      grip_ = GripAt(grips_, plate_->length, plate_->width, click);
      if (grip_ < 0 && plate_->sizes[0] != 0) {
        // A click beside the grips with slabs chosen ends the command; only button 123 lays them.
        plate_->ready = 1;
        answer = 0;
      }
      break;
    case kDragging:
      state_ = kGiven;
      promptId_ = kStrSlabAreaGiven;
      grip_ = -1;
      break;
    default:
      break;
  }
  EnableCreate();
  return answer;
}

}  // namespace distribu
