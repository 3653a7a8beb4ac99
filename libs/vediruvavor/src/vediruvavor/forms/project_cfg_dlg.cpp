/*
 * Edits a project's folder, database and title-block texts directly in the caller's
 * ProjectSettings, with a copy kept for anything but OK. The constructor builds the controls and
 * binds the handlers; FormActivate then loads the controls from the block, and the exit, change
 * and click handlers write back field by field. FieldOf is the one mapping from a title-block edit
 * to its field, used for loading, storing and menu picks alike. While filling_ is set, the
 * handlers that check it ignore changes made by the loading itself. OkClick settles the project
 * folder last, creating it or falling back to another.
 */
#include "vediruvavor/forms/project_cfg_dlg.h"

#include <cstring>
#include <fstream>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "ui/folder_dialog.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {
namespace {

constexpr std::uint32_t kProjectHelpTopic = 2011;
// The last byte of a field is left for the terminator: a field of 255 bytes takes 254 bytes of
// text.
constexpr std::size_t kProjectFieldText = kTextField - 1;
constexpr int kProjectFolderKind = 1;
constexpr const char* kDefaultProjectFolder = "Vediruvavor\\Projects";
constexpr const char* kMenuFile = "graphic.pmn";
enum Text : int {
  kStageP = 651, kStageR = 652, kFolderCaption = 653, kFolderMade = 654, kFolderFailed = 655,
  kFolderDefault = 656, kDetachBase = 657, kFromProject = 658, kSectionMark = 6039,
};

std::string ProjectText(const char* field) { return std::string(field, strnlen(field, kTextField)); }

void PutProjectText(char* field, const std::string& text) {
  platform::PutFixedUtf8(field, kTextField, text);
}

std::string ProjText(int id) { return dialogs::TheDialogHost().Text(id); }

}  // namespace

