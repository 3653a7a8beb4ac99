#pragma once

#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Groups, macro objects, local coordinate systems, iteration and generic object access.

namespace dt {

// Opens a group: temporary (1) or stored (0). Objects created until EndGroup belong to it.
DT_API reference NewGroup(int temporary);
DT_API reference EndGroup();
DT_API bool StoreTmpGroup(reference group);  // a temporary group's objects become document objects
DT_API bool GroupStored(reference group);    // the group exists and is kept in the document
// The group is temporary and its document still open: StoreTmpGroup would keep it.
DT_API bool GroupStorable(reference group);
DT_API bool ClearGroup(reference group);     // forgets the group, keeps its objects
DT_API bool DeleteGroup(reference group);    // deletes the group's objects
// Puts an object into a group; given a group instead, merges that group's members (and a temporary
// group's own objects) into it, after which the emptied group can be cleared.
DT_API bool AddObjGroup(reference group, reference object);
DT_API bool RemoveObjGroup(reference group, reference object);  // the object stays in the document
DT_API std::vector<reference> GroupObjects(reference group);
// A group's members as they joined it: a group merged into it (of the same document, still existing)
// is one member, in place of the objects it brought; GroupObjects lists those objects.
DT_API std::vector<reference> GroupMembers(reference group);

// Macro object: objects drawn until EndObj are its parts.
DT_API bool Macro(int type);
// Closes the open macro object, hatch or curve and returns its reference.
DT_API reference EndObj();
// Opens a macro object ended with EndObj again: what is drawn next goes into it. False for no macro.
DT_API bool ReopenMacro(reference macro);
// The macro calls take object 0 for the macro under edit while the host runs a library to edit one
// (hostapi/macro_edit.h); outside an edit object 0 names nothing.
// `flags` are the library's own (the ventilation library passes 4): kept with the block, never read by
// the host, given back by GetMacroParamFlags.
DT_API bool SetMacroParam(reference macro, const void* block, int size, const std::string& library,
                          const std::string& title, int command, int flags = 0);
DT_API int GetMacroParamFlags(reference macro);  // 0 also when there is no such macro
DT_API int GetMacroParam(reference macro, void* block, int size);  // bytes copied, 0 on failure
DT_API int GetMacroParamSize(reference macro);
DT_API bool GetMacroLibrary(reference macro, std::string& library, std::string& title, int& command);
// Places a macro object with its parts. Mode 0: at (x, y) turned by `angle`. Mode 1: moved by (x, y)
// in its own frame (turned by its angle) and turned by `angle` about its insertion point.
inline constexpr int kPlaceAbsolute = 0;
inline constexpr int kPlaceRelative = 1;
DT_API bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode = kPlaceAbsolute);
// Records where a macro object stands without moving anything: a library that has drawn a macro about
// a point of its own says that point is the macro's insertion point.
DT_API bool RecordMacroPlacement(reference macro, double x, double y, double angle);
DT_API bool GetMacroPlacement(reference macro, double& x, double& y, double& angle);
// Whether the host's mirror turned the macro's frame over: its local y then runs the other way (local
// (x, y) stands at the insertion point + turn(x, -y)). A library redrawing such a macro draws it as
// ever, at the point and angle it reads; the host turns the drawing over in that frame. Only what
// works out document positions of a macro's own points needs it.
DT_API bool GetMacroMirrored(reference macro);

// Local coordinate system stack: points given after Mtr are moved by (x, y), turned by angle and
// scaled about the new origin.
DT_API bool Mtr(double x, double y, double angle, double scale);
// The same with the local x scaled by scaleX and the local y by scaleY (both above 0). A turned
// frame set inside a stretched one is refused (it would shear). Drawn circles stay circles of the
// mean scale; TransformObj maps objects through the stretch (circles and arcs become ellipses).
DT_API bool Mtr(double x, double y, double angle, double scaleX, double scaleY);
DT_API bool DeleteMtr();
DT_API MathPoint PointToSheet(double x, double y);

DT_API bool ExistObj(reference object);  // any object, document, view, attribute or group
DT_API bool DeleteObj(reference object);
DT_API bool LightObj(reference object, int on);
DT_API bool MoveObj(reference object, double dx, double dy);
DT_API int ObjectType(reference object);  // an ObjectTypeCode, 0 when not found
// Reads or writes an object's record (LineSegParam, CircleParam, ArcParam, PointParam, ViewRecord ...).
// GetObjParam returns the object's type code, 0 on failure; without a buffer (size 0) it only tells the
// type. For a document pass its reference and kind -1
// with a DocumentRecord.
DT_API int GetObjParam(reference object, void* buffer, int size, int kind);
DT_API bool SetObjParam(reference object, const void* buffer, int size, int kind);

// Iterators over the active document's objects, in creation order. type: an ObjectTypeCode (0 all);
// owner: a view, group or macro to walk (0: every top-level object of the document).
DT_API reference CreateIterator(int type, reference owner);
DT_API reference MoveIterator(reference iterator, int step);  // kFirstObject / kNextObject; 0 at the end
DT_API bool DeleteIterator(reference iterator);

}  // namespace dt
