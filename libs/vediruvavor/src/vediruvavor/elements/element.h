#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vediruvavor/base/records.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/processes.h"

namespace vent {

inline constexpr const char* kLibraryFile = "Vediruvavor\\Vediruvavor.dtw";
inline constexpr const char* kLibraryModuleName = "Vediruvavor.dtw";
inline constexpr int kLibraryTitleId = 6038;
inline constexpr int kMacroWriteFlag = 4;  // the host's last argument when a block is stored
inline constexpr float kSizeTolerance = 1.5f;

// The base of every duct fitting and piece of equipment: the parameter block and its backup, the
// stored macro record, the insulation, and the operations the classes share. An element draws in
// its own coordinates (base point at the origin, axis along x); the host's local transform places it.
class CElement {
 public:
  CElement();
  virtual ~CElement();
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  // --- geometry ---
  // Builds the connections in the element's own coordinates and, for kind >= 0, draws the outline;
  // answers the number of connections.
  virtual int DrawShape(int kind) { return (void)kind, 1; }
  // DrawShape, its answer kept as buildResult, then the points turned into document coordinates.
  int UpdateGeometry(int kind);
  void TransformPoints();
  virtual void SetAxisCodes();
  void RotateBy(double step);
  virtual double DirectionAngle() const;

  // --- measuring and moving the four points (connections 1-3 and the axis point) ---
  double Length12() const;
  double Length13() const;
  double Length23() const;
  double Length2Axis() const;
  double Angle12() const;
  double Angle13() const;
  double Angle23() const;
  double AngleAxis2() const;
  void TranslatePoints(double dx, double dy, double dz);
  void AdjustPointsXY(double delta);
  void AdjustPointsXZ(double delta);
  void AdjustPointsYZ(double delta);
  void TurnPointsXZ(double angle);
  void TurnPointsYZ(double angle);
  // The installation height in the view of this record; a section view's zero count becomes 1.
  double InstallationHeight(ViewRecord& view) const;

  // --- sizes, insulation, catalogue ---
  virtual void GetSizes(double out[4]) const;
  virtual void SetSizes(const double in[4]);
  // A duct fitting: a type of 1-9, 13, 14 or 18-20 (kSelfType: ownType) asked with kFittingKind.
  static constexpr int kSelfType = -1;
  static constexpr int kFittingKind = 3;
  static bool IsDuctFitting(int type, int kind, int ownType);
  bool IsInsulated() const;
  virtual bool ApplyInsulation(int sign);
  virtual void AreaFromRow(CElemData& record) const;
  // The record's area (from `sheetMm2`, its sheet surface in square millimetres) and mass from the
  // sheet's thickness and density; from the catalogue row where the record carries the row's mass.
  void SheetAreaAndMass(CElemData& record, double sheetMm2) const;
  virtual void AreaAndMass(CElemData& record) const = 0;
  virtual int FitCatalogRow(int flag) = 0;
  // The catalogue row's values: Mk as an integer, t, m, p.
  void SetCatalogRow(const std::string& mk, float t, float m, float p);
  bool ParamsChanged() const;

  // --- system connections ---
  virtual bool ConnectionAccepted(const ParamTest& c) const = 0;
  bool CanFitConnection(const ParamTest& c) const;
  int FitCatalogAtConnection(const ParamTest& c, int flag, double width0, double height0);
  int TakeConnection(const ParamTest& c);
  // The end of a fit: -1 when the snap left the sections as they were, 1 when the catalogue has a
  // row for the new one, else 0 with the section restored.
  int FitSectionAtConnection(const ParamTest& c);
  virtual int FitGeometry(const ParamTest& c) { return (void)c, 1; }
  double AlignAngle(double current, double wanted) const;

  // --- the context menu ---
  virtual void SetRequestMenu();
  int menu = 0;  // the context menu of the running process

