/*
 * Small services around the host: message boxes from string ids, the search for a library file and
 * the type of the active document.
 */
#include "rizizi/base/lib_texts.h"

#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "rizizi/base/lib_menu.h"
#include "rizizi/base/lib_strings.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace rizizi {

int MessageById(int id, unsigned flags) {
  return ui::Application().MessageBox(LoadLibString(id, 255), LoadLibString(kLibraryTitle, 255), flags);
}

std::string FindLibFile(const std::string& name) {
  // The function's own address identifies the module that contains this code, which need not be
  // the executable of the running process.
  const std::string module = platform::ModulePathOf(reinterpret_cast<const void*>(&FindLibFile));
  if (!module.empty()) {
    const std::string beside = platform::ResolvePath(platform::JoinPath(platform::ExtractFileDir(module), name));
    if (!beside.empty() && platform::FileExists(beside)) return beside;
  }
  const std::string inRoot = platform::FullPath(dt::kFolderRoot, name);
  if (!inRoot.empty() && platform::FileExists(inRoot)) return inRoot;
  return {};
}

int GetActiveDocType() {
  const dt::reference doc = dt::ActiveDocument();
  if (!doc) return 0;
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  // A record that cannot be read gives 0, the same answer as no open document.
  if (!dt::GetObjParam(doc, &record, sizeof record, -1)) return 0;
  return record.type;
}

}  // namespace rizizi
