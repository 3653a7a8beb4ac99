#include "girdex/documents/assembly.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "girdex/base/dialog_hooks.h"
#include "girdex/base/ids.h"
#include "girdex/base/macro_frame.h"
#include "girdex/base/strings.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/doc_names.h"
#include "girdex/documents/sheet_frame.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/command_end.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/group_transfer.h"
#include "hostapi/host.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_reads.h"
#include "hostapi/objects.h"
#include "girdex/members/profile.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "girdex/progress/gauge.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kAssemblyFill = 550;
constexpr double kAssemblyLeft = 50, kAssemblyBottom = 20;
constexpr std::uint8_t kAssemblyFormat = 1;
constexpr std::int32_t kAssemblyLayout = 1;
constexpr double kExtraLineKey = 242844124080.0;
constexpr int kContourObjectType = 26;

bool AssemblyTakes(dt::reference object) {
  const int type = dt::ObjectType(object);
  if (GetAttrDouble(object, attr::kMemberId) != 0)
    return type == dt::LINESEG_OBJ || type == dt::TEXT_OBJ || type == dt::MACRO_OBJ || type == dt::POLYLINE_OBJ;
  if (HasAttr(object, kExtraLineKey)) return type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ;
  if (HasAttr(object, attr::kStepBolt)) return type == dt::CIRCLE_OBJ;
  if (HasAttr(object, attr::kJoint)) return type == dt::MACRO_OBJ;
  if (HasAttr(object, attr::kContourMark)) return type == kContourObjectType;
  return false;
}

