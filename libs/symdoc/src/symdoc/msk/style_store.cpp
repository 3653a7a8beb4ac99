/*
 * Keeps the multilayer styles in two lists, the document's and the common style file's, and
 * carries the latter to and from disk. Loading and saving are tied by fileDamaged: a read that
 * stops at damage sets it, and saving refuses to overwrite the file until a later load clears it.
 * Other methods add, rename and copy entries of the document's list.
 */
#include "symdoc/msk/style_store.h"

#include "symdoc/base/ids.h"
#include "symdoc/base/message_boxes.h"
#include "symdoc/msk/vore_format.h"
#include "platform/files.h"
#include "ui/driver.h"

namespace symdoc {

bool CMskStyleStore::LoadFromFile() {
  if (!fileNotRead) return false;
  std::string bytes;
  if (styleFilePath.empty() || !platform::ReadFile(styleFilePath, bytes)) return false;
  // ReadVore's reason is compared word for word below, so rewording it there would turn a file
  // with zero assemblies into a damaged one.
  std::string why;
  auto read = ReadVore(bytes, &why);
  if (!read) {
    // A damaged file is not taken: the list stays and the next entry tries again.
    fileDamaged = !bytes.empty() && why != "the file holds no assembly";
    if (fileDamaged) ui::TheDriver().Trace("Symdoc: the style file " + styleFilePath + " is not taken: " + why);
    return false;
  }
  fileDamaged = false;
  fileList = std::move(*read);
  fileNotRead = false;
  return true;
}

bool CMskStyleStore::SaveToFile() {
  if (!fileChanged) return true;
  if (fileDamaged) {
    ui::TheDriver().Trace("Symdoc: the style file " + styleFilePath + " did not read whole and is kept");
    WarnBox(kStrStylesNotSaved);
    return false;
  }
  if (styleFilePath.empty() || !platform::WriteFileAtomic(styleFilePath, WriteVore(fileList))) {
    WarnBox(kStrStylesNotSaved);
    return false;
  }
  fileChanged = false;
  return true;
}

void CMskStyleStore::AddAssembly(const std::string& name) {
  documentList.push_back({name, {}});
  documentChanged = true;
}

bool CMskStyleStore::RenameAssembly(const std::string& oldName, const std::string& newName) {
  documentChanged = true;
  CMskAssembly* a = FindNamed(documentList, oldName);
  if (!a) return false;
  a->name = newName;
  return true;
}

bool CMskStyleStore::FindStyle(CMskStyle& out, const std::string& assembly, const std::string& style) const {
  const CMskAssembly* a = FindNamed(documentList, assembly);
  const CMskStyle* s = a ? FindNamed(a->styles, style) : nullptr;
  if (!s) return false;
  out = *s;
  return true;
}

}  // namespace symdoc
