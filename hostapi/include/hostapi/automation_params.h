#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The automation object's numbered parameter structures, their value array and the object iterator.
// The root makes them (its dispatch ids 9 and 7); each is reference counted and lives while held.

namespace dt::automation {

// A property's value: none, an integer (16- and 32-bit alike), a real or a text.
using PropertyValue = std::variant<std::monostate, std::int32_t, double, std::string>;

// Structure types by number, with the dispatch id of each one's initialising call.
namespace param {
inline constexpr std::int16_t kView = 8;             // init 8; 1 x, 2 y, 3 angle, 4 scale, 7 name
inline constexpr std::int16_t kLayer = 9;            // init 4; 1 state, 3 name
inline constexpr std::int16_t kTextPlacement = 27;   // init 9; 1 integer, 2-6 reals, 7-8 integers
// init 6; a text item's font: 1 font name, 2 height, 3 narrowing, 4 colour, 5 flags (kItem... below),
// which its 8 (flag, on) sets one at a time
inline constexpr std::int16_t kTextFont = 30;
// The flags of a text item's font. The low bits are the item's kind in a line of items (a structure 29
// given to the document's 13): 1 opens a two-level group (what follows stands on its upper level), 2
// goes to its lower level, 3 closes it, so a group sits like a fraction between what comes before and
// after it. Style bits from 64 up leave the kind alone.
inline constexpr std::int32_t kItemKindMask = 0x3F;
inline constexpr std::int32_t kItemOpenLevels = 1, kItemLowerLevel = 2, kItemCloseLevels = 3;
inline constexpr std::int32_t kItemItalic = 64, kItemUpright = 128, kItemBold = 256, kItemNormalWeight = 512,
                              kItemUnderlined = 1024, kItemNotUnderlined = 2048;
// The flag the libraries give the items of the lines they add one by one.
inline constexpr std::int32_t kItemLineFlag = 4096;
// init 4; a text item: 1 its kind (17 a special item of a leader), 2 its text, 3 a special item's code;
// its 5 is its font (a structure 30), its 6 takes a copy of a font. Given alone to the document's 13 it
// is a line of the text.
inline constexpr std::int16_t kTextLineItem = 31;
inline constexpr std::int16_t kPoint = 14;           // 1 x, 2 y
// init 10; a regular polygon for the document's 62: 1 vertex count, 2-3 centre, 4 direction of the
// first vertex (degrees), 5 radius, 6 1 when the radius is the inscribed circle's (0: the vertices lie
// on it), 7 line style
inline constexpr std::int16_t kRegularPolygon = 92;
inline constexpr std::int16_t kBox = 15;             // 1-4 xmin, ymin, xmax, ymax
inline constexpr std::int16_t kPhantom = 6;          // init 3; 1 kind (6: a group only), 2 the group shown
// The parameters a phantom hands out (its operation 2) by its kind: kind 1, moved as a whole (init 6;
// 1 base x, 2 base y, 3 scale, 4 angle, 5 the group), and kind 6 (init 2; 1 the group). Their type
// numbers are the host's own.
inline constexpr std::int16_t kPhantomWholeParams = 601;
inline constexpr std::int16_t kPhantomGroupParams = 606;
// init 17; 1 prompt, 2 second text, 5, 7-9 cursor options (integers); 12 the callback's export name and
// 13 the module that exports it (its file), as its 12 registers them; 14 and 15 likewise the placement
// callback (seven arguments: an angle's pointer after y), as its 14 registers it
inline constexpr std::int16_t kCursorRequest = 10;
// init 7; the offset-curve description of document 50: 1 the curve, 2 the side (0 left of its running
// direction, 1 right), 3-4 switches, 5-6 the distance (each side), 7 the mode.
inline constexpr std::int16_t kOffsetCurve = 25;
inline constexpr std::int16_t kRectangle = 91;       // init 9; 1 x, 2 y, 3 angle, 4 height, 5 width, 6 style
// init 6; 1 file name, 2 comment, 3 author, 4 the document's kind (1 sheet, 3 fragment), 5 shown (1);
// its sheet parameters: 8 layout library, 9 layout number, 10 format (0-5 A0-A5), 11 multiplicity,
// 12 orientation (1 landscape)
inline constexpr std::int16_t kDocument = 35;
// init 1; 2 source, 3-4 base point, 5-6 target point, 7 scale, 8 angle, 9-10 flags
inline constexpr std::int16_t kCopyTransform = 126;
// init 11; one value of a user-parameter record: 2 text, 4 integer, 5 long, 6 float, 7 double; 9 a
// column flag a new attribute's columns carry
inline constexpr std::int16_t kVariant = 108;
// init 12; an attribute's type for the attribute object's 6: 1-3 keys, 5 a text; its 7 takes the
// user parameters, 9 the column array (one value item per column), 11 a spare array
inline constexpr std::int16_t kAttrType = 38;
// init 6; 1 library file, 2 object name, 3 command; 4 its value array, 5 attaches another
inline constexpr std::int16_t kUserParams = 112;
// An object's parameters (the document's 8 and 9) by its type: geometry and its line style. Writing
// back changes the style only.
inline constexpr std::int16_t kSegmentParams = 11;    // type 1: 1-4 x1, y1, x2, y2; 5 style
inline constexpr std::int16_t kCircleParams = 20;     // type 2: 1-2 centre, 3 radius; 4 style
inline constexpr std::int16_t kArcParams = 12;        // type 3: 1-2 centre, 3 radius, 4-5 from, to; 6 direction; 7 style
inline constexpr std::int16_t kPointParams = 16;      // type 5: 1 x, 2 y, 3 style
inline constexpr std::int16_t kPolylineParams = 19;   // type 8: 1 style
inline constexpr std::int16_t kAuxLineParams = 76;    // type 31: 1 style
inline constexpr std::int16_t kEllipseParams = 22;    // type 32: 1-2 centre, 3-4 half axes, 5 angle; 6 style
inline constexpr std::int16_t kSplineParams = 87;     // type 33: 3 style
// The placement of an inserted fragment (the fragment insertion object's 2): 1 x, 2 y, 3 scale, 4 angle.
inline constexpr std::int16_t kFragmentPlacement = 7;
// A variable of an inserted fragment (the document's 160 and 161): 1 its value.
inline constexpr std::int16_t kFragmentVariable = 85;
// A linear dimension: no properties of its own; its parts (Part) 3 the settings (init 10; 1 and 2
// the arrows at the first and the second point shown, 3-5 and 9 integers, 6 the line style, 8 a real),
// 5 the geometry (init 9; 1-4 the two points, 5-6 the offset of the dimension line from the first
// point in x and y, 8 an integer) and 1 the text (2 an integer; its 5 and 7 say what is shown, its 8
// is the array of its text items, structures 111 with 1 the text).
inline constexpr std::int16_t kLinearDimension = 45;
inline constexpr std::int16_t kDimensionTextItem = 111;
// init 15; a leader text for the document's 113: 1-2 the shelf start, 3 the tip (0 none, 1 dot, 2
// arrow, 3-4 ticks), 4 the shelf direction (1 +x, 2 +y, -1 -x, 3 -y, 0 none), 7-8 text above and below
// present, 9-10 integers passed on; one branch to 11-12; 13-14 the texts above and below the shelf
inline constexpr std::int16_t kLeaderText = 60;
// init 13; a section line for the document's 142: 3-4 and 5-6 the two label positions, 7 0, 8 the
// label text; its value array holds the vertices (structures 14), the first one the line's start
inline constexpr std::int16_t kSectionLine = 65;
// The host's settings (the root's 78): 5 the length H of its drawings' marks, in paper millimetres.
inline constexpr std::int16_t kHostSettings = 80;
// Terminator codes a dimension's settings take in 3 and 4 when its 10 is 1: 0 none, 1 arrow inside,
// 2 outside, 3 tick, 4 dot.
inline constexpr int kDimensionTerminatorCodes = 10;
// init 4; a line style of a curve-style library: 1 the library's file, 2 the style's number there,
// 3 1 when it comes from the library (16-bit)
inline constexpr std::int16_t kCurveStyleDescriptor = 77;
// A leader whose text lines a library fills (the document's 114): 1 a 16-bit mark (0xFFFF), 2-3 the
// start of its shelf, 4 its mode (16-bit), 5 the shelf's direction along x and 6 along y (1 or -1);
// its array 7 holds the text lines (structures 29), its array 13 the branch ends (structures 14).
inline constexpr std::int16_t kLeaderBlock = 61;
inline constexpr int kLeaderBlockLines = 7, kLeaderBlockBranches = 13;
// init 1; a text line of a leader or of a text: 1 an integer; its array 2 holds the line's items
// (structures 31). Given to the document's 13, its items go on the text's running line.
inline constexpr std::int16_t kLeaderLine = 29;
inline constexpr int kLeaderLineItems = 2;
// init 10; a hatch's parameters (the document's 8 on a hatch): 1 style, 2 angle, 3 step, 7 colour
// (0x00BBGGRR: a fill's, black for a hatch of lines)
inline constexpr std::int16_t kHatchParams = 26;
// init 16; the document's current text settings (its 76): 2 the height (paper mm)
inline constexpr std::int16_t kTextSettings = 74;
// The measures of a closed figure (the mathematics object's 38): 1-2 a point inside it, 3 its area
// (square millimetres)
inline constexpr std::int16_t kFigureMeasures = 83;
}  // namespace param

// Object types of the automation object (the document's 8 with no structure, the iterator's 2) where
// they are not the host's own codes; the host's table maps them (one way and back).
inline constexpr int kPolylineObjectType = 8;
inline constexpr int kEllipseObjectType = 32;
inline constexpr int kSplineObjectType = 33;
inline constexpr int kEllipseArcObjectType = 34;
inline constexpr int kContourObjectType = 37;
inline constexpr int kColourFillObjectType = 41;  // a hatch that fills (the host's hatch with a colour)
inline constexpr int kLeaderTextObjectType = 20;

// Parts of a linear dimension's structure (Part), and the bits of its text's 7.
inline constexpr int kDimensionTextPart = 1;
inline constexpr int kDimensionSettingsPart = 3;
inline constexpr int kDimensionGeometryPart = 5;
inline constexpr int kDimensionShowValue = 1;

class IParamStruct;

// The value array of a structure of user parameters.
class DT_API IValueArray {
 public:
  virtual ~IValueArray();
  // Dispatch id 3: empties it.
  virtual void Clear() = 0;
  // Dispatch id 7: adds a copy of the item at the index; -1 appends. False for an index out of range.
  virtual bool Add(int index, const IParamStruct& item) = 0;
  virtual int Count() const = 0;
  virtual std::shared_ptr<const IParamStruct> Item(int index) const = 0;
  // Dispatch id 8: copies the item at the index into a structure of its type; false out of range.
  virtual bool Read(int index, IParamStruct& into) const = 0;
  // Dispatch id 9: replaces the item at the index by a copy; false out of range.
  virtual bool Replace(int index, const IParamStruct& item) = 0;
};

// Kinds of the root's arrays (its dispatch id 39).
inline constexpr int kValueItemArray = 23;
inline constexpr int kPointArray = 2;  // of structures 14

class DT_API IParamStruct {
 public:
  virtual ~IParamStruct();
  virtual std::int16_t Type() const = 0;
  // The type's initialising call (its number is in `param`): every property back to its default.
  virtual void Init() = 0;
  // A numbered property; none for a number the type has not.
  virtual PropertyValue Property(int id) const = 0;
  // False (nothing set) for a number the type has not.
  virtual bool SetProperty(int id, const PropertyValue& value) = 0;
  // Dispatch id 4 of the user parameters: their value array (none for other types).
  virtual std::shared_ptr<IValueArray> Values() = 0;
  // Dispatch id 5 of the user parameters: takes the array as their value array (false for other types).
  virtual bool AttachValues(std::shared_ptr<IValueArray> values) = 0;
  // Dispatch id 6 of a text line: adds a copy of a text item (false for other types).
  virtual bool AddItem(const IParamStruct& item) = 0;
  // The text items a text line holds, in order; none past the end.
  virtual std::shared_ptr<const IParamStruct> ItemAt(int index) const = 0;
  virtual std::shared_ptr<IParamStruct> Clone() const = 0;
  // Dispatch ids 1, 3 and 5 of a linear dimension's structure: its text, settings and geometry parts
  // (kDimension...Part), held by the structure; none for another id or type.
  virtual std::shared_ptr<IParamStruct> Part(int /*dispid*/) { return nullptr; }
  // Dispatch id 5 of a dimension's text: the host writes the measured value (true) or the text items.
  virtual bool SetHostValue(bool /*host*/) { return false; }
  // Dispatch id 7 of a dimension's text: a part of the text (its bit) shown or not; the host records
  // the bits it does not draw.
  virtual bool SetShown(int /*bit*/, bool /*shown*/) { return false; }
  // Dispatch id 8 of a dimension's text: the array of its text items (structures 111).
  virtual std::shared_ptr<IValueArray> TextItems() { return nullptr; }
  // Dispatch ids 7, 9 and 11 of an attribute type: the user parameters, the column array and the spare
  // array it takes (false for other types); Columns and UserParams give them back (none when not given).
  virtual bool TakeUserParams(std::shared_ptr<IParamStruct> /*userParams*/) { return false; }
  virtual bool TakeColumns(std::shared_ptr<IValueArray> /*columns*/) { return false; }
  virtual bool TakeSpareColumns(std::shared_ptr<IValueArray> /*spare*/) { return false; }
  virtual std::shared_ptr<IValueArray> Columns() const { return nullptr; }
  virtual std::shared_ptr<IParamStruct> UserParams() const { return nullptr; }
  // An array the structure holds by its dispatch id (param::kLeaderBlockLines and the like); none for
  // another id or type.
  virtual std::shared_ptr<IValueArray> Array(int /*dispid*/) { return nullptr; }
  // Operation 2 of a phantom: its parameters for the kind it has now (none for other types).
  virtual std::shared_ptr<IParamStruct> PhantomParams() { return nullptr; }
  // Dispatch id 8 of a text font (30): sets (on) or clears a flag of its 5 (param::kItem...); false for
  // other types.
  virtual bool SetFlag(std::int32_t /*flag*/, bool /*on*/) { return false; }
};

// Object types of the iterator.
inline constexpr int kAnyObjectType = 0;
inline constexpr int kMacroObjectType = 27;
inline constexpr int kLayerObjectType = 29;
inline constexpr int kOpenDocumentType = 124;  // the open documents (owner 0)
inline constexpr int kOpenSpecificationType = 130;  // the open specification documents (owner 0)
inline constexpr int kOpen3DDocumentType = 131;  // the open 3D part documents (owner 0)
inline constexpr int kStoredGroupType = 129;  // the groups kept in the document (owner 0)

class DT_API IIterator {
 public:
  virtual ~IIterator();
  // Dispatch id 2: prepares a walk over the owner's objects of the type (owner 0: the document's);
  // false when it cannot.
  virtual bool Prepare(int objectType, reference owner) = 0;
  // Dispatch id 3: "F" the first reference, "N" the next; 0 at the end.
  virtual reference Step(const std::string& which) = 0;
  // Dispatch id 4: prepares a walk over the attributes of a type number with the keys (0 matches any),
  // of the owner (0: every attribute of the type in the active document); false when there is none.
  virtual bool PrepareAttributes(reference owner, std::int32_t key1, std::int32_t key2, std::int32_t key3,
                                 std::int32_t key4, double typeNumber) = 0;
  // Dispatch id 5: "F" the first attribute, "N" the next, writing its owner when asked; 0 at the end.
  virtual reference StepAttribute(const std::string& which, reference* owner) = 0;
  // Dispatch id 9: deletes the walk.
  virtual void Delete() = 0;
};

}  // namespace dt::automation
