#pragma once

#include <memory>
#include <string>

#include "hostapi/automation_params.h"
#include "hostapi/automation_part3d.h"
#include "hostapi/com.h"
#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's automation object as libraries bind it late, by dispatch id: one named method per id,
// the id beside it. CreateDraftonObject gives the root; what it hands out lives as long as its holder
// keeps it (a library keeps them in its module state and lets them go when it unloads).

namespace dt::automation {

// The 2D mathematics object.
class DT_API IMathematic2D {
 public:
  virtual ~IMathematic2D();
  // Dispatch id 26: turns the point (x, y) about (cx, cy) by `angle` degrees.
  virtual bool RotatePoint(double x, double y, double cx, double cy, double angle, double& outX, double& outY) = 0;
  // Dispatch id 5: the angle (degrees, 0 to 360) of the line from (x1, y1) to (x2, y2).
  virtual double LineAngle(double x1, double y1, double x2, double y2) = 0;
  // Dispatch id 33: the foot of the perpendicular from (px, py) on the line through (ax, ay) and
  // (bx, by); false (nothing written) when the two points coincide.
  virtual bool PointOnLine(double px, double py, double ax, double ay, double bx, double by, double& outX,
                           double& outY) = 0;
  // Dispatch id 12: the points where two arcs cross (centre, radius, from and to in degrees, direction
  // 1 counter-clockwise or -1), appended to an array of points (structures 14); their number.
  virtual int ArcArcCrossings(double xc1, double yc1, double r1, double from1, double to1, std::int16_t dir1,
                              double xc2, double yc2, double r2, double from2, double to2, std::int16_t dir2,
                              IValueArray& points) = 0;
  // Dispatch id 13: the points where a segment crosses an arc, likewise.
  virtual int LineArcCrossings(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                               double from, double to, std::int16_t dir, IValueArray& points) = 0;
  // Dispatch ids 1 and 2: the sine and the cosine of an angle in degrees.
  virtual double Sin(double angle) = 0;
  virtual double Cos(double angle) = 0;
  // Dispatch id 27: the distance of two points.
  virtual double Distance(double x1, double y1, double x2, double y2) = 0;
  // Dispatch id 7: the crossing point of the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) appended
  // to a point array (structures 14); false when they do not cross (overlapping segments do not).
  virtual bool SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                               IValueArray& points) = 0;
  // Dispatch id 10: the crossing points of the line through (x, y) at the angle with the circle of
  // centre (cx, cy) and radius r, appended to a point array in the line's direction; false for none.
  virtual bool LineCircleCrossing(double x, double y, double angle, double cx, double cy, double r,
                                  IValueArray& points) = 0;
  // Dispatch id 17: the points where two objects of the document cross (segments, arcs, circles,
  // curves, polylines, infinite lines), appended to a point array in order along the first; their number.
  virtual int ObjectCrossings(reference first, reference second, IValueArray& points) = 0;
  // Dispatch id 38: the measures of a closed figure (the document's 58 of a hatch or fill) into a
  // structure 83 (the flag is recorded); false for no figure or another structure.
  virtual bool FigureMeasures(reference /*figure*/, IParamStruct& /*measures*/, int /*flag*/) { return false; }
  // Dispatch id 45: non-zero when the object is a curve (a segment, arc, circle, curve, polyline or
  // infinite line), with its first point in (x, y); 0 (nothing written) otherwise.
  virtual int IsCurve(reference object, double& x, double& y) = 0;
};

class ISpecification;

// A fragment defined for insertion (the fragment insertion object's 1): a stored fragment by its file.
class DT_API IFragmentDefinition {
 public:
  virtual ~IFragmentDefinition();
  virtual std::string File() const = 0;
};

// The fragment insertion object of a document (its 122).
class DT_API IFragmentInsertion {
 public:
  virtual ~IFragmentInsertion();
  // Dispatch id 1: defines the fragment stored in the file (the remark and the flag are recorded); empty
  // for an empty name.
  virtual std::shared_ptr<IFragmentDefinition> Define(const std::string& file, const std::string& remark,
                                                      int flag) = 0;
  // Dispatch id 2: inserts it as one macro object of its lines, arcs and circles at the placement (a
  // structure 7); the flag is recorded. 0 when the file holds no readable document.
  virtual reference Insert(const IFragmentDefinition& definition, int flag, const IParamStruct& placement) = 0;
};

