#pragma once

#include "host/model/part3d.h"
#include "host/persist/json_reader.h"
#include "host/persist/json_writer.h"

// A 3D part as its document keeps it ("part" of a .hpt): the entities in order with their definitions;
// a loft with its profiles and a section with the curves it cuts now, so a reader of the file sees the
// geometry without computing it.

namespace host::persist {

void WritePart(JsonWriter& w, const Part3D& part);
// The part of a document; the curves written for a section are computed again, not read.
Part3D PartFromJson(const Reader& r);

}  // namespace host::persist
