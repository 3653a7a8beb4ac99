#include "dadezuvo/forms/settings/lib_slots.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/files/qvb_file.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "ui/combobox.h"
#include "ui/file_dialogs.h"

namespace dadezuvo {

namespace {

constexpr int kTextLibraries = 9086;
constexpr int kTextWrongData = 9170;
constexpr int kTextObjectLibrary = 9221;
constexpr int kTextInUse = 9222;

LibrarySlot& Slot(CCfgDovozoze& settings, int n) { return settings.slots[static_cast<std::size_t>(n)]; }

void Enable(ui::TControl* control, bool on) {
  if (control) control->SetEnabled(on);
}

}  // namespace

std::string LibraryTitle(const std::string& path) {
  std::string name = path;
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  name = platform::ToLowerUtf8(name);
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".lfr") == 0) name.resize(name.size() - 4);
  return name;
}

bool FillLibCombo(CCfgDovozoze& settings, ui::TComboBox* combo, int n, ui::TControl* del) {
  if (!combo) return false;
  LibrarySlot& slot = Slot(settings, n);
  if (slot.current.size() < 3 && !slot.libraries.empty()) slot.current = slot.libraries.front();
  for (const std::string& library : slot.libraries) {
    const std::string title = LibraryTitle(library);
    if (combo->Items().IndexOf(title) < 0) combo->Items().Add(title);
  }
  if (combo->Items().Count() == 0) {
    combo->SetEnabled(false);
    if (del) {
      del->SetEnabled(false);
      slot.dataSection = kNoDataSection;
      slot.current.clear();
    }
    return false;
  }
  combo->SetItemIndex(combo->Items().IndexOf(LibraryTitle(slot.current)));
  if (combo->ItemIndex() < 0 && !slot.libraries.empty()) {
    slot.current = slot.libraries.front();
    combo->SetItemIndex(combo->Items().IndexOf(LibraryTitle(slot.current)));
  }
  combo->SetEnabled(true);
  Enable(del, true);
  return true;
}

int SelectLibByTitle(CCfgDovozoze& settings, ui::TComboBox* combo, int n) {
  if (!combo || combo->ItemIndex() < 0) return -1;
  const std::string selected = combo->Items()[combo->ItemIndex()];
  LibrarySlot& slot = Slot(settings, n);
  for (std::size_t i = 0; i < slot.libraries.size(); ++i)
    if (LibraryTitle(slot.libraries[i]) == selected) {
      slot.current = slot.libraries[i];
      return static_cast<int>(i);
    }
  return -1;
}

bool AddLibrary(CCfgDovozoze& settings, ui::TComboBox* combo, int n, const std::string& path, ui::TControl* del) {
  const std::string title = LibraryTitle(path);
  if (combo->Items().IndexOf(title) >= 0) {
    const std::string text = appbase::LoadLibString(kTextObjectLibrary) + " \"" + title + "\" " +
                             appbase::LoadLibString(kTextInUse);
    if (appbase::GetDraftonObject()) appbase::GetDraftonObject()->ErrorMessage(text);
    return false;
  }
  combo->SetItemIndex(combo->Items().Add(title));
  combo->SetEnabled(true);
  Enable(del, true);
  LibrarySlot& slot = Slot(settings, n);
  slot.libraries.push_back(path);
  slot.current = path;
  return true;
}

bool AddLibFromFile(CCfgDovozoze& settings, ui::TComboBox* combo, int n, const std::string& types,
                    const std::string& typeId, ui::TControl* del) {
  if (!combo) return false;
  ui::TOpenDialog dialog(nullptr);
  dialog.SetFilter(appbase::LoadLibString(kTextLibraries) + " (*.lfr)|*.lfr|");
  dialog.SetOptions(ui::ofFileMustExist);
  dialog.SetInitialDir(appbase::GetLibDir());
  while (dialog.Execute()) {
    const std::string path = dialog.FileName();
    if (platform::ToLowerUtf8(path).find(".lfr") != std::string::npos &&
        appbase::QvbSectionHasText(path, types, typeId))
      return AddLibrary(settings, combo, n, path, del);
    appbase::ShowHostMessage(kTextWrongData);
  }
  return false;
}

void RemoveSelectedLib(CCfgDovozoze& settings, ui::TComboBox* combo, int n, ui::TControl* del) {
  if (!combo) return;
  int s = combo->ItemIndex();
  if (s >= 0) {
    const int index = SelectLibByTitle(settings, combo, n);
    LibrarySlot& slot = Slot(settings, n);
    if (index >= 0) slot.libraries.erase(slot.libraries.begin() + index);
    combo->Items().Delete(s);
    if (s > 0 && combo->Items().Count() > 0) --s;
    if (combo->Items().Count() > 0) {
      combo->SetItemIndex(s);
      SelectLibByTitle(settings, combo, n);
      return;
    }
    slot.current.clear();
    slot.libraries.clear();
    combo->SetEnabled(false);
  }
  Enable(del, false);
}

}  // namespace dadezuvo
