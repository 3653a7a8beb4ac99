/*
 * Runs the interactive placement as a small state machine: panel handlers write settings, cursor
 * callbacks move state_, and both end in a rebuilt preview. A click on a macro goes through
 * TakeObject, which measures it and prepares scratch_; UpdateCount or BuildContour then settles
 * the layout, and RebuildPreview sends the positions through scratch_.Show and scratch_.Publish.
 * Positions are kept in the layout's frame, so base_ and layoutAngle_ come in only when the
 * preview is placed. The final click runs Fix, which leaves its result in FixedPositions for use
 * after the process is gone.
 */
#include "distribu/layout/distrib_process.h"

#include <cmath>
#include <iterator>

#include "distribu/binding/distribu_binding.h"
#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "hostapi/types.h"
#include "distribu/process/line_angle.h"

namespace distribu {
namespace {

namespace app7 = dt::app7;

// Offsets between the macro's origin and its box edge up to these sizes count as none in
// TakeObject.
constexpr double kMovedX = 0.01;
constexpr double kMovedY = 0.1;
constexpr int kDistances[] = {0, 50, 100, 200, 250, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000};
constexpr int kMaxDistance = 1000000;
constexpr int kMaxCount = 10000;
// The directions group uses the first style because its two buttons toggle independently; the
// either-or groups use the second.
constexpr int kGroupStyleSingle = 1;
constexpr int kGroupStyleChoice = 2;

// Panel values arrive as an integer or a double; any other alternative reads as 0, which the check
// box handlers take as off.
double NumberOf(const app7::Variant& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return 0;
}

const appbase::DocumentDriver& Document() { return appbase::GetDocument2D(); }

}  // namespace

// A function-local static outlives the process object; Fix replaces the whole vector and never
// appends.
std::vector<Pt>& FixedPositions() {
  static std::vector<Pt> positions;
  return positions;
}

CDistribProcess::CDistribProcess() : settings(OwnDistribDefaults()) {}

// The highlight and the preview live in the drawing, not in this object, so they must be taken
// back here. The object may have been deleted meanwhile, hence the Exists test.
CDistribProcess::~CDistribProcess() {
  if (const appbase::DocumentDriver& document = Document()) {
    if (highlighted_ != 0 && document->Exists(highlighted_)) document->Highlight(highlighted_, 0);
  }
  DropPreview();
}

void CDistribProcess::OnPanelPage(int pageId) {
  if (pageId == kTabCopy) {
    // The distance always starts at the list's first value, whatever the block brought.
    AddListControl(kCtlDistance, kTipDistance, kDistances, static_cast<int>(std::size(kDistances)), 0, 0, kMaxDistance);
    settings.dDistBeetwenObjX = kDistances[0];
    if (const auto mode = AddButtonGroup(kGroupDistanceMode, kTipDistanceMode, kGroupStyleChoice, true)) {
      AddGroupButton(*mode.get(), kCmdGap, kBitmapGap, settings.bDistByPoint == 0, true);
      AddGroupButton(*mode.get(), kCmdPitch, kBitmapPitch, settings.bDistByPoint == 1, true);
    }
    AddSeparator();
    angleEdit_ = AddRealEdit(kCtlAngle, kTipAngle, layoutAngle_, -360, 360, 0);
    AddButton(kCmdPickAngle, kBitmapPickAngle, true, false);
    AddSeparator();
    AddLabel(kStrModeLabel);
    if (const auto source = AddButtonGroup(kGroupSource, kTipSource, kGroupStyleChoice, true)) {
      AddGroupButton(*source.get(), kCmdDeleteSource, kBitmapDeleteSource, settings.bDelBaseMacro != 0, true);
      AddGroupButton(*source.get(), kCmdKeepSource, kBitmapKeepSource, settings.bDelBaseMacro == 0, true);
    }
  } else if (pageId == kTabParams) {
    // The direction, limit and length controls work only without a contour, the contour mode only
    // with one. EnableControls applies the same rule after later changes, so the two must stay in
    // step.
    const bool axisMode = settings.bUseContur == 0;
    directions_ = AddButtonGroup(kGroupDirections, kTipDirections, kGroupStyleSingle, axisMode);
    if (directions_) {
      AddGroupButton(*directions_.get(), kCmdBothDirections, kBitmapBothDirections, settings.bDrawBothDir != 0, true);
      AddGroupButton(*directions_.get(), kCmdDropLast, kBitmapDropLast, settings.bDrawEndObjInDir != 0, true);
    }
    limitBox_ = AddCheckBox(kCtlLimitCount, kTipLimitCount, settings.bLimCount != 0, axisMode);
    countEdit_ = AddIntEdit(kCtlCount, kTipCount, 1, 1, kMaxCount, 0, settings.bLimCount != 0 && axisMode);
    AddLabelText("  ");
    lengthGroup_ = AddButtonGroup(kGroupLength, kTipLength, kGroupStyleChoice, axisMode);
    if (lengthGroup_) AddGroupButton(*lengthGroup_.get(), kCmdLength, kBitmapLength, true, true);
    totalEdit_ = AddRealEdit(kCtlTotalLength, kTipTotalLength, 0, 0, 0, 1);
    AddSeparator();
    AddCheckBox(kCtlUseContour, kTipUseContour, settings.bUseContur != 0, true);
    contourMode_ = AddButtonGroup(kGroupContourMode, kTipContourMode, kGroupStyleChoice, !axisMode);
    if (contourMode_) {
      AddGroupButton(*contourMode_.get(), kCmdInsideOnly, kBitmapInsideOnly, settings.bDrawInsideContur != 0, true);
      AddGroupButton(*contourMode_.get(), kCmdInsideAndCrossing, kBitmapInsideAndCrossing, settings.bDrawInsideContur == 0,
                     true);
    }
  }
}

// A contour's cells depend on the angle and are built anew. An axis row is stored unturned, so
// moving the preview's macro is enough: a copy at (100, 0) with angle 90 lands 100 above the base
// point.
void CDistribProcess::SetAngle(double angle) {
  layoutAngle_ = angle;
  if (angleEdit_) libkit::Call<app7::IListControl>(angleEdit_->SetValue(angle));
  if (ContourShown()) {
    if (source_ != 0) BuildContour();
  } else {
    scratch_.PlacePreview(base_, layoutAngle_);
  }
}

// The search runs once per picked object; later changes of distance or angle reuse the found
// contour and only build the cells again. False means that no contour was found and nothing was
// rebuilt.
bool CDistribProcess::BuildContour() {
  if (!contour_.HasContour()) {
    // The preview's copies lie round the base point too: gone first, they cannot be taken for the contour.
    DropPreview();
    if (!contour_.FindContour(source_, base_, width_, height_)) return false;
  }
  contour_.Build(settings, base_, layoutAngle_, width_, height_);
  RebuildPreview();
  return true;
}

bool CDistribProcess::ContourShown() const {
  return state_ == kContour || (state_ == kPickAngle && savedState_ == kContour);
}

// A count_ of -1 (nothing laid out) is raised to 0, which leaves just the object's own place. The
// last copy is never dropped here, so the preview shows the full row and Fix does the dropping.
std::vector<Pt> CDistribProcess::PreviewPositions() const {
  if (ContourShown()) return contour_.Positions(settings.bDrawInsideContur != 0);
  return AxisPositions(settings, std::max(count_, 0), direction_, axis_, width_, height_, false);
}

void CDistribProcess::HighlightLine(dt::reference object, double x, double y) {
  const appbase::DocumentDriver& document = Document();
  double angle = 0;
  // The angle goes to a local first: when the object gives no line angle, the line found earlier
  // keeps its highlight and pickedAngle_ stays valid for the click.
  if (!document || object == highlighted_ || !LineObjectAngle(object, x, y, angle)) return;
  if (highlighted_ != 0 && document->Exists(highlighted_)) document->Highlight(highlighted_, 0);
  highlighted_ = object;
  document->Highlight(object, 1);
  pickedAngle_ = angle;
  if (angleEdit_) libkit::Call<app7::IListControl>(angleEdit_->SetValue(angle));
}

bool CDistribProcess::OnPanelCommand(int id) {
  switch (id) {
    case kCmdPickAngle:
      if (state_ == kPickAngle) {
        // Asked again: back to the layout as it was.
        state_ = savedState_;
        SetAngle(savedAngle_);
        Highlight(savedObject_);
      } else {
        savedState_ = state_;
        savedAngle_ = layoutAngle_;
        // The line under the cursor will take over highlighted_, so the macro is remembered here
        // to be highlighted again when the angle pick ends.
        savedObject_ = highlighted_;
        state_ = kPickAngle;
      }
      break;
    case kCmdGap:
      settings.bDistByPoint = 0;
      Refresh();
      break;
    case kCmdPitch:
      settings.bDistByPoint = 1;
      Refresh();
      break;
    case kCmdBothDirections:
      settings.bDrawBothDir = settings.bDrawBothDir ? 0 : 1;
      Refresh();
      break;
    // No refresh is needed: the preview does not depend on this flag, which is read in Fix.
    case kCmdDropLast:
      settings.bDrawEndObjInDir = settings.bDrawEndObjInDir ? 0 : 1;
      break;
    case kCmdInsideOnly:
      settings.bDrawInsideContur = 1;
      // The choice only filters which cells Positions returns, so the cells need not be built
      // again.
      if (ContourShown()) RebuildPreview();
      break;
    case kCmdInsideAndCrossing:
      settings.bDrawInsideContur = 0;
      if (ContourShown()) RebuildPreview();
      break;
    case kCmdDeleteSource:
      // Only recorded: neither the preview nor Fix touches the source object.
      settings.bDelBaseMacro = 1;
      break;
    case kCmdKeepSource:
      settings.bDelBaseMacro = 0;
      break;
    default:
      break;
  }
  return true;
}

bool CDistribProcess::OnPanelValue(int id, const app7::Variant& value) {
  switch (id) {
    case kCtlDistance:
      settings.dDistBeetwenObjX = NumberOf(value);
      Refresh();
      break;
    case kCtlAngle:
      SetAngle(NumberOf(value));
      angleSetByUser_ = true;
      break;
    case kCtlCount:
      settings.nCountObjInOneDirFix = static_cast<std::int32_t>(NumberOf(value));
      // Length 0 does no harm to a limited count, which does not depend on the cursor.
      UpdateCount(0, axis_, direction_, false);
      break;
    case kCtlLimitCount:
      settings.bLimCount = NumberOf(value) != 0 ? 1 : 0;
      if (settings.bLimCount && settings.nCountObjInOneDirFix == 0) settings.nCountObjInOneDirFix = 1;
      // An unlimited layout has been writing its own count into the edit, so the stored limit is
      // put back.
      if (settings.bLimCount) ShowCountEdit(settings.nCountObjInOneDirFix);
      EnableControls();
      // When the limit is switched off, length 0 gives a count of 0, and the row grows again with
      // the next cursor movement.
      UpdateCount(0, axis_, direction_, false);
      break;
    // While the object is still being picked the flag is just stored, and OnPoint reads it to
    // choose the layout. Later the switch happens at once, and state_ changes before BuildContour
    // because PreviewPositions depends on it.
    case kCtlUseContour:
      settings.bUseContur = NumberOf(value) != 0 ? 1 : 0;
      if (settings.bUseContur && totalEdit_) libkit::Call<app7::IListControl>(totalEdit_->SetValue(0.0));
      if (state_ == kAxis && settings.bUseContur) {
        promptId_ = kStrContourLayout;
        state_ = kContour;
        BuildContour();
      } else if (state_ == kContour && !settings.bUseContur) {
        promptId_ = kStrAxisLayout;
        state_ = kAxis;
        HideCopies();
      }
      EnableControls();
      break;
    default:
      break;
  }
  return true;
}

// The control pointers are empty until OnPanelPage has built the parameter page, so each is tested
// before use.
void CDistribProcess::EnableControls() {
  const bool axisMode = settings.bUseContur == 0;
  if (contourMode_) libkit::Call<app7::IButtonControl>(contourMode_->SetEnabled(axisMode ? 0 : 1));
  if (lengthGroup_) libkit::Call<app7::IButtonControl>(lengthGroup_->SetEnabled(axisMode ? 1 : 0));
  if (directions_) libkit::Call<app7::IButtonControl>(directions_->SetEnabled(axisMode ? 1 : 0));
  if (limitBox_) libkit::Call<app7::IControl>(limitBox_->SetEnabled(axisMode ? 1 : 0));
  if (countEdit_) libkit::Call<app7::IListControl>(countEdit_->SetEnabled(settings.bLimCount && axisMode ? 1 : 0));
}

void CDistribProcess::ShowCountEdit(int value) {
  if (countEdit_) libkit::Call<app7::IListControl>(countEdit_->SetValue(std::int32_t{value}));
}

dt::reference CDistribProcess::DrawPhantom(double, double, double) { return state_ == kPick ? 0 : scratch_.Preview(); }

// Anything that is not an existing macro object is turned into 0, so moving from a macro onto a
// line or empty space removes the highlight. OnPoint relies on this: highlighted_ is either a
// macro or 0 after the call.
void CDistribProcess::Highlight(dt::reference object) {
  const appbase::DocumentDriver& document = Document();
  if (!document) return;
  if (object == highlighted_) {
    SetCurrentObject(object);
    return;
  }
  if (object != 0 && (!document->Exists(object) || document->ObjectType(object) != dt::MACRO_OBJ)) object = 0;
  if (highlighted_ != 0 && document->Exists(highlighted_)) document->Highlight(highlighted_, 0);
  highlighted_ = object;
  if (object != 0) document->Highlight(object, 1);
  SetCurrentObject(object);
}

// Measures the object and sets the base point, size and angle that every later layout uses, then
// hands it to scratch_. False leaves the caller in the pick state.
bool CDistribProcess::TakeObject(dt::reference object) {
  const appbase::DocumentDriver& document = Document();
  double ox = 0, oy = 0, turn = 0;
  const bool macro = document->ReadPlacement(object, ox, oy, turn);
  // Turned to angle 0 for the measurement, so that width_ and height_ run along the object's own
  // axes and not those of a box round the turned object.
  if (macro) document->SetMacroPlacement(object, ox, oy, 0, 0);
  libkit::PointRec first, second;
  const bool measured = appbase::GetGabaritPoints(document, object, first, second, true);
  // Turned back before the result is tested, so a failed measurement does not leave the object
  // changed in the drawing.
  if (macro) document->SetMacroPlacement(object, ox, oy, turn, 0);
  if (!measured) return false;
  width_ = second.x - first.x;
  height_ = second.y - first.y;
  if (macro) {
    // The base point is the box's centre in the object's own frame.
    Pt p{ox, oy};
    // Signed: an origin left of or below the box moves the other way.
    if (std::fabs(ox - first.x) > kMovedX) p = PolarPoint(p, turn + 180.0, ox - first.x);
    if (std::fabs(oy - first.y) > kMovedY) p = PolarPoint(p, turn - 90.0, oy - first.y);
    p = PolarPoint(PolarPoint(p, turn, width_ / 2), turn + 90.0, height_ / 2);
    base_ = p;
    sourceAngle_ = turn;
  } else {
    base_ = {(first.x + second.x) / 2, (first.y + second.y) / 2};
    sourceAngle_ = 0;
  }
  if (!angleSetByUser_) layoutAngle_ = sourceAngle_;
  if (angleEdit_) libkit::Call<app7::IListControl>(angleEdit_->SetValue(layoutAngle_));
  source_ = object;
  // Hatches and fills go into the preview only when asked at the pick; the fixed copies always carry them.
  const bool fills = settings.bUseColoringContur != 0;
  // Cleared once read, so a further pick prepares its preview without fills unless the flag is set
  // again.
  settings.bUseColoringContur = 0;
  // The source's own angle is passed, not the layout's: the copy is turned back to 0 in the
  // scratch document, and layoutAngle_ turns the whole row later.
  return scratch_.Prepare(object, base_, sourceAngle_, fills);
}

void CDistribProcess::DropPreview() {
  scratch_.DropPreview();
  // The phantom would otherwise go on naming a group that has just been deleted.
  if (phantom_) phantom_->SetProperty(kPhantomShownGroup, std::int32_t{0});
}

// Does nothing before an object has been taken, so panel changes made during the pick only alter
// settings.
void CDistribProcess::RebuildPreview() {
  if (source_ == 0 || !scratch_.Prepared()) return;
  const std::vector<Pt> positions = PreviewPositions();
  // In contour mode the count edit shows the copies the contour holds.
  if (ContourShown()) ShowCountEdit(static_cast<int>(positions.size()));
  scratch_.Show(positions, true);
  scratch_.Publish(base_, layoutAngle_);
  // Each Publish pastes a new group, so the phantom needs the new reference every time.
  if (phantom_) phantom_->SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
}

void CDistribProcess::HideCopies() {
  if (source_ == 0 || !scratch_.Prepared()) return;
  scratch_.Show({}, true);
  scratch_.Publish(base_, layoutAngle_);
  if (phantom_) phantom_->SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
  // No axis layout is current: the next movement lays it out wherever the cursor is.
  count_ = -1;
}

// Settles count_, axis_ and direction_ together, since PreviewPositions and Fix read them as one
// set. Outside the axis state the values are stored without a redraw.
void CDistribProcess::UpdateCount(double length, int axis, int direction, bool forced) {
  int count = AxisCopyCount(settings, length, axis, width_, height_);
  // AxisCopyCount already counts a stored 0 as 1; writing it back makes the settings and the edit
  // agree with the copies shown.
  if (settings.bLimCount && settings.bDrawBothDir && settings.nCountObjInOneDirFix == 0) {
    settings.nCountObjInOneDirFix = 1;
    ShowCountEdit(1);
  }
  // Most cursor movements change nothing, and this spares a full copy and paste of the preview.
  // After a pick count_ is -1, so even a first count of 0 gets through and is drawn.
  if (!forced && count == count_ && axis == axis_ && direction == direction_) return;
  // With a limit the edit holds the user's own number and must not be overwritten.
  if (!settings.bLimCount) ShowCountEdit(CountEditValue(settings, count));
  if (totalEdit_) libkit::Call<app7::IListControl>(totalEdit_->SetValue(TotalLength(settings, count, axis, width_, height_)));
  count_ = count;
  axis_ = axis;
  direction_ = direction;
  if (state_ == kAxis) RebuildPreview();
}

// Redraws the shown layout after a change of settings. The axis branch keeps the present count_;
// UpdateCount works out a new one when the cursor next moves.
void CDistribProcess::Refresh() {
  if (ContourShown()) BuildContour();
  else if (state_ == kAxis || (state_ == kPickAngle && savedState_ == kAxis)) RebuildPreview();
}

void CDistribProcess::Fix() {
  // With count_ 3 on one side, the copy three steps out goes, and the object's place and two
  // copies remain.
  if (state_ == kAxis && settings.bDrawEndObjInDir == 0) {
    // The outermost copy of each full side goes, and the axis lines with it.
    // Nothing laid out since the contour went: nothing to drop, and nothing comes back.
    scratch_.Show(count_ < 0 ? std::vector<Pt>{}
                             : AxisPositions(settings, count_, direction_, axis_, width_, height_, true),
                  false);
    scratch_.Publish(base_, layoutAngle_);
  }
  // The source goes only once its copies are made (DISTRIBUTION), so a failed paste loses nothing.
  FixedPositions() = scratch_.PreviewPositions(base_, layoutAngle_);
  DropPreview();
}

// Every path returns 1; only the click that runs Fix returns 0. The cursor shapes the axis layout
// alone: a contour stays as built, and during an angle pick the preview waits for the click.
int CDistribProcess::OnMove(api7::IParamStruct&, api7::IParamStruct& group, double x, double y, double) {
  const appbase::DocumentDriver& document = Document();
  if (!document) return 1;
  if (state_ == kPick) {
    Highlight(document->ObjectAtPoint(x, y, kPickRadius));
    group.SetProperty(kPhantomShownGroup, std::int32_t{0});
    return 1;
  }
  if (state_ == kPickAngle) {
    HighlightLine(document->ObjectAtPoint(x, y, kPickRadius), x, y);
    group.SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
    return 1;
  }
  if (state_ == kContour) {
    group.SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
    return 1;
  }
  const AxisChoice choice = ChooseAxis(base_, layoutAngle_, {x, y});
  UpdateCount(choice.length, choice.axis, choice.direction, false);
  // Read after UpdateCount, which may have replaced the preview group.
  group.SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
  return 1;
}

int CDistribProcess::OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) {
  const appbase::DocumentDriver& document = Document();
  if (!document) return 1;
  if (state_ == kPick) {
    Highlight(document->ObjectAtPoint(x, y, kPickRadius));
    if (highlighted_ == 0) {
      promptId_ = kStrPickMacro;
      ShowLibMessage(kStrNoMacroPicked, kStrMessageCaption);
      return 1;
    }
    if (!TakeObject(highlighted_)) return 1;
    count_ = -1;
    if (settings.bUseContur) {
      // Set before BuildContour: its RebuildPreview asks ContourShown, and with state_ still at
      // kPick it would lay out an axis row.
      state_ = kContour;
      promptId_ = kStrContourLayout;
      // A contour found round an earlier object must not be reused for this one.
      contour_.Reset();
      if (!BuildContour()) {
        // No contour to fill: back to picking.
        state_ = kPick;
        promptId_ = kStrPickMacro;
        return 1;
      }
      group.SetProperty(kPhantomShownGroup, std::int32_t{scratch_.Preview()});
      return 1;
    }
    state_ = kAxis;
    promptId_ = kStrAxisLayout;
    // Lays out the first row from the click point itself, so a preview is there before the cursor
    // moves again.
    OnMove(request, group, x, y, angle);
    return 1;
  }
  if (state_ == kPickAngle) {
    promptId_ = kStrPickAngleLine;
    double taken = 0;
    // Tested before Highlight puts the macro back into highlighted_. The call only confirms that a
    // line is under the highlight; the angle used is the pickedAngle_ shown during the movement.
    const bool line = highlighted_ != 0 && LineObjectAngle(highlighted_, x, y, taken);
    state_ = savedState_;
    Highlight(savedObject_);
    // Without a line the old angle is set again, because HighlightLine may have written another
    // one into the edit.
    SetAngle(line ? pickedAngle_ : layoutAngle_);
    return 1;
  }
  // The click fixes what the preview shows; the cursor's movements alone lay the axis layout out.
  Fix();
  return 0;
}

}  // namespace distribu
