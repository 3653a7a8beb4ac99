// The command flow every joint kind shares.
#include "girdex/joints/base/base_unit.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_frame.h"
#include "hostapi/macro_parts.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/base/directions.h"
#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/joints/base/designation.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/linked_joints.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/lists/list_rows.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;

int ShelfSideFor(const UnitBaseStruct& b, double leaderX) {
  constexpr double kStraight = 1e-9;
  if (std::fabs(b.leaderDx) <= kStraight || std::fabs(leaderX) <= kStraight) return 0;
  // The side of the leader line the shelf keeps: away from it (+1) or back over it (-1).
  const int relation = (b.shelfDx > b.leaderDx ? 1 : -1) * (b.leaderDx > 0 ? 1 : -1);
  return relation * (leaderX > 0 ? 1 : -1);
}

namespace {

constexpr double kParkShift = 100000.0;
constexpr int kJointNumberKind = 1;
constexpr int kStylePoint = 0;
constexpr int kStyleTemporaryLeader = 2;
constexpr int kLeaderArrow = 1;
constexpr int kInitialProfileGroups = 3;
constexpr double kNumberLabelHeight = 8.0;
constexpr double kSamplePickRadius = 1000.0;

constexpr double kUpright = 1e-9;

// A joint built plain where the host mirrored or turned its macro with its members: its leader
// points where the mirror pointed it, and its shelf keeps the side of the leader line it had (away
// from it as picked, so its texts stay clear), whatever way the leader now runs.
void LeaderAsMirrored(UnitBaseStruct& b, const dt::MacroFrame& frame) {
  const dt::MathPoint d = frame.VectorToDocument(b.leaderDx, b.leaderDy);
  const double shelf = b.shelfDx - b.leaderDx, length = std::fabs(shelf);
  int side = ShelfSideFor(b, d.x);
  if (side == 0) {
    // A leader straight up or down: the shelf goes the way the frame takes it.
    const double turned = frame.VectorToDocument(shelf > 0 ? 1 : -1, 0).x;
    side = std::fabs(turned) > kUpright ? (turned > 0 ? 1 : -1) : (shelf > 0 ? 1 : -1);
  }
  b.leaderDx = d.x;
  b.leaderDy = d.y;
  b.shelfDx = d.x + (side > 0 ? (length > 0 ? length : 1.0) : -length);
}

double ViewScale() {
  const dt::reference view = dt::CurrentView();
  dt::ViewRecord record{};
  if (view == 0 || dt::DocumentType(dt::ActiveDocument()) == dt::kDocFragment || !dt::GetViewParam(view, record) ||
      !(record.scale > 0))
    return 1.0;
  return record.scale;
}

// The distance of the number labels from the attach point for the view's scale.
double LabelDistance(double s) {
  if (s >= 0.1) return 50;
  if (s >= 0.02) return 10 / s;
  if (s >= 0.005) return 5 / s;
  return 1 / s;
}

void DeleteIfAny(dt::reference& group) {
  if (group != 0) dt::DeleteGroup(group);
  group = 0;
}

dt::reference EmptyMacro() {
  if (!dt::Macro(0)) return 0;
  return dt::EndObj();
}

}  // namespace

dt::reference FindJointMacro(double id) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  if (it == 0) return 0;
  dt::reference found = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    double value = 0;
    if (dt::ObjectType(owner) == dt::MACRO_OBJ && dt::ReadAttrRow(a, 0, 0, &value, sizeof value) && value == id) {
      found = owner;
      break;
    }
  }
  dt::DeleteAttrIterator(it);
  return found;
}

dt::reference CreateUnitAttr(double key, dt::reference object, double id, std::int32_t type) {
  std::string lib;
  if (!girdex1::GETFULLNAME(lib, attr::kTypeFile)) {
    dt::Error(Text(ids::kStrNoAttrLibrary));
    lib.clear();
  }
  const JointAttrRow row{id, type};
  const int size = key == attr::kJoint ? static_cast<int>(sizeof row) : static_cast<int>(sizeof row.id);
  return dt::CreateAttrWithRow(object, dt::AttrKeys{{0, 0, 0, 0}}, key, lib, &row, size, attr::kPassword);
}

