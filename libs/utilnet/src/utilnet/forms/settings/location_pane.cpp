/*
 * Shows the three library paths of the root's properties and changes them through the browse
 * buttons. There is no working copy: a chosen path goes straight into the root, and
 * UpdateData(false) then copies the properties back to the edit fields. The library folder takes a
 * longer way than the two style files, through ChangeLibraryFolder, since the sections' library
 * lists depend on it.
 */
#include "utilnet/forms/settings/location_pane.h"

#include "utilnet/settings/tree_editing.h"
#include "ui/file_dialogs.h"
#include "ui/folder_dialog.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;

ui::mfc::DialogTemplate LocationLayout() {
  using D = CLocationDlg;
  // Labels share id 0 because no code looks them up. Each row starts 50 below the last, with the
  // field 20 under its label.
  return {D::kDialogId,
          "",
          400,
          150,
          {{0, Kind::Static, Rect(0, 0, 300, 17), "Папка библиотек", 0},
           {D::kFolderId, Kind::Edit, Rect(0, 20, 350, 41), "", 0},
           {D::kBrowseFolderId, Kind::Button, Rect(360, 20, 400, 41), "...", 0},
           {0, Kind::Static, Rect(0, 50, 300, 67), "Библиотека стилей линий", 0},
           {D::kLineStylesId, Kind::Edit, Rect(0, 70, 350, 91), "", 0},
           {D::kBrowseLineStylesId, Kind::Button, Rect(360, 70, 400, 91), "...", 0},
           {0, Kind::Static, Rect(0, 100, 300, 117), "Библиотека оформлений спецификаций", 0},
           {D::kSpecStylesId, Kind::Edit, Rect(0, 120, 350, 141), "", 0},
           {D::kBrowseSpecStylesId, Kind::Button, Rect(360, 120, 400, 141), "...", 0}}};
}

}  // namespace

CLocationDlg::CLocationDlg(CLibParam& root) : CPropDialog(LocationLayout()), root_(root) {}

bool CLocationDlg::OnInitDialog() {
  UpdateData(false);
  return true;
}

// Shows the paths only: the properties change through the buttons.
void CLocationDlg::DoDataExchange(ui::mfc::CDataExchange& dx) {
  // Returning on the saving pass keeps typed text out of the root; the next refresh replaces it
  // with the stored path.
  if (dx.SaveAndValidate()) return;
  CLibProp& props = root_.libProp;
  DDX_Text(dx, kFolderId, props.libFolder);
  DDX_Text(dx, kLineStylesId, props.lineStyleFile);
  DDX_Text(dx, kSpecStylesId, props.specStyleFile);
}

bool CLocationDlg::OnCommand(int id) {
  switch (id) {
    case kBrowseFolderId: OnBrowseFolder(); return true;
    case kBrowseLineStylesId:
      BrowseFile(root_.libProp.lineStyleFile, "Библиотеки стилей линий (*.lcs)|*.lcs|Все файлы (*.*)|*.*");
      return true;
    case kBrowseSpecStylesId:
      BrowseFile(root_.libProp.specStyleFile, "Библиотека оформлений (*.lyt)|*.lyt|Все файлы (*.*)|*.*");
      return true;
    default: return false;
  }
}

void CLocationDlg::OnBrowseFolder() {
  // A local copy goes to the dialog, so cancelling leaves the root untouched and
  // ChangeLibraryFolder still finds the old folder in it.
  std::string folder = root_.libProp.libFolder;
  if (!ui::SelectFolder("Select folder", folder)) return;
  ChangeLibraryFolder(root_, folder);  // the same folder again changes no list
  UpdateData(false);
}

// `path` refers to a member of root_.libProp, so the assignment after the dialog changes the
// settings at once; cancelling returns before it.
void CLocationDlg::BrowseFile(std::string& path, const char* filter) {
  ui::TOpenDialog dialog(nullptr);
  dialog.SetOptions(ui::ofFileMustExist | ui::ofOverwritePrompt);
  dialog.SetFilter(filter);
  if (!dialog.Execute()) return;
  path = dialog.FileName();
  UpdateData(false);
}

}  // namespace utilnet