// A 2D document (drawing sheet or fragment).
class DT_API IDocument2D {
 public:
  virtual ~IDocument2D();
  virtual reference Reference() const = 0;
  // Dispatch id 158: places a macro object, with its parts: mode 0 at (x, y) turned by `angle`, mode 1
  // moved by (x, y) in its own frame and turned by `angle` about its insertion point.
  virtual bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode) = 0;
  // Dispatch id 8: reads the parameters of an object (a view, a layer; the document itself for its own
  // reference) into a structure of the matching type; false when the object or type does not fit.
  virtual bool ReadParams(reference object, IParamStruct& params, int kind) = 0;
  // Dispatch id 9: writes them back (a view's scale, a layer's state and name).
  virtual bool WriteParams(reference object, const IParamStruct& params, int kind) = 0;
  // Dispatch id 12: begins a text at the placement of a structure 27.
  virtual bool BeginText(const IParamStruct& placement) = 0;
  // Dispatch id 182: a setting of the text under way (the host records it).
  virtual void TextSetting(std::int16_t value) = 0;
  // Dispatch id 13: adds a line (structure 31 with its items) to the text under way.
  virtual bool AddTextLine(const IParamStruct& line) = 0;
  // Dispatch id 19: ends the text under way, else the object begun last by id 124, 11, 56 or 57; its
  // reference, 0 when none was begun.
  virtual reference EndText() = 0;
  // Dispatch id 124: begins an object; what is drawn until id 19 are its parts.
  virtual bool BeginObject() = 0;
  // Dispatch id 11: begins a macro object (the argument is not used); id 19 ends it.
  virtual bool BeginMacro(int unused) = 0;
  // Dispatch id 4: a circle.
  virtual reference DrawCircle(double x, double y, double radius, int style) = 0;
  // Dispatch id 16: a point mark at (x, y) in a point style.
  virtual reference DrawPoint(double /*x*/, double /*y*/, int /*style*/) { return 0; }
  // Dispatch id 5: an arc about (xc, yc) from angle `from` to `to` (degrees); direction 1 counter-clockwise,
  // -1 clockwise.
  virtual reference DrawArc(double xc, double yc, double radius, double from, double to, std::int16_t direction,
                            int style) = 0;
  // Dispatch id 6: an arc about (xc, yc) from the point (x1, y1) to the point (x2, y2) in a direction.
  virtual reference DrawArcByPoints(double xc, double yc, double radius, double x1, double y1, double x2, double y2,
                                    std::int16_t direction, int style) = 0;
  // Dispatch id 17: a one-line text at (x, y) (the left end of its base line) turned by `angle` degrees,
  // capitals `height` high, each letter narrowed by `narrowing`; `bits` is recorded.
  virtual reference DrawText(double x, double y, double angle, double height, double narrowing, int bits,
                             const std::string& text) = 0;
  // Dispatch id 171: the length of a text object along its base line; 0 for another object.
  virtual double TextLength(reference text) = 0;
  // Dispatch id 32: the size in bytes of a macro object's stored user parameters: 255 for each text item,
  // 4 for each integer or long, 8 for each double (4 for a float); 0 without any.
  virtual int UserParamsSize(reference macro) = 0;
  // Dispatch id 34: deletes an object (a macro with its parts; a temporary group with the objects
  // waiting in it).
  virtual bool DeleteObject(reference object) = 0;
  // Dispatch id 53: a group taken over from a process or the buffer becomes the document's objects.
  virtual bool FixGroup(reference group) = 0;
  // Dispatch id 117: the cursor process of a structure 10 and a phantom (structure 6): each step goes to
  // the callback the request names (exported by its module, called as
  // int (int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic)):
  // moves with dynamic 1, menu commands, and the pick (command -1), which ends the process with the point
  // in (x, y) and answers 1. Cancelled, or the callback answering 0: 0.
  virtual int RunCursor(IParamStruct& request, double& x, double& y, IParamStruct& phantom) = 0;
  // Dispatch id 216: the cursor process of 117 bound to an API-7 process (application7.h), whose
  // property panel the host shows meanwhile and whose events it sends. Every step goes to the callback,
  // picks too, without ending the process; the panel's OK ends it with 1 (when the library lets it
  // finish), its Cancel and Esc with 0; a step the callback answers 0 ends it (1 for a pick). (x, y)
  // get the last point given. Without a process object of the host's it runs without a panel.
  virtual int RunBoundCursor(IParamStruct& request, double& x, double& y, IParamStruct& phantom,
                             com::IUnknown* process) = 0;
  // Dispatch id 120: the running process of this request shows the request's prompt (text 1) from its
  // next step on (the second argument is not used); false when no process of the request runs.
  virtual bool RefreshPrompt(const IParamStruct& request, int unused) = 0;
  // Dispatch id 118: the placement process, as 117 with an angle: the callback (by the request's name,
  // called as int (int command, double* x, double* y, double* angle, IParamStruct* request,
  // IParamStruct* phantom, int dynamic)) gets the angle in degrees, and (x, y, angle) the point given.
  virtual int RunPlacement(IParamStruct& request, double& x, double& y, double& angle, IParamStruct& phantom) = 0;
  // Dispatch id 78: the host's linear dimension of a structure 45, parallel to its two points with the
  // dimension line through the first point moved by the offset; its text the text items joined when
  // the host writes no value. 0 for another structure.
  virtual reference DrawDimension(const IParamStruct& dimension) = 0;
  // Dispatch id 2: a line segment in a line style.
  virtual reference DrawLine(double x1, double y1, double x2, double y2, int style) = 0;
  // Dispatch id 3: a rectangle from a structure 91 (the second argument is not used): an object of type
  // 35 whose 8 with a structure 91 reads it back; a cut (167) that changes it leaves polylines.
  virtual reference DrawRectangle(const IParamStruct& rectangle, int unused) = 0;
  // Dispatch id 24: begins a new group, temporary when the argument is 1, else kept in the document;
  // id 25 ends it and answers it.
  virtual bool BeginGroup(int temporary) = 0;
  virtual reference EndGroup() = 0;
  // Dispatch id 65: adds an object (a group: its members) to a group.
  virtual bool AddToGroup(reference group, reference object) = 0;
  // Dispatch id 35: moves an object or a group's objects.
  virtual bool MoveObject(reference object, double dx, double dy) = 0;
  // Dispatch id 63: dissolves a group, its objects stay; group 0 is the selection, which is cleared.
  virtual bool DissolveGroup(reference group, int unused) = 0;
  // Dispatch id 66: stores the selection as the group of that name (the first argument is not used).
  virtual bool StoreSelection(int unused, const std::string& name) = 0;
  // Dispatch id 67: fills a group with the objects of a rectangle: kind 1 those wholly inside it,
  // kinds 2 and 3 those inside or crossing it. Group 0 is the selection: the objects are selected.
  virtual bool SelectByRectangle(reference group, int kind, double x1, double y1, double x2, double y2) = 0;
  // Dispatch id 68: non-zero when the group holds objects; group 0 is the selection.
  virtual int GroupHasObjects(reference group) = 0;
  // Dispatch id 70: the group stored under the name; 0 when none is.
  virtual reference NamedGroup(const std::string& name) = 0;
  // Dispatch id 97: a view number no view of the document has.
  virtual int FreeViewNumber() = 0;
  // Dispatch id 98: a new view from a structure 8 under the number; 0 takes a free one and writes it
  // back.
  virtual bool NewView(const IParamStruct& view, int& number) = 0;
  // Dispatch id 150: saves the document under the file name.
  virtual bool SaveAs(const std::string& file) = 0;
  // Dispatch id 151: closes the document.
  virtual bool Close() = 0;
  // Dispatch id 152: creates the document this object stands for from a structure 35 and makes it
  // active; false when the object already stands for a document.
  virtual bool Create(const IParamStruct& document) = 0;
  // Dispatch id 153: moves the point by the distance along the direction (degrees).
  virtual bool PointAlong(double& x, double& y, double angle, double distance) = 0;
  // Dispatch id 204: a copy of an object or a group (then a new group of the copies) by a structure
  // 126: moved from the base to the target point, turned about the target and scaled there.
  virtual reference CopyByTransform(const IParamStruct& transform) = 0;
  // Dispatch id 21: the number of a layer, or of the layer an object of this document lies on (0 the
  // default one; object 0 the macro under edit, or with none the current layer (id 20), where new
  // objects go); -1 for anything else.
  virtual int LayerNumber(reference layer) = 0;
  // Dispatch id 22: the layer of that number; 0 when the document has none.
  virtual reference LayerOfNumber(int number) = 0;
  // Dispatch id 93 (kind 5): the layer object of the current layer; 0 when that layer has none (the
  // default layer 0 before a layer 0 was made).
  virtual reference CurrentLayer(int kind) = 0;
  // Dispatch id 20: makes the layer of that number current (made, unnamed and in state 0, when the
  // document has none of it): the top-level objects made from then on lie on it. False for a negative
  // number.
  virtual bool SetCurrentLayer(int number) = 0;
  // Dispatch id 23: puts an object (a macro with its parts) on the layer of that number.
  virtual bool MoveToLayer(reference object, int number) = 0;
  // Dispatch id 33: the current object (the macro under edit while the host edits one, else the one
  // last made or picked); 0 when none.
  virtual reference CurrentObject() = 0;
  // Dispatch id 136: stores a structure 112 (library file, object name, command, values) with a macro
  // object, beside its parameter block; non-zero when stored. The truth values are recorded.
  virtual int StoreUserParams(reference macro, const IParamStruct& record, bool first, bool second, bool third) = 0;
  // Dispatch id 137: reads the structure 112 stored with a macro object; non-zero when there is one.
  virtual int ReadUserParams(reference macro, IParamStruct& record) = 0;
  // Dispatch id 88: an object's (or a group's) bounding box into a structure 15; 0 when it has none.
  virtual int ReadBox(reference object, IParamStruct& box) = 0;
  // Dispatch id 89: a point of the sheet in the coordinates of the current view.
  virtual int ConvertPoint(double x, double y, double& outX, double& outY) = 0;
  // Dispatch id 157: the placement of a macro object; false for another object.
  virtual bool ReadPlacement(reference macro, double& x, double& y, double& angle) = 0;
  // Dispatch id 64: takes the item out of the group (owner); it stays in the document. The host counts
  // the calls.
  virtual bool GroupItem(reference owner, reference item) = 0;
  // Dispatch id 87: whether the reference is a live object of the document.
  virtual bool Exists(reference object) = 0;
  // Dispatch id 94: the view of that number; 0 when none.
  virtual reference ViewOfNumber(int number) = 0;
  // Dispatch id 95: the current view's number, or with an object of this document the number of the
  // view it lies in.
  virtual int CurrentViewNumber(int object) = 0;
  // Dispatch id 96: makes the view of that number the current one; false when there is none.
  virtual bool MakeViewCurrent(int number) = 0;
  // Dispatch id 62: a regular polygon from a structure 92, as segments of the open object; false when
  // the structure is not one or its count or radius cannot make a polygon.
  virtual bool DrawRegularPolygon(const IParamStruct& polygon, std::int16_t unused) = 0;
  // Dispatch id 54: opens a macro ended with 19 again, so that what is drawn next goes into it; false
  // for an object that is no macro.
  virtual bool ReopenMacro(reference macro) = 0;
  // Dispatch id 8 with (object, 0, 0): the object's type (the host's codes, but for those of
  // automation_params.h: 8 polyline, 32 ellipse, 33 spline, 34 elliptic arc, 37 contour); 0 when none.
  // With a structure of the object's type (automation_params.h) its 8 reads the object's parameters and
  // its 9 writes its style back.
  virtual int ObjectType(reference object) = 0;
  // Dispatch id 122: the fragment insertion object.
  virtual std::shared_ptr<IFragmentInsertion> FragmentInsertion() { return nullptr; }
  // Dispatch id 160: the variables of an inserted fragment (structures 85); the host's fragments carry
  // none, so a macro object answers an empty array. Empty for another object.
  virtual std::shared_ptr<IValueArray> Variables(reference /*inserted*/) { return nullptr; }
  // Dispatch id 161: sets them back (the flag is recorded); false for an object that is no macro.
  virtual bool SetVariables(reference /*inserted*/, const IValueArray& /*variables*/, int /*flag*/) { return false; }
  // Dispatch id 183: breaks a macro object (an inserted fragment) up into its parts, which stay where they
  // are; a group is dissolved. False for anything else.
  virtual bool BreakUp(reference /*object*/) { return false; }
  // Dispatch id 55: puts an object, or a group's objects, into a macro object as its parts (they keep
  // their place); false when nothing went in (a macro never goes into itself or into its own part).
  virtual bool AddToMacro(reference /*macro*/, reference /*object*/) { return false; }
  // Dispatch id 107: pushes a local system at (x, y) turned by the angle (degrees), scaled along its
  // axes (the host's Mtr); false when it is refused.
  virtual bool PushLocalSystem(double x, double y, double angle, double scaleX, double scaleY) = 0;
  // Dispatch id 108: drops the local system pushed last.
  virtual bool PopLocalSystem() = 0;
  // Dispatch id 69: hands a group's objects over to the host's buffer (copy 1: they stay here as well,
  // 0: they leave; with 2 added their own attributes travel with them); false for no such group or an
  // empty one.
  virtual bool CopyToBuffer(reference group, int copy) = 0;
  // Dispatch id 71: the buffer's objects into this document as a new temporary group (53 keeps it); 0
  // when the buffer is empty. The buffer keeps them until 69 puts something else there.
  virtual reference PasteBuffer() = 0;
  // Dispatch id 39: the top-level object within the tolerance of the point; a hatch answers for any
  // point of its area too. 0 when none.
  virtual reference ObjectAtPoint(double x, double y, double tolerance) = 0;
  // Dispatch id 26 (the first argument is not used): the smallest closed contour round the point among
  // the curves of the views, made as one new macro object of its pieces; 0 when none encloses it.
  virtual reference BoundaryAroundPoint(int unused, double x, double y) = 0;
  // Dispatch id 220: a new colour fill of the colour (0x00BBGGRR) bounded by a closed contour object
  // (26's answer), a top-level object of the document; 0 when the contour has no pieces.
  virtual reference FillContour(std::int32_t /*rgb*/, reference /*contour*/) { return 0; }
  // Dispatch id 58: the figure of an object that the mathematics object measures (a hatch or fill
  // stands for itself); 0 for another object.
  virtual reference FigureOf(reference /*object*/) { return 0; }
  // Dispatch id 170: the length (paper mm) of a one-line text at the current text height (76); the
  // flag is recorded.
  virtual double TextStringLength(const std::string& /*text*/, int /*flag*/) { return 0.0; }
  // Dispatch id 76: the current text settings into a structure 74 (the two integers are recorded);
  // false for another structure.
  virtual bool CurrentTextSettings(int /*kind*/, int /*flag*/, IParamStruct& /*settings*/) { return false; }
  // Dispatch id 38: lights an object up (1) or switches it back (0); false when there is no such object.
  virtual bool Highlight(reference object, int on) = 0;
  // Dispatch id 113: a leader text from a structure 60 in the macro or group being made.
  virtual reference DrawLeaderText(const IParamStruct& /*leader*/) { return 0; }
  // Dispatch id 192: the length of a leader's shelf in paper millimetres (its widest text line and a gap
  // at each end; 0 without texts or for an object that is no leader); the two outputs are zeroed.
  virtual double LeaderShelfLength(reference /*leader*/, double& a, double& b) {
    a = b = 0;
    return 0;
  }
  // Dispatch id 142: a section line from a structure 65 (strokes, arrows and the two labels).
  virtual reference DrawSectionLine(const IParamStruct& /*line*/) { return 0; }
  // Dispatch id 15: a temporary infinite (construction) line through the point at the angle (degrees);
  // deleted by 34.
  virtual reference DrawInfiniteLine(double x, double y, double angle) = 0;
  // Dispatch id 85 (kind 1, a line-style descriptor: structure 77, flag 1): 0 when the style the
  // descriptor names can be lent to the document (its library and style are there), else non-zero.
  virtual int CheckCurveStyle(int kind, const IParamStruct& descriptor, int flag) = 0;
  // Dispatch id 84 (as 85): lends the style to the document and answers the style number its line
  // calls (id 2) take; 0 when it cannot.
  virtual int AttachCurveStyle(int kind, const IParamStruct& descriptor, int flag) = 0;
  // Dispatch id 177: the document's own specification.
  virtual std::shared_ptr<ISpecification> Specification() = 0;
  // Dispatch id 7: an arc through three points, from the first through the second to the third.
  virtual reference DrawArcBy3Points(double x1, double y1, double x2, double y2, double x3, double y3, int style) = 0;
  // Dispatch id 36: turns an object (a group: its objects) by angle degrees counter-clockwise about (xc, yc).
  virtual bool RotateObject(reference object, double xc, double yc, double angle) = 0;
  // Dispatch id 56: begins a hatch of the host's hatch style `code` at `angle` degrees and `step`; the
  // three further arguments are not used. What is drawn until id 19 is its boundary.
  virtual bool BeginHatch(int code, double angle, double step, double unused1, double unused2, double unused3) = 0;
  // Dispatch id 57: begins a solid fill of the colour (0x00BBGGRR); its boundary follows until id 19.
  virtual bool BeginColourFill(std::int32_t rgb) = 0;
  // Dispatch id 159: draws a group (a temporary one: a preview) into a window of the library's dialog.
  virtual bool DrawGroupInWindow(std::int32_t window, reference group) = 0;
  // Dispatch id 114: a leader of a structure 61 in the macro or group under way: one branch from the
  // shelf's start to each branch end (the first carries the tip: mode 2 a dot, else an arrow), the
  // shelf along x by the sign of 5 carrying the lines above it (6 positive) or below it, the first
  // line nearest the top either way. 0 for another structure or one without a branch.
  virtual reference DrawLeaderBlock(const IParamStruct& /*leader*/) { return 0; }
  // Dispatch id 37: applies the local system pushed last (107) to an existing object or group, as if it
  // had been drawn inside it (a system of two scales stretches it); false for no such object.
  virtual bool TransformObject(reference /*objectOrGroup*/) { return false; }
  // Dispatch id 40: reflects a group's objects in place in the line through the two points; answers
  // the group, 0 for no group or two equal points.
  virtual reference MirrorGroup(reference /*group*/, double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {
    return 0;
  }
  // Dispatch id 41: a copy of an object (a macro with its parts) turned by the angle about (xc, yc) and
  // moved by (dx, dy); 0 on failure.
  virtual reference CopyObject(reference /*object*/, double /*xc*/, double /*yc*/, double /*angle*/, double /*dx*/,
                               double /*dy*/) {
    return 0;
  }
  // Dispatch id 51: where the point lies against the closed outline of an object (a contour, macro or
  // group of curves): 3 inside, 2 on it (within 0.001; the tolerance is not used), 0 outside or for no
  // such object.
  virtual int PointInOutline(reference /*outline*/, double /*x*/, double /*y*/, double /*tolerance*/) { return 0; }
  // Dispatch id 50: the offset line of a structure 25 as a new contour object (type 37) of one closed
  // or open polyline: at the distance on the side asked; 0 for another structure, no curve or a
  // distance not above 0.
  virtual reference OffsetCurveByRecord(const IParamStruct& /*offset*/) { return 0; }
  // Dispatch id 167: cuts the closed regions the contour group's outline encloses out of a group's
  // objects (group 0: the document's objects); flag 1 clears the inside, flag 0 keeps only the inside. An
  // open outline clears nothing.
  virtual bool ClearRegion(reference group, reference contour, int flag) = 0;
};

