#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "girdex/base/macro_frame.h"
#include "girdex/base/records.h"
#include "hostapi/types.h"
#include "girdex/joints/base/bolt_table.h"
#include "girdex/joints/base/detail_holes.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/joint_errors.h"

#include "ui/owl/dialog.h"

// What every joint kind does alike: the command flow (a new joint, the host's macro edit, a rebuild
// in place), the leader with the bolt designation, the joint's macro with its block and attribute,
// and the preview of the changed members with its roll-back. A kind supplies its geometry, record
// and dialog through the virtual operations.
namespace girdex {

class JointWindow;

// The joint dialog's flag bits (JointWindow::ModeFlags).
namespace unit_flag {
inline constexpr std::uint8_t kEditProfile = 0x02;
inline constexpr std::uint8_t kProfileChanged = 0x04;
inline constexpr std::uint8_t kApplyPending = 0x08;
inline constexpr std::uint8_t kPickContour = 0x10;
}  // namespace unit_flag


// The side the joint's shelf runs to (+1 right, -1 left) for a leader whose shelf start now lies
// `leaderX` from the attach point: the side of the leader line the block's shelf keeps; 0 for a
// leader straight up or down, before or now.
int ShelfSideFor(const UnitBaseStruct& b, double leaderX);

class BaseUnit {
 public:
  // `base` is the header of the kind's stored block, which follows it in memory.
  explicit BaseUnit(UnitBaseStruct& base);
  virtual ~BaseUnit();
  BaseUnit(const BaseUnit&) = delete;
  BaseUnit& operator=(const BaseUnit&) = delete;

  // The entry of every joint command: `replace` rebuilds a loaded block in place of its old macro.
  void Run(int type, bool replace);

  virtual bool PickPoint();
  // The joint's marker on its own: a macro of the leader and the attach point, kept in `macro`;
  // kinds with a plate add its outline as a contour beside it.
  virtual void CreateMarkerMacro();
  virtual bool AddBolts(std::vector<DataBolt>& list);
  virtual bool CheckAll(ui::owl::TWindow* parent, bool showErrors);
  virtual bool CollectProfiles() { return true; }
  // The documents of the joint's own parts, made when the working documentation is (after
  // CollectProfiles); the construction document stays current.
  virtual void DrawDetail() {}
  virtual void Assign(const BaseUnit& other);
  virtual void Build(bool redraw);
  virtual int GetBoltCount() const { return 0; }
  virtual int GetParamSize() const { return sizeof(UnitBaseStruct); }
  virtual float GetPackThickness();
  virtual bool MakeLeaderText();
  virtual void AfterLoad() {}
  virtual void ClearMarks() {}
  virtual void DrawBody() {}
  // Judges one object carrying the walked attribute; false stops the walk.
  virtual bool OnMarkedObject(dt::reference /*object*/) { return true; }
  // True for a kind whose OnMarkedObject takes only lines that touch the attach point: its walk then
  // visits only the owners lying there, in the walk's order, not every member of the drawing.
  virtual bool MarksAtAttachOnly() const { return false; }
  virtual int GetCommand() const { return 2; }
  virtual void LoadDefaults() {}
  virtual void SaveDefaults() {}
  virtual bool RunDialog() { return true; }
  // After AfterLoad: a count the kind's dialog does not offer or a non-finite number.
  virtual bool BlockIsSound() const;
  // The kind's record as a new joint starts it (the header keeps its id, attach point and leader).
  virtual void InitRecord() {}
  // Built plain on members the host mirrored with it (in `frame`): what the record keeps for one
  // side goes to the other, where the mirror put those members.
  virtual void TakeMirroredSides(const dt::MacroFrame& /*frame*/) {}
  // What a kind draws into the joint's group after the leader, and after the attach point.
  virtual void DrawAfterLeader() {}
  virtual void DrawAfterPoint() {}
  // The dialog's "new contour" on a work copy: true when another contour was taken.
  virtual bool RepickContour() { return false; }
  // A contour the work copy took in a cancelled dialog loses its highlight and mark.
  virtual void ReleaseContour() {}
  // Joint by sample: member record j takes the sample's record i (the shoe and gusset joints).
  virtual void MapSampleProfileAt(const BaseUnit& /*sample*/, int /*i*/, int /*j*/) {}
  // Asks for this joint's member that corresponds to each member of the sample; false when cancelled.
  bool MapProfilesFromSample(const BaseUnit& sample);

  // The stored block: the header followed by the kind's record.
  const void* BlockBytes() const { return &base; }
  // Reads a stored block over the header and record (shorter older sizes keep the rest), raises its
  // version and, when it is damaged, starts from the kind's Init record; false when too short.
  bool LoadBlock(const void* data, std::size_t size);
  // LoadBlock over the block the macro stores (0: the macro under edit); false when it holds none.
  bool LoadMacroBlock(dt::reference macro);
  bool damaged = false;

