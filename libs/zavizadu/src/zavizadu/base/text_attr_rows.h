#pragma once

#include "appbase/host/lib_attr.h"

namespace zavizadu {

// Text values in rows of an object's attribute, as the concrete library writes them (the formwork's
// name): the attribute made when missing, rows grown with empty texts up to the one written.

// Makes sure the row exists: an attribute reference of 0 creates the attribute (one row); row -1
// becomes the next free row (0 of a new attribute). Without the grow flag only an existing row will
// do; with it the missing rows are appended with empty texts. False when nothing can be written.
bool EnsureTextRows(appbase::CLibAttr& attr, int owner, int& reference, int& row, bool grow, const char* libraryFile,
                    const char* password);
// The text into column 0 of the row, after EnsureTextRows; false when the row is missing or the write
// fails.
bool SetTextAt(appbase::CLibAttr& attr, int owner, int& reference, const char* text, int& row, bool grow,
               const char* libraryFile, const char* password);
// The same on the object's own attribute of the type; false for a type number below 1.
bool SetTextOf(appbase::CLibAttr& attr, int owner, int row, const char* text, bool grow, const char* libraryFile,
               const char* password);

}  // namespace zavizadu
