/*
 * Adapts the library's two characteristic editors to this program, either as a modal dialog for a
 * given picture or as a stand-alone window with its own open and save buttons. The flag
 * bDialogMode, given at construction, decides which. Both entry functions install the dialog host
 * before they build a form, because the library takes its texts and message boxes from it. In the
 * stand-alone window OpenPicture loads a picture, OnComplete enables saving once there are changes
 * to write, and WritePointFile saves them; CloseCheck handles changes not yet saved.
 */
#include "characteristic_forms.h"

#include "aero_frame.h"
#include "dialog_host.h"
#include "dic.h"
#include "text_ids.h"
#include "editor_services.h"
#include "platform/paths.h"
#include "stand_alone_forms.h"

namespace vedit {
namespace {

constexpr int kStandAloneHeight = 375;

// The library's unit names under this program's string numbers.
int ProgramTextId(int id) {
  // A number without an entry is passed on unchanged and looked up as it is, so a library text
  // needs a case here only where the two numberings differ.
  switch (id) {
    case 687: return 8991;  // Па
    case 682: return 8996;
    case 683: return 8995;
    case 684: return 8994;
    case 685: return 8993;
    case 686: return 8992;
    case 688: return 8999;  // м3/ч
    case 681: return 8997;
    case 680: return 8998;
    case 6047: return 9428;  // Ошибка ввода данных
    default: return id;
  }
}

class ProgramDialogHost : public vent::dialogs::DialogHost {
 public:
  std::string Text(int id) override { return Str(ProgramTextId(id)); }
  void Error(const std::string& text) override {
    ui::MessageBox(text, Str(ids::kMessageCaption), ui::MB_OK | ui::MB_ICONERROR);
  }
  bool YesNo(const std::string& text, const std::string& caption) override {
    // Any answer other than Yes counts as no.
    return ui::MessageBox(text, caption, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
  }
};

}  // namespace

void InstallProgramDialogHost() {
  // The library is given a pointer, so the host has to live as long as the program. Installing it
  // again sets the same object.
  static ProgramDialogHost host;
  vent::dialogs::SetDialogHost(&host);
}

template <class Editor>
TProgramAeroEditor<Editor>::TProgramAeroEditor(ui::TComponent* owner, bool dialogMode)
    : Editor(owner), bDialogMode(dialogMode) {
  this->bMarkReferencePoints = true;
  Dic().TranslateComponent(this);
  if (!bDialogMode) {
    this->SetName(std::is_same_v<Editor, vent::dialogs::TFormEditAero> ? "TFormEditAero1" : "TFormEditAeroPoint41");
    auto* tools = dynamic_cast<ui::TWinControl*>(this->FindComponent("pPanel5"));
    pOpenDialog = ui::NewComponent<ui::TOpenPictureDialog>(this, "pOpenDialog");
    pOpenDialog->SetFilter("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
    pButtonChoice = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonChoice", ui::TPlace{2, 2, 25, 25});
    pButtonChoice->SetHint("Открыть файл");
    pButtonChoice->SetFlat(true);
    pButtonSave = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonSave", ui::TPlace{27, 2, 25, 25});
    pButtonSave->SetHint("Запись данных");
    pButtonSave->SetFlat(true);
    // There is nothing to write yet; OnComplete enables the button later.
    pButtonSave->SetEnabled(false);
    // The library's own buttons move right to make room: the two new ones cover 2 to 52, and these
    // follow from 56 and 81.
    this->pButtonEnter->SetBounds(56, 2, 25, 25);
    this->pButtonSetBase->SetBounds(81, 2, 25, 25);
    for (ui::TButton* b : {this->pButtonOk, this->pButtonCancel, this->pButtonHelp}) {
      b->SetVisible(false);
      b->SetEnabled(false);
    }
    this->SetClientHeight(kStandAloneHeight);
    pButtonChoice->OnClick = [this](ui::TObject*) { OpenPicture(*pOpenDialog); };
    pButtonSave->OnClick = [this](ui::TObject*) { WritePointFile(); };
  }
}

template <class Editor>
void TProgramAeroEditor<Editor>::SetPictureAndLoad(const std::string& picture) {
  // LoadPicture takes no argument, so the path has to be set first.
  this->sPicturePath = picture;
  this->LoadPicture();
}

template <class Editor>
void TProgramAeroEditor<Editor>::OpenPicture(ui::TOpenDialog& dialog) {
  if (this->bModified) CloseCheck();  // the answer does not stop the opening
  PictureChoice choice = Services().FetchPictureChoice();
  dialog.SetFileName(choice.file);
  dialog.SetInitialDir(choice.folder);
  // Filters are counted from 1, so a stored value of zero or less falls back to the first.
  dialog.SetFilterIndex(choice.filter > 0 ? choice.filter : 1);
  // A cancelled dialog returns before anything is stored or cleared, so the current picture and
  // its points remain.
  if (!dialog.Execute()) return;
  choice.file = dialog.FileName();
  choice.folder = dialog.InitialDir();
  choice.filter = dialog.FilterIndex();
  Services().StorePictureChoice(choice);
  // The calibration and the changes belong to the old picture and must not carry over to the new
  // one.
  this->bCalibrated = false;
  this->bModified = false;
  this->sPicturePath = choice.file;
  this->ClearFields(true);
  this->LoadPicture();
  this->Zoom(-20);
  this->Invalidate();
}

template <class Editor>
bool TProgramAeroEditor<Editor>::WritePointFile() {
  // A missing field or a refused replacement gives false and leaves bModified set, so the changes
  // still count as unsaved.
  if (!this->AllPointFieldsSet()) return false;
  // The library's writer asks before it replaces a file, in this program's words.
  if (!this->SaveAero()) return false;
  // Cleared before OnComplete, which reads it to decide whether saving is possible.
  this->bModified = false;
  OnComplete(false);
  if (bDialogMode) this->pButtonOk->SetEnabled(false);
  return true;
}

template <class Editor>
bool TProgramAeroEditor<Editor>::CloseCheck() {
  if (!bDialogMode) {
    this->pButtonOk->SetEnabled(false);
    this->pButtonOk->SetVisible(false);
  }
  // Calibration is tried first because the decisions below depend on bCalibrated: changes without
  // a calibration are not offered for saving.
  if (!this->bCalibrated) this->Calibrate();
  if (bDialogMode) {
    // The dialog closes in every case, but writes the points only when it was left with OK.
    if (this->bModified && this->bCalibrated && this->ModalResult() == ui::mrOk) WritePointFile();
    return true;
  }
  if (!(this->bModified && this->bCalibrated)) return true;
  const int answer = ui::MessageBox(Str(ids::kSaveQuestion), Str(ids::kCloseCaption), ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
  if (answer == ui::IDYES) {
    WritePointFile();
    return false;
  }
  return answer == ui::IDNO;
}

template <class Editor>
void TProgramAeroEditor<Editor>::OnComplete(bool writable) {
  Editor::OnComplete(writable);
  // The button is created for the stand-alone window only, hence the test for null. Complete
  // fields are not enough to enable it; there must also be a change.
  if (pButtonSave != nullptr) pButtonSave->SetEnabled(writable && this->bModified);
}

// The member bodies are in this source file, so both forms are instantiated here for the other
// sources to link with.
template class TProgramAeroEditor<vent::dialogs::TFormEditAero>;
template class TProgramAeroEditor<vent::dialogs::TFormEditAeroPoint4>;

// Kind 2 selects TFormEditAero1 and any other number TFormEditAeroPoint41. With an empty picture
// path the form opens without loading one. ShowModal returns after closing, so the form can live
// on the stack.
void EditCharacteristic(int kind, const std::string& picture) {
  InstallProgramDialogHost();
  if (kind == 2) {
    TFormEditAero1 form(nullptr, true);
    if (!picture.empty()) form.SetPictureAndLoad(picture);
    form.ShowModal();
  } else {
    TFormEditAeroPoint41 form(nullptr, true);
    if (!picture.empty()) form.SetPictureAndLoad(picture);
    form.ShowModal();
  }
}

// Uses the same choice of kind, but passes false for the dialog mode and no picture, since the
// user opens one in the window.
void ShowStandAloneCharacteristic(int kind) {
  InstallProgramDialogHost();
  if (kind == 2) {
    TFormEditAero1 form(nullptr, false);
    form.ShowModal();
  } else {
    TFormEditAeroPoint41 form(nullptr, false);
    form.ShowModal();
  }
}

}  // namespace vedit