dt::reference SetUnitAttr(double key, dt::reference object, double id, std::int32_t type) {
  // The attribute a copy carries from its source is written over: a joint owns one.
  const JointAttrRow row{id, type};
  const int size = key == attr::kJoint ? static_cast<int>(sizeof row) : static_cast<int>(sizeof row.id);
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, key);
  const dt::reference carried = it != 0 ? dt::MoveAttrIterator(it, dt::kFirstObject) : 0;
  if (it != 0) dt::DeleteAttrIterator(it);
  if (carried != 0 && dt::WriteAttrRow(carried, 0, 0, &row, size, attr::kPassword) == 1) return carried;
  return CreateUnitAttr(key, object, id, type);
}

BaseUnit::BaseUnit(UnitBaseStruct& header) : base(header) {
  leaderLines.emplace_back();
  profileGroups.assign(kInitialProfileGroups, 0);
  if (dt::DocumentType(dt::ActiveDocument()) != dt::kDocFragment) view = dt::CurrentView();
}

BaseUnit::~BaseUnit() = default;

bool BaseUnit::LoadBlock(const void* data, std::size_t size) {
  if (data == nullptr || size < sizeof(UnitBaseStruct)) return false;
  std::memcpy(&base, data, std::min<std::size_t>(size, static_cast<std::size_t>(GetParamSize())));
  base.designation[sizeof base.designation - 1] = '\0';
  AfterLoad();
  damaged = !BlockIsSound();
  if (damaged) {
    // What a damaged block holds is not built on: the kind's own defaults, with the joint kept
    // where it is and under its id and leader.
    const UnitBaseStruct kept = base;
    InitRecord();
    base.id = kept.id;
    base.attachX = std::isfinite(kept.attachX) ? kept.attachX : 0;
    base.attachY = std::isfinite(kept.attachY) ? kept.attachY : 0;
    base.leaderDx = std::isfinite(kept.leaderDx) ? kept.leaderDx : 0;
    base.leaderDy = std::isfinite(kept.leaderDy) ? kept.leaderDy : 0;
    base.shelfDx = std::isfinite(kept.shelfDx) ? kept.shelfDx : 0;
    std::memcpy(base.designation, kept.designation, sizeof base.designation);
  }
  return true;
}

bool BaseUnit::LoadMacroBlock(dt::reference macro) {
  const int size = dt::GetMacroParamSize(macro);
  if (size <= 0) return false;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (dt::GetMacroParam(macro, bytes.data(), size) <= 0 || !LoadBlock(bytes.data(), bytes.size())) return false;
  // A stored joint holds its members in its own view, whichever view is current.
  if (macro != 0 && view != 0)
    if (const dt::reference own = dt::ObjectView(macro)) view = own;
  return true;
}

bool BaseUnit::BlockIsSound() const {
  return std::isfinite(base.id) && std::isfinite(base.boltDiameter) && std::isfinite(base.size2) &&
         std::isfinite(base.size3) && std::isfinite(base.attachX) && std::isfinite(base.attachY) &&
         std::isfinite(base.leaderDx) && std::isfinite(base.leaderDy) && std::isfinite(base.shelfDx);
}

void BaseUnit::Run(int type, bool replace) {
  unitType = type;
  replaceMode = replace;
  if (replace) {
    editMode = true;
    Rebuild(false);
    return;
  }
  if (dt::EditMacroMode()) {
    editMode = true;
    Rebuild(true);
    return;
  }
  editMode = false;
  girdex1::_CFG()->ReadCfgFile();
  LoadDefaults();
  Create(nullptr);
}

bool BaseUnit::Create(const BaseUnit* sample) {
  idNewThisCommand = true;
  if (!PickPoint()) return false;
  const std::string designation = JointDesignation(girdex1::_CFG()->GetNumberElement(kJointNumberKind) + 1);
  std::snprintf(base.designation, sizeof base.designation, "%s", designation.c_str());
  bool made = false;
  const bool collected = CollectProfiles();
  if (collected && sample != nullptr && !MapProfilesFromSample(*sample)) return false;
  if (!collected) {
    ShowJointErrors(errors, false);
  } else if (BuildAndConfirm(false)) {
    SaveBlock();
    CreateUnitAttr(attr::kJoint, macro, base.id, unitType);
    girdex1::_CFG()->SetNumberElement(kJointNumberKind, DesignationNumber(base.designation));
    made = true;
  }
  SaveDefaults();
  girdex1::_CFG()->WriteCfgFile();
  return made;
}

