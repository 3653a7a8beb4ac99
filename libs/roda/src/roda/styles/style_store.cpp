#include "roda/styles/style_store.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/lib_messages.h"

namespace roda {

void ReportStyleFileLoad(StyleFileLoad result, const std::string& path) {
  if (result == StyleFileLoad::kMissing) appbase::ShowWarning("Не найден файл: " + path);
  if (result == StyleFileLoad::kDamaged) appbase::ShowWarning("Файл стилей повреждён: " + path);
}

void ReportStyleFileSave(StyleFileSave result) {
  // Other failures to write pass silently, as they always did.
  if (result == StyleFileSave::kReadOnly) appbase::ShowWarning(LibText(kStrWriteDenied));
}

void ReportStyleFileKept(const std::string& path) {
  appbase::ShowWarning("Файл стилей повреждён и не перезаписан, изменения стилей не сохранены в нём: " + path);
}

}  // namespace roda
