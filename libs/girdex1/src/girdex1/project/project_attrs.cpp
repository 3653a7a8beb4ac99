// The project data, the element numbering and the working folder of a drawing, kept as attributes of
// its document.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/messages.h"
#include "girdex1/module/resource_ids.h"
#include "girdex1/project/project_dialog.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"

namespace girdex1 {

namespace {

#pragma pack(push, 1)
// Read and written as raw bytes in the document's attributes, so field order, widths and packing
// are a storage format: two 4-byte integers, 8 bytes in all. Changing them would misread rows
// already stored.
struct ElementNumberRow {
  std::int32_t kind;
  std::int32_t number;
};
#pragma pack(pop)
static_assert(sizeof(ElementNumberRow) == attr::kElementNumberSize);

constexpr const char* kNoFolder = "C:\\";

bool IsGraphic(dt::reference doc) {
  const int type = dt::DocumentType(doc);
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

// The active sheet or fragment, 0 when none.
dt::reference GraphicDocument() {
  const dt::reference doc = dt::ActiveDocument();
  return doc != 0 && IsGraphic(doc) ? doc : 0;
}

// girdex.lat's full path; empty when it is missing.
std::string TypeFile() {
  std::string path;
  return GETFULLNAME(path, attr::kTypeFile) ? path : std::string();
}

// The first two keys are common to all project attributes; the third tells project data, element
// numbers and working folder apart.
dt::AttrKeys ProjectKeys(int third) { return {{attr::kProjectKey1, attr::kProjectKey2, third, 0}}; }

// Calls `each` with the document's attributes of the type, in order, until it answers true; the
// attribute it stopped at, else 0. The iterator is released in every case.
template <typename Each>
dt::reference FindAttr(dt::reference doc, double type, int third, Each each) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(doc, ProjectKeys(third), type);
  if (it == 0) return 0;
  dt::reference found = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    dt::AttrKeys keys{};
    double key = 0;
    // An attribute whose keys cannot be read, or whose type differs, is passed over before the
    // callback sees it.
    if (!dt::GetAttrKeysInfo(a, keys, key) || key != type) continue;
    if (each(a)) {
      found = a;
      break;
    }
  }
  dt::DeleteAttrIterator(it);
  return found;
}

// Each element kind has its own attribute, so the search goes on past rows of other kinds. The
// caller's row is written only on a match; otherwise it keeps what it held.
dt::reference FindNumberRow(dt::reference doc, int kind, ElementNumberRow& row) {
  return FindAttr(doc, attr::kElementNumber, attr::kProjectKeyNumber, [&](dt::reference a) {
    ElementNumberRow r{};
    if (!dt::ReadAttrRow(a, 0, 0, &r, sizeof r) || r.kind != kind) return false;
    row = r;
    return true;
  });
}

// A fixed text field's contents, up to its terminator or its end.
std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Besides finding the attribute, this loads its contents into projectData. When there is none, or
// its row cannot be read, the result is 0 and projectData stays as it was.
dt::reference CfgFile::GetAttrReference(dt::reference document) {
  if (document == 0) return 0;
  return FindAttr(document, attr::kProjectData, attr::kProjectKeyData, [&](dt::reference a) {
    BaseData data{};
    if (!dt::ReadAttrRow(a, 0, 0, &data, sizeof data)) return false;
    // The stored texts end at their terminator or at the field's end.
    data.projectName[sizeof data.projectName - 1] = '\0';
    data.comment[sizeof data.comment - 1] = '\0';
    projectData = data;
    return true;
  });
}

// Refreshes from the active drawing if it has project data, and otherwise answers with what is in
// memory. The pointer leads into projectData, so a later load changes the text behind it.
const char* CfgFile::GetProjectName() {
  if (const dt::reference doc = GraphicDocument()) GetAttrReference(doc);
  return projectData.projectName;
}

bool CfgFile::GetBoltType() {
  if (const dt::reference doc = GraphicDocument()) GetAttrReference(doc);
  return projectData.boltStandard != 0;
}

// 0 stands for no number: no sheet or fragment is active, girdex.lat is missing, or the kind has
// no row yet.
int CfgFile::GetNumberElement(int kind) {
  const dt::reference doc = GraphicDocument();
  if (doc == 0 || TypeFile().empty()) return 0;
  ElementNumberRow row{};
  return FindNumberRow(doc, kind, row) != 0 ? row.number : 0;
}

// The stored number only ever rises. With 7 stored, setting 5 or 7 changes nothing, while 9
// deletes the old attribute and creates a new one. Without a graphic document or girdex.lat the
// call does nothing.
void CfgFile::SetNumberElement(int kind, int number) {
  const dt::reference doc = GraphicDocument();
  const std::string lat = TypeFile();
  if (doc == 0 || lat.empty()) return;
  ElementNumberRow row{};
  if (const dt::reference found = FindNumberRow(doc, kind, row)) {
    if (row.number >= number) return;
    dt::DeleteAttr(doc, found, attr::kPassword);
  }
  const ElementNumberRow fresh{kind, number};
  dt::CreateAttrWithRow(doc, ProjectKeys(attr::kProjectKeyNumber), attr::kElementNumber, lat, &fresh, sizeof fresh,
                        attr::kPassword);
}

// Without a document or an iterator out is left untouched. When the iterator exists but yields no
// readable folder, out becomes kNoFolder, so callers should give out a starting value.
void CfgFile::GetDirectoryName(std::string& out) {
  const dt::reference doc = GraphicDocument();
  if (doc == 0) return;
  const dt::reference it =
      dt::CreateOwnerAttrIteratorByKeys(doc, ProjectKeys(attr::kProjectKeyFolder), attr::kWorkingFolder);
  if (it == 0) return;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  char folder[attr::kFolderSize] = {};
  // FieldText stops at the end of the field, so a stored folder that fills it without a terminator
  // is still read within bounds.
  out = a != 0 && dt::ReadAttrRow(a, 0, 0, folder, sizeof folder) ? FieldText(folder, sizeof folder) : kNoFolder;
  dt::DeleteAttrIterator(it);
}

void CfgFile::SetDirectoryName(const std::string& folder) {
  const dt::reference doc = GraphicDocument();
  const std::string lat = TypeFile();
  if (doc == 0 || lat.empty()) return;
  char value[attr::kFolderSize] = {};
  // At most one byte less than the field is copied; the last byte stays zero from the
  // initialisation and ends the text. A longer path is cut.
  std::memcpy(value, folder.data(), std::min(folder.size(), sizeof value - 1));
  const dt::reference it =
      dt::CreateOwnerAttrIteratorByKeys(doc, ProjectKeys(attr::kProjectKeyFolder), attr::kWorkingFolder);
  const dt::reference a = it != 0 ? dt::MoveAttrIterator(it, dt::kFirstObject) : 0;
  if (it != 0) dt::DeleteAttrIterator(it);
  // An existing attribute is rewritten in place, and a new one is created only when none was
  // found, so the document does not gather several folders.
  if (a != 0 && dt::WriteAttrRow(a, 0, 0, value, sizeof value, attr::kPassword) == 1) return;
  if (a == 0)
    dt::CreateAttrWithRow(doc, ProjectKeys(attr::kProjectKeyFolder), attr::kWorkingFolder, lat, value, sizeof value,
                          attr::kPassword);
}

// Lets the user edit the project data, then stores it in the document and in the configuration
// file. A missing girdex.lat is reported before anything is read or shown, as the new attribute
// needs that file's path.
void CfgFile::SetBaseData(dt::reference document) {
  const std::string lat = TypeFile();
  if (lat.empty()) {
    dt::Error(_LoadStr_(ids::kStrNoTypeFile));
    return;
  }
  ReadCfgFile();
  blockPresent[kProject] = 1;
  // Must follow ReadCfgFile: data found in the document then replaces whatever that call put into
  // projectData, and the dialog opens with the document's own values.
  const dt::reference old = GetAttrReference(document);
  if (!RunProjectDataDialog(projectData)) return;
  // The old attribute goes only after the dialog was accepted, so cancelling leaves the document
  // as it was. Deleting before creating keeps a single project record.
  if (old != 0) dt::DeleteAttr(document, old, attr::kPassword);
  dt::CreateAttrWithRow(document, ProjectKeys(attr::kProjectKeyData), attr::kProjectData, lat, &projectData,
                        sizeof projectData, attr::kPassword);
  WriteCfgFile();
}

}  // namespace girdex1
