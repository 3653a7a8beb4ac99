/*
 * Marks a command's temporary macros with an attribute and a block, and later removes them by
 * these marks. The purge finds its candidates by the attribute alone, but an object is deleted
 * only if it is also a macro with the "TMP_LIB" block, so any other carrier loses just its
 * attribute.
 */
#include "dadezuvo/app/temp_objects.h"

#include <utility>
#include <vector>

#include "dadezuvo/app/temp_lib_param.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"

namespace dadezuvo {

namespace {

constexpr double kMarkValue = 1.0;

// The owners of the library attribute, gathered before anything is deleted under the host's walk.
class MarkedOwners final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& /*document*/, dt::reference /*object*/) override { return true; }
  bool OnAttr(dt::reference object, dt::reference /*attribute*/) override {
    owners.push_back(object);
    return true;
  }
  std::vector<dt::reference> owners;
};

bool IsTempMacro(const appbase::DocumentDriver& document, dt::reference object) {
  return document->ObjectType(object) == dt::MACRO_OBJ && IsTempLibMacro(object);
}

}  // namespace

void MarkTempObject(const appbase::DocumentDriver& document, dt::reference object, const std::string& latFile) {
  if (!document || document->ObjectType(object) != dt::MACRO_OBJ) return;
  appbase::CLibAttr attr(kLibraryAttrType, appbase::kAttrDouble);
  attr.SetValueOf(object, kMarkValue, latFile.c_str(), 0, true, "");
  WriteTempLibBlock(object);
}

void DeleteTempObject(const appbase::DocumentDriver& document, dt::reference& object, bool remove) {
  if (!document || object == 0) return;
  appbase::CLibAttr attr(kLibraryAttrType, appbase::kAttrDouble);
  // The attribute goes whatever remove says; the reference becomes 0 only when the host reports
  // the object deleted, so a caller can tell a kept object by it.
  attr.DeleteAll(object, kLibraryAttrType, 0, 0, 0, "");
  if (remove && IsTempMacro(document, object) && document->DeleteObject(object)) object = 0;
}

void PurgeTempObjects(const appbase::DocumentDriver& document, bool remove) {
  if (!document) return;
  MarkedOwners walker;
  if (!walker.WalkAttrs(kLibraryAttrType)) return;
  for (dt::reference owner : walker.owners) {
    // The list was gathered beforehand, so an owner may be gone by its turn, for example when it
    // is listed twice and was deleted the first time.
    if (document->Exists(owner)) DeleteTempObject(document, owner, remove);
  }
}

}  // namespace dadezuvo
