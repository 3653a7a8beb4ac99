#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// A fragment of a fragment library loaded by reference and inserted into the active document as
// separate objects: its point objects keep the attributes the fragment's author gave them, and a
// parametric fragment is drawn from its variables, which may be read, changed and applied again.
//
// A fragment library (hostapi/fragments.h) may give a fragment:
//   "variables": [{"name": "R", "value": 100}, ...]   the fragment's variable array (possibly empty)
//   "nominalLength": 230                              a value attribute (8 bytes) on its first object
//   "layers": [{"number": 5, "name": "...", "state": 2}, ...]   layers the insertion makes (a layer the
//                                                     document has already stays as it is)
//   objects of kind "arc" ("c", "r", "a1", "a2", "dir"), "point" ("p", optional "feature": {"kind",
//   "order", "height", "direction", "third", "name", "flag"}: the 279-byte point row attribute) and
//   "fill" ("colour" 0x00BBGGRR, "points": the corners of its polygon); any object may name its
//   "layer" by number
// and any coordinate or radius may be a text: an expression of numbers, variables, + - * / and
// brackets.

namespace dt {

#pragma pack(push, 1)
// Where an inserted fragment goes (32 bytes).
struct FragmentPlacement {
  double x;
  double y;
  double scale;
  double angle;  // degrees
};
static_assert(sizeof(FragmentPlacement) == 32);

// One record of a fragment's variable array (518 bytes).
struct FragmentVariable {
  char name[255];  // zero-terminated, Windows-1251
  double value;
  char note[255];
};
#pragma pack(pop)
static_assert(sizeof(FragmentVariable) == 518);
static_assert(offsetof(FragmentVariable, value) == 255);

// The attribute types the host gives a fragment's marks (the library's attribute-type file names them).
inline constexpr std::int64_t kFragmentPointRowKey = 161591308344;
inline constexpr std::int64_t kFragmentNominalLengthKey = 213387077925;
inline constexpr int kFragmentPointRowSize = 279;

// Loads fragment "library|name" (`name` is the host's own label for it; `flags` 1 keeps it for
// insertion); its handle, 0 when the library or the fragment cannot be read.
DT_API reference LoadFragment(const std::string& path, const std::string& name, int flags);
// Inserts a loaded fragment into the active document (flags 0: as separate objects); the reference
// names the insertion (for its variables), 0 without a document or for an unknown handle.
DT_API reference InsertLoadedFragment(reference fragment, int flags, const FragmentPlacement& placement);
// The number of records of an insertion's variable array; -1 for no insertion.
DT_API int FragmentVariableCount(reference insertion);
DT_API bool GetFragmentVariable(reference insertion, int index, FragmentVariable& record);
DT_API bool SetFragmentVariable(reference insertion, int index, const FragmentVariable& record);
// Draws the insertion again from its variables: the objects it made are replaced.
DT_API bool ApplyFragmentVariables(reference insertion);
// The bounding rectangle of what the insertion drew (left, bottom, right, top); false when nothing.
DT_API bool FragmentBounds(reference insertion, double& left, double& bottom, double& right, double& top);
// Ends a loaded fragment's handle and what is known of its insertions (the objects stay).
DT_API bool EndFragment(reference fragment);

}  // namespace dt