// backup_ is copied from the block before any control exists, so it holds the state the caller
// passed in, and FormHide can put that back.
TProjektCfgDlg::TProjektCfgDlg(ui::TComponent* owner, ProjectSettings& block, DatabaseList& databases,
                               const std::string& base)
    : TChoiceBD(owner, databases, base), block_(block), backup_(block) {
  SetName("TProjektCfgDlg");
  SetCaption("Конфигурация  проекта");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(560);
  SetClientHeight(430);
  auto* folder = ui::NewControl<ui::TGroupBox>(this, this, "pGroupFolder", "Папка проекта", {8, 4, 544, 50});
  pEditFolderProj = ui::NewControl<ui::TEdit>(this, folder, "pEditFolderProj", {8, 20, 440, 21});
  pButtonFolder = ui::NewButton(this, folder, "pButtonFolder", "Выбрать", {456, 18, 75, 25});
  // This has to come before the detach button, which is placed inside pGroupBD, and before the
  // handlers are bound to pButtonBD and pComboBoxBD.
  MakeBaseGroup(this, {8, 58, 544, 50});
  pButtonDel = ui::NewButton(this, pGroupBD, "pButtonDel", "Отключить", {456, 16, 75, 25});

  pGroupStamp = ui::NewControl<ui::TGroupBox>(this, this, "pGroupStamp", "Штамп проекта", {8, 112, 544, 276});
  auto label = [this](const char* text, ui::TPlace place) {
    ui::NewControl<ui::TLabel>(this, pGroupStamp, "", text, place);
  };
  label("Обозначение", {8, 22, 90, 13});
  pEditCodProj = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditCodProj", {104, 18, 330, 21});
  pEditRazdel = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditRazdel", {440, 18, 94, 21});
  label("Объект", {8, 48, 90, 13});
  pEditObject = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditObject", {104, 44, 430, 21});
  label("Здание", {8, 74, 90, 13});
  pEditHome = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditHome", {104, 70, 430, 21});
  label("Организация", {8, 100, 90, 13});
  pEditCorporation = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditCorporation", {104, 96, 330, 21});
  label("Стадия", {440, 100, 44, 13});
  pComboBoxStad = ui::NewControl<ui::TComboBox>(this, pGroupStamp, "pComboBoxStad", {488, 96, 46, 21});
  pComboBoxStad->SetStyle(ui::csDropDownList);
  // The pairs run down two columns of three rows. Index 2 lands at left 8, top 130 + 28 * 2 = 186;
  // index 3 starts the second column at left 276, top 130.
  for (int i = 0; i < kSignaturePairs; ++i) {
    const int left = i < 3 ? 8 : 276;
    const int top = 130 + 28 * (i % 3) + 26 * 0;
    const std::string n = std::to_string(i + 1);
    pEditPost[i] = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditPost" + n, {left, top, 120, 21});
    pEditSurName[i] = ui::NewControl<ui::TEdit>(this, pGroupStamp, "pEditSurName" + n, {left + 126, top, 124, 21});
  }
  // Row 4 is printed only on drawings.
  for (ui::TEdit* e : {pEditPost[3], pEditSurName[3]}) {
    e->SetHint("Только для чертежа");
    e->SetShowHint(true);
    e->Font().SetColor(ui::clRed);
  }
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {312, 396, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {394, 396, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {476, 396, 75, 25});
  pPopupMenuPost = ui::NewComponent<ui::TPopupMenu>(this, "pPopupMenuPost");
  pPopupMenuSName = ui::NewComponent<ui::TPopupMenu>(this, "pPopupMenuSName");
  // With automatic popup off, the menus open through OpenMenu on a double click. OnPopup notes
  // which edit the menu was opened for, since one menu serves a whole column of edits and the item
  // handlers are told just the item.
  for (ui::TPopupMenu* m : {pPopupMenuPost, pPopupMenuSName}) {
    m->SetAutoPopup(false);
    m->OnPopup = [this, m](ui::TObject*) { popupEdit_ = dynamic_cast<ui::TEdit*>(m->PopupComponent()); };
  }

  for (ui::TEdit* e : {pEditCodProj, pEditRazdel, pEditObject, pEditCorporation}) e->OnExit = ui::Bind(this, &TProjektCfgDlg::StampExit);
  // The building text is stored while it is being typed as well as on leaving the edit, so
  // StampExit also runs when code sets this edit's text.
  pEditHome->OnChange = ui::Bind(this, &TProjektCfgDlg::StampExit);
  pEditHome->OnExit = ui::Bind(this, &TProjektCfgDlg::StampExit);
  for (int i = 0; i < kSignaturePairs; ++i) {
    for (auto [edit, menu] : {std::pair{pEditPost[i], pPopupMenuPost}, std::pair{pEditSurName[i], pPopupMenuSName}}) {
      ui::TEdit* e = edit;
      ui::TPopupMenu* m = menu;
      e->SetPopupMenu(m);
      e->OnExit = ui::Bind(this, &TProjektCfgDlg::StampExit);
      // A double click event brings no coordinates, so the last mouse press is remembered here for
      // OpenMenu to place the menu.
      e->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
        mouseX_ = x;
        mouseY_ = y;
      };
      e->OnDblClick = [this, e, m](ui::TObject*) { OpenMenu(e, m); };
    }
  }
  pEditFolderProj->OnExit = ui::Bind(this, &TProjektCfgDlg::FolderExit);
  pButtonFolder->OnClick = ui::Bind(this, &TProjektCfgDlg::FolderClick);
  pButtonBD->OnClick = ui::Bind(this, &TProjektCfgDlg::BaseClick);
  pComboBoxBD->OnChange = ui::Bind(this, &TProjektCfgDlg::BaseChange);
  pButtonDel->OnClick = ui::Bind(this, &TProjektCfgDlg::DelClick);
  pComboBoxStad->OnChange = [this](ui::TObject*) {
    if (!filling_) block_.stage = pComboBoxStad->ItemIndex();
  };
  pButtonOk->OnClick = ui::Bind(this, &TProjektCfgDlg::OkClick);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { HandleKey(key); };
  OnActivate = ui::Bind(this, &TProjektCfgDlg::FormActivate);
  OnHide = ui::Bind(this, &TProjektCfgDlg::FormHide);

  // The database combo and the name menus are filled here; the edits and the stage combo wait for
  // FormActivate.
  FillBaseCombo();
  SetHelpTopic(kProjectHelpTopic);
  std::string menuFile = kMenuFile;
  LoadNameMenus(dialogs::TheDialogHost().FindFile(menuFile) ? menuFile : std::string());
}

