/*
 * Builds a pipeline as a document group of element macros, joined end to end at free points.
 * NewPipeLine makes the group and ContinuePipeLine reads a stored one; both then run Build, which
 * loops over host cursor and placement calls. The static callbacks reach the object through
 * g_pipeline and pass each move or command to a handler, which places elements, updates the free
 * points and sets mode_ and done_. Build reads those two once the host call returns, to choose the
 * next call or stop, and finally writes the record as an attribute of the group.
 */
#include "valvia/pipeline/pipeline.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/dialog_hooks.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/host.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "platform/clock.h"
#include "ui/messagebox.h"

namespace valvia {
namespace {

// The turn an element is fitted and placed with between picked points: as when attaching, its base
// point faces the travel (the pipes, whose base point looks back, keep the travel direction itself).
double PointsModeTurn(CElement& element, double travel) {
  BasePosition base;
  if (!element.GetBasePos(0, base)) return travel;
  // A base point looking back, at 180, gives the travel angle itself: 180 - 180 + 30 = 30. One
  // looking forward, at 0, gives 210.
  return 180.0 - base.angle + travel;
}

constexpr int kMaxBasePoints = 6;
constexpr int kPipeLineInterrupted = 10;

// The callbacks are static functions that receive no object, so this pointer is their way to the
// running pipeline.
CPipeLine* g_pipeline = nullptr;

// The pipeline is current for as long as its placement runs, and no longer.
class PipeLineScope {
 public:
  // Keeps the previous pipeline and puts it back, so a placement started within another one does
  // not leave the outer one without its pointer.
  explicit PipeLineScope(CPipeLine* pipeline) : kept_(g_pipeline) { g_pipeline = pipeline; }
  ~PipeLineScope() { g_pipeline = kept_; }
  PipeLineScope(const PipeLineScope&) = delete;
  PipeLineScope& operator=(const PipeLineScope&) = delete;