// Value kinds of a specification column set from a user-parameter structure (the specification's 4):
// the property of item 0 of its values the column takes.
inline constexpr int kSpcKindInteger = 4;  // property 4
inline constexpr int kSpcKindLong = 5;     // property 5
inline constexpr int kSpcKindFloat = 6;    // property 6
inline constexpr int kSpcKindDouble = 7;   // property 7
inline constexpr int kSpcKindText = 8;     // property 2

// The specification of a document (a drawing's 177, a specification document's 3): one specification
// object is begun, filled and ended at a time (specification.h), in that document.
class DT_API ISpecification {
 public:
  virtual ~ISpecification();
  // Dispatch id 3: begins an object of a style (the style library, its number), in a section and
  // subsection, typed by an attribute type; false when the library has no such style or one is begun.
  virtual bool BeginObject(const std::string& styleLibrary, int style, int section, int subsection, double attrType,
                           int kind) = 0;
  // Dispatch id 4: an item of a column (counted from 1) of the object begun, from item 0 of the user
  // parameters' values by the value kind; 0 when nothing is begun or the column is missing.
  virtual int SetColumn(int column, int item, const IParamStruct& userParams, int valueKind) = 0;
  // Dispatch id 7: the text of an item of the quantity column (type 6) of the object begun; 0 when
  // nothing is begun or its style has no such column.
  virtual int SetCountText(int item, const std::string& text) = 0;
  // Dispatch id 9: links an object to the one begun (a position leader as its leader, any other object
  // as its geometry); the flag is recorded.
  virtual int IncludeReference(reference object, int flag) = 0;
  // Dispatch id 1: ends the object begun; its reference, 0 when none was begun.
  virtual reference EndObject() = 0;
  // Dispatch id 11: the objects of a style linked to an element: first 1 the first, 0 the next; 0 at
  // the end. The kind, the part and the real are recorded.
  virtual reference ObjectOfElement(const std::string& styleLibrary, int style, reference element, int kind, int first,
                                    int part, double value) = 0;
};