bool BaseUnit::Rebuild(bool edit) {
  // A copy of a joint shares its source's id (its attribute carried, or none); the id's first
  // owner is the source. The copy is edited as itself, from its own place, and becomes a joint of
  // its own under a new id, so that its marks never touch those of its source.
  bool copy = false;
  if (edit) {
    if (!LoadMacroBlock(0)) return false;
    macro = FindJointMacro(base.id);
    const dt::reference edited = dt::MacroUnderEdit();
    if (edited != 0 && edited != macro) {
      macro = edited;
      base.id = UnusedId({attr::kJoint});
      idNewThisCommand = true;
      copy = true;
    }
  }
  editedFrame = {};
  if (Pt drawn; edit && MacroAttachPoint(macro, drawn)) {
    editedFrame = AnchoredAt(FrameOf(macro), X(), Y(), drawn.x, drawn.y);
    // A node mirrored or turned whole: its members stand at the drawn point, where the joint is
    // built plain from its lines as they now are (the move below takes it there).
    // Mirrored in a line through its point, the joint stays where it is; it went with its members
    // unless one of them still stands in a frame of its own (mirrored alone with it), which also
    // decides for members found at both points (a middle line through both).
    const bool stays = SamePoint({X(), Y()}, drawn);
    const bool carried =
        editedFrame.used && (stays ? !MembersHeldInFrame()
                                   : MembersStandAt(drawn) && (!MembersStandAt({X(), Y()}) || !MembersHeldInFrame()));
    if (carried) {
      editedFrame = {};
      const dt::MacroFrame frame = dt::MacroFrame::Of(macro);
      LeaderAsMirrored(base, frame);
      if (frame.mirrored) TakeMirroredSides(frame);
    }
  }
  if (!CheckMoved()) return false;
  if (!CollectProfiles()) {
    ShowJointErrors(errors, false);
    return false;
  }
  if (macro != 0) dt::MoveObj(macro, kParkShift, kParkShift);
  if (!BuildAndConfirm(true)) {
    // A cancelled copy leaves no marks: it had none to give back.
    if (copy) ClearMarks();
    return false;
  }
  SaveBlock();
  if (copy) {
    SetUnitAttr(attr::kJoint, macro, base.id, unitType);
    TakeOverCopiedRequests(profiles);
  }
  return true;
}

void TakeOverCopiedRequests(const std::vector<dt::reference>& lines) {
  // A copied member keeps its source's joints' requests under ids no joint holds; the copy of the
  // joint built where it stands asks for its own, so those go.
  for (const dt::reference held : lines) {
    const dt::reference line = ResolveMarkingLine(held);
    const dt::reference it = line != 0 ? dt::CreateOwnerAttrIteratorByKeys(line, dt::AttrKeys{{0, 0, 0, 0}}, 0) : 0;
    if (it == 0) continue;
    std::vector<dt::reference> copied;
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
      dt::AttrKeys keys{};
      double type = 0, id = 0;
      if (dt::GetAttrKeysInfo(a, keys, type) && IsJointRequestKey(type) && dt::ReadAttrRow(a, 0, 0, &id, sizeof id) &&
          FindJointMacro(id) == 0)
        copied.push_back(a);
    }
    dt::DeleteAttrIterator(it);
    if (copied.empty()) continue;
    for (const dt::reference a : copied) dt::DeleteAttr(line, a, attr::kPassword);
    Profile member(line, false, 0);
    if (!member.invalid) member.RefreshHoles();
  }
}

