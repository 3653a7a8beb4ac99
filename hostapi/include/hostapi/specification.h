#pragma once

#include <cstdint>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Specification (bill-of-materials) objects of the active document. One is made or changed at a time:
// SpcObjectCreate (or SpcObjectEdit) opens it, the value calls fill it, SpcObjectEnd puts it into the
// document. Its columns come from a specification style (kind 7) of a style library (.lyt); the name
// column (type 5) is made of numbered items, each shown or hidden. A specification object is linked
// to the geometry it describes and to its position leaders (objects of type 21).

namespace dt {

inline constexpr int kSpcNameColumn = 5;
inline constexpr int kSpcQuantityColumn = 6;
inline constexpr int kSpecificationStyles = 7;  // the style kind of GetLibraryStylesArray
inline constexpr int kCurveStyles = 1;          // GetLibraryStylesArray of a curve-style library (.lcs)
inline constexpr int kSpcGeometry = 0;          // SpcIncludeReference: the object (or a group's objects)
inline constexpr int kSpcLeader = 1;            // SpcIncludeReference: a position leader

// Opens a new specification object in a style and section, typed by an attribute type; false when no
// document is active, another one is open, or the library has no such style.
DT_API bool SpcObjectCreate(const std::string& styleLibrary, int style, int section, int subsection, double attrType,
                            int kind);
// Opens an existing specification object for changes; false when there is none such.
DT_API bool SpcObjectEdit(reference spcObject);
// The text of an item of a column (kind: the host's value kind, 8 = a text); false when nothing is open.
DT_API bool SpcChangeValue(int columnType, int item, const std::string& value, int kind);
// The text of an item of a column given by its place in the style (1 = the first column), as the value
// type says: 4 an integer (written in decimal), 7 a real (written in its shortest decimal form), 8 a
// text. False when nothing is open, the style has no such column, or the value is no number of its type.
inline constexpr int kSpcValueInteger = 4;
inline constexpr int kSpcValueReal = 7;
inline constexpr int kSpcValueText = 8;
DT_API bool SpcColumnValue(int column, int item, const std::string& value, int valueType);
// Shows (1) or hides (0) an item of a column.
DT_API bool SpcVisible(int columnType, int item, int visible);
// The mass of one piece, as a text.
DT_API bool SpcMassa(const std::string& mass);
// Links the open object to an object, or to every object of a group (kind 0; reference 0: the macro
// under edit), or to a position leader (kind 1).
DT_API bool SpcIncludeReference(reference object, int kind);
// Whether a specification object takes a position leader: it exists and no leader of it is left.
DT_API bool SpcTakesPosLeader(reference spcObject);
// Closes the open object; its reference, 0 when nothing was open.
DT_API reference SpcObjectEnd();
// The specification objects of a style linked to the geometry (an object, a group's objects, or 0 for
// the macro under edit): first = 1 finds them and gives the first, first = 0 the next; 0 at the end.
DT_API reference GetSpcObjForGeom(const std::string& styleLibrary, int style, reference geometry, int kind, int first);
// The host's window of a specification object; the person confirms it (1) or cancels (0). A
// "specification" request: {"request": "specification", "value": {"items": {"3": "24"}}} ("items",
// changes to the name column, optional), or {"request": "specification", "cancel": true}.
DT_API int EditWindowSpcObject(reference spcObject);

#pragma pack(push, 1)
// An item of GetLibraryStylesArray (layout): the style's name (Windows-1251) and its number.
struct LibraryStyleItem {
  char name[255];
  std::int32_t number;
};
static_assert(sizeof(LibraryStyleItem) == 259);
#pragma pack(pop)

// A new host array of the styles of a kind in a style library (items LibraryStyleItem); 0 when the
// library cannot be read. Kind 1 lists the line styles of a curve-style library (.lcs).
DT_API reference GetLibraryStylesArray(const std::string& styleLibrary, int kind);

}  // namespace dt
