#pragma once

#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Questions about specification styles and objects that change nothing.

namespace dt {

// A column of a specification style: its type (the number the value calls take: 5 is the name
// column) and its title.
struct SpcStyleColumn {
  int type = 0;
  std::string title;
};

// The columns of a specification style in their order (no library: the host's standard style, as
// SpcObjectCreate takes it); false when the library or the style cannot be read.
DT_API bool GetSpcStyleColumns(const std::string& styleLibrary, int style, std::vector<SpcStyleColumn>& columns);
// The attribute type number a specification object was made with; 0 when there is no such object.
DT_API double SpcObjectAttrType(reference spcObject);
// The section number a specification object was made in; -1 when there is no such object.
DT_API int SpcObjectSection(reference spcObject);

// A column of a specification object: its title and the object's text in it (a column of several
// items, as the name column, gives the non-empty ones joined by a blank).
struct SpcObjectColumn {
  std::string title;
  std::string text;
};
// The specification objects of a document in their order.
DT_API std::vector<reference> SpcDocumentObjects(reference document);
// The object's columns in its style's order; false when it is no specification object.
DT_API bool GetSpcObjectColumns(reference spcObject, std::vector<SpcObjectColumn>& columns);

}  // namespace dt