bool BaseUnit::MapProfilesFromSample(const BaseUnit& sample) {
  std::vector<dt::reference> lit;
  const auto light = [&](dt::reference macroOfMember) {
    if (macroOfMember == 0) return;
    dt::LightObj(macroOfMember, 1);
    lit.push_back(macroOfMember);
  };
  bool ok = true;
  for (std::size_t i = 0; i < sample.profiles.size() && ok; ++i) {
    light(Profile(ResolveMarkingLine(sample.profiles[i]), false, 0).macro);
    for (;;) {
      dt::RequestInfo request;
      request.prompt = Text(ids::kStrPickMatchingProfile);
      double x = 0, y = 0;
      if (dt::Cursor(request, x, y, nullptr) == 0) {
        ok = false;
        break;
      }
      dt::reference picked = dt::FindObjectNear(x, y, kSamplePickRadius);
      if (dt::ObjectType(picked) == dt::MACRO_OBJ) {
        light(picked);
        picked = Profile(0, false, picked).markingLine;  // the segment of the same member id
      } else if (picked != 0) {
        light(Profile(picked, false, 0).macro);
      }
      const auto at = std::find(profiles.begin(), profiles.end(), picked);
      if (picked != 0 && dt::ObjectType(picked) == dt::LINESEG_OBJ && at != profiles.end()) {
        MapSampleProfileAt(sample, static_cast<int>(i), static_cast<int>(at - profiles.begin()));
        break;
      }
      dt::Error(Text(ids::kStrNotJointProfile));
    }
  }
  for (dt::reference m : lit) dt::LightObj(m, 0);
  return ok;
}

bool MacroJointRow(dt::reference macro, JointAttrRow& row) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(macro, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
  if (it == 0) return false;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  const bool read = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row) && std::isfinite(row.id);
  dt::DeleteAttrIterator(it);
  return read;
}

bool MacroAttachPoint(dt::reference macro, Pt& at) {
  if (macro == 0) return false;
  for (dt::reference part : dt::MacroParts(macro)) {
    if (dt::ObjectType(part) != dt::POINT_OBJ) continue;
    std::vector<dt::MathPoint> points;
    if (!dt::ObjectPoints(part, points) || points.empty()) return false;
    at = {points.front().x, points.front().y};
    return true;
  }
  return false;
}

bool BaseUnit::StandWhereMacroIs() {
  Pt at;
  if (!MacroAttachPoint(macro, at)) return false;
  base.attachX = static_cast<float>(at.x);
  base.attachY = static_cast<float>(at.y);
  return true;
}

bool BaseUnit::MembersStandAt(Pt at) {
  const Pt stored{X(), Y()};
  const dt::reference ownContour = contour;
  base.attachX = static_cast<float>(at.x);
  base.attachY = static_cast<float>(at.y);
  profiles.clear();
  errors.Clear();
  const bool there = CollectProfiles();
  base.attachX = static_cast<float>(stored.x);
  base.attachY = static_cast<float>(stored.y);
  profiles.clear();
  errors.Clear();
  contour = ownContour;
  return there;
}

bool BaseUnit::MembersHeldInFrame() {
  const dt::reference ownContour = contour;
  profiles.clear();
  errors.Clear();
  bool held = false;
  if (CollectProfiles())
    for (const dt::reference line : profiles)
      if (line != 0 && !held) {
        const Profile member(ResolveMarkingLine(line), false, 0);
        held = !member.invalid && member.DrawingFrame().used && !member.carriedFrame.used;
      }
  profiles.clear();
  errors.Clear();
  contour = ownContour;
  return held;
}

bool BaseUnit::CollectWhereItStands() {
  const Pt stored{X(), Y()};
  profiles.clear();
  errors.Clear();
  standingFrame = {};
  if (!StandWhereMacroIs() || SamePoint(stored, {X(), Y()})) {
    base.attachX = static_cast<float>(stored.x);
    base.attachY = static_cast<float>(stored.y);
    return CollectProfiles();
  }
  if (CollectProfiles()) {
    standingFrame = AnchoredAt(FrameOf(macro), X(), Y(), X(), Y());
    return true;
  }
  if (!FrameOf(macro).used) return false;
  base.attachX = static_cast<float>(stored.x);
  base.attachY = static_cast<float>(stored.y);
  profiles.clear();
  errors.Clear();
  contour = 0;
  return CollectProfiles();
}

