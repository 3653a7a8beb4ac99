// Creating, rebuilding and editing members in the document.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/directions.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/commands/element_commands.h"
#include "girdex/commands/step_holes.h"
#include "girdex/base/dialog_hooks.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "hostapi/selection.h"
#include "girdex/holes/requests.h"
#include "girdex/joints/base/mark_rewrite.h"
#include "girdex/joints/copied_joint_ids.h"
#include "girdex/members/mark_text.h"
#include "girdex/members/member_commands.h"
#include "girdex/members/member_attrs.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/profile_tables.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kCopyTolerance = 0.001;

// A copy keeps the cuts and holes its source's joints asked for, as it was copied. Each joint's
// requests go over under the id the copy gives that joint, one that no joint of the source holds,
// so no joint of the source (its edit, its deletion) ever reaches the copy; the joint's copy made
// by the same copy takes that id, and a copy of the joint edited later where the copy stands takes
// the requests over (`TakeOverCopiedRequests`).
// With `from` the same line as `to` (a copy the copy tool made with its member), the rows are
// rewritten in place.
void CopyRequestsAsCopied(dt::reference from, dt::reference to, const std::string& lib, CopiedJointIds& jointIds,
                          double dx, double dy) {
  const dt::AttrKeys keys{{kRequestKey1, kRequestKey2, 0, 0}};
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(from, keys, 0);
  if (it == 0) return;
  std::vector<dt::reference> rows;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
    rows.push_back(a);
  dt::DeleteAttrIterator(it);
  for (const dt::reference a : rows) {
    dt::AttrKeys k{};
    double type = 0;
    if (MarkSetAside(a) || !dt::GetAttrKeysInfo(a, k, type)) continue;
    const int size = RequestRowSize(k.key[2]);
    unsigned char row[kRequestRowMax] = {};
    if (size < static_cast<int>(sizeof(double)) || !dt::ReadAttrRow(a, 0, 0, row, size)) continue;
    double id = 0;
    std::memcpy(&id, row, sizeof id);
    const double copied = jointIds.For(id, dx, dy);
    std::memcpy(row, &copied, sizeof copied);
    if (from == to)
      dt::WriteAttrRow(a, 0, 0, row, size, attr::kPassword);
    else
      dt::CreateAttrWithRow(to, k, type, lib, row, size, attr::kPassword);
  }
}

bool SamePoints(dt::reference a, dt::reference b, double dx, double dy) {
  std::vector<dt::MathPoint> pa, pb;
  if (!dt::ObjectPoints(a, pa) || !dt::ObjectPoints(b, pb) || pa.size() != pb.size() || pa.empty()) return false;
  for (std::size_t i = 0; i < pa.size(); ++i)
    if (std::fabs(pa[i].x + dx - pb[i].x) > kCopyTolerance || std::fabs(pa[i].y + dy - pb[i].y) > kCopyTolerance)
      return false;
  return true;
}

// The objects of the type other than `source` that hold the member id `id` under the key, in the
// document's order.
std::vector<dt::reference> OthersHoldingId(dt::reference source, int type, double id) {
  std::vector<dt::reference> out;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  if (it == 0) return out;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    double value = 0;
    if (owner != source && dt::ObjectType(owner) == type && dt::ReadAttrRow(a, 0, 0, &value, sizeof value) &&
        value == id && std::find(out.begin(), out.end(), owner) == out.end())
      out.push_back(owner);
  }
  dt::DeleteAttrIterator(it);
  return out;
}

// The copy the copy tool made of the source's marking line with the member (the person copied both),
// lying where the member's copy went; 0 when there is none.
dt::reference CopiedMarkingLine(dt::reference source, double id, double dx, double dy) {
  for (const dt::reference line : OthersHoldingId(source, dt::ObjectType(source), id))
    if (SamePoints(source, line, dx, dy)) return line;
  return 0;
}