// A specification document (the root's 10): stands for no document until its 8 creates one.
class DT_API ISpecificationDocument {
 public:
  virtual ~ISpecificationDocument();
  // Dispatch id 3: its specification; empty when it stands for no document.
  virtual std::shared_ptr<ISpecification> Specification() = 0;
  // Dispatch id 4: closes it.
  virtual bool Close() = 0;
  // Dispatch id 7: saves it under the file name (a specification file, .hsp).
  virtual bool SaveAs(const std::string& file) = 0;
  // Dispatch id 8: creates the specification document of a structure 35 (kind 4; 8 and 9 its layout
  // library and number) and makes it active; false when it already stands for one.
  virtual bool Create(const IParamStruct& document) = 0;
  // Dispatch id 13: reads an open specification document's structure 35 (1 file name, 4 kind); an
  // object that stands for no document then stands for that one.
  virtual bool ReadParams(reference document, IParamStruct& params, int kind) = 0;
  virtual reference Reference() const = 0;
};

// The attribute object (the root's 43): attributes typed by a number of an attribute-type file, their
// rows exchanged through a user-parameter structure whose value array holds one value item per column
// (its property by the column's kind: 4 integer, 5 long, 6 float, 7 double, 2 text; a read fills every
// property the cell converts to). An array of another column count than the attribute's is refused.
class DT_API IAttributeObject {
 public:
  virtual ~IAttributeObject();
  // Dispatch id 6: a new attribute of the owner (0: the active document) with the type structure's keys
  // and as many columns as its column array holds; 0 when the file has no such type.
  virtual reference Create(reference owner, const IParamStruct& type, double typeNumber,
                           const std::string& typeLibrary) = 0;
  // Dispatch id 7: deletes the attribute.
  virtual int Delete(reference owner, reference attribute, const std::string& password) = 0;
  // Dispatch id 10: a row into the user parameters' values (an empty array takes the attribute's
  // columns); 0 past the last row.
  virtual int ReadRow(reference attribute, int row, IParamStruct& userParams) = 0;
  // Dispatch id 11: overwrites a row from the user parameters' values.
  virtual int WriteRow(reference attribute, int row, const IParamStruct& userParams, const std::string& password) = 0;
  // Dispatch id 12: appends them as a new last row (the row argument is -1).
  virtual int AppendRow(reference attribute, int row, const IParamStruct& userParams, const std::string& password) = 0;
  // Dispatch id 13: deletes a row.
  virtual int DeleteRow(reference attribute, int row, const std::string& password) = 0;
  // Dispatch id 18: the rows and columns of the attribute's table (0 and 0 for none).
  virtual int Size(reference attribute, int& rows, int& columns) = 0;
};