// Can be called again: the lists start empty and FillMenu clears the old items. A file that cannot
// be opened leaves both lists empty. The lines are kept in lists because a click is resolved by
// looking its caption up in them.
void TProjektCfgDlg::LoadNameMenus(const std::string& menuFile) {
  lists = {};
  if (!menuFile.empty()) {
    std::ifstream in(platform::ResolvePath(menuFile), std::ios::binary);
    if (in) lists = dialogs::ReadNameMenus(in);
  }
  FillMenu(pPopupMenuPost, dialogs::BuildNameMenu(lists.posts), true);
  FillMenu(pPopupMenuSName, dialogs::BuildNameMenu(lists.surnames), false);
}

void TProjektCfgDlg::FillMenu(ui::TPopupMenu* menu, const std::vector<dialogs::NameMenuItem>& items, bool posts) {
  ui::TMenuItem& root = menu->Items();
  // Index 0 is taken until none is left, as the count shrinks with each removal. Remove only
  // detaches the item from the menu, so it is deleted separately.
  while (root.Count() > 0) {
    ui::TMenuItem* item = root.Items(0);
    root.Remove(item);
    delete item;
  }
  AddItems(root, items, posts);
}

// Calls itself for submenus. A submenu's own item and a separator get no click handler, so just
// the leaf items can put a text into an edit. The posts flag is passed down unchanged, as it
// decides which list a leaf is looked up in.
void TProjektCfgDlg::AddItems(ui::TMenuItem& parent, const std::vector<dialogs::NameMenuItem>& items, bool posts) {
  for (const dialogs::NameMenuItem& source : items) {
    auto* item = new ui::TMenuItem(this);
    item->SetCaption(source.caption);
    item->SetEnabled(source.enabled);
    if (source.popup) {
      AddItems(*item, source.items, posts);
    } else if (!item->IsSeparator()) {
      item->OnClick = ui::Bind(this, posts ? &TProjektCfgDlg::OnClick33 : &TProjektCfgDlg::OnClick12);
    }
    parent.Add(item);
  }
}

void TProjektCfgDlg::OnClick33(ui::TObject* sender) { PickFromMenu(sender, lists.posts); }
void TProjektCfgDlg::OnClick12(ui::TObject* sender) { PickFromMenu(sender, lists.surnames); }

void TProjektCfgDlg::PickFromMenu(ui::TObject* sender, const std::vector<std::string>& lines) {
  auto* item = dynamic_cast<ui::TMenuItem*>(sender);
  // popupEdit_ is null until a menu has been opened for an edit, and a pick without a target is
  // ignored.
  if (!item || !popupEdit_) return;
  bool found = false;
  const std::string value = dialogs::PickFromMenu(lines, item->Caption(), found);
  if (!found) return;
  popupEdit_->SetText(value);
  // Setting the text from code does not leave the edit, so OnExit cannot be relied on to store the
  // value; it is written to the block here.
  if (char* field = FieldOf(popupEdit_)) PutProjectText(field, value);
}

// Adds the offsets of the dialog, the group and the edit to the remembered mouse point, then
// shifts the menu a little right and below the text. For an edit 21 high the shift is int(4.2) = 4
// across and int(24.15) = 24 down.
void TProjektCfgDlg::OpenMenu(ui::TEdit* edit, ui::TPopupMenu* menu) {
  const int x = mouseX_ + pGroupStamp->Left() + Left() + edit->Left() + static_cast<int>(0.2 * edit->Height());
  const int y = mouseY_ + pGroupStamp->Top() + Top() + edit->Top() + static_cast<int>(1.15 * edit->Height());
  // Must be set before Popup, because the OnPopup handler reads it to fill popupEdit_.
  menu->SetPopupComponent(edit);
  menu->Popup(x, y);
}

