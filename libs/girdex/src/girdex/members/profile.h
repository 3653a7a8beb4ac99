#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "girdex/base/macro_frame.h"
#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "girdex/members/outline.h"
#include "hostapi/types.h"

// A steel member read from the document: its marking line, its macro object with the parameter
// block, its extra marking lines and the requests on them. The member owns its lists, never the
// host objects.
namespace girdex {

class CopiedJointIds;

inline constexpr int kMemberCommand = 1;
inline constexpr const char* kLibraryFile = "Girdex\\Girdex.dtw";

// An extra marking line and its offset.
struct AddMarkStruct {
  dt::reference line = 0;
  float offset = 0;
};

class Profile {
 public:
  // A default member: the configuration's profile defaults, a new link id unless the host edits a
  // macro.
  Profile();
  // A member read from the document: `object` is its marking line, or any object when `macro` (a
  // macro object) is given.
  Profile(dt::reference object, bool rebuild, dt::reference macro);

  ProfileStruct block{};
  bool invalid = true;
  double linkId = 0;
  dt::reference markingLine = 0;
  dt::reference macro = 0;
  // The frame an edit draws the member in: the edited macro's when the host mirrored or turned it
  // (for a copy, shifted back by the copy's offset, which its marking line took).
  MacroFrame editedFrame;
  // The host mirrored the macro with its marking line (a node mirrored whole): the member is drawn
  // plain from its line as it now stands, its flange turned to the side the mirror put it on; the
  // block in memory holds that side, the macro's the side it was drawn with.
  bool mirrorCarried = false;
  // The frame of its macro that its marking line carries (a node mirrored or turned whole); not
  // used when the line stayed. Saved in that macro, the block keeps its ends in the macro's own
  // place, so the next reading finds the line carried again.
  MacroFrame carriedFrame;
  // An I-beam or a channel whose lines carry a mirror keeps it: the flag does not turn it, so it is
  // drawn in that frame from its lines read back into the frame's own place (the block's ends and
  // points stay there), and its macro is made in the frame again, so the mirror lasts.
  bool frameKept = false;
  // The frame the member is drawn in again where it stands: its macro's, unless its lines carry it.
  MacroFrame DrawingFrame() const;
  // Judges the ends the macro kept (`stored`) against the line's ends as read: a carried frame,
  // and the mirror it carries taken into the flange side.
  void AdoptCarriedFrame(FramePt storedA, FramePt storedB);
  // Drawn plain in a macro of its own: nothing is carried any more, its ends those of its line.
  void DropCarriedFrame();
  // A member mirrored or turned alone stands in its frame off its lines. Moved with it since (the
  // node mirrored, turned or moved whole again), its segment no longer stands where the macro kept
  // it, though as long: it is drawn from the ends the macro kept, as the frame shows it.
  bool storedEndsKept = false;
  // The points of a bent member kept so, read from the segment rows of its macro.
  std::vector<Pt> keptPoints;
  void KeepStoredEnds(const MacroFrame& frame, FramePt storedA, FramePt storedB);
  // Keeps the carried mirror of an I-beam or a channel (`frameKept`), its ends those the macro kept.
  void KeepCarriedFrame(const MacroFrame& frame, FramePt storedA, FramePt storedB);
  // Whether the flange flag changes for the member drawn plain on its line as the mirror (the frame)
  // left it, to show the mirror's picture (the flag does not turn an I-beam or a channel).
  bool MirrorTurnsFlange(const MacroFrame& frame) const;
  dt::reference outlineGroup = 0;
  dt::reference holeGroup = 0;
  dt::reference markText = 0;
  float length = 0;
  std::uint8_t state = 0;
  std::vector<AttrMark> marks;
  std::vector<AddMarkStruct> extraLines;
  std::vector<SizeCircle> holes;
  std::vector<Cut> cuts;
  Pt workStart, workEnd;
  double markX = 0, markY = 0, markAngle = 0;  // the place of the mark text last taken (as the host keeps it)
  // How the member is drawn: all 1 in the construction; the assembly sheet scales it.
  OutlineFactors factors;