constexpr double kPickDistance = 1000.0;
constexpr double kParkShift = 100000.0;
constexpr double kEndLabelHeight = 5.0;
constexpr std::uint8_t kOptionRebuildJoints = 0x08;
constexpr std::uint8_t kStateDetailMode = 0x10;
constexpr int kMemberNumberKind = 0;


dt::reference EmptyMacro() {
  if (!dt::Macro(0)) return 0;
  return dt::EndObj();
}

// The marking line made again from the macro's segment attributes, else between the stored ends.
dt::reference RestoreMarkingLine(const Profile& m) {
  const std::vector<PolylineSegmentRow> rows = StoredSegmentRows(m.macro);
  if (rows.empty()) return dt::LineSeg(m.block.x1, m.block.y1, m.block.x2, m.block.y2, dt::kStyleMain);
  if (!dt::Polyline(0, dt::kStyleMain)) return 0;
  dt::Point(rows.front().x1, rows.front().y1, dt::kStyleMain);
  for (const auto& r : rows) dt::Point(r.x2, r.y2, dt::kStyleMain);
  return dt::EndObj();
}

void NewProfile(const ProfileStruct* sample) {
  for (;;) {
    Profile member;
    if (sample) member.block = *sample;
    member.block.id = girdex1::RANDNUMBER();
    bool picked = true;
    const bool built = member.PickMarkingLine(picked);
    if (!picked) break;
    if (!built) continue;
    if (member.WriteIdAttrs(attr::kMemberId, member.block.id) != 0) {
      member.WriteIdAttrs(attr::kLinkId, member.linkId);
      member.SaveBlock();
    }
    girdex1::_CFG()->SetProfileParam(member.block);
    PlaceMarkText(member);
  }
  girdex1::_CFG()->WriteCfgFile();
}

}  // namespace

void Profile::Assign(const Profile& o) {
  block = o.block;
  markingLine = o.markingLine;
  macro = o.macro;
  outlineGroup = o.outlineGroup;
  holeGroup = o.holeGroup;
  linkId = o.linkId;
  options = static_cast<std::uint8_t>((options & ~0x0F) | (o.options & 0x0F));
  state = static_cast<std::uint8_t>((state & ~kStateDetailMode) | (o.state & kStateDetailMode));
  marks = o.marks;
  extraLines = o.extraLines;
}

bool Profile::ReadDetailMode() {
  const dt::reference doc = dt::ActiveDocument();
  const bool detail = GetAttrDouble(doc, attr::kDetailMode) == 1.0;
  if (detail) state |= kStateDetailMode;
  return detail;
}

bool Profile::PickMarkingLine(bool& picked) {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickMarkingLine);
  double x = 0, y = 0;
  picked = dt::Cursor(request, x, y, nullptr) != 0;
  if (!picked) return false;
  const dt::reference object = dt::FindObjectNear(x, y, kPickDistance);
  if (object == 0) {
    dt::Error(Text(ids::kStrObjectNotFound));
    return false;
  }
  if (HasAttr(object, attr::kMemberId)) {
    dt::Error(Text(ids::kStrLineHasProfile));
    return false;
  }
  const int type = dt::ObjectType(object);
  if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) {
    dt::Error(Text(ids::kStrNotSegment));
    return false;
  }
  if (dt::DocumentType(dt::ActiveDocument()) != dt::kDocFragment) {
    if (const dt::reference view = dt::ObjectView(object)) dt::MakeViewCurrent(view);
  }
  markingLine = object;
  ReadMarkingLineEnds();
  const int number = girdex1::_CFG()->GetNumberElement(kMemberNumberKind) + 1;
  const std::string designation = MemberDesignation(number);
  std::memset(block.designation, 0, sizeof block.designation);
  std::memcpy(block.designation, designation.data(), std::min(designation.size(), sizeof block.designation - 1));
  const bool built = Build(false, 0, nullptr);
  if (type == dt::POLYLINE_OBJ) WritePolylineSegments();
  if (built) girdex1::_CFG()->SetNumberElement(kMemberNumberKind, number);
  return built;
}

