#pragma once

#include <array>
#include <string>
#include <vector>

#include "vediruvavor/forms/choice_bd.h"
#include "vediruvavor/dialogs/name_menus.h"
#include "vediruvavor/base/records.h"

namespace vent {

// The project dialog: the folder of the project's documents, its catalogue database and the texts
// of the title block, posts and surnames offered from the host's menu description. It edits the
// block in place; anything but OK restores it.
class TProjektCfgDlg : public TChoiceBD {
 public:
  TProjektCfgDlg(ui::TComponent* owner, ProjectSettings& block, DatabaseList& databases, const std::string& base);

  // Reads the post and surname menus from `menuFile` (none: empty menus).
  void LoadNameMenus(const std::string& menuFile);

  ui::TEdit* pEditFolderProj;
  ui::TButton* pButtonFolder;
  ui::TButton* pButtonDel;
  ui::TGroupBox* pGroupStamp;
  ui::TEdit* pEditCodProj;
  ui::TEdit* pEditRazdel;
  ui::TEdit* pEditObject;
  ui::TEdit* pEditHome;
  ui::TEdit* pEditCorporation;
  ui::TComboBox* pComboBoxStad;
  std::array<ui::TEdit*, kSignaturePairs> pEditPost{};
  std::array<ui::TEdit*, kSignaturePairs> pEditSurName{};
  ui::TPopupMenu* pPopupMenuPost;
  ui::TPopupMenu* pPopupMenuSName;
  dialogs::NameMenuLines lists;

 private:
  void FillMenu(ui::TPopupMenu* menu, const std::vector<dialogs::NameMenuItem>& items, bool posts);
  void AddItems(ui::TMenuItem& parent, const std::vector<dialogs::NameMenuItem>& items, bool posts);
  void OnClick33(ui::TObject* sender);
  void OnClick12(ui::TObject* sender);
  void PickFromMenu(ui::TObject* sender, const std::vector<std::string>& lines);
  void OpenMenu(ui::TEdit* edit, ui::TPopupMenu* menu);
  void FormActivate(ui::TObject* sender);
  void FormHide(ui::TObject* sender);
  void StampExit(ui::TObject* sender);
  void FolderExit(ui::TObject* sender);
  void FolderClick(ui::TObject* sender);
  void BaseClick(ui::TObject* sender);
  void BaseChange(ui::TObject* sender);
  void DelClick(ui::TObject* sender);
  void OkClick(ui::TObject* sender);
  char* FieldOf(ui::TEdit* edit);

  ProjectSettings& block_;
  ProjectSettings backup_;
  std::string folderAtActivation_;
  int mouseX_ = 0, mouseY_ = 0;
  ui::TEdit* popupEdit_ = nullptr;
  bool filling_ = false;
};

// Command 102's dialog on the project block; true on OK.
bool ShowProjectCfgDlg(ProjectSettings& block);

}  // namespace vent