bool BaseUnit::CheckMoved() {
  // A mirror or a turn moved the drawn point, not the person: the joint stays on its members, drawn
  // in the macro's frame.
  if (editedFrame.used) return true;
  bool result = true;
  Pt now;
  const Pt old{base.attachX, base.attachY};
  if (MacroAttachPoint(macro, now) && !SamePoint(now, old)) {
    base.attachX = static_cast<float>(now.x);
    base.attachY = static_cast<float>(now.y);
    profiles.clear();
    errors.Clear();
    if (!CollectProfiles()) {
      const bool free = CheckPointFree(old.x, old.y, macro);
      if (ShowJointErrors(errors, free)) {
        base.attachX = static_cast<float>(old.x);
        base.attachY = static_cast<float>(old.y);
      } else {
        result = false;
      }
    }
  }
  profiles.clear();
  errors.Clear();
  return result;
}

namespace {

// Candidates around a point are taken well beyond the kinds' 0.1 coincidence and tested exactly.
constexpr double kNearAttach = 1.0;

}  // namespace

bool BaseUnit::CheckPointFree(double x, double y, dt::reference ownMacro) {
  // A joint there has its attach point, a point among its parts, there: the joints owning something
  // at the point are the only ones to look at.
  bool free = true;
  {
    for (const dt::reference owner : dt::ObjectsNear(x, y, kNearAttach)) {
      if (!free) break;
      if (owner == ownMacro || dt::ObjectType(owner) != dt::MACRO_OBJ || !HasAttr(owner, attr::kJoint)) continue;
      for (dt::reference part : dt::MacroParts(owner)) {
        std::vector<dt::MathPoint> points;
        if (dt::ObjectType(part) != dt::POINT_OBJ || !dt::ObjectPoints(part, points) || points.empty()) continue;
        if (!SamePoint({points.front().x, points.front().y}, {x, y})) continue;
        errors.Add(ownMacro == 0 ? ids::kStrJointExists : ids::kStrCannotReturnJoint);
        free = false;
        break;
      }
    }
  }
  if (ownMacro == 0 && !errors.Empty()) ShowJointErrors(errors, false);
  return free;
}

bool BaseUnit::PickPoint() {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickAttachPoint);
  double x = 0, y = 0;
  if (dt::Cursor(request, x, y, nullptr) == 0) return false;
  base.attachX = static_cast<float>(x);
  base.attachY = static_cast<float>(y);
  if (!CheckPointFree(x, y, 0)) return false;
  return PickLeader();
}

bool BaseUnit::PickLeader(dt::reference own) {
  // The attach point where the person sees it, and the picks back into the joint's own view.
  const dt::reference current = dt::CurrentView();
  const bool carried = own != 0 && own != current;
  double ax = X(), ay = Y();
  if (carried) dt::PointInView(own, current, ax, ay);
  const auto intoOwn = [&](double& x, double& y) {
    if (carried) dt::PointInView(current, own, x, y);
  };
  // Our host has no rubber-line phantoms: the attach point and the leader's first leg are shown as
  // temporary objects while the shelf is picked.
  const dt::reference mark = dt::Point(ax, ay, kStylePoint);
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickShelfStart);
  double x = 0, y = 0;
  bool ok = dt::Cursor(request, x, y, nullptr) != 0;
  if (ok) {
    const dt::reference rubber = dt::LineSeg(ax, ay, x, y, kStyleTemporaryLeader);
    intoOwn(x, y);
    base.leaderDx = x - X();
    base.leaderDy = y - Y();
    dt::RequestInfo direction;
    direction.prompt = Text(ids::kStrPickShelfDirection);
    double dx = 0, dy = 0;
    ok = dt::Cursor(direction, dx, dy, nullptr) != 0;
    intoOwn(dx, dy);
    if (ok) base.shelfDx = dx - X();
    if (rubber != 0) dt::DeleteObj(rubber);
  }
  if (mark != 0) dt::DeleteObj(mark);
  return ok;
}