bool Profile::Build(bool rebuild, int type, void* parent) {
  if (rebuild) {
    CollectExtraLines();
    DrawExtraLines();
  }
  CollectAttrMarks(true);
  BuildHoles(false);
  const double level = -ViewTurn(markingLine);  // the end labels level on the sheet
  const dt::reference label1 = dt::Text(block.x1, block.y1, level, kEndLabelHeight, 1.0, 0, "1");
  const dt::reference label2 = dt::Text(block.x2, block.y2, level, kEndLabelHeight, 1.0, 0, "2");
  if (outlineGroup) dt::LightObj(outlineGroup, 1);
  if (holeGroup) dt::LightObj(holeGroup, 1);
  const bool ok = Dialogs().profile != nullptr && Dialogs().profile(*this, parent, type == 0);
  if (outlineGroup) dt::LightObj(outlineGroup, 0);
  if (holeGroup) dt::LightObj(holeGroup, 0);
  if (ok) {
    if (rebuild && macro != 0) dt::MoveObj(macro, -kParkShift, -kParkShift);
    if (type == 2) {
      DeleteGroups(true);
    } else {
      const dt::reference old = macro;
      if (type == 1 && old != 0) DeleteWithAttrs(old);
      const dt::reference made = EmptyMacro();
      if (holeGroup) dt::AddObjectToMacro(made, holeGroup);
      if (outlineGroup) dt::AddObjectToMacro(made, outlineGroup);
      DeleteGroups(false);
      macro = made;
      if (type == 1) {
        const std::string lib = AttrLibrary(true);
        if (!lib.empty() && made != 0) {
          WriteRealAttr(made, attr::kMemberId, block.id, lib);
          WriteRealAttr(made, attr::kLinkId, GetAttrDouble(markingLine, attr::kLinkId), lib);
        }
      }
    }
  } else {
    DeleteGroups(true);
    if (rebuild && macro != 0) dt::MoveObj(macro, -kParkShift, -kParkShift);
  }
  dt::DeleteObj(label1);
  dt::DeleteObj(label2);
  return ok;
}

bool Profile::Rebuild() {
  const std::string shownMarking = FieldText(block.marking);
  if (macro != 0) dt::MoveObj(macro, kParkShift, kParkShift);
  if (!Build(true, 0, nullptr)) return false;
  // The host puts the new macro in the place of the edited one, with its attributes; the segment
  // rows are then written over those, so an unchanged edit keeps them where they were.
  if (dt::EditMacroMode()) {
    PlaceInFrame(macro, editedFrame);
    dt::PutInPlaceOfEdited(macro);
  }
  if (dt::ObjectType(markingLine) == dt::POLYLINE_OBJ) WritePolylineSegments();
  SaveBlock();
  if (KeepMarkText(*this, shownMarking)) return true;
  if (TakeMarkText(*this))
    ReplaceMarkText(*this);
  else
    PlaceMarkText(*this);
  return true;
}