// Returns a pointer into the live block, not a copy, so writing through it changes the project at
// once. Edits without a title-block field, such as the folder edit, give null. The signatures
// alternate post and surname: pair index 2 uses entries 4 and 5.
char* TProjektCfgDlg::FieldOf(ui::TEdit* edit) {
  if (edit == pEditCodProj) return block_.designation;
  if (edit == pEditRazdel) return block_.section;
  if (edit == pEditObject) return block_.object;
  if (edit == pEditHome) return block_.building;
  if (edit == pEditCorporation) return block_.organisation;
  for (int i = 0; i < kSignaturePairs; ++i) {
    if (edit == pEditPost[i]) return block_.signatures[2 * i];
    if (edit == pEditSurName[i]) return block_.signatures[2 * i + 1];
  }
  return nullptr;
}

// FormActivate sets the building edit's text, whose OnChange leads here; the filling_ check keeps
// that from being written back as if the user had typed it.
void TProjektCfgDlg::StampExit(ui::TObject* sender) {
  if (filling_) return;
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  char* field = edit ? FieldOf(edit) : nullptr;
  if (!field) return;
  const std::string cut = platform::TruncateUtf8(edit->Text(), kProjectFieldText);
  // The text is set again only when it was too long. For the building edit this calls the handler
  // a second time through OnChange, where the text already fits, so the repetition ends there.
  if (cut != edit->Text()) edit->SetText(cut);
  PutProjectText(field, cut);
}

void TProjektCfgDlg::FolderExit(ui::TObject*) {
  const std::string cut = platform::TruncateUtf8(pEditFolderProj->Text(), kProjectFieldText);
  if (cut != pEditFolderProj->Text()) pEditFolderProj->SetText(cut);
  PutProjectText(block_.projectsFolder, cut);
}

void TProjektCfgDlg::FormActivate(ui::TObject*) {
  filling_ = true;
  pEditFolderProj->SetText(ProjectText(block_.projectsFolder));
  // Remembered for OkClick, which accepts this folder unchanged when it lies outside the run
  // folders and otherwise tries it first as the fallback.
  folderAtActivation_ = ProjectText(block_.projectsFolder);
  if (pComboBoxBD->Items().Count() > 0) {
    ResolveBasePath();
    // The resolved path replaces the stored database only when there is one; an empty result
    // leaves the block's text as it was.
    if (!szBase.empty()) PutProjectText(block_.database, szBase);
  }
  for (ui::TEdit* e : {pEditCodProj, pEditRazdel, pEditObject, pEditHome, pEditCorporation}) e->SetText(ProjectText(FieldOf(e)));
  for (int i = 0; i < kSignaturePairs; ++i) {
    pEditPost[i]->SetText(ProjectText(block_.signatures[2 * i]));
    pEditSurName[i]->SetText(ProjectText(block_.signatures[2 * i + 1]));
  }
  pComboBoxStad->Items().Clear();
  pComboBoxStad->Items().Add(ProjText(kStageP));
  pComboBoxStad->Items().Add(ProjText(kStageR));
  // Any stage but 1 is shown as the first entry. The block keeps its own value until the user
  // changes the combo.
  pComboBoxStad->SetItemIndex(block_.stage == 1 ? 1 : 0);
  pButtonDel->SetEnabled(pComboBoxBD->Items().Count() > 0);
  // The section mark shows its usual text; the field takes it when the edit is left.
  if (pEditRazdel->Text().empty() || pEditRazdel->Text() == " ") pEditRazdel->SetText(ProjText(kSectionMark));
  filling_ = false;
}

void TProjektCfgDlg::FormHide(ui::TObject*) {
  if (ModalResult() != ui::mrOk) block_ = backup_;
}

