#pragma once

#include <string>

#include "appbase/binding/host_binding.h"
#include "hostapi/types.h"

namespace dadezuvo {

// The library attribute: the mark of an object a command draws only for its own time.
inline constexpr double kLibraryAttrType = 139984233443.0;

// Marks a macro object as the command's own: the library attribute (value 1, made from the
// attribute-type file when missing) and the "TMP_LIB" block. Other objects are left alone.
void MarkTempObject(const appbase::DocumentDriver& document, dt::reference object, const std::string& latFile);
// Takes the library attribute off the object; with remove, a "TMP_LIB" macro object goes too and the
// reference becomes 0.
void DeleteTempObject(const appbase::DocumentDriver& document, dt::reference& object, bool remove);
// Every library attribute of the document goes; with remove, every "TMP_LIB" macro that carried one.
void PurgeTempObjects(const appbase::DocumentDriver& document, bool remove);

}  // namespace dadezuvo