bool Profile::BecomeCopy(dt::reference copy, CopiedJointIds& jointIds, const std::vector<dt::reference>* toldCopies) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  if (!dt::GetObjGabaritRect(macro, x0, y0, x1, y1) || !dt::GetObjGabaritRect(copy, cx0, cy0, cx1, cy1)) return false;
  const double dx = cx0 - x0, dy = cy0 - y0;
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return false;
  // The copy's marking line: the one the copy tool made with it, else the original's moved by the
  // copy's offset, else the stored one.
  const dt::reference source = FindMarkingLine() ? markingLine : 0;
  dt::reference line = source != 0 ? CopiedMarkingLine(source, block.id, dx, dy) : 0;
  if (line != 0)
    CopyRequestsAsCopied(line, line, lib, jointIds, dx, dy);
  else if (source != 0 && (line = dt::CopyObj(source, 0, 0, 0, dx, dy)) != 0)
    CopyRequestsAsCopied(source, line, lib, jointIds, dx, dy);
  if (line == 0) {
    const dt::reference restored = RestoreMarkingLine(*this);
    if (restored == 0 || !dt::MoveObj(restored, dx, dy)) return false;
    markingLine = restored;
  } else {
    markingLine = line;
  }
  macro = copy;
  // The copy's frame holds the copy's offset, which its marking line has taken as well: the frame's
  // point is where the offset lands.
  const MacroFrame copyFrame = FrameOf(copy);
  editedFrame = AnchoredAt(copyFrame, dx, dy, copyFrame.x, copyFrame.y);
  const double sourceId = block.id;
  block.id = UnusedId({attr::kMemberId});
  linkId = UnusedId({attr::kLinkId});
  SetRealAttr(markingLine, attr::kMemberId, block.id, lib);
  SetRealAttr(macro, attr::kMemberId, block.id, lib);
  SetRealAttr(markingLine, attr::kLinkId, linkId, lib);
  SetRealAttr(macro, attr::kLinkId, linkId, lib);
  ReadMarkingLineEnds();
  AdoptCopiedMarkText(*this, sourceId, dx, dy);
  AdoptCopiedStepBolts(sourceId, block, dx, dy, toldCopies);
  return true;
}

bool Profile::Edit(int mode, void* parent) {
  if (mode == 0) {
    const int size = dt::GetMacroParamSize(0);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(size, 0)));
    if (size <= 0 || dt::GetMacroParam(0, bytes.data(), size) <= 0) return false;
    ReadBlockBytes(bytes.data(), bytes.size(), block);
    if (!BlockIsSound(block)) return false;
    macro = FindByMemberId(dt::MACRO_OBJ, attr::kMemberId);
    if (std::fabs(block.massPerMetre) < 0.001f) LookupTable(block);
    MendFirstRunTableValues(block);
    ReadDetailMode();
    bool done = false;
    const dt::reference edited = dt::MacroUnderEdit();
    editedFrame = FrameOf(edited);
    if (macro != 0 && edited != 0 && edited != macro) {
      // A copy carries its source's member id, and the id's first owner is the source: the edited
      // macro that is not that owner is a copy. It becomes a member of its own on a marking line
      // where it stands, so its edit never reaches the original.
      CopiedJointIds jointIds;
      done = BecomeCopy(edited, jointIds, nullptr) && Rebuild();
    } else if (const FramePt storedA{block.x1, block.y1}, storedB{block.x2, block.y2}; FindMarkingLine()) {
      // A node mirrored or turned whole: the member is drawn once from its line as it now stands
      // (its flange on the side the mirror put it), in a macro of its own frame.
      if (LinesCarryFrame(editedFrame, storedA, storedB, {block.x1, block.y1}, {block.x2, block.y2})) {
        if (editedFrame.mirrored && !MirrorTurnsFlange(editedFrame)) {
          KeepCarriedFrame(editedFrame, storedA, storedB);
        } else {
          if (MirrorTurnsFlange(editedFrame)) block.flags = static_cast<std::uint8_t>(block.flags ^ profile_flag::kFlangeUp);
          editedFrame = {};
        }
      } else {
        KeepStoredEnds(editedFrame, storedA, storedB);
      }
      done = Rebuild();
    } else if (macro != 0) {
      const dt::reference line = RestoreMarkingLine(*this);
      const std::string lib = AttrLibrary(true);
      if (line != 0 && !lib.empty()) {
        WriteRealAttr(line, attr::kMemberId, block.id, lib);
        WriteRealAttr(line, attr::kLinkId, GetAttrDouble(macro, attr::kLinkId), lib);
        if (FindMarkingLine()) done = Rebuild();
      }
    }
    DrawExtraLines();
    return done;
  }
  if (macro != 0) dt::MoveObj(macro, kParkShift, kParkShift);
  const bool ok = Build(true, mode, parent);
  if (ok) {
    if (dt::ObjectType(markingLine) == dt::POLYLINE_OBJ) WritePolylineSegments();
    SaveBlock();
  }
  DrawExtraLines();
  return ok;
}

