/*
 * Runs the two-point and four-point characteristic editors of the library as program forms, either
 * as a dialog for one picture or stand-alone with its own open and save buttons. The entry
 * functions at the end install the dialog host, build the form for the requested kind and run it
 * modally. The constructor adapts layout and buttons to the mode. After that, bCalibrated and
 * bModified of the base editor decide whether there is something to write: OpenPicture clears
 * both, CloseCheck tests both, and WritePointFile clears bModified once the file is saved.
 */
#include "vediruvavor_editor/aero/characteristic_forms.h"

#include <initializer_list>
#include <type_traits>

#include "vediruvavor_editor/frames/aero_frame.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/texts/text_ids.h"
#include "vediruvavor_editor/main/editor_services.h"
#include "platform/paths.h"
#include "vediruvavor_editor/aero/stand_alone_forms.h"

namespace vedit {
namespace {

// The two stand-alone heights are client heights, while kLargeTwoPointHeight and
// kLargeFourPointWidth size the whole window, so the values are not interchangeable.
constexpr int kStandAloneHeight = 375;
constexpr int kStandAlonePoint4Height = 370;
constexpr int kCurrentValueHeight = 75;
constexpr int kLargeTwoPointHeight = 434;
constexpr int kLargeFourPointWidth = 608;

// The library's unit names under this program's string numbers.
int ProgramTextId(int id) {
  // The pairs do not run in parallel (685 gives 8993 but 686 gives 8992), so an offset cannot
  // replace the table. Any other number passes through unchanged.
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

// The library's dialogs get their texts, error boxes and questions through this object. Only the
// Yes button makes YesNo true.
class ProgramDialogHost : public vent::dialogs::DialogHost {
 public:
  std::string Text(int id) override { return Str(ProgramTextId(id)); }
  void Error(const std::string& text) override {
    ui::MessageBox(text, Str(ids::kMessageCaption), ui::MB_OK | ui::MB_ICONERROR);
  }
  bool YesNo(const std::string& text, const std::string& caption) override {
    return ui::MessageBox(text, caption, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
  }
};

template <class T>
T& Part(ui::TComponent& form, const char* name) {
  // The name must belong to a component of type T on this form, since the pointer is dereferenced
  // at once.
  return *dynamic_cast<T*>(form.FindComponent(name));
}

// Grow changes the height below the shifted top edge: down 1 with grow -3 lowers the top by 1 and
// raises the bottom by 2.
void Move(ui::TControl& c, int down, int grow = 0) { c.SetBounds(c.Left(), c.Top() + down, c.Width(), c.Height() + grow); }

// The four-point editor as this program lays it out: under large system fonts its point groups,
// regulator and scale boxes are fitted to the scaled-up group of the current value.
void LayOutFourPoints(vent::dialogs::TFormEditAeroPoint4& f, bool large) {
  auto& current = Part<ui::TGroupBox>(f, "pGroupBox4");
  if (!large) {
    current.SetHeight(kCurrentValueHeight);
    return;
  }
  auto& first = Part<ui::TGroupBox>(f, "pGroupBox3");
  auto& second = Part<ui::TGroupBox>(f, "pGroupBox5");
  second.SetBounds(second.Left(), second.Top() + 1, second.Width(), first.Height());
  Move(*f.pGroupBox2, 1, -3);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{f.pEditSmin, f.pLabelSmin, f.pEditSmid, f.pLabelSmid})
    Move(*c, 3);
  current.SetBounds(current.Left(), current.Top() - 3, current.Width(), current.Height() + 1);
  // The regulator box copies the top and height of the current value's group, so this must follow
  // the line that moves that group.
  f.pGroupBox->SetBounds(f.pGroupBox->Left(), current.Top(), f.pGroupBox->Width(), current.Height());
  f.pRadioBtnLog->SetTop(f.pEditZXc->Top());
  f.pRadioBtnLin->SetTop(f.pEditZYc->Top());
}

}  // namespace

void InstallProgramDialogHost() {
  // Static, because the library keeps using the pointer after this function returns; further calls
  // register the same object again.
  static ProgramDialogHost host;
  vent::dialogs::SetDialogHost(&host);
}

// The order matters: the layout is fitted first, then the components present so far are
// translated. The stand-alone buttons are created after that, so their hints are set here
// directly.
template <class Editor>
TProgramAeroEditor<Editor>::TProgramAeroEditor(ui::TComponent* owner, bool dialogMode)
    : Editor(owner), bDialogMode(dialogMode) {
  this->bMarkReferencePoints = true;
  this->bLargeFonts = Services().LargeFonts();
  constexpr bool fourPoints = std::is_same_v<Editor, vent::dialogs::TFormEditAeroPoint4>;
  if constexpr (fourPoints) LayOutFourPoints(*this, this->bLargeFonts);
  Dic().TranslateComponent(this);
  if (!bDialogMode) {
    this->SetName(std::is_same_v<Editor, vent::dialogs::TFormEditAero> ? "TFormEditAero1" : "TFormEditAeroPoint41");
    auto* tools = dynamic_cast<ui::TWinControl*>(this->FindComponent("pPanel5"));
    pOpenDialog = ui::NewComponent<ui::TOpenPictureDialog>(this, "pOpenDialog");
    pOpenDialog->SetFilter("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
    // The tool buttons are 25 wide and stand edge to edge in pairs: 2 and 27, then 56 and 81 after
    // a gap of 4.
    pButtonChoice = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonChoice", ui::TPlace{2, 2, 25, 25});
    pButtonChoice->SetHint("Открыть файл");
    pButtonChoice->SetFlat(true);
    pButtonSave = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonSave", ui::TPlace{27, 2, 25, 25});
    pButtonSave->SetHint("Запись данных");
    pButtonSave->SetFlat(true);
    // Stays off until OnComplete reports a writable state with unsaved changes.
    pButtonSave->SetEnabled(false);
    this->pButtonEnter->SetBounds(56, 2, 25, 25);
    this->pButtonSetBase->SetBounds(81, 2, 25, 25);
    for (ui::TButton* b : {this->pButtonOk, this->pButtonCancel, this->pButtonHelp}) {
      b->SetVisible(false);
      b->SetEnabled(false);
    }
    this->SetClientHeight(fourPoints ? kStandAlonePoint4Height : kStandAloneHeight);
    // Runs after the client height is set: the four-point form takes 3 off the resulting window
    // height, whereas the two-point form replaces that height altogether.
    if (this->bLargeFonts) {
      if constexpr (fourPoints) {
        this->SetBounds(this->Left(), this->Top(), kLargeFourPointWidth, this->Height() - 3);
      } else {
        this->SetHeight(kLargeTwoPointHeight);
        this->LargeFontLayout();
      }
    }
    pButtonChoice->OnClick = [this](ui::TObject*) { OpenPicture(*pOpenDialog); };
    pButtonSave->OnClick = [this](ui::TObject*) { WritePointFile(); };
  }
}

template <class Editor>
void TProgramAeroEditor<Editor>::SetPictureAndLoad(const std::string& picture) {
  this->sPicturePath = picture;
  this->LoadPicture();
}

template <class Editor>
void TProgramAeroEditor<Editor>::OpenPicture(ui::TOpenDialog& dialog) {
  if (this->bModified) CloseCheck();  // the answer does not stop the opening
  PictureChoice choice = Services().FetchPictureChoice();
  // The dialog starts from the stored choice; a stored filter of 0 or less becomes 1.
  dialog.SetFileName(choice.file);
  dialog.SetInitialDir(choice.folder);
  dialog.SetFilterIndex(choice.filter > 0 ? choice.filter : 1);
  // On cancel the current picture, its flags and the stored choice stay as they are.
  if (!dialog.Execute()) return;
  choice.file = dialog.FileName();
  choice.folder = dialog.InitialDir();
  choice.filter = dialog.FilterIndex();
  Services().StorePictureChoice(choice);
  // The flags describe the previous picture, so they are reset before the new one is loaded.
  this->bCalibrated = false;
  this->bModified = false;
  this->sPicturePath = choice.file;
  this->ClearFields(true);
  this->LoadPicture();
  this->Zoom(-20);
  this->Invalidate();
}

// False means that a point field is missing or that SaveAero wrote nothing; bModified then keeps
// its value.
template <class Editor>
bool TProgramAeroEditor<Editor>::WritePointFile() {
  if (!this->AllPointFieldsSet()) return false;
  // The library's writer asks before it replaces a file, in this program's words.
  if (!this->SaveAero()) return false;
  this->bModified = false;
  // The override below also turns the save button off here.
  OnComplete(false);
  if (bDialogMode) this->pButtonOk->SetEnabled(false);
  return true;
}

// In dialog mode the result is always true, and the data is written only when the form was left
// with OK. Stand-alone, unsaved calibrated data brings up the question: Yes writes and returns
// false, No returns true, Cancel returns false.
template <class Editor>
bool TProgramAeroEditor<Editor>::CloseCheck() {
  if (!bDialogMode) {
    this->pButtonOk->SetEnabled(false);
    this->pButtonOk->SetVisible(false);
  }
  // Tried before the tests below, because points without a calibration cannot be saved; if
  // bCalibrated stays false, no question is asked.
  if (!this->bCalibrated) this->Calibrate();
  if (bDialogMode) {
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
  // The button exists only in stand-alone mode, so the pointer is null in a dialog.
  if (pButtonSave != nullptr) pButtonSave->SetEnabled(writable && this->bModified);
}

// The member definitions live in this source file, so each editor type in use must be instantiated
// here or its callers will not link.
template class TProgramAeroEditor<vent::dialogs::TFormEditAero>;
template class TProgramAeroEditor<vent::dialogs::TFormEditAeroPoint4>;

// Kind 2 opens the two-point form and any other kind the four-point one. The host is installed
// before the form is built, and an empty picture path opens the form without loading.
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
