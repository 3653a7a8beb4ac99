/*
 * Provides the module's texts, its own folder, file lookup and the folder chooser. _LoadStr_ asks
 * the given module's table first, then that of a loaded Girdex, and converts the result for the
 * host. GETFULLNAME searches beside the module before the host's root folder.
 */
#include "girdex1/services.h"

#include "hostapi/host.h"
#include "hostapi/types.h"
#include "girdex1/module/resource_ids.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/folder_dialog.h"

namespace girdex1 {

std::optional<std::string> TModule::LoadString(int id) const {
  const char* text = lookup_ ? lookup_(id) : nullptr;
  // An absent id stays distinct from an empty text, and only absence sends _LoadStr_ on to
  // Girdex's table.
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

TModule* Girdex1Module() {
  static TModule own(&OwnString);
  return &own;
}

std::string OwnFolder() {
  // The module does not move while it is loaded; resolving its path costs a file-system walk, and
  // every attribute written asks for girdex.lat.
  static const std::string folder =
      platform::ExtractFileDir(platform::ModulePathOf(reinterpret_cast<const void*>(&GETFULLNAME)));
  return folder;
}

std::string _LoadStr_(int id, TModule* module, int size) {
  if (module == nullptr) module = Girdex1Module();
  std::optional<std::string> text = module->LoadString(id);
  if (!text) {
    // A text only Girdex's table holds, while Girdex is loaded.
    platform::Module girdex = platform::FindLoadedModule(kGirdexModuleFile);
    if (girdex.IsOpen()) {
      if (auto lookup = girdex.Function<TModule::Lookup>(kStringExport))
        text = TModule(lookup).LoadString(id);
    }
  }
  std::string out;
  // If conversion fails the unconverted text is returned; an id found nowhere is treated as an
  // empty text.
  if (!dt::ConvertLibText(text.value_or(std::string()), out, size)) out = text.value_or(std::string());
  return out;
}

// Returns 1 when the file exists. On 0, out still holds the path tried last, so callers must go by
// the result and not by whether out is empty.
int GETFULLNAME(std::string& out, const std::string& name) {
  const std::string own = OwnFolder();
  if (!own.empty()) {
    out = platform::JoinPath(own, name);
    if (!platform::ResolvePath(out).empty()) return 1;
  }
  out = dt::FullPathOf(dt::kFolderRoot, name);
  return platform::ResolvePath(out).empty() ? 0 : 1;
}

// On cancel or an empty choice out keeps its previous value.
bool _GetDirectoryName(std::string& out, int /*owner*/) {
  std::string folder;
  if (!ui::SelectFolder(_LoadStr_(ids::kStrChooseFolder) + ": " + _LoadStr_(ids::kStrFolderTitle),
                        folder) ||
      folder.empty())
    return false;
  out = folder;
  return true;
}

}  // namespace girdex1
