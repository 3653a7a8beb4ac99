/*
 * Assembles the preview in a separate scratch document and carries it into the drawing through the
 * host's buffer. Prepare must succeed first; Show then chooses what group_ holds, and Publish
 * pastes that as a single macro, which PlacePreview can move or turn as a whole. References such
 * as group_, master_ and copies_ belong to the scratch document, preview_ and previewMacro_ to the
 * drawing.
 */
#include "distribu/layout/scratch_layout.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "appbase/host/host_documents.h"
#include "hostapi/automation_params.h"
#include "hostapi/types.h"
#include "distribu/layout/object_walks.h"

namespace distribu {
namespace {

constexpr int kScratchKept = 0;
constexpr int kCopyToBuffer = 1;
// The picked object and its copies keep its attributes (a catalogue object's data), as a host copy does.
constexpr int kCopyWithAttributes = kCopyToBuffer | 2;
constexpr int kPlaceMacroAt = 0;
constexpr double kSourceTurned = 0.01;
// A macro placed far out of sight before it goes, so the drawing never flashes it at the base point.
constexpr double kOutOfSight = 1000000.0;
constexpr double kOutOfSightAngle = 22.0;

// The work in the scratch document is done with it active; the drawing is active again afterwards.
class InScratch {
 public:
  explicit InScratch(appbase::DocumentDriver& document) { appbase::ReactivateDocument(document); }
  ~InScratch() { appbase::ReactivateDocument(appbase::GetDocument2D()); }
  InScratch(const InScratch&) = delete;
  InScratch& operator=(const InScratch&) = delete;
};

// A point of the drawing in the layout's frame.
Pt ToLayout(Pt base, double angle, Pt p) {
  const double a = angle * M_PI / 180.0, dx = p.x - base.x, dy = p.y - base.y;
  return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

// The object put on the host's buffer through a group of its own, which goes again.
bool ToBuffer(const appbase::DocumentDriver& document, dt::reference object) {
  if (!document->BeginGroup(kScratchKept)) return false;
  const dt::reference group = document->EndGroup();
  document->AddToGroup(group, object);
  const bool copied = document->CopyToBuffer(group, kCopyWithAttributes);
  // Dissolved before it is deleted, so that the object itself stays in the document.
  document->DissolveGroup(group, 0);
  document->DeleteObject(group);
  return copied;
}

}  // namespace

ScratchLayout::~ScratchLayout() { Close(); }

// Also the first step of Prepare, so each pick starts from nothing. The inner block ends before
// scratch_ is reset, which makes the drawing active again while the driver still exists.
void ScratchLayout::Close() {
  DropPreview();
  if (scratch_) {
    {
      InScratch in(scratch_);
      scratch_->Close();
    }
    scratch_.reset();
  }
  // References mean nothing once their document is closed.
  group_ = sourceCopy_ = master_ = 0;
  copies_.clear();
  axisLines_[0] = axisLines_[1] = Copy{};
}

bool ScratchLayout::Prepare(dt::reference source, Pt base, double sourceAngle, bool withFills) {
  Close();
  appbase::DocumentDriver& drawing = appbase::GetDocument2D();
  if (!drawing || !drawing->Exists(source)) return false;
  // Never saved: the name only says where it would live.
  const std::string file = (std::filesystem::temp_directory_path() / "SetMacroInTmpGroup2.hfr").string();
  const bool made = appbase::CreateHostDocument(scratch_, "", "", file, false, false, false) && scratch_;
  // The source is copied from the drawing next, so the drawing is made active whether or not the
  // creation worked.
  appbase::ReactivateDocument(drawing);
  if (!made) {
    scratch_.reset();
    return false;
  }
  if (!ToBuffer(drawing, source)) return false;
  InScratch in(scratch_);
  scratch_->BeginGroup(kScratchKept);
  group_ = scratch_->EndGroup();
  const dt::reference pasted = scratch_->PasteBuffer();
  sourceCopy_ = FirstObjectOfKind(scratch_, pasted, dt::MACRO_OBJ);
  scratch_->FixGroup(pasted);
  if (sourceCopy_ == 0) return false;
  // The rotation comes first because base is still in drawing coordinates. For base (100, 50) and
  // angle 30 the copy turns by -30 about (100, 50), then moves by (-100, -50), leaving its base
  // point at the origin.
  if (std::fabs(sourceAngle) > kSourceTurned) scratch_->RotateObject(sourceCopy_, base.x, base.y, -sourceAngle);
  scratch_->MoveObject(sourceCopy_, -base.x, -base.y);
  // The master is a macro of the copy's parts; the source's copy itself stays whole for the fixed copies.
  if (const dt::reference parts = scratch_->CopyObject(sourceCopy_, 0, 0, 0, 0, 0)) scratch_->BreakUp(parts);
  scratch_->BeginGroup(kScratchKept);
  const dt::reference gathered = scratch_->EndGroup();
  for (const dt::reference object : DocumentObjects(scratch_)) {
    if (object == sourceCopy_) continue;
    const int kind = scratch_->ObjectType(object);
    // Skipped fills stay loose in the scratch document; they never enter group_ and so are never
    // shown.
    if (!withFills && (kind == dt::HATCH_OBJ || kind == dt::automation::kColourFillObjectType)) continue;
    scratch_->AddToGroup(gathered, object);
  }
  scratch_->BeginMacro(0);
  // Closes the macro opened just above and gives its reference.
  master_ = scratch_->EndText();
  scratch_->AddToMacro(master_, gathered);
  scratch_->DissolveGroup(gathered, 0);
  scratch_->DeleteObject(gathered);
  scratch_->SetMacroPlacement(master_, 0, 0, 0, kPlaceMacroAt);
  // The master is itself the first copy, so a layout of five positions needs four more.
  copies_.push_back({master_, false});
  SetShown(copies_.front(), true);
  axisLines_[0] = {scratch_->DrawInfiniteLine(0, 0, 0), false};
  axisLines_[1] = {scratch_->DrawInfiniteLine(0, 0, 90), false};
  for (Copy& line : axisLines_) SetShown(line, true);
  return master_ != 0;
}

// Keeps the shown flag equal to membership in group_, and touches the group only when the two
// differ. An object that is gone counts as not shown.
void ScratchLayout::SetShown(Copy& copy, bool shown) {
  if (copy.ref == 0 || !scratch_->Exists(copy.ref)) {
    copy.shown = false;
    return;
  }
  if (copy.shown == shown) return;
  if (shown) scratch_->AddToGroup(group_, copy.ref);
  else scratch_->GroupItem(group_, copy.ref);
  copy.shown = shown;
}

// Copies are added when needed but never deleted. Going from five positions to three takes the
// last two out of group_ and keeps them for the next longer row.
void ScratchLayout::Show(const std::vector<Pt>& positions, bool axisLines) {
  if (!Prepared()) return;
  InScratch in(scratch_);
  while (copies_.size() < positions.size()) {
    const dt::reference copy = scratch_->CopyObject(master_, 0, 0, 0, 0, 0);
    // A failed copy ends the loop, which would otherwise never finish; the remaining positions
    // stay empty.
    if (copy == 0) break;
    copies_.push_back({copy, false});
  }
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    Copy& copy = copies_[i];
    if (i < positions.size()) scratch_->SetMacroPlacement(copy.ref, positions[i].x, positions[i].y, 0, kPlaceMacroAt);
    SetShown(copy, i < positions.size());
  }
  for (Copy& line : axisLines_) SetShown(line, axisLines);
}

int ScratchLayout::Shown() const {
  int shown = 0;
  for (const Copy& copy : copies_) shown += copy.shown ? 1 : 0;
  return shown;
}

// Wraps the shown objects in a temporary macro and carrier group for the buffer. The inner scope
// ends before the paste, so that the paste goes into the drawing.
void ScratchLayout::Publish(Pt base, double angle) {
  if (!Prepared()) return;
  {
    InScratch in(scratch_);
    scratch_->BeginGroup(kScratchKept);
    scratch_->BeginMacro(0);
    const dt::reference macro = scratch_->EndText();
    const dt::reference carrier = scratch_->EndGroup();
    scratch_->AddToMacro(macro, group_);
    scratch_->AddToGroup(carrier, macro);
    scratch_->CopyToBuffer(carrier, kCopyToBuffer);
    // Broken up again, the shown group keeps its own objects.
    scratch_->BreakUp(macro);
    scratch_->DissolveGroup(carrier, 0);
  }
  // The old group is deleted while its reference is still known; the paste below overwrites it.
  DropPreview();
  const appbase::DocumentDriver& drawing = appbase::GetDocument2D();
  preview_ = drawing->PasteBuffer();
  previewMacro_ = FirstObjectOfKind(drawing, preview_, dt::MACRO_OBJ);
  PlacePreview(base, angle);
}

void ScratchLayout::PlacePreview(Pt base, double angle) {
  const appbase::DocumentDriver& drawing = appbase::GetDocument2D();
  if (drawing && previewMacro_ != 0) drawing->SetMacroPlacement(previewMacro_, base.x, base.y, angle, kPlaceMacroAt);
}

void ScratchLayout::DropPreview() {
  const appbase::DocumentDriver& drawing = appbase::GetDocument2D();
  if (drawing && preview_ != 0) {
    if (previewMacro_ != 0) drawing->SetMacroPlacement(previewMacro_, kOutOfSight, kOutOfSight, kOutOfSightAngle, kPlaceMacroAt);
    drawing->DeleteObject(preview_);
  }
  preview_ = previewMacro_ = 0;
}

// Takes the axis lines out of the preview as it reads, so it belongs just before DropPreview. The
// base and angle must be those the preview was placed with, or the positions come out shifted or
// turned.
std::vector<Pt> ScratchLayout::PreviewPositions(Pt base, double angle) {
  std::vector<Pt> positions;
  const appbase::DocumentDriver& drawing = appbase::GetDocument2D();
  if (!drawing || previewMacro_ == 0) return positions;
  for (int i = 0; i < 2; ++i) {
    if (const dt::reference line = FirstObjectOfKind(drawing, previewMacro_, dt::AUXLINE_OBJ)) drawing->DeleteObject(line);
  }
  for (const dt::reference macro : ObjectsOfKind(drawing, previewMacro_, dt::MACRO_OBJ)) {
    double x = 0, y = 0, turn = 0;
    if (drawing->ReadPlacement(macro, x, y, turn)) positions.push_back(ToLayout(base, angle, {x, y}));
  }
  return positions;
}

// Uses the whole copy of the source and not the master, which may lack the fills.
bool ScratchLayout::SourceToBuffer() {
  if (!scratch_ || sourceCopy_ == 0) return false;
  InScratch in(scratch_);
  return ToBuffer(scratch_, sourceCopy_);
}

}  // namespace distribu
