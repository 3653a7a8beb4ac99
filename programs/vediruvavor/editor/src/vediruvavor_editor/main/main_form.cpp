/*
 * Builds the main window and runs the database commands on it. A choice in the tree goes through
 * SelectType to the picture and the record count; a double click or Enter goes through
 * OpenSelectedType, which creates the type's form on first use and then reuses it. Element types
 * count from 1, while Tables and ElementForms are indexed by type - 1. Loading and saving go
 * through a type's form when it has been created, else straight to its table. Modified gathers the
 * unsaved changes, and New, Open and closing ask about them before anything is discarded.
 */
#include "vediruvavor_editor/main/main_form.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/texts/text_ids.h"
#include "vediruvavor_editor/tables/element_forms.h"
#include "vediruvavor_editor/main/info_dialog.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "vediruvavor_editor/aero/stand_alone_forms.h"
#include "vediruvavor_editor/tables/table_form.h"
#include "ui/jpeg_image.h"

namespace vedit {
namespace {

constexpr int kTitleText = 9423;
constexpr int kPictureSide = 204;
constexpr int kUnnamedText = 9364;
constexpr int kAlreadyNewText = 9735;
constexpr int kRecordCountText = 9575;
constexpr const char* kDatabaseFilter = "Проект Базы Данных (*.pbd)|*.pbd";
constexpr const char* kHelpFile = "ventilation.hlp";

struct TreeItem {
  int id;
  int type;
};
struct TreeGroup {
  int id;
  std::vector<TreeItem> items;
};

const std::vector<TreeGroup>& TypeTree() {
  // The type, not the caption, identifies an entry: text 9037 names type 1 under group 9036 and
  // type 6 under group 9043.
  static const std::vector<TreeGroup> tree = {
      {9050, {{9051, 15}, {9723, 23}, {9724, 24}, {9725, 25}, {9726, 26}}},
      {9052, {{9046, 16}, {9047, 17}}},
      {9036, {{9037, 1}, {9038, 13}, {9039, 2}, {9055, 20}, {9056, 18}, {9040, 3}, {9041, 4}, {9042, 5}}},
      {9043, {{9037, 6}, {9038, 14}, {9039, 7}, {9056, 19}, {9040, 8}, {9044, 9}}},
      {9045, {{9711, 11}, {9712, 12}, {9727, 27}, {9728, 28}}},
      {9097, {{9048, 10}, {9721, 21}, {9722, 22}}},
  };
  return tree;
}

// The user's home folder: where the dialogs start when the program has no database folder.
std::string HomeFolder() {
  // An unset HOME and an empty one are treated alike and give the root folder.
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

}  // namespace

TFrmMainBD::TFrmMainBD(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("FrmMainBD");
  SetFormStyle(ui::fsMDIForm);
  SetPosition(ui::poScreenCenter);
  SetWindowState(ui::wsMaximized);
  SetBounds(0, 0, ui::Screen().Width(), ui::Screen().Height());
  SetHelpContext(kMainHelpContext);

  pMainMenu = ui::NewComponent<ui::TMainMenu>(this, "pMainMenu");
  SetMenu(pMainMenu);
  ui::TMenuItem* file = ui::NewMenuItem(this, pMainMenu->Items(), "pFileMenu", "&Файл");
  pNewProj = ui::NewMenuItem(this, *file, "pNewProj", "Создать");
  pNewProj->SetShortCut(ui::TextToShortCut("Ctrl+N"));
  pOpenProj = ui::NewMenuItem(this, *file, "pOpenProj", "Открыть");
  pOpenProj->SetShortCut(ui::TextToShortCut("Ctrl+O"));
  pSaveProj = ui::NewMenuItem(this, *file, "pSaveProj", "Сохранить");
  pSaveProj->SetShortCut(ui::TextToShortCut("Ctrl+S"));
  pSaveAsProj = ui::NewMenuItem(this, *file, "pSaveAsProj", "Сохранить как ...");
  pInfo = ui::NewMenuItem(this, *file, "pInfo", "Сведения ...");
  ui::NewMenuItem(this, *file, "pFileSeparator", "-");
  pExit = ui::NewMenuItem(this, *file, "pExit", "Выход");
  pExit->SetShortCut(ui::TextToShortCut("Alt+F4"));
  ui::TMenuItem* aero = ui::NewMenuItem(this, pMainMenu->Items(), "pAeroMenu", "&Аэро");
  pPoint4 = ui::NewMenuItem(this, *aero, "pPoint4", "Ввод точек");
  ui::TMenuItem* help = ui::NewMenuItem(this, pMainMenu->Items(), "pHelpMenu", "&Справка");
  pHelpAboutItem = ui::NewMenuItem(this, *help, "pHelpAboutItem", "Со&держание");

  pToolBar = ui::NewControl<ui::TToolBar>(this, this, "pToolBar", ui::TPlace{0, 0, Width(), 29});
  pToolBar->SetAlign(ui::alTop);
  // Separators take up an index too, so the click handler sees 0, 1, 2, then 4 and 6.
  // MainToolButton holds these places and has to change together with the buttons added here.
  pToolBar->AddButton(ui::tbsButton, "Создать");
  pToolBar->AddButton(ui::tbsButton, "Открыть");
  pToolBar->AddButton(ui::tbsButton, "Сохранить");
  pToolBar->AddButton(ui::tbsSeparator);
  pToolBar->AddButton(ui::tbsButton, "Сведения ...");
  pToolBar->AddButton(ui::tbsSeparator);
  pToolBar->AddButton(ui::tbsButton, "Ввод точек");
  pToolBar->SetShowHint(true);
  pToolBar->OnButtonClick = [this](ui::TObject*, int index) { ToolButtonClick(index); };

  pPanelRight = ui::NewControl<ui::TPanel>(this, this, "pPanelRight", ui::TPlace{Width() - 206, 29, 206, Height() - 29});
  pPanelRight->SetAlign(ui::alRight);
  // The side is scaled by the screen so that the panel's height can be measured just below. A
  // height of 255 exceeds 204 + 1 and sets largeFonts_; 204 or 205 does not. This has to happen
  // here, because FirstActivation puts the panel back to 204.
  const int picture = ui::Screen().Scaled(kPictureSide);
  pPanelPicture = ui::NewControl<ui::TPanel>(this, pPanelRight, "pPanelPicture", ui::TPlace{1, 1, picture, picture});
  // Large system fonts scale the form up: the forms and editors then take their large-fonts layouts.
  largeFonts_ = pPanelPicture->Height() > kPictureSide + 1;
  pImage = ui::NewControl<ui::TImage>(this, pPanelPicture, "pImage", ui::TPlace{2, 2, 200, 200});
  pImage->SetCenter(true);
  pLblRec = ui::NewControl<ui::TLabel>(this, pPanelRight, "pLblRec", ui::TPlace{4, 209, 198, 13});
  pTreeView = ui::NewControl<ui::TTreeView>(this, this, "pTreeView", ui::TPlace{0, 29, Width() - 206, Height() - 29});
  pTreeView->SetAlign(ui::alClient);
  pTreeView->SetReadOnly(true);
  pOpdBD = ui::NewComponent<ui::TOpenDialog>(this, "pOpdBD");
  pOpdBD->SetFilter(kDatabaseFilter);
  pOpdBD->SetTitle("Открыть");
  pSvdBD = ui::NewComponent<ui::TSaveDialog>(this, "pSvdBD");
  pSvdBD->SetFilter(kDatabaseFilter);
  pSvdBD->SetTitle("Сохранить как");
  pSvdBD->SetDefaultExt("pbd");
  pSvdBD->SetOptions(ui::ofOverwritePrompt);

  pNewProj->OnClick = [this](ui::TObject*) { NewDatabase(true); };
  pOpenProj->OnClick = [this](ui::TObject*) { OpenDatabase(); };
  pSaveProj->OnClick = [this](ui::TObject*) { SaveDatabase(false); };
  pSaveAsProj->OnClick = [this](ui::TObject*) { SaveDatabase(true); };
  pInfo->OnClick = [this](ui::TObject*) { ShowInformDialog(); };
  pExit->OnClick = [this](ui::TObject*) { ExitProgram(); };
  pPoint4->OnClick = [this](ui::TObject*) { ShowAeroPointForm(4); };
  pHelpAboutItem->OnClick = [this](ui::TObject*) { ShowHelpTopic(kMainHelpContext); };
  pTreeView->OnChange = [this](ui::TObject*, ui::TTreeNode* node) {
    // Group nodes carry kGroupNodeData, which lies above the range of types, so choosing a group
    // selects type 0 and clears the record count.
    const int data = node != nullptr ? static_cast<int>(node->Data()) : 0;
    SelectType(data >= 1 && data <= kElementTypes ? data : 0);
  };
  pTreeView->OnDblClick = [this](ui::TObject*) { OpenSelectedType(); };
  // On a group node OpenSelectedType creates no form, so Enter only folds or unfolds the group
  // there, after hiding the form shown last.
  pTreeView->OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    if (key != ui::VK_RETURN) return;
    OpenSelectedType();
    if (ui::TTreeNode* node = pTreeView->Selected(); node != nullptr && node->Data() == kGroupNodeData) node->Toggle();
  };
  OnActivate = [this](ui::TObject*) {
    if (FirstActivated == 0) FirstActivation();
  };
  OnPaint = [this](ui::TObject*) {
    ShowTypePicture();
    ShowRecordCount();
  };
  // ExitProgram has already asked when it sets closing_, so the question is not put a second time
  // during Close.
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { canClose = closing_ || ConfirmClose(); };
  OnClose = [this](ui::TObject*, ui::TCloseAction& action) {
    // StoreFixedFlags runs before SaveProgramSettings, so whatever it puts into config_ still gets
    // into the file. OnDeactivate is detached first so that it cannot run while the form is being
    // destroyed, and the slot is emptied so that the destructor does not delete the form again.
    for (int t = 1; t <= kElementTypes; ++t)
      if (TFormBase* form = ElementForm(t)) {
        form->StoreFixedFlags();
        form->OnDeactivate = nullptr;
        delete form;
        ElementForms[static_cast<std::size_t>(t - 1)] = nullptr;
      }
    SaveProgramSettings();
    action = ui::caFree;
  };