void TProjektCfgDlg::FolderClick(ui::TObject*) {
  // The stored folder is the starting value for the selection; when the user cancels, neither the
  // edit nor the block changes.
  std::string folder = ProjectText(block_.projectsFolder);
  if (!ui::SelectFolder(ProjText(kFolderCaption), folder)) return;
  pEditFolderProj->SetText(platform::TruncateUtf8(folder, kProjectFieldText));
  PutProjectText(block_.projectsFolder, folder);
}

void TProjektCfgDlg::BaseClick(ui::TObject*) {
  ChooseBase();
  PutProjectText(block_.database, szBase);
  pButtonDel->SetEnabled(pComboBoxBD->Items().Count() > 0);
}

void TProjektCfgDlg::BaseChange(ui::TObject*) {
  if (filling_) return;
  ResolveBasePath();
  PutProjectText(block_.database, szBase);
}

// The name is copied before the combo item is deleted, because both the question and the removal
// from databases_ need it. If databases remain, the first is selected and BaseChange is called
// directly to resolve its path and store it in the block.
void TProjektCfgDlg::DelClick(ui::TObject*) {
  if (pComboBoxBD->Items().Count() > 0) {
    const std::string name = pComboBoxBD->Text();
    if (Ask(ProjText(kDetachBase) + " " + name + " " + ProjText(kFromProject))) {
      databases_.RemoveByName(name);
      const int i = pComboBoxBD->ItemIndex();
      if (i >= 0) pComboBoxBD->Items().Delete(i);
      if (pComboBoxBD->Items().Count() > 0) pComboBoxBD->SetItemIndex(0);
    }
  }
  const bool left = pComboBoxBD->Items().Count() > 0;
  pButtonDel->SetEnabled(left);
  if (left) BaseChange(pComboBoxBD);
}

void TProjektCfgDlg::OkClick(ui::TObject*) {
  // Leaving the edit being typed in stores its text.
  if (ui::TWinControl* focused = FocusedControl()) {
    // OK can be triggered while an edit still has the focus, so its exit handler is run by hand;
    // otherwise the folder read below could be the one from before the typing.
    if (focused->OnExit) focused->OnExit(focused);
  }
  const std::string folder = ProjectText(block_.projectsFolder);
  // A run takes no new folder outside its own: one typed here is a folder the dialog cannot make. The
  // stored one stays as it was; the run's files go under the run's folder whatever it names.
  const bool allowed = platform::InsideRunFolders(folder);
  // A folder outside the run folders passes if it is the one the dialog opened with. A newly typed
  // one goes on to the fallback below.
  if (!allowed && folder == folderAtActivation_) return;
  if (allowed && platform::DirectoryExists(folder)) return;
  // An empty name is never handed to EnsureFolder; it ends in the fallback as well.
  if (!folder.empty() && allowed && platform::EnsureFolder(folder)) {
    Host().Info(ProjText(kFolderMade) + "\n " + folder);
    return;
  }
  std::string message = ProjText(kFolderFailed) + "\n " + folder + "\n " + ProjText(kFolderDefault) + "\n ";
  // The folder from activation is preferred. It is passed over when it is the very one that just
  // failed or no longer exists, and the default project folder is taken. Example: opened with an
  // existing A and given a B that cannot be made, the block goes back to A.
  std::string fallback = folderAtActivation_;
  if (fallback == folder || !platform::DirectoryExists(fallback))
    fallback = dialogs::TheDialogHost().FullPath(kProjectFolderKind, kDefaultProjectFolder);
  PutProjectText(block_.projectsFolder, fallback);
  Host().Info(message + fallback);
}

// The database list is passed by reference, so the dialog works on the configuration's own list.
// Without a loaded frame that has objects, no dialog is shown and the block stays untouched.
bool ShowProjectCfgDlg(ProjectSettings& block) {
  Frame* frame = LoadedFrame();
  if (!frame || !frame->HasObjects()) return false;
  VentConfig& config = frame->Config();
  TProjektCfgDlg dialog(&ui::Application(), block, config.databases, ProjectText(block.database));
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace vent