 private:
  CPipeLine* kept_;
};

void DeletePhantomGroup(dt::PhantomRecord& phantom) {
  const dt::reference group = dt::PhantomGroup(phantom);
  if (group && dt::ExistObj(group)) dt::DeleteGroup(group);
  // Zeroed even when the group no longer exists, so that the next RebuildPhantomOf does not start
  // from a dead reference.
  dt::SetPhantomGroup(phantom, 0);
}

}  // namespace

CPipeLine* CurrentPipeLine() { return g_pipeline; }

CPipeLine::CPipeLine() : record_(DefaultPipeLineRecord()) {
  platform::Randomize();
  // Serves a new pipeline; ReadStored replaces it with the id kept in the attribute's keys.
  id_ = 1 + platform::Random(kMaxPipeLineId);
}

CPipeLine::~CPipeLine() {
  // A pipeline destroyed while current would leave the callbacks a dangling pointer; with null
  // they answer 0.
  if (g_pipeline == this) g_pipeline = nullptr;
}

int CPipeLine::ElementModeOfKind() const {
  switch (kind_) {
    case kKindPoints:
      return kModePipePoints;
    case kKindPlace:
      return kModePipeOther;
    // Covers the first element as well as docking.
    default:
      return kModePipeDock;
  }
}

void CPipeLine::LoadDefaults() {
  LibraryConfig* config = CurrentConfig();
  if (config == nullptr) return;
  // Only the part of the record from this offset on is kept as defaults; what lies before it stays
  // as it was.
  auto* tail = reinterpret_cast<std::uint8_t*>(&record_) + kPipeLineDefaultsOffset;
  config->GetBlock(static_cast<int>(kPipeLineDefaultsSize), tail, cmd::kPipeLineDefaultsKey);
  // Set after the block is read, so the library's own setting wins over the value saved in the
  // block.
  record_.spc = config->createSpc ? 1 : 0;
}

void CPipeLine::SaveDefaults() {
  LibraryConfig* config = CurrentConfig();
  if (config == nullptr) return;
  const auto* tail = reinterpret_cast<const std::uint8_t*>(&record_) + kPipeLineDefaultsOffset;
  config->SetBlock(static_cast<int>(kPipeLineDefaultsSize), tail, cmd::kPipeLineDefaultsKey);
}

int CPipeLine::EditParams() {
  if (!LoaFileExists(kPipeLineTable)) return 0;
  // The dialog edits a copy, so cancelling it leaves record_ untouched.
  PipeLineRecord copy = record_;
  if (!AskPipeLineParameters(mode_, copy)) return ui::IDCANCEL;
  return ApplyRecord(copy) ? 1 : ui::IDCANCEL;
}

bool CPipeLine::FitElement(const PipeParams& p, float sTolerance, std::uint8_t chosen) {
  // byOuter comes from record_ and not from p, so a caller trying a new record has to store it in
  // record_ first. Without an element the answer is false.
  return element_ && element_->FitToPipeLine(p.dy, p.s, p.p, static_cast<int>(p.medium), sTolerance, p.dn,
                                             p.dnTolerance, chosen, record_.byOuter != 0 ? 1 : 0);
}

// Takes the new record if the current element can follow it. With no element there is nothing to
// check and the record is taken as it is, which is how ReadStored loads a stored one.
bool CPipeLine::ApplyRecord(const PipeLineRecord& record) {
  if (!element_) {
    record_ = record;
    return true;
  }
  const PipeLineRecord kept = record_;
  // Stored before the check because FitElement reads record_.byOuter; a misfit puts the kept
  // record back below.
  record_ = record;
  bool fits = true;
  if (mode_ == kRunIdle || mode_ == kRunFirst) {
    fits = FitElement(record.params, FLT_MAX, 1);  // any wall thickness
  } else if (kind_ == kKindPlace) {
    // Elements placed freely keep to the record's own wall tolerance. While docking no check is
    // made here, because Snap fits the element to the parameters of each free point.
    fits = FitElement(record.params, record.params.sTolerance, 1);
  }
  if (!fits) {
    record_ = kept;
    return false;
  }
  ApplyToElement();
  return true;
}

void CPipeLine::ApplyToElement() {
  if (!element_) return;
  element_->GetPipeParams() = record_.params;
  element_->SetSectionView(record_.section != 0);
  element_->SetAxis(record_.axis != 0);
  element_->SetSpc(record_.spc != 0);
}

bool CPipeLine::SetElement(std::unique_ptr<CElement> element) {
  // The old element is held until the new one has proved to fit, and returns on a misfit. On
  // success it is destroyed at the end of this call, so references to it die here.
  std::unique_ptr<CElement> kept = std::move(element_);
  element_ = std::move(element);
  element_->SetMode(ElementModeOfKind());
  element_->LoadDefaults();
  bool fits = true;
  // The first element may have any wall thickness, since nothing is joined to it yet. For docking
  // no fit is tried here; Snap does that at the free point.
  if (kind_ == kKindFirst && (mode_ == kRunIdle || mode_ == kRunFirst)) {
    fits = FitElement(record_.params, FLT_MAX, 1);
  } else if (kind_ == kKindPlace) {
    fits = FitElement(record_.params, record_.params.sTolerance, 1);
  }
  if (!fits) {
    element_ = std::move(kept);
    return false;
  }
  ApplyToElement();
  return true;
}

// Answers -1 when the command creates no element, 0 when the element does not fit and 1 when it
// was taken; ChooseAndAddElement picks its message by the sign.
int CPipeLine::AddElement(int command) {
  std::unique_ptr<CElement> element = CreateElement(command);
  if (!element) return -1;
  return SetElement(std::move(element)) ? 1 : 0;
}

bool CPipeLine::ChooseAndAddElement(bool repeat) {
  bool chosen = false;
  for (;;) {
    const int command = AskForElement(mode_ == kRunPoints);
    // The answer tells whether something was chosen, not whether it was taken: a misfit followed
    // by a cancel gives true. Build therefore tests element_ itself.
    if (command == 0) return chosen;
    chosen = true;
    const int added = AddElement(command);
    if (added == 1) return true;
    MessageById(added < 0 ? ids::kCannotCreateElement : ids::kParamsNotFitting,
                added < 0 ? ui::MB_ICONERROR : ui::MB_ICONINFORMATION);
    if (!repeat) return true;
  }
}

// Works out where the element's ends lie in the drawing once its base point is placed at (x, y)
// and turned by angle. An end that meets a free point uses it up, and other ends become new free
// points. Needs element_ to be set.
bool CPipeLine::RegisterDockPoints(double x, double y, double angle, bool markers) {
  CElement& e = *element_;
  BasePosition base;
  if (!e.GetBasePos(e.GetBasePoint(), base)) return false;
  bool handled = false, stored = false;
  for (int i = 0; i < kMaxBasePoints; ++i) {
    BasePosition p;
    // Taken afresh for each end, as GetDockParams may change them for a reducing element or a
    // branch.
    PipeParams params = e.GetPipeParams();
    if (!e.CanBasePoint(i) || !e.GetBasePos(i, p) || !e.GetDockParams(i, params, record_.byOuter != 0)) continue;
    handled = true;
    if (e.GetTrend()) {
      // Mirrored about the element's axis through its base point.
      const dt::MathPoint foot = dt::PerpendicularFoot(p.x, p.y, base.x, base.y, base.angle);
      // With the base at (0, 0) and angle 0, an end at (10, 5) facing 90 has its foot at (10, 0)
      // and moves to (10, -5) facing -90.
      p.x = 2 * foot.x - p.x;
      p.y = 2 * foot.y - p.y;
      p.angle = 2 * base.angle - p.angle;
    }
    if (std::fabs(angle) > kJoin) {
      // Turned about the base point, before the shift: at 90 degrees an offset of (10, 0) becomes
      // (0, 10). Shifting first would turn the end about the wrong centre.
      const double dx = p.x - base.x, dy = p.y - base.y;
      p.x = base.x + dx * dt::CosD(angle) - dy * dt::SinD(angle);
      p.y = base.y + dx * dt::SinD(angle) + dy * dt::CosD(angle);
    }
    p.x += x - base.x;
    p.y += y - base.y;
    p.angle += angle;
    // A pipeline without a wall thickness takes it from the first end that is registered, and
    // later ends leave it alone.
    if (record_.params.s < 0.0001f) record_.params.s = params.s;
    DockPoint point;
    point.x = p.x;
    point.y = p.y;
    point.angle = p.angle;
    // The pipeline's parameters, with the sizes of this very end put over them, so a differing end
    // offers its own Dy, s and Dn to the next element.
    point.params = record_.params;
    point.params.dy = params.dy;
    point.params.s = params.s;
    point.params.dn = params.dn;
    point.id = id_;
    // Two ends at one spot cancel out. A pipe from (0, 0) to (100, 0) placed on a free point at
    // (0, 0) removes that point, does not add its own end there, and leaves (100, 0) free.
    if (points_.RemoveNear(point.x, point.y, kJoin)) {
      stored = true;  // joined there
      continue;
    }
    if (markers) point.marker = DockPointHolder::MakeMarker(point.x, point.y);
    points_.Add(point);
    stored = true;
  }
  return handled && stored;
}

void CPipeLine::SnapToDock(const DockPoint& point, double& x, double& y, double& angle) const {
  BasePosition base;
  element_->GetBasePos(element_->GetBasePoint(), base);
  x = point.x;
  y = point.y;
  // Makes the base point face against the free point's direction: with base 0 and point 90 the
  // turn is 270, and 270 is opposite to 90.
  angle = 180.0 - base.angle + point.angle;
}

// Moves the cursor onto a free point within kSnap and tries the element against that point's
// parameters, leaving the verdict in fits_. With no point near, the coordinates, the angle and
// fits_ stay as they were.
const DockPoint* CPipeLine::Snap(double& x, double& y, double& angle) {
  const DockPoint* near = points_.FindNear(x, y, kSnap);
  if (near == nullptr) return nullptr;
  SnapToDock(*near, x, y, angle);
  element_->GetPipeParams() = near->params;
  fits_ = FitElement(near->params, near->params.sTolerance, chosen_);
  // On a misfit the element is fitted back to the pipeline's own parameters.
  if (!fits_) FitElement(record_.params, record_.params.sTolerance, chosen_);
  return near;
}

void CPipeLine::SetCode(dt::RequestInfo* request, void* phantom, int code) {
  // The host is told of a real change only; otherwise each cursor move would announce the same
  // code again.
  if (request == nullptr || request->code == code) return;
  request->code = code;
  dt::RequestChanged(*request, phantom);
}

void CPipeLine::RebuildPhantomOf(void* phantom) {
  auto* record = static_cast<dt::PhantomRecord*>(phantom);
  if (record == nullptr || !element_) return;
  dt::reference group = dt::PhantomGroup(*record);
  element_->RebuildPhantom(group);
  // The reference is written back because the rebuild may put another one in group.
  dt::SetPhantomGroup(*record, group);
}

int CPipeLine::MenuOfMode() const {
  const bool pipe = element_ && element_->IsPipe();
  switch (mode_) {
    case kRunFirst:
      return ids::kPipeLineMenuFirst;
    case kRunPoints:
      return ids::kPipeLineMenuPoints;
    case kRunPlace:
      return pipe ? ids::kPipeLineMenuPlacePipe : ids::kPipeLineMenuPlace;
    default:
      return pipe ? ids::kPipeLineMenuDockPipe : ids::kPipeLineMenuDock;
  }
}

// Adds the placed element to the pipeline and tells whether the host call has to end. With done_ 0
// Build starts another round, and with done_ 1 it stops.
bool CPipeLine::AfterPlacement(double x, double y, double angle) {
  CElement& e = *element_;
  const dt::reference macro = e.Place(x, y, angle);
  if (!macro) return false;
  dt::AddObjGroup(group_, macro);
  lastAngle_ = angle;
  e.StoreInObject();
  e.SaveDefaults();
  RegisterDockPoints(x, y, angle, true);
  // The first element of a pipeline makes its specification objects too.
  const bool spc = e.CreateSpcObjects();
  if (mode_ == kRunFirst || spc) {
    done_ = 0;
    return true;
  }
  // Docking left the element with the parameters of the free point; for the next placement it gets
  // the pipeline's again.
  ApplyToElement();
  if (points_.Empty()) {
    MessageById(ids::kNoFreePoints, ui::MB_ICONINFORMATION);
    done_ = 1;
    return true;
  }
  return false;
}

// Answers 1 to keep the host call running and 0 to end it. A mode command stores the new mode and
// answers 0, so that Build can start the call that belongs to it.
int CPipeLine::HandleCommand(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                             void* phantom, int dynamic) {
  CElement& e = *element_;
  const DockPoint* near = nullptr;
  if (mode_ == kRunDock) {
    near = Snap(*x, *y, *angle);
    if (near && fits_) RebuildPhantomOf(phantom);
    SetCode(request, phantom, near == nullptr ? ids::kCursorFree : fits_ ? ids::kCursorSnapped : ids::kCursorSnappedNotFitting);
  } else {
    fits_ = true;
  }
  // A mere cursor move ends here, after the snap and the phantom have been brought up to date.
  if (dynamic) return 1;
  const int elementMode = e.GetMode();
  switch (command) {
    case ctx::kFinishMode:
      mode_ = kRunDock;
      kind_ = kKindDock;
      return 0;
    case ctx::kPipeByPoints:
      mode_ = kRunPoints;
      kind_ = kKindPoints;
      return 0;
    case ctx::kPlaceElements:
      mode_ = kRunPlace;
      kind_ = kKindPlace;
      return 0;
    case ctx::kEditElement:
      // Tells later fits that the element was edited and not freshly chosen.
      chosen_ = 0;
      // The dialog runs in the mode of a new element; the mode kept in elementMode is put back
      // afterwards.
      e.SetMode(kModeNew);
      e.Edit();
      e.SetMode(elementMode);
      break;
    case ctx::kFlipTrend:
      if (!e.FlipTrend()) MessageById(ids::kSymmetric, ui::MB_ICONINFORMATION);
      break;
    case ctx::kNextBasePoint:
      if (!e.NextBasePoint()) MessageById(ids::kOneBasePoint, ui::MB_ICONINFORMATION);
      break;
    case ctx::kPipeLineParams:
      if (EditParams() == 0) MessageById(ids::kParamsNotFitting, ui::MB_ICONINFORMATION);
      break;
    case ctx::kChooseElement:
      chosen_ = 1;
      // A successful choice destroys the element e refers to, so the code after this goes through
      // element_.
      ChooseAndAddElement(true);
      if (request) request->menu = ContextMenu(MenuOfMode());
      break;
    case dt::kCommandPick: {
      // While docking, a pick away from the free points places nothing and the call goes on.
      if (mode_ == kRunDock && near == nullptr) break;
      bool confirmed = false;
      if (fits_) {
        confirmed = element_->EditInPlace(*x, *y, *angle);
      } else if (MessageById(ids::kDockNotFitting, ui::MB_ICONQUESTION | ui::MB_YESNO) == ui::IDYES) {
        // The user agreed to join despite the misfit, so the element is edited as a new one and
        // then returned to docking.
        element_->SetMode(kModeNew);
        confirmed = element_->EditInPlace(*x, *y, *angle);
        element_->SetMode(kModePipeDock);
      }
      if (!confirmed) break;
      // Editing may have changed the element's base position, so the placement is worked out again
      // from the free point.
      if (mode_ == kRunDock) Snap(*x, *y, *angle);
      if (AfterPlacement(*x, *y, *angle)) return 0;
      break;
    }
    default:
      break;
  }
  // A newly chosen element may need another menu, as pipes have their own.
  if (request && element_) request->menu = ContextMenu(MenuOfMode());
  RebuildPhantomOf(phantom);
  return 1;
}

// Places a pipe by picks: the first takes a free point and with it the direction, and the next
// ones give lengths along that direction. pickStep_ holds the pick being waited for.
int CPipeLine::HandlePipeCommand(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                 int dynamic) {
  CElement& e = *element_;
  const DockPoint* near = nullptr;
  if (pickStep_ == 1) {
    near = points_.FindNear(*x, *y, kSnap);
    int code = ids::kCursorFree;
    if (near) {
      *x = near->x;
      *y = near->y;
      lastAngle_ = near->angle;
      e.GetPipeParams() = near->params;
      fits_ = FitElement(near->params, near->params.sTolerance, chosen_);
      code = fits_ ? ids::kCursorSnapped : ids::kCursorSnappedNotFitting;
    }
    // Follows the cursor until the first pick is accepted; from then on pickStep_ is above 1 and
    // the start stays fixed.
    first_[0] = *x;
    first_[1] = *y;
    SetCode(request, phantom, code);
  } else {
    // Shaped by the points: the distance along the travel from the first point.
    const double along = (*x - first_[0]) * dt::CosD(lastAngle_) + (*y - first_[1]) * dt::SinD(lastAngle_);
    bool shaped = false;
    if (pickStep_ == 2) {
      // The length is the projection on the travel direction: from (0, 0) at angle 0, a cursor at
      // (100, 30) gives 100, and the 30 sideways does not count.
      pickDistance_ = static_cast<float>(along);
      second_[0] = *x;
      second_[1] = *y;
      shaped = e.FitToPoints(first_[0], first_[1], *x, *y, PointsModeTurn(e, lastAngle_), 0);
    } else {
      shaped = e.FitToThreePoints(pickDistance_, static_cast<float>(along), first_[0], first_[1], second_[0],
                                  second_[1], PointsModeTurn(e, lastAngle_));
    }
    // A shape that cannot be made leaves the last good phantom on screen and changes only the
    // cursor code.
    if (shaped) RebuildPhantomOf(phantom);
    SetCode(request, phantom, shaped ? ids::kCursorFree : ids::kCursorSnappedNotFitting);
  }
  if (dynamic) return 1;
  switch (command) {
    case ctx::kFinishMode:
      mode_ = kRunDock;
      kind_ = kKindDock;
      return 0;
    case ctx::kPlaceElements:
      mode_ = kRunPlace;
      kind_ = kKindPlace;
      return 0;
    case ctx::kEditElement:
    case ctx::kNextBasePoint:
    case ctx::kPipeLineParams:
      // Shared with the other modes. As mode_ is not the docking one, HandleCommand snaps to
      // nothing here.
      return HandleCommand(command, x, y, &lastAngle_, request, phantom, 0);
    case ctx::kChooseElement:
      // Picks made for the former element do not suit the new one, so picking starts over at a
      // free point.
      pickStep_ = 1;
      chosen_ = 1;
      ChooseAndAddElement(true);
      if (request) request->menu = ContextMenu(ids::kPipeLineMenuPoints);
      return 1;
    case dt::kCommandPick:
      break;
    default:
      return 1;
  }
  if (pickStep_ == 1 && near == nullptr) return 1;  // the first pick only on a free point
  if (pickStep_ == 1 && !fits_) {
    e.SetMode(kModeNew);
    if (MessageById(ids::kDockNotFitting, ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES) {
      e.SetMode(kModePipePoints);
      return 1;
    }
    e.SetMode(kModePipePoints);
  }
  ++pickStep_;
  // With a pick count of 3 the first pick raises pickStep_ to 2 and waits; the second raises it to
  // 3 and the pipe is built.
  if (pickStep_ < e.GetPickCount()) return 1;
  pickStep_ = 1;
  const double turn = PointsModeTurn(e, lastAngle_);
  // The step is already back at 1, so a failure here, or a cancelled dialog below, makes the user
  // start from a free point again.
  if (!e.FitToPoints(first_[0], first_[1], second_[0], second_[1], turn, 0)) {
    MessageById(ids::kCannotJoin, ui::MB_ICONINFORMATION);
    return 1;
  }
  if (!e.EditInPlace(first_[0], first_[1], turn)) return 1;
  e.SetMode(kModePipePoints);
  const dt::reference macro = e.Place(first_[0], first_[1], turn);
  if (!macro) return 1;
  dt::AddObjGroup(group_, macro);
  e.StoreInObject();
  e.SaveDefaults();
  RegisterDockPoints(first_[0], first_[1], turn, true);
  if (e.CreateSpcObjects()) {
    // Ends the host call but not the command: mode_ is unchanged, so Build comes back to picking
    // with a new phantom.
    done_ = 0;
    return 0;
  }
  ApplyToElement();
  if (points_.Empty()) {
    MessageById(ids::kNoFreePoints, ui::MB_ICONINFORMATION);
    done_ = 1;
    return 0;
  }
  return 1;
}

int CPipeLine::CallBackHandler1(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                                void* phantom, int dynamic) {
  CPipeLine* pipeline = g_pipeline;
  if (pipeline == nullptr || !pipeline->element_) return 0;
  // Stored before handling, so the phantom record holds the angle the host has just passed.
  if (auto* record = static_cast<dt::PhantomRecord*>(phantom); record && angle) record->angle = *angle;
  return pipeline->HandleCommand(command, x, y, angle, request, phantom, dynamic);
}

int CPipeLine::CallBackHandler2(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                int dynamic) {
  CPipeLine* pipeline = g_pipeline;
  if (pipeline == nullptr || !pipeline->element_) return 0;
  auto* record = static_cast<dt::PhantomRecord*>(phantom);
  // The cursor call has no angle of its own, so it travels in the phantom record: read before
  // handling and written back after Snap may have turned it.
  double angle = record ? record->angle : 0.0;
  const int answer = pipeline->HandleCommand(command, x, y, &angle, request, phantom, dynamic);
  if (record) record->angle = angle;
  return answer;
}

int CPipeLine::CallBackHandler3(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                int dynamic) {
  CPipeLine* pipeline = g_pipeline;
  if (pipeline == nullptr || !pipeline->element_) return 0;
  return pipeline->HandlePipeCommand(command, x, y, request, phantom, dynamic);
}

void CPipeLine::PreparePickPhantom(dt::PhantomRecord& phantom) {
  // Frees the old group and zeroes its reference, so the rebuild below makes the phantom anew for
  // the picking mode.
  DeletePhantomGroup(phantom);
  phantom.angle = 0;
  lastAngle_ = 0;
  phantom.kind = dt::kPhantomGroupOnly;
  element_->SetMode(kModePipePoints);
  RebuildPhantomOf(&phantom);
}

void CPipeLine::ReleasePickPhantom(dt::PhantomRecord& phantom) {
  // Must come before the record is overwritten, or the reference to the old group would be lost
  // and the group left behind.
  DeletePhantomGroup(phantom);
  phantom = dt::PlacedGroupPhantom(0);
  RebuildPhantomOf(&phantom);
}

// Needs an existing group and an idle pipeline. Past that check it answers false only if the
// attribute could not be written; a command ended without any element still gives true.
bool CPipeLine::Build() {
  if (mode_ != kRunIdle || !group_ || !dt::ExistObj(group_)) return false;
  lastAngle_ = 0;
  if (attribute_) {
    // The old attribute goes first because WriteAttr creates a new one at the end.
    dt::DeleteAttr(group_, attribute_, AttrPassword());
    attribute_ = 0;
  }
  // Relies on each run mode being numbered one above its kind, so the two lists have to stay in
  // step.
  mode_ = kind_ + 1;
  if (!element_) ChooseAndAddElement(true);
  if (element_) {
    const PipeLineScope current(this);
    done_ = 0;
    while (!done_) {
      // Assumes this round is the last; a handler that wants another one sets done_ back to 0
      // during the host call.
      done_ = 1;
      dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
      if (mode_ == kRunPoints) phantom.kind = dt::kPhantomGroupOnly;
      RebuildPhantomOf(&phantom);
      dt::RequestInfo request;
      request.title = element_->GetName();
      request.prompt = request.title;
      request.code = ids::kCursorFree;
      // The blocks run in the order dock, first, place, points. A change to a later block falls
      // through to it, while going back to an earlier one needs again, for example from points to
      // dock.
      for (bool again = true; again;) {
        again = false;
        double x = 0, y = 0;
        if (mode_ == kRunDock) {
          element_->SetMode(kModePipeDock);
          request.menu = ContextMenu(MenuOfMode());
          request.callback = &CPipeLine::CallBackHandler2;
          request.placementCallback = nullptr;
          dt::SetCriticalProcess();
          dt::Cursor(request, x, y, &phantom);
          if (mode_ == kRunPoints) PreparePickPhantom(phantom);
          if (mode_ == kRunPlace) element_->SetMode(kModePipeOther);
        }
        if (mode_ == kRunFirst) {
          request.menu = ContextMenu(MenuOfMode());
          request.callback = nullptr;
          request.placementCallback = &CPipeLine::CallBackHandler1;
          dt::SetCriticalProcess();
          double turn = phantom.angle;
          dt::Placement(request, x, y, turn, &phantom);
          phantom.angle = turn;
          // Takes effect in the next round, as the docking block lies above. If the first
          // placement was cancelled, done_ is still 1 and there is no next round.
          mode_ = kRunDock;
        }
        if (mode_ == kRunPlace) {
          element_->SetMode(kModePipeOther);
          request.menu = ContextMenu(MenuOfMode());
          request.callback = nullptr;
          request.placementCallback = &CPipeLine::CallBackHandler1;
          dt::SetCriticalProcess();
          double turn = phantom.angle;
          dt::Placement(request, x, y, turn, &phantom);
          phantom.angle = turn;
          if (mode_ == kRunDock) {
            element_->SetMode(kModePipeDock);
            again = true;
          } else if (mode_ == kRunPoints) {
            PreparePickPhantom(phantom);
          }
        }
        if (mode_ == kRunPoints) {
          element_->SetMode(kModePipePoints);
          pickStep_ = 1;
          // PointsModeTurn measures from base point 0, and RegisterDockPoints from the current
          // one, so the two must be the same.
          element_->SetBasePoint(0);
          request.menu = ContextMenu(MenuOfMode());
          request.callback = &CPipeLine::CallBackHandler3;
          request.placementCallback = nullptr;
          dt::SetCriticalProcess();
          dt::Cursor(request, x, y, &phantom);
          if (mode_ == kRunDock || mode_ == kRunPlace) {
            element_->SetMode(mode_ == kRunDock ? kModePipeDock : kModePipeOther);
            ReleasePickPhantom(phantom);
            again = true;
          }
        }
      }
      element_->AttachPosLeaders();
      if (dt::ResultCode() == kPipeLineInterrupted) dt::ResetResultCode();
      // The phantom record lives for one round only, so its group has to be deleted here.
      DeletePhantomGroup(phantom);
    }
  }
  bool result = true;
  // A group that got no element (only its seed) goes.
  if (!dt::GroupStored(group_) || CountObjects(dt::MACRO_OBJ, group_) == 0) {
    if (dt::ExistObj(group_)) dt::DeleteGroup(group_);
  } else {
    result = WriteAttr();
  }
  if (!result) MessageById(ids::kCannotCreatePipeLine, ui::MB_ICONERROR);
  // Build and ReadStored refuse to run in any other mode, so this lets the object be used again.
  mode_ = kRunIdle;
  return result;
}

bool CPipeLine::NewPipeLine() {
  if (mode_ != kRunIdle || !CheckLatFile()) return false;
  kind_ = kKindFirst;
  group_ = dt::NewGroup(0);
  // A seed keeps the new group from being empty until the first element joins it.
  dt::LineSeg(0, 0, 0.0001, 0, 0);
  dt::EndGroup();
  const bool built = Build();
  // The group itself stays in the document; only the object's hold on it ends.
  group_ = 0;
  attribute_ = 0;
  return built;
}

bool CPipeLine::ContinuePipeLine(dt::reference group) {
  if (!ReadStored(group)) return false;
  const bool built = Build();
  group_ = attribute_ = 0;
  return built;
}

namespace {

dt::reference FirstMacroOf(dt::reference group) {
  const dt::reference macros = dt::CreateIterator(dt::MACRO_OBJ, group);
  const dt::reference first = dt::MoveIterator(macros, dt::kFirstObject);
  dt::DeleteIterator(macros);
  return first;
}

}  // namespace

// Rebuilds the pipeline's state from a stored group: the record and id from its attribute, and the
// free points by registering its elements one after another. Failures past the first checks clear
// group_ and attribute_.
bool CPipeLine::ReadStored(dt::reference group) {
  chosen_ = 1;
  if (!CheckLatFile() || mode_ != kRunIdle || !group || !dt::ExistObj(group)) return false;
  // A pipeline holds at least one element (its seed may have been erased).
  if (dt::ObjectType(group) != dt::GROUP_OBJ || !dt::GroupStored(group) || CountObjects(dt::MACRO_OBJ, group) == 0)
    return false;
  group_ = group;
  const dt::reference iterator = dt::CreateAttrIterator(group, static_cast<dt::attr_key>(kPipeLineAttrType));
  attribute_ = dt::MoveAttrIterator(iterator, dt::kFirstObject);
  dt::DeleteAttrIterator(iterator);
  PipeLineRecord stored = DefaultPipeLineRecord();
  int key1 = 0, id = 0;
  if (!attribute_ || !dt::ReadRecordAttr(attribute_, &stored, sizeof stored) || !dt::GetAttrKeys(attribute_, key1, id)) {
    group_ = attribute_ = 0;
    return false;
  }
  id_ = id;
  ApplyRecord(stored);
  // On a sheet the pipeline is built on in the view its first element lies in.
  if (const int doc = GetActiveDocType(); doc == dt::kDocSheetStandard || doc == dt::kDocSheetUser) {
    const dt::reference first = FirstMacroOf(group);
    const dt::reference view = first ? dt::ObjectView(first) : 0;
    if (!view || !dt::MakeViewCurrent(view)) {
      group_ = attribute_ = 0;
      return false;
    }
  }
  const int kind = kind_;
  const dt::reference macros = dt::CreateIterator(dt::MACRO_OBJ, group);
  for (dt::reference macro = dt::MoveIterator(macros, dt::kFirstObject); macro;
       macro = dt::MoveIterator(macros, dt::kNextObject)) {
    std::string library, title;
    int command = 0;
    double x = 0, y = 0, angle = 0;
    // The order matters: ReadFromObject and RegisterDockPoints use element_, which exists only
    // once AddElement has answered 1. Joined ends cancel out on the way, so pipes from 0 to 100
    // and from 100 to 150 leave 0 and 150 free.
    const bool read = dt::GetMacroLibrary(macro, library, title, command) && AddElement(command) == 1 &&
                      element_->ReadFromObject(macro) && dt::GetMacroPlacement(macro, x, y, angle) &&
                      RegisterDockPoints(x, y, angle, false);
    if (!read) {
      // An element that cannot be read is highlighted and reported, and the others are still read.
      dt::LightObj(macro, 1);
      MessageById(ids::kCannotAddElement, ui::MB_ICONERROR);
      dt::LightObj(macro, 0);
    }
    // Leaves no element behind, so Build asks the user for the one to add.
    element_.reset();
  }
  dt::DeleteIterator(macros);
  kind_ = kind;
  // With no free end there is nothing to continue from.
  if (points_.Empty()) {
    MessageById(ids::kNoFreePoints, ui::MB_ICONINFORMATION);
    group_ = attribute_ = 0;
    return false;
  }
  // Markers are made only now, so ends that were joined during the reading do not get one.
  points_.MarkAll();
  return true;
}

bool CPipeLine::WriteAttr() {
  if (!CheckLatFile() || !dt::GroupStored(group_) || CountObjects(dt::MACRO_OBJ, group_) == 0) return false;
  record_.reserved = 0;
  record_.reserved3 = 1;
  // The id is stored among the attribute's keys and not in the record; ReadStored gets it back
  // with GetAttrKeys.
  attribute_ = dt::CreateRecordAttr(group_, static_cast<dt::attr_key>(kPipeLineAttrType), FindLibFile(kAttrFileName),
                                    key_, id_, &record_, sizeof record_, AttrPassword());
  return attribute_ != 0;
}

}  // namespace valvia