// Every attribute of every object of the active document, so the sheet carries none.
void StripAttributes() {
  const dt::reference it = dt::CreateIterator(0, 0);
  std::vector<dt::reference> objects;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    objects.push_back(o);
  dt::DeleteIterator(it);
  for (dt::reference o : objects) {
    const dt::reference ai = dt::CreateAttrIterator(o, 0);
    std::vector<dt::reference> attrs;
    for (dt::reference a = dt::MoveAttrIterator(ai, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(ai, dt::kNextObject))
      attrs.push_back(a);
    dt::DeleteAttrIterator(ai);
    for (dt::reference a : attrs) dt::DeleteAttr(o, a, attr::kPassword);
  }
}

void CloseAssemblyDocument(dt::reference doc, dt::reference construction) {
  dt::CloseDocument(doc);
  dt::ResetResultCode();
  if (construction != 0) dt::SetActiveDocument(construction);
}

// The members' marking lines of the active document.
std::vector<dt::reference> SheetMarkingLines() {
  std::vector<dt::reference> lines;
  const dt::reference it = dt::CreateIterator(0, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    const int type = dt::ObjectType(o);
    if ((type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ) && GetAttrDouble(o, attr::kMemberId) != 0)
      lines.push_back(o);
  }
  dt::DeleteIterator(it);
  return lines;
}

// The member of a marking line as the construction shows it, read on the sheet before it is scaled:
// a node mirrored or turned whole carries the mirror in its lines and is drawn plain on them (its
// flange on the mirror's side); a macro mirrored or turned alone stands where its frame put the
// member drawn on its line. Its holes are drawn from its lines where they stand (through that
// frame), then taken off the sheet: the sheet draws them again on the member.
std::optional<SheetPicture> PictureOf(dt::reference line) {
  Profile member(line, false, 0);
  if (member.invalid) return std::nullopt;
  SheetPicture picture;
  picture.flags = member.block.flags;
  const bool bent = dt::ObjectType(line) == dt::POLYLINE_OBJ;
  picture.line = bent ? member.MarkingPoints()
                      : std::vector<Pt>{{member.block.x1, member.block.y1}, {member.block.x2, member.block.y2}};
  const MacroFrame frame = member.DrawingFrame();
  if (frame.used) {
    for (Pt& p : picture.line) {
      const FramePt q = FramePoint(frame, {p.x, p.y});
      p = {q.x, q.y};
    }
    picture.turnedOver = frame.mirrored && !bent;
    picture.framed = bent;
  }
  if (const dt::reference holes = DrawProfileHoles(line); holes != 0) {
    for (dt::reference o : dt::GroupObjects(holes)) {
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      if (dt::GetObjGabaritRect(o, x0, y0, x1, y1)) picture.holes.push_back({{(x0 + x1) / 2, (y0 + y1) / 2}, (x1 - x0) / 2});
    }
    dt::DeleteGroup(holes);
  }
  return picture;
}

// The member of a marking line on the sheet redrawn with the sheet's factors in a new macro, which
// takes the old one's member and link ids, and its holes drawn on it, round.
void RescaleProfile(dt::reference line, const AssemblyScale& s, const SheetMap& sheet, const SheetPicture& picture) {
  Profile member(line, false, 0);
  if (member.invalid) return;
  const dt::reference old = member.macro;
  // Drawn plain on the sheet's image of the line it stands on in the construction, its flange as
  // shown there; turned over along that line when shown mirrored, taking the old macro's place so
  // that the host keeps the mirror. A bent member still in its macro's frame is drawn in that frame,
  // its point where the sheet put it.
  member.DropCarriedFrame();
  member.block.flags = picture.flags;
  MacroFrame frame;
  if (dt::ObjectType(line) == dt::LINESEG_OBJ && picture.line.size() == 2) {
    const Pt a = OnSheet(sheet, picture.line.front()), b = OnSheet(sheet, picture.line.back());
    member.block.x1 = static_cast<float>(a.x);
    member.block.y1 = static_cast<float>(a.y);
    member.block.x2 = static_cast<float>(b.x);
    member.block.y2 = static_cast<float>(b.y);
    if (picture.turnedOver) frame = MirrorAlong(a, b);
  } else if (picture.framed) {
    const MacroFrame scaled = FrameOf(old);
    frame = AnchoredAt(scaled, sheet.dx, sheet.dy, scaled.x, scaled.y);
  }
  member.factors.cutScale = s.x;
  member.factors.alongScale = AssemblyLengthRatio(member.block.x2 - member.block.x1, member.block.y2 - member.block.y1, s);
  member.factors.pitchScale = s.profile;
  member.factors.minFlangeLine = s.minFlange;
  if (!frame.used) dt::DeleteObj(old);
  // Its holes were taken from its lines before the sheet was scaled: drawn once, below.
  const dt::reference made = member.RebuildMacro(false);
  if (old != 0 && frame.used) {
    PlaceInFrame(made, frame);
    dt::PutInPlaceOf(made, old);
  }
  const std::string lib = AttrLibrary(false);
  // Put in the old macro's place it holds the old one's attributes: written over, never twice.
  if (!lib.empty()) {
    SetRealAttr(made, attr::kMemberId, member.block.id, lib);
    SetRealAttr(made, attr::kLinkId, GetAttrDouble(line, attr::kLinkId), lib);
  }
  member.SaveBlock();
  // Each hole where it stands on the member, as far across it as the member is drawn across: the
  // two scales of the sheet would make it an ellipse and put it off a member that does not run along
  // x. Round, by the least of the sheet's scales, so that it stays clear of its neighbours and inside
  // the member, and a bolt's hole is drawn alike on every member it goes through.
  const double r = std::fmin(std::fmin(s.x, s.y), s.profile);
  for (const SheetHole& h : picture.holes) {
    const Pt c = HoleOnSheet(sheet, s.profile, picture.line, h.at);
    dt::Circle(c.x, c.y, h.r * r, kStyleMain);
  }
}

using SheetPictures = std::map<dt::reference, SheetPicture>;

// Every member of the sheet as the construction shows it; false when the progress window was
// cancelled.
bool TakePictures(SheetPictures& pictures) {
  for (dt::reference line : SheetMarkingLines()) {
    if (auto picture = PictureOf(line)) pictures.emplace(line, std::move(*picture));
    if (!GaugeStep(0)) return false;
  }
  return true;
}

// Every member on the sheet redrawn; false when the progress window was cancelled.
bool RescaleProfiles(const AssemblyScale& s, const SheetMap& sheet, const SheetPictures& pictures) {
  for (dt::reference line : SheetMarkingLines()) {
    if (const auto found = pictures.find(line); found != pictures.end()) RescaleProfile(line, s, sheet, found->second);
    if (!GaugeStep(0)) return false;
  }
  return true;
}

// A mark text scaled alike along and across, so its letters are not squeezed: the height the
// sheet's scale across its line gives it, its middle and its direction where the sheet's two scales
// put them (it reads as it did).
void ScaleMarkText(dt::reference text, double sx, double sy) {
  double x = 0, y = 0, angle = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!dt::TextPlace(text, x, y, angle) || !dt::GetObjGabaritRect(text, x0, y0, x1, y1)) return;
  const double a = angle * std::numbers::pi / 180.0;
  // Across its line the stretch scales by its area over the scale along the line.
  const double along = std::hypot(sx * std::cos(a), sy * std::sin(a));
  if (!(along > 0)) return;
  const double k = sx * sy / along;
  const double turn = std::atan2(sy * std::sin(a), sx * std::cos(a)) - a;
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, c = std::cos(turn), sn = std::sin(turn);
  dt::Mtr(sx * mx - k * (c * mx - sn * my), sy * my - k * (sn * mx + c * my), turn * 180.0 / std::numbers::pi, k);
  dt::TransformObj(text);
  dt::DeleteMtr();
}