  // The object of the type whose first attribute of the key holds this member's id; 0 when none.
  dt::reference FindByMemberId(int type, double key) const;
  // The marking line holding this member's id: a segment, else a polyline; 0 when none.
  dt::reference FindMarkingLineById() const;
  bool FindMarkingLine();
  void ReadMarkingLineEnds();
  void WritePolylineSegments();
  // Writes the value (a new id when none) on the marking line and the macro; 0 without girdex.lat.
  double WriteIdAttrs(double key, double value = 0);
  void SaveBlock() const;

  void CollectExtraLines();
  // Reads the requests of the marking line and the extra lines anew.
  void CollectAttrMarks(bool resetLength);
  // The extra lines found again, then the requests of all its lines.
  void ReadAllRequests();
  // Lays out the holes and draws them and the outline into new groups.
  void BuildHoles(bool skipCircles);
  // Lays out the holes, cut-outs and working ends from the requests, drawing nothing.
  void LayOut();
  // The marking polyline's points (two for a segment).
  std::vector<Pt> MarkingPoints() const { return PolylinePoints(); }
  // Redraws the member in its macro object.
  // Redraws the macro's parts from the requests; with keepPlaces, parts drawn as they were are
  // written over the old ones, so they keep their places in the drawing's order.
  void RefreshHoles(bool keepPlaces = true);
  // Whether every part of the macro is of a kind RefreshHoles writes over in place.
  bool PartsKeepPlaces() const;
  // Draws the member with the requests now on its lines into a new group (a joint's preview); its
  // macro stays as it is.
  dt::reference RebuildIntoGroup();
  // Draws the member anew from its requests into a new macro (closing the one the host has open),
  // which becomes its own; the old macro is the caller's to delete. Without circles only the outline
  // is drawn (a sheet that draws the holes itself).
  dt::reference RebuildMacro(bool withCircles = true);
  void DeleteGroups(bool deleteOnly);
  // Moves or makes the extra marking lines at their offsets.
  void DrawExtraLines();
  // Copies what a dialog's work copy hands back.
  void Assign(const Profile& other);
  // Command operations (the member build): pick the marking line and build; draw, run the dialog and
  // make the macro (type 0 new or host edit, 1 replace the macro, 2 keep it); edit (0 the host's
  // macro edit, 1 and 2 as the build's types).
  bool PickMarkingLine(bool& picked);
  bool Build(bool rebuild, int type, void* parent);
  bool Edit(int mode, void* parent);
  bool Rebuild();
  // Makes the edited copy of this member a member of its own (new ids, its own marking line); the
  // requests it takes over go under the copy's ids of their joints, and the step bolts it brought
  // along become its own (`toldCopies`: what the copy tool made, when the host tells).
  bool BecomeCopy(dt::reference copy, CopiedJointIds& jointIds, const std::vector<dt::reference>* toldCopies);
  bool ReadDetailMode();
  // The option bits of the member dialog and the size dialog.
  std::uint8_t options = 0;

  // Positions along the member of the holes the joints recorded on the marking line.
  std::vector<float> JointHolePositions() const;

 private:
  std::vector<Pt> PolylinePoints() const;
  // A bent member's line moved whole since its macro kept its rows: drawn from the rows.
  void KeepStoredPolyline();
  void DrawHoles();
  void DrawOutline();
};

// The member's length; a length not yet taken (below 0.001) is first laid out anew from the
// requests on its marking lines, with the holes.
float ProfileLength(Profile& profile);

// The first attribute of the key the object carries, as a real; 0 when none.
double GetAttrDouble(dt::reference object, double key);
bool HasAttr(dt::reference object, double key);
// A new id (RANDNUMBER) that no attribute of these type keys in the active document holds.
double UnusedId(std::initializer_list<double> keys);
// Deletes all the object's attributes, then the object.
void DeleteWithAttrs(dt::reference object);
// girdex.lat's full path; empty (with message 10028 when `tell`) when it is missing.
std::string AttrLibrary(bool tell);
// Writes a real-valued attribute of the type on the object (no keys).
dt::reference WriteRealAttr(dt::reference object, double key, double value, const std::string& library);
dt::reference SetRealAttr(dt::reference object, double key, double value, const std::string& library);

}  // namespace girdex