  bool Create(const BaseUnit* sample);
  bool Rebuild(bool edit);
  bool BuildAndConfirm(bool edit);
  void SaveBlock();
  bool CheckMoved();
  // Takes the attach point from the point the joint's macro holds, where the joint stands (a copy
  // where it was put, not on its source's stored point); false when the macro holds none.
  bool StandWhereMacroIs();
  // The joint of a stored macro (`macro`, in edit mode) collecting its members where the host put
  // them: at the point its macro holds (moved, copied or mirrored with its lines), else, for a
  // macro mirrored or turned alone, at its stored point, where its lines stayed. False with the
  // findings in `errors` when they are found at neither.
  bool CollectWhereItStands();
  // Whether the joint's members are collected at the point (the joint left where it stands).
  bool MembersStandAt(Pt at);
  // Whether a member collected at the stored point is drawn in its macro's frame (mirrored or
  // turned alone, its line left where it was).
  bool MembersHeldInFrame();
  bool CheckPointFree(double x, double y, dt::reference ownMacro);
  // The shelf picked in the current view; for a joint of another view (`own`) the points are carried
  // into that view, where the joint stands on the sheet.
  bool PickLeader(dt::reference own = 0);
  void DrawLeader();
  void Highlight(bool on);
  void RebuildProfileGroups();
  // Runs the dialogs `make` builds over `workCopy` until neither a profile edit nor a new contour is
  // asked for; true on OK (the joint takes the work copy).
  bool RunDialogLoop(const std::function<std::unique_ptr<JointWindow>()>& make, BaseUnit& workCopy);
  void EditProfileFromDialog(JointWindow& dialog, BaseUnit& workCopy);
  void ForEachWithAttr(double key);
  // Opens the designation relation of bolt.loa; the table closes at the end of every build.
  bool OpenBoltDesignation();
  bool GetBoltDesignation(std::string& out, double d);
  bool ReadBolt(DataBolt& bolt);
  // The members with this joint's holes for its detail documents (all, or members i and j with
  // their lengths), and their hole symbols round the attach point or along a member.
  void LoadDetailProfiles(int i = -1, int j = -1, double* lengths = nullptr) {
    detail.Load(profiles, base.id, i, j, lengths);
  }
  void DrawDetailHolesLocal(std::size_t index) { detail.DrawLocal(index); }
  void DrawDetailHoles(std::size_t index, double angle) { detail.Draw(index, X(), Y(), angle); }
  void DrawAllDetailHoles(double angle) { detail.DrawAll(X(), Y(), angle); }
  void SortHoleDiameters() { detail.SortDiameters(); }
  DetailHoles detail;

  // The option bits a butt joint puts on the member dialog (only its own kind offered).
  virtual std::uint8_t ProfileOptions() const { return 0; }

  UnitBaseStruct& base;
  double scaleX = 1, scaleY = 1;
  dt::reference view = 0;
  dt::reference contour = 0;
  bool replaceMode = false;
  bool editMode = false;
  int unitType = 0;
  std::vector<std::string> leaderLines;
  dt::reference macro = 0;
  // The frame the edited joint's drawing stands in when the host mirrored or turned it, its point
  // set so that the stored attach point lands on the drawn one.
  MacroFrame editedFrame;
  // The turn and mirror about its point that the picture of a joint read where the host put it
  // with its members (`CollectWhereItStands`) stands in; not used for any other.
  MacroFrame standingFrame;
  dt::reference bodyGroup = 0;
  std::vector<dt::reference> profileGroups;
  std::vector<dt::reference> profiles;
  // A joint given its id in this command has marked none but its own members: its marks are looked
  // for there, not over the whole drawing.
  bool idNewThisCommand = false;
  const std::vector<dt::reference>* MarkOwners() const { return idNewThisCommand ? &profiles : nullptr; }
  std::vector<ProfileStruct> savedProfiles;
  bool profilesSaved = false;
  std::vector<dt::reference> numberLabels;
  JointErrors errors;
  BoltTable bolts;

 protected:
  // The attach point.
  double X() const { return base.attachX; }
  double Y() const { return base.attachY; }
  // A segment in the joint's frame scaled as the leader is.
  void ScaledSegment(double x1, double y1, double x2, double y2, int style) const;

 private:
  void PlaceNumberLabels();
  void RestoreProfiles();
};

// The joint macro carrying the joint attribute with this id; 0 when none.
dt::reference FindJointMacro(double id);
// The attach point the joint's macro holds (its first point part); false when it holds none.
bool MacroAttachPoint(dt::reference macro, Pt& at);
// The row of the macro's first joint attribute; false when it has none or its id is no number.
bool MacroJointRow(dt::reference macro, JointAttrRow& row);
// Creates the joint attribute {id, type} (or {id} for another key) on the object; 10028 without
// girdex.lat, the attribute then asked for without a library.
dt::reference CreateUnitAttr(double key, dt::reference object, double id, std::int32_t type);
dt::reference SetUnitAttr(double key, dt::reference object, double id, std::int32_t type);
// Deletes from the members' lines the requests of joints no joint holds (those a copied member
// brought along) and redraws those members.
void TakeOverCopiedRequests(const std::vector<dt::reference>& lines);

}  // namespace girdex