void BaseUnit::DrawLeader() {
  dt::LeaderParam leader;
  leader.origin = {X(), Y()};
  leader.points = {{X() + base.leaderDx * scaleX, Y() + base.leaderDy * scaleY}};
  leader.arrowType = kLeaderArrow;
  leader.shelfDirection = base.leaderDx >= base.shelfDx ? -1 : 1;
  // Built plain for a frame the host then puts it in (a macro mirrored or turned alone), which
  // carries its points but not its shelf's side: the shelf is drawn the way it is to run there.
  if (editedFrame.used && editedFrame.mirrored) {
    const double x = editedFrame.Host().VectorToDocument(base.leaderDx * scaleX, base.leaderDy * scaleY).x;
    if (const int side = ShelfSideFor(base, x); side != 0) leader.shelfDirection = side;
  }
  // The joint's designation on the shelf, the kind's lines (the bolt designation) under it.
  dt::TextLineParam title;
  title.items.push_back({FieldText(base.designation), 0, {}});
  leader.textOnShelf.push_back(title);
  for (const std::string& l : leaderLines) {
    if (l.empty()) continue;
    dt::TextLineParam line;
    line.items.push_back({l, 0, {}});
    leader.textUnderShelf.push_back(line);
  }
  dt::Leader(leader);
}

void BaseUnit::CreateMarkerMacro() {
  if (!dt::Macro(0)) return;
  DrawLeader();
  dt::Point(X(), Y(), kStylePoint);
  macro = dt::EndObj();
}

void BaseUnit::ScaledSegment(double x1, double y1, double x2, double y2, int style) const {
  dt::LineSeg(x1 * scaleX, y1 * scaleY, x2 * scaleX, y2 * scaleY, style);
}

void BaseUnit::Build(bool redraw) {
  MarkRewrite rewrite;
  if (redraw) ClearMarks();
  DeleteIfAny(bodyGroup);
  dt::NewGroup(0);
  DrawLeader();
  DrawAfterLeader();
  dt::Point(X(), Y(), kStylePoint);
  DrawAfterPoint();
  bodyGroup = dt::EndGroup();
  DrawBody();
  RebuildProfileGroups();
}

void BaseUnit::RebuildProfileGroups() {
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    if (i >= profileGroups.size()) profileGroups.resize(i + 1, 0);
    DeleteIfAny(profileGroups[i]);
    Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (!profilesSaved) {
      ProfileStruct saved = member.block;
      saved.version = kBlockVersion;
      savedProfiles.push_back(saved);
    }
    if (!member.invalid) profileGroups[i] = member.RebuildIntoGroup();
  }
  profilesSaved = true;
}

void BaseUnit::Highlight(bool on) {
  const int light = on ? 1 : 0;
  if (bodyGroup != 0) dt::LightObj(bodyGroup, light);
  for (dt::reference g : profileGroups)
    if (g != 0) dt::LightObj(g, light);
  for (dt::reference line : profiles)
    if (line != 0) dt::LightObj(line, light);
  if (contour != 0) dt::LightObj(contour, light);
}

void BaseUnit::PlaceNumberLabels() {
  const double s = ViewScale();
  const double L = LabelDistance(s);
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const std::vector<Pt> points = LinePoints(profiles[i]);
    if (points.size() < 2) continue;
    // The far end of the line, coordinate by coordinate.
    const Pt& a = points.front();
    const Pt& b = points.back();
    const double fx = std::fabs(a.x - X()) <= kPointMatch ? b.x : a.x;
    const double fy = std::fabs(a.y - Y()) <= kPointMatch ? b.y : a.y;
    const double len = std::hypot(fx - X(), fy - Y());
    const double ux = len > 0 ? (fx - X()) / len : 0, uy = len > 0 ? (fy - Y()) / len : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%i", static_cast<int>(i + 1));
    // Level on the sheet, whatever the turn of the view.
    numberLabels.push_back(dt::Text(X() + L * ux, Y() + L * uy, -ViewTurn(0), kNumberLabelHeight * s, 1.0, 0, text));
  }
}

void BaseUnit::RestoreProfiles() {
  bool keepPlaces = true;
  for (std::size_t i = 0; i < profiles.size() && keepPlaces; ++i)
    keepPlaces = Profile(ResolveMarkingLine(profiles[i]), false, 0).PartsKeepPlaces();
  for (std::size_t i = 0; i < profiles.size() && i < savedProfiles.size(); ++i) {
    Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (member.invalid) continue;
    member.block = savedProfiles[i];
    member.SaveBlock();
    member.RefreshHoles(keepPlaces);
    dt::LightObj(member.macro, 1);
    dt::LightObj(member.macro, 0);
  }
}

