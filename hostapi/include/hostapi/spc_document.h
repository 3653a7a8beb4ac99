#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// A document's own side of its specification: whether libraries may change its specification objects
// now, the specification style its position leaders follow, and where a column of a type stands in a
// specification object's style.

namespace dt {

// Whether the active document lets libraries change its specification objects (false without one).
DT_API bool SpcEditPermitted();
// Permits (1) or withdraws (0) that; false without an active document, or when the document keeps
// its specification locked (then nothing changes).
DT_API bool PermitSpcEdit(int permit);

#pragma pack(push, 1)
// The document's specification style: its name (Windows-1251) and number; number 0 when it has none.
struct DocSpcStyleRecord {
  char name[255];
  std::int32_t number;
  char reserved[255];
};
#pragma pack(pop)
static_assert(sizeof(DocSpcStyleRecord) == 514);
static_assert(offsetof(DocSpcStyleRecord, number) == 255);

// Reads the specification style of a document (-1: the active one); false for no such document.
DT_API bool GetDocSpcStyle(reference document, DocSpcStyleRecord& record);
// Sets it (number 0: none); false for no such document.
DT_API bool SetDocSpcStyle(reference document, int number, const std::string& name);

// The place (1 = the first) of the first column of a type in a specification object's style; 0 when
// the object or such a column is missing. `flag` is the caller's (0 the column itself, 1 its total);
// both name the same column here.
DT_API int SpcColumnOfType(reference spcObject, int columnType, int flag);
// The open specification object forgets the geometry it names (its leaders stay); false when none is open.
DT_API bool SpcDropGeometry();
// The open specification object lets its position leaders go and answers them: they stay in the
// document, shown as they are, until another object takes them (SpcIncludeReference, kind 1); none
// when nothing is open. A leader no object takes is the caller's to delete.
DT_API std::vector<reference> SpcReleaseLeaders();

}  // namespace dt