bool OwnCopiedMember(CopiedJointIds& jointIds) {
  const dt::reference copy = dt::MacroUnderEdit();
  if (copy == 0 || dt::ObjectType(copy) != dt::MACRO_OBJ || !HasAttr(copy, attr::kMemberId)) return false;
  const int size = dt::GetMacroParamSize(0);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(size, 0)));
  if (size <= 0 || dt::GetMacroParam(0, bytes.data(), size) <= 0) return false;
  Profile member;
  if (!ReadBlockBytes(bytes.data(), bytes.size(), member.block) || !BlockIsSound(member.block)) return false;
  // The id's first owner is the source; the macro that owns it is the source itself (moved, not
  // copied), or a member that already is its own.
  member.macro = member.FindByMemberId(dt::MACRO_OBJ, attr::kMemberId);
  if (member.macro == 0 || member.macro == copy) return false;
  if (std::fabs(member.block.massPerMetre) < 0.001f) LookupTable(member.block);
  member.ReadDetailMode();
  // The host selects what its copy tool made while it tells of each.
  const std::vector<dt::reference> copies = dt::SelectedObjects();
  if (!member.BecomeCopy(copy, jointIds, &copies)) return false;
  // Built again where it stands from the requests its own line took over, as an edit with OK builds
  // it: its working ends are those of that line, and a joint's copy edited there finds it.
  member.CollectExtraLines();
  member.DrawExtraLines();
  member.CollectAttrMarks(true);
  member.BuildHoles(false);
  const dt::reference made = EmptyMacro();
  if (made == 0) {
    member.DeleteGroups(true);
    return false;
  }
  if (member.holeGroup) dt::AddObjectToMacro(made, member.holeGroup);
  if (member.outlineGroup) dt::AddObjectToMacro(made, member.outlineGroup);
  member.DeleteGroups(false);
  member.macro = made;
  PlaceInFrame(made, member.editedFrame);
  dt::PutInPlaceOfEdited(made);
  if (dt::ObjectType(member.markingLine) == dt::POLYLINE_OBJ) member.WritePolylineSegments();
  member.SaveBlock();
  if (member.markText == 0) PlaceMarkText(member);
  return true;
}

void RunProfileCommand() {
  if (dt::EditMacroMode()) {
    Profile member;
    if (member.Edit(0, nullptr) && (member.options & kOptionRebuildJoints)) RebuildLinkedJoints(member.markingLine);
    return;
  }
  NewProfile(nullptr);
}

void ProfileBySample() {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickProfile);
  double x = 0, y = 0;
  const dt::reference object = dt::Cursor(request, x, y, nullptr) != 0 ? dt::FindObjectNear(x, y, kPickDistance) : 0;
  ProfileStruct sample{};
  bool found = object != 0 && dt::ExistObj(object) && HasAttr(object, attr::kLinkId) &&
               dt::ObjectType(object) == dt::MACRO_OBJ;
  if (found) {
    girdex1::_CFG()->ReadCfgFile();
    girdex1::_CFG()->GetProfileParam(sample);
    const int size = dt::GetMacroParamSize(object);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(size, 0)));
    found = size > 0 && dt::GetMacroParam(object, bytes.data(), size) > 0 &&
            ReadBlockBytes(bytes.data(), bytes.size(), sample) && BlockIsSound(sample);
  }
  if (!found) {
    dt::Error(Text(ids::kStrProfileNotFound));
    return;
  }
  NewProfile(&sample);
}

}  // namespace girdex