bool BaseUnit::BuildAndConfirm(bool edit) {
  OpenBoltDesignation();
  MakeLeaderText();
  Build(edit);
  Highlight(true);
  PlaceNumberLabels();
  const bool ok = RunDialog();
  Highlight(false);
  if (ok) {
    const dt::reference old = macro;
    if (edit && old != 0) dt::MoveObj(old, -kParkShift, -kParkShift);
    if (replaceMode && old != 0) DeleteWithAttrs(old);
    macro = EmptyMacro();
    if (bodyGroup != 0) {
      dt::AddObjectToMacro(macro, bodyGroup);
      dt::ClearGroup(bodyGroup);
      bodyGroup = 0;
    }
    if (replaceMode) CreateUnitAttr(attr::kJoint, macro, base.id, unitType);
    // The host puts the new macro in the place of the edited one, with its attributes.
    if (edit && !replaceMode && dt::EditMacroMode()) {
      PlaceInFrame(macro, editedFrame);
      dt::PutInPlaceOfEdited(macro);
    }
    // The members keep their parts' places only all together: one drawn anew at the end while
    // another keeps its place would change their order.
    bool keepPlaces = true;
    for (std::size_t i = 0; i < profiles.size() && keepPlaces; ++i)
      keepPlaces = Profile(ResolveMarkingLine(profiles[i]), false, 0).PartsKeepPlaces();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
      if (i < profileGroups.size()) DeleteIfAny(profileGroups[i]);
      Profile member(ResolveMarkingLine(profiles[i]), false, 0);
      if (!member.invalid) member.RefreshHoles(keepPlaces);
    }
  } else {
    DeleteIfAny(bodyGroup);
    for (dt::reference& g : profileGroups) DeleteIfAny(g);
    if (edit && macro != 0) dt::MoveObj(macro, -kParkShift, -kParkShift);
    {
      MarkRewrite rewrite;
      ClearMarks();
      if (edit) DrawBody();
    }
    RestoreProfiles();
  }
  for (dt::reference label : numberLabels) dt::DeleteObj(label);
  numberLabels.clear();
  bolts.Close();
  return ok;
}

void BaseUnit::SaveBlock() {
  if (macro == 0) return;
  dt::SetMacroParam(macro, BlockBytes(), GetParamSize(), kLibraryFile, FieldText(base.designation), GetCommand());
}

bool BaseUnit::RunDialogLoop(const std::function<std::unique_ptr<JointWindow>()>& make, BaseUnit& workCopy) {
  dt::SetCriticalProcess();
  std::uint8_t flags = 0;
  int selected = 0;
  bool ok = false;
  bool contourTaken = false;
  for (;;) {
    std::unique_ptr<JointWindow> dialog = make();
    if (!dialog) return false;
    dialog->ModeFlags() = static_cast<std::uint8_t>(flags & ~(unit_flag::kEditProfile | unit_flag::kPickContour));
    dialog->CurrentIndex() = selected;
    ok = dialog->Execute();
    flags = dialog->ModeFlags();
    selected = dialog->CurrentIndex();
    const bool again = (flags & (unit_flag::kEditProfile | unit_flag::kPickContour)) != 0;
    if (flags & unit_flag::kEditProfile) EditProfileFromDialog(*dialog, workCopy);
    if ((flags & unit_flag::kPickContour) && workCopy.RepickContour()) {
      contourTaken = true;
      flags |= unit_flag::kApplyPending;
    }
    flags = static_cast<std::uint8_t>(flags & ~unit_flag::kEditProfile);
    if (dialog->ModeFlags() & unit_flag::kProfileChanged) flags |= unit_flag::kProfileChanged;
    if (!again) break;
  }
  if (ok) {
    Assign(workCopy);
  } else {
    if (contourTaken && workCopy.contour != contour) workCopy.ReleaseContour();
    bodyGroup = workCopy.bodyGroup;
    profileGroups = workCopy.profileGroups;
    workCopy.bodyGroup = 0;
    workCopy.profileGroups.assign(workCopy.profileGroups.size(), 0);
  }
  workCopy.Highlight(false);
  return ok;
}