// The drawing's lower left corner at (50, 20) once its members are drawn: a member that does not
// run along x is drawn across by the profile scale, wider than the construction's box put it, and
// would reach past the sheet's frame.
void PlaceLowerLeft() {
  const dt::reference all = dt::NewGroup(1);
  const dt::reference it = dt::CreateIterator(0, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    dt::AddObjGroup(all, o);
  dt::DeleteIterator(it);
  dt::EndGroup();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (dt::GetObjGabaritRect(all, x0, y0, x1, y1) && (x0 != kAssemblyLeft || y0 != kAssemblyBottom))
    dt::MoveGroup(all, kAssemblyLeft - x0, kAssemblyBottom - y0);
  dt::ClearGroup(all);
}

// One pass: a new sheet with the construction scaled to it; 0 when nothing was drawn.
dt::reference DrawAssemblySheet(const dt::DocumentRecord& sheet, const ScaleFactors& f, const std::string& project) {
  dt::DocumentRecord record = sheet;
  const dt::reference doc = dt::CreateDocument(record);
  if (doc == 0) return 0;
  if (dt::OpenStamp()) {
    dt::StampColumn(2);
    dt::StampText(project);
    dt::CloseStamp();
  }
  const dt::reference group = dt::TakeOverGroup();
  if (group == 0) return doc;
  dt::StoreTmpGroup(group);
  GaugeStart(Text(ids::kStrAssemblyProgress), 0);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  AssemblyScale s;
  const bool measured = dt::GetObjGabaritRect(group, x0, y0, x1, y1);
  if (measured) s = AssemblyScaleFor(x1 - x0, y1 - y0, f);
  SheetPictures pictures;
  bool going = TakePictures(pictures);
  SheetMap placed{s.x, s.y};
  if (going && measured) {
    // The marks go alike along and across; the rest with the sheet's two scales.
    std::vector<dt::reference> marks;
    for (dt::reference o : dt::GroupObjects(group))
      if (dt::ObjectType(o) == dt::TEXT_OBJ) marks.push_back(o);
    for (dt::reference o : marks) dt::RemoveObjGroup(group, o);
    dt::Mtr(0, 0, 0, s.x, s.y);
    dt::TransformObj(group);
    dt::DeleteMtr();
    for (dt::reference o : marks) {
      ScaleMarkText(o, s.x, s.y);
      dt::AddObjGroup(group, o);
    }
    if (dt::GetObjGabaritRect(group, x0, y0, x1, y1)) {
      placed.dx = kAssemblyLeft - x0;
      placed.dy = kAssemblyBottom - y0;
      dt::MoveGroup(group, placed.dx, placed.dy);
    }
  }
  if (going) going = RescaleProfiles(s, placed, pictures);
  if (going && measured) PlaceLowerLeft();
  GaugeFinish();
  if (going) return doc;
  // Cancelled while the members were redrawn: the sheet goes unsaved.
  CloseAssemblyDocument(doc, 0);
  return 0;
}

}  // namespace

