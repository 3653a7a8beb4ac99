/*
 * Lets the user pick a database and keeps szBase, the combo box and the shared database list in
 * step. MakeBaseGroup creates the controls and must run before the other methods. The combo shows
 * bare file names, so ResolveBasePath has to turn the shown name back into a path, while
 * ChooseBase adds a file picked from disk.
 */
#include "vediruvavor/forms/choice_bd.h"

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/file_lookup.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"
#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr int kBaseFolderKind = 1;

// Databases are handled without their extension: "vent.pbd" becomes "vent".
std::string BasePathOfFile(const std::string& path) {
  const std::string ext = platform::ExtractFileExt(path);
  return ext.empty() ? path : path.substr(0, path.size() - ext.size());
}

}  // namespace

TChoiceBD::TChoiceBD(ui::TComponent* owner, DatabaseList& databases, const std::string& base)
    : dialogs::TDlg(owner), szBase(base), databases_(databases) {}

void TChoiceBD::MakeBaseGroup(ui::TWinControl* parent, ui::TPlace place) {
  pGroupBD = ui::NewControl<ui::TGroupBox>(this, parent, "pGroupBD", "База Данных", place);
  pLabelBD = ui::NewControl<ui::TLabel>(this, pGroupBD, "pLabelBD", "Название", {8, 22, 60, 13});
  // The sizes follow the group's width: at 400 the combo is 152 wide and ends at 224, 8 before the
  // button.
  pComboBoxBD = ui::NewControl<ui::TComboBox>(this, pGroupBD, "pComboBoxBD", {72, 18, place.width - 248, 21});
  pComboBoxBD->SetStyle(ui::csDropDownList);
  pButtonBD = ui::NewButton(this, pGroupBD, "pButtonBD", "Выбрать", {place.width - 168, 16, 75, 25});
  pOpenDlgBD = ui::NewComponent<ui::TOpenDialog>(this, "pOpenDlgBD");
  pOpenDlgBD->SetFilter("Проект Базы Данных (*.pbd)|*.pbd");
  pOpenDlgBD->SetOptions(ui::ofFileMustExist);
  pOpenDlgBD->SetTitle("Открытие файла проекта Базы Данных");
}

void TChoiceBD::FillBaseCombo() {
  pComboBoxBD->Items().Clear();
  // Runs from the last entry to the first, as ResolveBasePath does; entries without a valid path
  // are left out.
  for (int i = databases_.Count() - 1; i >= 0; --i) {
    const std::string path = databases_.ValidPath(i);
    if (path.empty()) continue;
    AddComboItem(*pComboBoxBD, FileNamePart(path));
  }
  if (pComboBoxBD->Items().Count() == 0) return;
  const int current = pComboBoxBD->Items().IndexOf(FileNamePart(szBase));
  // Falling back to the first item doesn't change szBase; ResolveBasePath brings it in line.
  pComboBoxBD->SetItemIndex(current >= 0 ? current : 0);
}

void TChoiceBD::ChooseBase() {
  // A file name left from an earlier choice means sLastFolder is already set; otherwise the
  // default folder is used.
  if (!pOpenDlgBD->FileName().empty()) {
    pOpenDlgBD->SetInitialDir(sLastFolder);
  } else {
    sLastFolder = dialogs::TheDialogHost().FullPath(kBaseFolderKind, "Vediruvavor\\DBase\\");
    pOpenDlgBD->SetInitialDir(sLastFolder);
  }
  pOpenDlgBD->SetTitle(dialogs::TheDialogHost().Text(ids::kDatabaseDialogTitle));
  if (!pOpenDlgBD->Execute()) return;
  sLastFolder = platform::ExtractFileDir(pOpenDlgBD->FileName());
  const std::string path = BasePathOfFile(pOpenDlgBD->FileName());
  if (path.empty()) return;
  const std::string name = FileNamePart(path);
  // Add runs here only if both the name and the path are unknown; if it fails, szBase is emptied
  // and the combo stays as it is.
  if (databases_.IndexOfName(name) < 0 && databases_.IndexOfPath(path) < 0 && databases_.Add(path) < 0) {
    szBase.clear();
    return;
  }
  // A known name takes the new path.
  databases_.Add(path);
  szBase = path;
  pComboBoxBD->SetItemIndex(AddComboItem(*pComboBoxBD, name));
}

void TChoiceBD::ResolveBasePath() {
  const std::string shown = pComboBoxBD->Text();
  // With nothing shown, or a name that no valid entry has, szBase keeps its value.
  if (shown.empty()) return;
  for (int i = databases_.Count() - 1; i >= 0; --i) {
    const std::string path = databases_.ValidPath(i);
    if (!path.empty() && FileNamePart(path) == shown) {
      szBase = path;
      return;
    }
  }
}

}  // namespace vent