// The root.
class DT_API IDraftonRoot {
 public:
  virtual ~IDraftonRoot();
  // Dispatch id 5: the active 2D document; empty when none is active (or the active one is no
  // drawing: a specification, a 3D part).
  virtual std::shared_ptr<IDocument2D> ActiveDocument2D() = 0;
  // Dispatch id 8: the 2D mathematics object.
  virtual std::shared_ptr<IMathematic2D> Mathematic2D() = 0;
  // Dispatch id 4: a new 2D document object that stands for no document until its 152 creates one.
  virtual std::shared_ptr<IDocument2D> NewDocument2D() = 0;
  // Dispatch id 95: the document object of an open 2D document; empty for another reference.
  virtual std::shared_ptr<IDocument2D> DocumentOf(reference document) = 0;
  // Dispatch id 16: clears the result code of the host's last operation.
  virtual void ResetResult() = 0;
  // Dispatch id 20: a text the callers do not use; the host records the call and answers "".
  virtual std::string Call20() = 0;
  // Dispatch id 44: called before a dialog or a process; the host records the call.
  virtual void Call44() = 0;
  // Dispatch id 47: the full path of `name` in a host folder. Kind 0: the host's system folder (its
  // attribute types and style libraries; an empty name gives the folder itself, ending in a
  // separator); 1 the libraries; 2 the templates; 3 the configuration folder; 4 the installation root;
  // 5 the host's program folder, written "<root>/Bin/<name>" as the host lays it out. "" for another
  // kind.
  virtual std::string FullPathInFolder(const std::string& name, int kind) = 0;
  // Dispatch id 45: argument 0 gives the host folder of the attribute-type files (id 47's kind-0
  // folder) without a closing separator; "" for another argument.
  virtual std::string AttributeTypeFolder(int kind) {
    if (kind != 0) return {};
    std::string folder = FullPathInFolder("", 0);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
  }
  // Dispatch id 39: a new empty array of that kind (kValueItemArray, kPointArray); none for another kind.
  virtual std::shared_ptr<IValueArray> NewArray(int kind) = 0;
  // Dispatch id 2: a new 3D part document object that stands for no document until its 5.
  virtual std::shared_ptr<IDocument3D> NewDocument3D() { return nullptr; }
  // Dispatch id 64: the 3D document object of an open 3D part document; empty for another reference.
  virtual std::shared_ptr<IDocument3D> Document3DOf(reference /*document*/) { return nullptr; }
  // Dispatch id 10: a new specification-document object.
  virtual std::shared_ptr<ISpecificationDocument> NewSpecificationDocument() = 0;
  // Dispatch id 43: the attribute object.
  virtual std::shared_ptr<IAttributeObject> AttributeObject() = 0;
  // Dispatch id 7: a new object iterator (attribute walks too).
  virtual std::shared_ptr<IIterator> NewIterator() = 0;
  // Dispatch id 78: fills a structure 80 with the host's settings; false for another type.
  virtual bool ReadSettings(IParamStruct& /*settings*/) { return false; }
  // Dispatch id 9: a new parameter structure of the type (automation_params.h); none for a type the
  // host does not know.
  virtual std::shared_ptr<IParamStruct> NewParamStruct(std::int16_t type) = 0;
  // Dispatch id 13: shows the text as the host's error message.
  virtual void ErrorMessage(const std::string& text) = 0;
  // Dispatch id 12: shows the text as the host's information message.
  virtual void InfoMessage(const std::string& text) = 0;
  // Dispatch id 21: the handle of the host's main window.
  virtual std::int32_t MainWindow() = 0;
  // Dispatch id 38: the host's library-window state: a modeless library window is open and the host
  // offers a return command captioned `returnPrompt`. Runs the host's input loop and returns only when
  // id 37 has ended the state (the window closed) or the person chose the return command.
  virtual int BeginLibraryWindow(const std::string& returnPrompt) = 0;
  // Dispatch id 37: ends the library-window state.
  virtual bool EndLibraryWindow() = 0;
  // Dispatch id 52: opens a help file at a context (recorded, never shown).
  virtual bool ShowHelp(const std::string& file, int command, int context) = 0;
  // Dispatch id 74: the host's replacement of a library text; "" when it has none.
  virtual std::string ReplacementText(const std::string& text) = 0;
  // Dispatch id 75: a library hands one of its dialog windows to the host (recorded).
  virtual bool PassWindow(std::int32_t window) = 0;
  // Dispatch id 15: the result code of the host's last operation (dt::ResultCode); the call is recorded.
  virtual int Call15() = 0;
  // Dispatch id 24: called right before each interactive process; the host records the call.
  virtual void Call24() = 0;
  // Dispatch id 69: the host records the call and its argument.
  virtual void Call69(int value) = 0;
  // Dispatch id 14: the host's task access, off around a library's modal window (0) and on again (1).
  virtual void EnableTaskAccess(int on) = 0;
  // Dispatch id 17: whether the host's task access is on.
  virtual bool TaskAccessEnabled() = 0;
  // Dispatch id 79: loads an application library by its full path (once; later calls answer the same
  // handle); 0 when it cannot be loaded.
  virtual std::int32_t LoadLibrary(const std::string& path) = 0;
  // Dispatch id 101: runs a command of a library loaded by id 79 with a structure of user parameters;
  // false for an unknown handle.
  virtual bool RunLibraryCommand(std::int32_t library, int command, IParamStruct& params) = 0;
  // Dispatch id 50: the host's version as four numbers (major first); false when it gives none.
  virtual bool HostVersion(int& major, int& minor, int& release, int& build) {
    major = minor = release = build = 0;
    return false;
  }
  // Dispatch id 103: the host's newer application object (application7.h) with one reference for the
  // caller.
  virtual com::IUnknown* Application() = 0;
};

// The root of the host's automation object.
DT_API std::shared_ptr<IDraftonRoot> CreateDraftonObject();

// The host's automation module, a file beside the host's program that plug-ins load by path. It
// exports, with C linkage, CreateDraftonObject(std::shared_ptr<IDraftonRoot>* root), which gives a new
// root (or leaves it empty). The root lives in the host library, so the module may be freed at once.
inline constexpr const char* kAutomationModuleFile = "dtAPI5.dll";
inline constexpr const char* kAutomationFactory = "CreateDraftonObject";
using CreateDraftonObjectFn = void (*)(std::shared_ptr<IDraftonRoot>* root);

}  // namespace dt::automation