  // --- storing and reading placed elements ---
  virtual int BlockSize() const = 0;
  // The class's block from the macro record and the tail; and back.
  virtual std::vector<std::uint8_t> WriteBlock() const = 0;
  virtual void ReadBlock(std::span<const std::uint8_t> bytes) = 0;
  // The class's own values from the block read last, after the macro record is unpacked.
  virtual void UnpackTail() {}
  // Whether a stored block must be exactly BlockSize bytes (the fans keep whole catalogue rows);
  // one of another size is then refused, never read in part.
  virtual bool ExactBlockSize() const { return false; }
  // Whether a stored block of this size is read at all (a class with an older form accepts both).
  virtual bool StoredSizeAccepted(int size) const { return !ExactBlockSize() || size == BlockSize(); }
  // Packs the macro record and writes the block into the host object.
  bool StoreParams(std::int32_t object);
  // The height rules of storing: changes `z` and answers the height to store.
  double ApplyHeightRules();
  void RaiseToAxis();
  float heightOffset = 0;  // the stored height less `z` (the diffuser and the grille)
  // The element's parameters from one of its placed objects; false for anything else.
  bool ReadStored(std::int32_t object);
  bool ReadStoredUnderEdit();
  // Whether the element was read back from its placed object: its stored angle is where it stands, at
  // the angle it was placed at or where a host step (a turn, a mirror) left it, so an edit keeps it.
  bool readPlaced = false;
  // The whole read-back of a placed element: stored block, host placement, geometry.
  CElemData ReadFromHost(std::int32_t object, bool takeHostPoint);
  // Draws the element for good at (x, y, angle) as one macro object and stores its block.
  std::int32_t PlaceFinal(double x, double y, double angle);
  // Parts drawn apart from the outline (a chamber's axonometric pieces) made parts of the new object.
  virtual void AttachParts(std::int32_t object) { (void)object; }
  std::int32_t DrawFromRecord(const CElemData& record);
  // Draws the element anew at its own place and makes the drawing parts of the placed object.
  bool RedrawOverObject(std::int32_t object);
  // Before a plan: reads the placed element back and draws it over again when its height reference
  // and connection codes show a form the plan draws otherwise. Only bends, tees and round ducts have one.
  virtual void RedrawPlaced(std::int32_t object) { (void)object; }

  // --- insertion into a drawn straight duct ---
  // The straight duct under the point (either type with `either`); 0 when none.
  std::int32_t FindDuctAt(double x, double y, bool either = false);
  // The snap onto the duct under the cursor while an element to insert moves.
  virtual bool SnapToDuct(double x, double y, int flag);
  // The check before a pick of an element to insert is accepted, and the break.
  bool BreakDuctForInsert(double x, double y, int farEnd, int nearEnd, double length, double offset,
                          double branchOffset);
  // Replaces the duct under the cursor by the pieces on both sides of the element.
  bool BreakDuct(int farEnd, int nearEnd, double length, double offset, double branchOffset);
  virtual void SeatOnDuct(double ductAngle, double branchOffset);
  // The pick's last say before the element is drawn (the insertable elements break the duct here).
  virtual bool PlacementAccepted(double x, double y) { return (void)x, (void)y, true; }
  virtual bool InsertPointAccepted() { return true; }
  virtual void SetRequestCursor(bool found);
  virtual int OnParamChange(int command) { return (void)command, 1; }
  double ductStart[3] = {0, 0, 0};
  double ductEnd[3] = {0.1, 0.1, 0};
  double ductWidth = 0, ductHeight = 0;
  std::uint8_t copyDuctTail = 0;
  std::uint8_t ductTailCopied = 0;
  std::uint8_t reverseOnDuct = 0;
  std::uint8_t takeDuctSize = 0;
  std::string ductBaseName;  // the catalogue database of the duct found last

  // --- rebuilding an element from a stored record (a changed view plane) ---
  // Whether connections 1 and 2 (and 3) of the element's geometry lie within 10 of the record's.
  bool SameEnds(const CElemData& record);
  // Connection 3 against the record's; an element may move its own point 3 while it tests.
  virtual bool SameEnd3(const CElemData& record);
  // Tries angles, axes, orientations and directions until the geometry reproduces the record's ends.
  virtual bool MatchRecord(const CElemData& record);
  // One pass of that search at the tolerance in force.
  bool SearchRecord(const CElemData& record);
  static void SwapAnchorEnds(CElemData& record);
  // Draws the element anew so that it reproduces the record; false (and `data` the record) when no
  // combination does. Unless `keep` the new object is deleted again; `layer` 0 or more is applied.
  virtual bool RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer);
  // Whether a rectangular element's points say which of its sides faces the sheet. One whose points
  // all lie on its axis leaves it to its orientation, which the view plane step then turns itself.
  virtual bool SectionSideInPoints() const { return true; }
  // Draws the element at its place, reads it back into `out`; kept or deleted as RebuildFromRecord.
  void PlaceCopy(CElemData& out, bool keep, int layer);