dt::reference DrawProfileHoles(dt::reference markingLine) {
  Profile member(markingLine, false, 0);
  if (member.invalid) return 0;
  member.ReadAllRequests();
  {
    // The holes of a member the host mirrored or turned stand where its frame put them.
    const FrameScope frame(member.macro, member.DrawingFrame());
    member.BuildHoles(false);
  }
  if (member.outlineGroup != 0) dt::DeleteGroup(member.outlineGroup);
  const dt::reference holes = member.holeGroup;
  member.outlineGroup = member.holeGroup = 0;
  return holes;
}

AssemblyScale AssemblyScaleFor(double w, double h, const ScaleFactors& f) {
  if (!(w > 0.001 && h > 0.001)) return {};
  AssemblyScale s{kAssemblyFill / w * f.x, kAssemblyFill / h * f.y};
  s.profile = s.y * f.profiles;
  s.minFlange = f.minFlange;
  return s;
}

double AssemblyLengthRatio(double dx, double dy, const AssemblyScale& s) {
  if (!(std::fabs(s.x) > 0 && std::fabs(s.y) > 0)) return 1;
  const double plain = std::hypot(dx / s.x, dy / s.y);
  return plain > 0.001 ? std::hypot(dx, dy) / plain : 1;
}

dt::DocumentRecord AssemblySheet(const dt::DocumentRecord& construction) {
  dt::DocumentRecord r = construction;
  r.type = dt::kDocSheetStandard;
  std::memset(r.fileName, 0, sizeof r.fileName);
  r.sheet.styleNumber = kAssemblyLayout;
  r.sheet.format.standard.format = kAssemblyFormat;
  r.sheet.format.standard.multiplicity = 1;
  r.sheet.format.standard.orientation = 1;
  std::memset(r.sheet.styleLibrary, 0, sizeof r.sheet.styleLibrary);
  return r;
}

void AssemblyCommand() {
  const dt::reference construction = dt::ActiveDocument();
  const dt::reference group = dt::NewGroup(1);
  int taken = 0;
  {
    const dt::reference it = dt::CreateIterator(0, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      if (AssemblyTakes(o) && dt::AddObjGroup(group, o)) ++taken;
    }
    dt::DeleteIterator(it);
  }
  dt::EndGroup();
  if (taken == 0) {
    dt::ClearGroup(group);
    dt::Error(Text(ids::kStrNothingFound));
    return;
  }
  dt::DocumentRecord sheet{};
  dt::GetObjParam(construction, &sheet, sizeof sheet, -1);
  sheet = AssemblySheet(sheet);
  const std::string project = FieldText(girdex1::_CFG()->GetProjectName(), 255);
  // The working folder is the construction's: taken while it is the active document.
  const std::string wanted = DocumentPath(project + Text(ids::kStrAssemblyName), ".hdw");
  const std::string path = WritableDocumentPath(wanted);
  ScaleFactors factors;
  dt::reference doc = 0;
  bool created = false;
  for (;;) {
    // The members' attributes go along: the sheet finds its members by them to redraw them.
    if (!dt::HandOverGroup(group, dt::kTransferCopy | dt::kTransferAttributes)) break;
    doc = DrawAssemblySheet(sheet, factors, project);
    if (doc == 0) break;
    bool applied = false;
    created = Dialogs().assemblyScale != nullptr && Dialogs().assemblyScale(factors, sheet, applied);
    if (!created || !applied) break;
    // "Применить": the sheet is made again with the new factors.
    CloseAssemblyDocument(doc, 0);
    doc = 0;
    created = false;
  }
  dt::SetActiveDocument(construction);
  dt::ClearGroup(group);
  if (doc == 0) return;
  dt::SetActiveDocument(doc);
  if (!created) {
    CloseAssemblyDocument(doc, construction);
    return;
  }
  StripAttributes();
  // A sheet that cannot be written is named, not reported as made.
  if (path.empty())
    SayNotWritten(wanted);
  else
    SaveOrSay(doc, path);
  if (dt::YesNo(Text(ids::kStrCloseAssembly)) == 1) CloseAssemblyDocument(doc, construction);
}

}  // namespace girdex