  Inform.Clear();
  UpdateCaption();
  // Needs the bounds set at the top of the constructor, since the normal placement is worked out
  // from the form's current width and height.
  LoadProgramSettings();
  ProjectName.clear();
  ProjectPath.clear();
  FillTypeTree();
  Modified = 0;
  ShownType = -1;
  // From here on Services() answers with this form, so table forms and editors reach its counts,
  // flags and pictures instead of the defaults.
  SetServices(this);
  AfterConstruction();
}

TFrmMainBD::~TFrmMainBD() {
  // The forms are deleted while this object is still installed as the services, so a call to
  // Services() during their destruction still reaches it. Only then is the pointer reset, before
  // the object itself goes away.
  for (TFormBase*& form : ElementForms) {
    if (form != nullptr) form->OnDeactivate = nullptr;
    delete form;
    form = nullptr;
  }
  SetServices(nullptr);
}

// Runs once, from the first OnActivate; FirstActivated is set at the start so that a further
// activation during this work does not enter it again.
void TFrmMainBD::FirstActivation() {
  FirstActivated = 1;
  // LoadProgramSettings leaves the window at 0, 0 and only remembers the centred position; it is
  // applied here, with the size kept.
  if (NormalPlacement != 0) SetBounds(NormalLeft, NormalTop, Width(), Height());
  // The large-fonts test is over by now, so the panel can return to its design size. The count
  // label is placed from the panel's bottom edge and therefore has to follow it.
  pPanelPicture->SetBounds(pPanelPicture->Left(), pPanelPicture->Top(), kPictureSide, kPictureSide);
  pPanelRight->SetWidth(206);
  pLblRec->SetTop(pPanelPicture->Top() + pPanelPicture->Height() + 4);
  Dic().TranslateComponent(this);
  Dic().TranslateMenu(pMainMenu);
  // TranslateText changes the string it is given, so the title and the filter are read into
  // locals, translated and set back.
  for (ui::TOpenDialog* dialog : {static_cast<ui::TOpenDialog*>(pOpdBD), static_cast<ui::TOpenDialog*>(pSvdBD)}) {
    std::string title = dialog->Title(), filter = dialog->Filter();
    Dic().TranslateText(title);
    Dic().TranslateText(filter);
    dialog->SetTitle(title);
    dialog->SetFilter(filter);
  }
}

void TFrmMainBD::ToolButtonClick(int index) {
  switch (index) {
    case kToolNew: NewDatabase(true); break;
    case kToolOpen: OpenDatabase(); break;
    case kToolSave: SaveDatabase(false); break;
    case kToolInfo: ShowInformDialog(); break;
    case kToolPoints: ShowAeroPointForm(4); break;
    default: break;
  }
}

void TFrmMainBD::FillTypeTree() {
  pTreeView->Clear();
  for (const TreeGroup& group : TypeTree()) {
    ui::TTreeNode* node = pTreeView->Add(nullptr, "", Str(group.id));
    node->SetData(kGroupNodeData);
    for (const TreeItem& item : group.items) pTreeView->Add(node, "", Str(item.id))->SetData(item.type);
    node->SetExpanded(true);
  }
}

void TFrmMainBD::SelectType(int type) {
  SelectedType = type;
  Invalidate();
  ShowTypePicture();
  ShowRecordCount();
}

void TFrmMainBD::OpenSelectedType() {
  // The form shown last is put away before the selection is examined, so this also happens when a
  // group or nothing is selected. It is hidden, not deleted, and keeps its slot for the next
  // opening.
  if (ShownType != -1)
    if (TFormBase* shown = ElementForm(ShownType)) {
      shown->Hide();
      shown->SetWindowState(ui::wsMinimized);
    }
  ui::TTreeNode* node = pTreeView->Selected();
  const int data = node != nullptr ? static_cast<int>(node->Data()) : 0;
  if (data < 1 || data > kElementTypes) return;
  if (ElementForm(data) == nullptr) CreateElementForm(data);
  ShowElementForm(data);
}

TFormBase* TFrmMainBD::CreateElementForm(int type) {
  // The qualification is needed: an unqualified call would find this member function and hide the
  // free one. The owner is null, so the window must delete the form itself, which OnClose and the
  // destructor do.
  TFormBase* form = vedit::CreateElementForm(nullptr, type, Table(type));
  ElementForms[static_cast<std::size_t>(type - 1)] = form;
  return form;
}

void TFrmMainBD::ShowElementForm(int type) {
  TFormBase* form = ElementForm(type);
  if (form == nullptr) return;
  // A form put away by OpenSelectedType is minimized, so it is restored first, then placed and
  // shown.
  form->SetWindowState(ui::wsNormal);
  form->PlaceOnScreen();
  form->Show();
  ShownType = type;
}

void TFrmMainBD::UpdateCaption() {
  SetCaption(Str(kTitleText) + " " + (ProjectName.empty() ? Str(kUnnamedText) : platform::ToUpperUtf8(ProjectName)));
}

void TFrmMainBD::ShowTypePicture() {
  // With no type selected this asks for Picture_0.jpg. A file that is absent or fails to load
  // hides the image, so the picture of the previous type does not stay on view.
  const std::string path = ProgramFilePath("Picture_" + std::to_string(SelectedType) + ".jpg");
  std::string error;
  const bool shown = platform::FileExists(path) && pImage->LoadFromFile(path, error);
  pImage->SetVisible(shown);
}

void TFrmMainBD::ShowRecordCount() {
  if (SelectedType >= 1 && SelectedType <= kElementTypes) {
    char text[300];
    // The bound cuts an overlong translation to the buffer instead of writing past it.
    std::snprintf(text, sizeof text, "%s %i", Str(kRecordCountText).c_str(), Table(SelectedType).RowCount());
    pLblRec->SetCaption(text);
  } else {
    pLblRec->SetCaption(std::string());
  }
}

void TFrmMainBD::RefreshRecordCount(bool markModified) {
  ShowRecordCount();
  if (markModified) Modified = 1;
}

// Table() does not check its index, so the range is tested here and an unknown type counts as
// empty.
int TFrmMainBD::TableRowCount(int type) { return type >= 1 && type <= kElementTypes ? Table(type).RowCount() : 0; }

void TFrmMainBD::SetModified(bool value, int formIndex) {
  // formIndex counts from 0, so type 5 has index 4. An index out of range, or one whose form has
  // not been created, changes only the database's own mark.
  Modified = value ? 1 : 0;
  if (formIndex >= 0 && formIndex < kElementTypes && ElementForms[static_cast<std::size_t>(formIndex)] != nullptr)
    ElementForms[static_cast<std::size_t>(formIndex)]->Changed = value ? 1 : 0;
}

// Commands.

bool TFrmMainBD::NewDatabase(bool byCommand) {
  // Cancel, and also Yes followed by a save that is cancelled or fails, stops the command before
  // anything is cleared. OpenDatabase passes through here too and gives up in the same cases.
  if (Modified != 0) {
    const int answer = ui::MessageBox(Str(ids::kSaveQuestion), Str(ids::kMessageCaption), ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    if (answer == ui::IDCANCEL) return false;
    if (answer == ui::IDYES && !SaveDatabase(false)) return false;
  } else if (ProjectName.empty() && byCommand) {
    // Only the menu and tool-bar command reports that the database is already new; OpenDatabase
    // passes false and goes on silently to load.
    ui::MessageBox(Str(kAlreadyNewText), Str(ids::kMessageCaption), ui::MB_OK);
    return false;
  }
  ClearDatabase();
  ProjectName.clear();
  ProjectPath.clear();
  UpdateCaption();
  // Reset after clearing, so a mark set while the forms and tables are emptied does not remain.
  Modified = 0;
  return true;
}

void TFrmMainBD::ClearDatabase() {
  Inform.Clear();
  // A created form clears its table through ClearAll so that its own state follows. Without a
  // form, a table that has no columns yet is left alone.
  for (int t = 1; t <= kElementTypes; ++t) {
    if (TFormBase* form = ElementForm(t)) form->ClearAll(true);
    else if (Table(t).ColumnCount() > 0) Table(t).Clear();
  }
  RefreshRecordCount(false);
}

bool TFrmMainBD::OpenDatabase() {
  // The file is chosen first, so cancelling the dialog leaves the current database as it was. The
  // new name is set only after NewDatabase, which may still save under the old name and then
  // clears it; setting it earlier would send that save to the chosen file.
  pOpdBD->SetInitialDir(config_.databaseFolder);
  if (!pOpdBD->Execute()) return false;
  const std::string chosen = pOpdBD->FileName();
  if (!NewDatabase(false)) return false;
  config_.databaseFolder = platform::ExtractFileDir(chosen);
  SetProjectName(chosen);
  UpdateCaption();
  ReadDatabase();
  return true;
}

void TFrmMainBD::SetProjectName(const std::string& file) {
  // For /db/House.pbd the name becomes House and the path /db/House. The path carries no extension
  // because ListFilePath and the _AERO picture folder append their own endings to it.
  const std::string stem = platform::ChangeFileExt(file, "");
  ProjectName = platform::ExtractFileName(stem);
  ProjectPath = platform::JoinPath(platform::ExtractFileDir(stem), ProjectName);
}

void TFrmMainBD::ReadDatabase() {
  LoadProject(ProjectPath, Inform);
  SaveLoadListFiles(true);
  // Loading into open forms may mark changes, so the mark is cleared only after the list files
  // have been read.
  Modified = 0;
  RefreshRecordCount(false);
}

bool TFrmMainBD::SaveDatabase(bool saveAs) {
  // A database that has no name yet cannot be written in place, so a plain Save turns into Save
  // as.
  if (ProjectName.empty()) saveAs = true;
  if (saveAs) {
    pSvdBD->SetFileName(ProjectName);
    pSvdBD->SetInitialDir(config_.databaseFolder);
    if (!pSvdBD->Execute()) return false;
    config_.databaseFolder = platform::ExtractFileDir(pSvdBD->FileName());
    SetProjectName(pSvdBD->FileName());
    // The particulars are shown before WriteDatabase runs, so that what is entered here goes into
    // the same save.
    ShowInformDialog();
    UpdateCaption();
  }
  return WriteDatabase();
}

bool TFrmMainBD::WriteDatabase() {
  bool ok = SaveLoadListFiles(false);
  if (!SaveProject(ProjectPath, Inform, [](int line) { return Str(9353 + line); })) {
    ui::MessageBox(ProjectPath + ".pbd", Str(ids::kErrorCaption), ui::MB_OK | ui::MB_ICONERROR);
    ok = false;
  }
  // A failed write keeps the changes marked: they are not on disk.
  if (ok) Modified = 0;
  return ok;
}

std::string TFrmMainBD::ListFilePath(int type) const {
  char suffix[16];
  // The number has two digits: type 7 gives .l07 and type 12 gives .l12.
  std::snprintf(suffix, sizeof suffix, type <= 9 ? ".l0%i" : ".l%i", type);
  return ProjectPath + suffix;
}

bool TFrmMainBD::SaveLoadListFiles(bool load) {
  bool ok = true;
  for (int t = 1; t <= kElementTypes; ++t) {
    const std::string path = ListFilePath(t);
    TFormBase* form = ElementForm(t);
    if (load) {
      // A type without a file is skipped, and its table stays as ClearDatabase left it.
      if (!platform::FileExists(path)) continue;
      if (form != nullptr) {
        form->LoadTable(path, 0);
      } else {
        // A table whose form was never created may have no columns yet, so they are set up from
        // the form layout before the file is read.
        PrepareTable(t, Table(t));
        Table(t).LoadFromFile(path);
      }
      continue;
    }
    // Every table that has columns is written, opened in a form or only loaded.
    const TFieldListV::SaveResult result =
        form != nullptr ? form->SaveTable(path) : Table(t).SaveToFile(path, ListFileHeader(t), true);
    // A failure is reported for the file concerned and the loop goes on, so the remaining types
    // are still saved.
    if (result == TFieldListV::SaveResult::Failed) {
      ui::MessageBox(path, Str(ids::kErrorCaption), ui::MB_OK | ui::MB_ICONERROR);
      ok = false;
    }
  }
  for (TFormBase* form : ElementForms)
    if (form != nullptr) form->Changed = 0;
  return ok;
}

bool TFrmMainBD::ConfirmClose() {
  // Answers true when closing may go on. After Yes the answer is that of the save, so a cancelled
  // or failed save keeps the window open; No lets it close with the changes dropped.
  if (Modified == 0) return true;
  const int answer = ui::MessageBox(Str(ids::kSaveQuestion), Str(ids::kCloseCaption), ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
  if (answer == ui::IDCANCEL) return false;
  if (answer == ui::IDYES) return SaveDatabase(false);
  return true;
}

void TFrmMainBD::ExitProgram() {
  if (!ConfirmClose()) return;
  // Set before Close, whose OnCloseQuery reads it.
  closing_ = true;
  Close();
}

void TFrmMainBD::ShowInformDialog() {
  TFormInfoDlg dialog(nullptr, Inform, [this] { MarkInformModified(); });
  dialog.ShowModal();
}

void TFrmMainBD::ShowAeroPointForm(int kind) { ShowStandAloneCharacteristic(kind); }

void TFrmMainBD::ShowHelpTopic(int context) {
  ui::Application().SetHelpFile(ProgramFilePath(kHelpFile));
  ui::Application().HelpContext(context);
}

void TFrmMainBD::RestoreAndRaise() {
  // A window started in normal placement returns to normal, any other to maximized; one that is
  // not minimized keeps its state and is only activated.
  if (WindowState() == ui::wsMinimized) SetWindowState(NormalPlacement != 0 ? ui::wsNormal : ui::wsMaximized);
  Activate();
}

// Settings.

void TFrmMainBD::LoadProgramSettings() {
  config_.databaseFolder.clear();
  const std::string handOver = ProgramFilePath(kHandOverFile);
  bool useDefault = false;
  // The hand-over file comes before the settings file, which is then not read. It serves one start
  // only: its first line is the database folder and the file is deleted after reading.
  if (platform::FileExists(handOver)) {
    std::string text;
    platform::ReadFile(handOver, text);
    const std::size_t end = text.find_first_of("\r\n");
    // Without a line end find_first_of gives npos, and the minimum then falls to kMaxText. The cut
    // is made on the single-byte CP1251 text, before conversion, so it cannot split a character.
    config_.databaseFolder = platform::FromCp1251(text.substr(0, std::min<std::size_t>(end, CCfgVentBD::kMaxText)));
    platform::DeleteFile(handOver);
    useDefault = !platform::DirectoryExists(config_.databaseFolder);
  } else if (platform::FileExists(ProgramFilePath(kConfigFile)) && config_.Read(ProgramFilePath(kConfigFile))) {
    SetWindowState(ui::wsMinimized);
    if (config_.maximized != 0) {
      SetWindowState(ui::wsMaximized);
      SetBounds(0, 0, Width(), Height());
    } else {
      // A form 1920 by 1080 at this point gives (1920 - 590) / 2 = 665 and (1080 - 512) / 2 = 284.
      // NormalPlacement tells FirstActivation to apply them.
      NormalLeft = (Width() - kNormalWidth) / 2;
      NormalTop = (Height() - kNormalHeight) / 2;
      SetWindowState(ui::wsNormal);
      NormalPlacement = 1;
      SetBounds(0, 0, kNormalWidth, kNormalHeight);
    }
    return;
  } else {
    useDefault = true;
  }
  if (useDefault) {
    // Reached when there are no readable settings or when the handed-over folder does not exist;
    // the program's own DBase folder is preferred to the home folder.
    const std::string dbase = ProgramFilePath("DBase");
    config_.databaseFolder = platform::DirectoryExists(dbase) ? dbase : HomeFolder();
  }
}

void TFrmMainBD::SaveProgramSettings() {
  config_.maximized = WindowState() == ui::wsMaximized ? 1 : 0;
  config_.Write(ProgramFilePath(kConfigFile));
}

// Pictures of characteristics: the name as given, else in the database's picture folder, its subfolder
// of the selected type, or beside the project file.
bool TFrmMainBD::ResolveAeroPicture(std::string& path) {
  if (path.empty()) return false;
  // The path is both input and result. A name such as fan becomes fan.jpg before any folder is
  // searched.
  if (path.find(".jpg") == std::string::npos && path.find(".jpeg") == std::string::npos) path += ".jpg";
  if (platform::FileExists(path)) {
    path = platform::WholePath(path);
    return true;
  }
  // From here the given folder is dropped. When nothing is found the caller gets false and the
  // bare file name, not the path it passed in.
  const std::string name = platform::ExtractFileName(path);
  path = name;
  if (ProjectPath.empty()) return false;
  // The first existing file wins. With project path /db/House, type 10 and fan.jpg the order is
  // /db/House_AERO/fan.jpg, /db/House_AERO/10/fan.jpg, /db/fan.jpg.
  const std::string candidates[] = {
      platform::JoinPath(ProjectPath + "_AERO", name),
      platform::JoinPath(platform::JoinPath(ProjectPath + "_AERO", std::to_string(SelectedType)), name),
      platform::JoinPath(platform::ExtractFileDir(ProjectPath), name),
  };
  for (const std::string& candidate : candidates)
    if (platform::FileExists(candidate)) {
      path = candidate;
      return true;
    }
  return false;
}

}  // namespace vedit