void BaseUnit::EditProfileFromDialog(JointWindow& dialog, BaseUnit& workCopy) {
  const int index = dialog.CurrentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= workCopy.profiles.size()) return;
  Profile member(ResolveMarkingLine(workCopy.profiles[static_cast<std::size_t>(index)]), !editMode, 0);
  member.options = ProfileOptions();
  if (member.invalid) return;
  workCopy.Highlight(false);
  const bool changed = member.Edit(editMode ? 2 : 1, nullptr);
  if (changed) {
    dialog.ModeFlags() |= unit_flag::kProfileChanged;
    workCopy.Build(true);
  } else {
    dialog.ModeFlags() = static_cast<std::uint8_t>(dialog.ModeFlags() & ~unit_flag::kProfileChanged);
  }
  workCopy.Highlight(true);
}

void BaseUnit::ForEachWithAttr(double key) {
  if (MarksAtAttachOnly()) {
    // The walk's visits restricted to the owners at the attach point: each attribute of the key they
    // carry, in the document's order (that of the attributes' references), as the walk meets them.
    std::vector<std::pair<dt::reference, dt::reference>> marks;
    for (const dt::reference owner : dt::ObjectsNear(X(), Y(), kNearAttach)) {
      const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(owner, dt::AttrKeys{{0, 0, 0, 0}}, key);
      if (it == 0) continue;
      for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
        if (!MarkSetAside(a)) marks.emplace_back(a, owner);
      dt::DeleteAttrIterator(it);
    }
    std::sort(marks.begin(), marks.end());
    for (const auto& [a, owner] : marks)
      if (!OnMarkedObject(owner)) break;
    return;
  }
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  if (it == 0) return;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    if (MarkSetAside(a)) continue;
    const dt::reference owner = dt::AttrOwner(a);
    if (owner == 0 || !OnMarkedObject(owner)) break;
  }
  dt::DeleteAttrIterator(it);
}

void BaseUnit::Assign(const BaseUnit& other) {
  if (&other == this) return;
  macro = other.macro;
  profiles = other.profiles;
  idNewThisCommand = other.idNewThisCommand;
  scaleX = other.scaleX;
  scaleY = other.scaleY;
  std::memcpy(&base, &other.base, sizeof base);
  replaceMode = other.replaceMode;
  editMode = other.editMode;
  bodyGroup = other.bodyGroup;
  profileGroups = other.profileGroups;
  unitType = other.unitType;
  numberLabels = other.numberLabels;
  contour = other.contour;
  profilesSaved = other.profilesSaved;
  leaderLines = other.leaderLines;
  view = other.view;
  // A dialog's work copy draws the leader for the frame the edit puts the joint in.
  editedFrame = other.editedFrame;
}

bool BaseUnit::CheckAll(ui::owl::TWindow* /*parent*/, bool /*showErrors*/) { return true; }

float BaseUnit::GetPackThickness() {
  double sum = 0;
  for (dt::reference line : profiles) {
    const Profile member(ResolveMarkingLine(line), false, 0);
    if (member.macro == 0) continue;
    const ProfileStruct& b = member.block;
    const bool webCounts = (b.gost == kGost8239 || b.gost == kGost8240) && !(b.flags & profile_flag::kTopView);
    sum += webCounts ? b.webThickness : b.thickness;
  }
  return static_cast<float>(sum);
}

bool BaseUnit::OpenBoltDesignation() { return bolts.OpenDesignation(); }

bool BaseUnit::GetBoltDesignation(std::string& out, double d) {
  out.clear();
  if (!bolts.Open() && !bolts.OpenDesignation()) return false;
  out = bolts.Designation(d, GetPackThickness(), ProjectBoltStandard());
  return !out.empty();
}

bool BaseUnit::MakeLeaderText() {
  if (!leaderLines.empty()) leaderLines.erase(leaderLines.begin());
  std::string designation;
  const bool found = GetBoltDesignation(designation, base.boltDiameter);
  leaderLines.push_back(found ? designation : std::string());
  return found;
}

bool BaseUnit::ReadBolt(DataBolt& bolt) {
  BoltTable all;
  return all.OpenAll() && all.Read(bolt, GetPackThickness(), ProjectBoltStandard());
}

bool BaseUnit::AddBolts(std::vector<DataBolt>& list) {
  DataBolt bolt{};
  bolt.d = base.boltDiameter;
  bolt.count = GetBoltCount();
  if (!ReadBolt(bolt)) return false;
  AddBoltRow(list, bolt);
  return true;
}

}  // namespace girdex