  // --- interactive placement ---
  // The parameter dialog (mode 1 before a placement, 2 from the menu, 4 to confirm, 10 to edit).
  virtual bool ShowDialog(int mode) { return (void)mode, true; }
  // An element of a scheme shown from the block the scheme keeps: read only, the scheme unchanged.
  virtual void EditOnScheme(const CElemData& block) {
    data = block;
    ShowDialog(10);
  }
  // Context commands 15-18: the side views.
  virtual void SetView(int command) {
    data.axis = 1;
    data.orientation = static_cast<std::int16_t>(command - 15);
  }
  // After a plain placement: the flexible inserts of a fan.
  virtual void AddFlexInserts() {}
  // Whether `optionFlag` is the wish for flexible inserts at placing (the fans'), not a drawing option.
  virtual bool PlacesFlexInserts() const { return false; }
  // Whether the element carries flexible inserts at its connections (the fans): an edit that moves
  // or resizes a connection makes them anew there.
  virtual bool KeepsFlexInserts() const { return false; }
  // The inserts that stood at the connections `before` an edit, made anew at the connections now;
  // nothing when no connection changed or none stood there.
  void FollowFlexInserts(const CElemData& before);
  // Set while an element under edit draws its neighbours: `PlaceFinal` draws into the document, so
  // the host does not take them for the edited object.
  bool drawIntoDocument = false;
  // Dialog, then one host process after another until the user cancels; false when the dialog was.
  bool RunPlacement();
  // The dialog mode for an element under edit: 10 for one joined to others as its type tells
  // (`placeAgain` the setting to place edited elements again, `onModel` the document a model).
  int EditDialogMode(bool placeAgain, bool onModel) const;
  // A new element without sizes gets these until the defaults of its type exist.
  void ApplyFallbackSizes();
  virtual bool CanStartFreely() const;
  // Round elements keep a height below 0.1 in their sections.
  virtual bool RoundSection() const { return false; }
  bool IsTerminal() const { return type == types::kDiffuser || type == types::kGrille; }
  virtual int OnCursorStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  virtual int OnPlacementStep(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                              void* phantom, int dynamic);
  virtual int OnMenuCommand(int command);
  virtual bool SnapToElement(double x, double y, bool fit);
  bool PositionChanged(double x, double y, double z);
  void ShowMarker(double x, double y);
  bool CanPlace();
  virtual bool Place();
  // The element's parameters become the defaults of its type (after each placement).
  void SaveAsDefaults() const;
  void DeletePhantom();
  void RedrawAtStored();
  virtual void ToggleAxis();
  virtual void Rotate();
  void BackupIfChanged();
  void TakeInsulation();
  // Redraws the phantom group at the element's base point.
  virtual void DrawPhantom();

  std::int16_t exitCode = 0;
  int step = 0;
  std::uint8_t needsDialog = 0;
  std::uint8_t angleInputShown = 1;
  std::int32_t marker = 0;
  std::int32_t phantomGroup = 0;
  std::int32_t phantomObject = 0;  // the macro object drawn in the phantom group
  std::int32_t placedObject = 0;
  double snapX = -0.1, snapY = -0.1, snapZ = -0.1;
  int cursorId = 4000;
  dt::RequestInfo request;
  dt::PhantomRecord phantom{};

  static bool IsOwnObject(std::int32_t object, int type);
  static int ElementTypeOfObject(std::int32_t object);

  int type = types::kNone;
  std::int16_t axisLimit = 1;
  std::int16_t orientationLimit = 1;
  std::int16_t lineStyle = 1;
  float sketchSize = 25;
  std::uint8_t editingObject = 0;
  std::string name;
  float sizeTolerance = kSizeTolerance;
  float secondTolerance = kSizeTolerance;
  std::int16_t placing = 0;
  std::uint8_t rebuild = 0;
  std::int32_t ductUnderCursor = 0;
  std::int32_t lastDuct = -2;
  double cursorX = 0, cursorY = 0;
  CElemMacro macro{};
  CElemData data;
  CElemData backup;
  Insulation insulation;
  // Set to take the menus of a system with elements also outside a command.
  bool systemHasElements = false;

 protected:
  void InitTypeName();
  // The list file of the type in the current catalogue database; false when there is none.
  virtual bool ListFile(std::string& path) const;
  // The system has elements: set so, or the command's system has some.
  bool HasElements() const;
  // A line in the element's line style unless another style is given.
  void Line(double x1, double y1, double x2, double y2, int style = -1) const;
};

// Frees the round transitions' table cache a command filled; the frame calls it after every command.
void FreeCirCirTable();
inline void ReleaseCirCirReader() { FreeCirCirTable(); }

double Hypot(double x, double y);

// The element class of a type; none for a type without one.
CElement* CreateElementByType(int type);
// The classes of the layers above the model (the equipment) come from this registry, which the
// frame fills; the model's own fittings are made without it.
using ElementMaker = CElement* (*)();
void RegisterElementType(int type, ElementMaker make);
// The element type of a placed object of this library; 0 for anything else.
int VentObjectType(std::int32_t object);
// The parameters of a placed element (read mode 1 takes the object's present placement).
int ElementParamsOfObject(int type, std::int32_t object, CElemData& out, int readMode);
// Project3D and the 3D point helpers of the oblique scheme.
void Project3D(double& X, double& Y, double x, double y, double z);
// The point at distance d from A towards B; A itself when the points coincide.
void PointAlong3D(double xa, double ya, double za, double xb, double yb, double zb, double d, double& x, double& y,
                  double& z);

}  // namespace vent
