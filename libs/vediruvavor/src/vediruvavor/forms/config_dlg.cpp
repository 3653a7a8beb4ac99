/*
 * Runs the modal configuration dialog directly on the caller's ConfigRecord. The constructor takes
 * a copy of the record, creates the controls, binds their handlers and loads the style list;
 * activation then copies the record into the controls. From that point the handlers write each
 * change straight back to the record, so OK has nothing left to store, and closing any other way
 * puts the copy back. While code fills the controls, filling_ is set, and the handlers that test
 * it return without touching the record.
 */
#include "vediruvavor/forms/config_dlg.h"

#include <cstdio>
#include <cstring>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "hostapi/arrays.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "vediruvavor/base/resource_ids.h"
#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr std::uint32_t kHelpGeneral = 2009;
constexpr std::uint32_t kHelpSpecification = 2010;
constexpr int kSpecificationStyleKind = 7;
constexpr int kNarrowForm = 405;
// FormActivate finds the stored height among these texts by comparing strings, so they must keep
// the two decimals that "%.2f" prints: a height of 5 becomes "5.00" and matches, while an entry
// written as "5" would not.
constexpr const char* kFontHeights[] = {"1.80", "2.50", "3.50", "5.00", "7.00",
                                        "10.00", "14.00", "20.00", "28.00", "40.00"};
// A zero-based position in kFontHeights; inserting a height before it means changing this number
// too.
constexpr int kDefaultFontItem = 2;  // "3.50"

void PutField(char* field, const std::string& text) {
  platform::PutFixedUtf8(field, kTextField, text);
}

// The length stops at the first zero or at kTextField, so a field filled to its last byte with no
// terminator is still read within its bounds.
std::string Field(const char* field) { return std::string(field, strnlen(field, kTextField)); }

ui::TLabel* NewLabel(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                     ui::TPlace place) {
  return ui::NewControl<ui::TLabel>(owner, parent, name, caption, place);
}

}  // namespace

// backup_ is copied in the initializer list, before the body runs, because FillStyles at the end
// of the constructor may already rewrite the style library path in the record.
TConfigDlg::TConfigDlg(ui::TComponent* owner, ConfigRecord& record)
    : dialogs::TDlg(owner), record_(record), backup_(record) {
  SetName("TConfigDlg");
  SetCaption("Конфигурация  библиотеки");
  SetBorderStyle(ui::bsDialog);
  // With key preview the form receives key presses ahead of the focused control, which FormKeyDown
  // relies on.
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(330);
  pPageControl = ui::NewControl<ui::TPageControl>(this, this, "pPageControl", {8, 8, 404, 280});

  pTabSheetGeneral = ui::NewTabSheet(this, pPageControl, "pTabSheetGeneral", "Общие настройки");
  auto* editing = ui::NewControl<ui::TGroupBox>(this, pTabSheetGeneral, "pGroupBoxEdit", "Редактирование",
                                                {8, 4, 380, 64});
  pCheckBoxNewPlase = ui::NewControl<ui::TCheckBox>(this, editing, "pCheckBoxNewPlase",
                                                    "Указывать новое положение при редактировании", {8, 18, 360, 17});
  pCheckBoxNewState = ui::NewControl<ui::TCheckBox>(
      this, editing, "pCheckBoxNewState", "Осуществлять перестроение при перемещении элемента", {8, 40, 360, 17});
  auto* leader = ui::NewControl<ui::TGroupBox>(this, pTabSheetGeneral, "pGroupBoxLeader", "Линия-выноска ",
                                               {8, 74, 380, 76});
  NewLabel(this, leader, "", "Высота шрифта", {8, 22, 180, 13});
  pComboBoxHFont = ui::NewControl<ui::TComboBox>(this, leader, "pComboBoxHFont", {200, 18, 90, 21});
  pComboBoxHFont->SetStyle(ui::csDropDownList);
  NewLabel(this, leader, "", "Длина линии-выноски", {8, 48, 180, 13});
  pEditHLeader = ui::NewControl<ui::TEdit>(this, leader, "pEditHLeader", {200, 44, 74, 21});
  UpDown1 = ui::NewControl<ui::TUpDown>(this, leader, "UpDown1", {274, 44, 16, 21});
  UpDown1->SetMin(1);
  UpDown1->SetMax(1000);
  auto* attrs = ui::NewControl<ui::TGroupBox>(this, pTabSheetGeneral, "pGroupBoxAttr",
                                              "ДРАФТОН-библиотека атрибутов", {8, 156, 380, 52});
  pEditLibAttr = ui::NewControl<ui::TEdit>(this, attrs, "pEditLibAttr", {8, 20, 280, 21});
  // Read-only, so the path changes through the file dialog alone, and the box and the record are
  // updated together in pButLibAttrClick.
  pEditLibAttr->SetReadOnly(true);
  pButLibAttr = ui::NewButton(this, attrs, "pButLibAttr", "Выбрать", {296, 18, 75, 25});

  pTabSheetSpc = ui::NewTabSheet(this, pPageControl, "pTabSheetSpc", "Спецификация");
  pCheckBoxUserSpc = ui::NewControl<ui::TCheckBox>(this, pTabSheetSpc, "pCheckBoxUserSpc",
                                                   "Пользовательский стиль спецификации", {8, 8, 300, 17});
  pLabelStyleLib = NewLabel(this, pTabSheetSpc, "pLabelStyleLib", "Библиотека:", {8, 38, 70, 13});
  pEditStyleLib = ui::NewControl<ui::TEdit>(this, pTabSheetSpc, "pEditStyleLib", {80, 34, 220, 21});
  pEditStyleLib->SetReadOnly(true);
  pButLibStyle = ui::NewButton(this, pTabSheetSpc, "pButLibStyle", "Выбрать", {308, 32, 75, 25});
  pLabelStyle = NewLabel(this, pTabSheetSpc, "pLabelStyle", "Стиль:", {8, 66, 70, 13});
  pComboBoxStyle = ui::NewControl<ui::TComboBox>(this, pTabSheetSpc, "pComboBoxStyle", {80, 62, 303, 21});
  pComboBoxStyle->SetStyle(ui::csDropDownList);
  // Sorting detaches an item's position from the order in the library, so a style number must be
  // looked up through the item's object and never through its position.
  pComboBoxStyle->SetSorted(true);
  // The section numbers are kept in the record but not offered.
  pGroupBoxSections = ui::NewControl<ui::TGroupBox>(this, pTabSheetSpc, "pGroupBoxSections", "Номер раздела",
                                                    {8, 96, 380, 100});
  pEditSecNumb1 = ui::NewControl<ui::TEdit>(this, pGroupBoxSections, "pEditSecNumb1", {300, 18, 60, 21});
  pEditSecNumb2 = ui::NewControl<ui::TEdit>(this, pGroupBoxSections, "pEditSecNumb2", {300, 44, 60, 21});
  pEditSecNumb3 = ui::NewControl<ui::TEdit>(this, pGroupBoxSections, "pEditSecNumb3", {300, 70, 60, 21});
  // The boxes stay hidden and disabled but still exist, because FormActivate fills them and
  // SectionExit compares its sender with them.
  pGroupBoxSections->SetVisible(false);
  pGroupBoxSections->SetEnabled(false);

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {176, 298, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {256, 298, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {336, 298, 75, 25});

  pOpenDlgLat = ui::NewComponent<ui::TOpenDialog>(this, "pOpenDlgLat");
  pOpenDlgLat->SetFilter("ДРАФТОН-библиотека атрибутов (*.lat)|*.lat");
  pOpenDlgLat->SetTitle("Выберите файл для открытия");
  pOpenDlgLyt = ui::NewComponent<ui::TOpenDialog>(this, "pOpenDlgLyt");
  pOpenDlgLyt->SetFilter("ДРАФТОН-библиотеки оформлений (*.lyt)|*.lyt|Все файлы (*.*)|*.*");
  pOpenDlgLyt->SetTitle("Выберите файл для открытия");

  pButLibAttr->OnClick = ui::Bind(this, &TConfigDlg::pButLibAttrClick);
  pButLibStyle->OnClick = ui::Bind(this, &TConfigDlg::pButLibStyleClick);
  pCheckBoxUserSpc->OnClick = ui::Bind(this, &TConfigDlg::pCheckBoxUserSpcClick);
  pComboBoxStyle->OnChange = ui::Bind(this, &TConfigDlg::pComboBoxStyleChange);
  pCheckBoxNewPlase->OnClick = ui::Bind(this, &TConfigDlg::EditSwitchClick);
  pCheckBoxNewState->OnClick = ui::Bind(this, &TConfigDlg::EditSwitchClick);
  pComboBoxHFont->OnChange = ui::Bind(this, &TConfigDlg::pComboBoxHFontChange);
  pEditHLeader->OnExit = ui::Bind(this, &TConfigDlg::pEditHLeaderExit);
  // The three boxes share one handler, which tells them apart by the sender.
  for (ui::TEdit* e : {pEditSecNumb1, pEditSecNumb2, pEditSecNumb3}) e->OnExit = ui::Bind(this, &TConfigDlg::SectionExit);
  pPageControl->OnChange = ui::Bind(this, &TConfigDlg::PageChange);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  OnActivate = ui::Bind(this, &TConfigDlg::FormActivate);
  OnClose = ui::Bind(this, &TConfigDlg::FormClose);
  OnKeyDown = ui::Bind(this, &TConfigDlg::FormKeyDown);

  // The result is ignored on purpose of flow: without a usable style library the list just stays
  // empty and the dialog opens all the same.
  FillStyles();
  SetHelpTopic(kHelpGeneral);
  // The client width was set to 420 above, so this applies only when the form has ended up
  // narrower than 405.
  if (ClientWidth() < kNarrowForm) pCheckBoxUserSpc->SetWidth(225);
}

// Loads the styles of the library named in the record and selects the recorded one. When the file
// is not found or its style array can't be obtained, the combo and aStyleNumbers keep what they
// held before. In the second case the path has already been stored in the record.
bool TConfigDlg::FillStyles() {
  std::string library = Field(record_.styleLibrary);
  if (!dialogs::TheDialogHost().FindFile(library)) return false;
  // The path goes back into the record as FindFile left it, so later reads use the same file that
  // was found here.
  PutField(record_.styleLibrary, library);
  const dt::reference array = dt::GetLibraryStylesArray(library, kSpecificationStyleKind);
  if (array == 0) {
    dialogs::TheDialogHost().Error(dialogs::TheDialogHost().Text(ids::kNoStyleLibrary));
    return false;
  }
  // Without the flag, a change event raised by refilling the combo could reach
  // pComboBoxStyleChange and overwrite specStyle.
  filling_ = true;
  // The list and the numbers are emptied together, since the objects of the items are indexes into
  // aStyleNumbers.
  pComboBoxStyle->Items().Clear();
  aStyleNumbers.clear();
  // The combo sorts by name: each item carries the index of its own number.
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    dt::LibraryStyleItem item{};
    // An item that can't be read adds neither a number nor a combo entry, so the indexes stay
    // without gaps: if the second of three fails, the third gets index 1.
    if (!dt::GetArrayItem(array, i, &item, sizeof item)) continue;
    aStyleNumbers.push_back(static_cast<std::uint32_t>(item.number));
    pComboBoxStyle->Items().AddObject(platform::GetFixedCp1251(item.name, sizeof item.name),
                                      static_cast<std::intptr_t>(aStyleNumbers.size() - 1));
  }
  // The selection waits until all items are in, as a later insertion may shift earlier ones. With
  // numbers {17, 4} named "B" and "A", the sorted list is A (object 1), B (object 0), and a
  // recorded style 17 selects position 1. If no number matches, nothing is selected here and
  // specStyle stays as it is.
  for (int i = 0; i < pComboBoxStyle->Items().Count(); ++i) {
    const auto index = static_cast<std::size_t>(pComboBoxStyle->Items().Objects(i));
    if (aStyleNumbers[index] == static_cast<std::uint32_t>(record_.specStyle)) pComboBoxStyle->SetItemIndex(i);
  }
  // The array handle belongs to this function from the moment it is obtained; the earlier return
  // needs no release because the handle there is 0.
  dt::DeleteArray(array);
  filling_ = false;
  return true;
}

// Keeps the five controls of the user style in one state. The list type is spelled out because the
// pointers are of different classes and no common type could be deduced.
void TConfigDlg::EnableStyleControls(bool on) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pComboBoxStyle, pEditStyleLib, pButLibStyle,
                                                              pLabelStyleLib, pLabelStyle})
    c->SetEnabled(on);
}

// Loads the controls from the record and not from the backup, so a repeated activation shows the
// edits made so far.
void TConfigDlg::FormActivate(ui::TObject*) {
  filling_ = true;
  pEditSecNumb1->SetText(std::to_string(record_.sections[0]));
  pEditSecNumb2->SetText(std::to_string(record_.sections[1]));
  pEditSecNumb3->SetText(std::to_string(record_.sections[2]));
  pEditStyleLib->SetText(Field(record_.styleLibrary));
  pCheckBoxUserSpc->SetChecked(record_.userSpecStyle != 0);
  EnableStyleControls(record_.userSpecStyle != 0);
  pEditLibAttr->SetText(Field(record_.attrLibrary));
  pCheckBoxNewPlase->SetChecked(record_.newPositionOnEdit != 0);
  pCheckBoxNewState->SetChecked(record_.followHostEdits != 0);
  // Emptied first, otherwise a second activation would add the ten heights again.
  pComboBoxHFont->Items().Clear();
  for (const char* h : kFontHeights) pComboBoxHFont->Items().Add(h);
  char font[32];
  std::snprintf(font, sizeof font, "%.2f", record_.leaderFont);
  // A height of 3.5 prints as "3.50" and gives item 2. One that is not offered, such as 4, gives
  // -1 and the default item is shown, while the record keeps 4 until the user picks a height.
  const int item = pComboBoxHFont->Items().IndexOf(font);
  pComboBoxHFont->SetItemIndex(item >= 0 ? item : kDefaultFontItem);
  pEditHLeader->SetText(dialogs::FloatToStrSafe(record_.leaderLength));
  filling_ = false;
}

void TConfigDlg::FormClose(ui::TObject*, ui::TCloseAction&) {
  // The whole record is put back, including changes no control made directly, such as the path
  // stored by FillStyles. Esc, Cancel and the window's close button all end here with a result
  // other than mrOk.
  if (ModalResult() != ui::mrOk) record_ = backup_;
}

void TConfigDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  // Enter, Esc and F1 go to the common dialog handling. Zeroing the key afterwards keeps the
  // focused control from acting on it a second time.
  if (key == 13 || key == 27 || key == 112) {
    HandleKey(key);
    key = 0;
  }
}

void TConfigDlg::pButLibAttrClick(ui::TObject*) {
  pOpenDlgLat->SetInitialDir(dialogs::TheDialogHost().FullPath(1, "Vediruvavor"));
  if (!pOpenDlgLat->Execute()) return;
  PutField(record_.attrLibrary, pOpenDlgLat->FileName());
  // The box is filled from the record and not from the file dialog, so it shows the path exactly
  // as it was stored in the fixed-size field.
  pEditLibAttr->SetText(Field(record_.attrLibrary));
}

void TConfigDlg::pButLibStyleClick(ui::TObject*) {
  pOpenDlgLyt->SetInitialDir(dialogs::TheDialogHost().FullPath(0, ""));
  if (!pOpenDlgLyt->Execute()) return;
  PutField(record_.styleLibrary, pOpenDlgLyt->FileName());
  pEditStyleLib->SetText(Field(record_.styleLibrary));
  // The list must follow the new library. The recorded style number is selected again if that
  // library has it, and specStyle itself changes only when the user picks a style.
  FillStyles();
}

void TConfigDlg::pCheckBoxUserSpcClick(ui::TObject*) {
  // FormActivate sets this check box from code, which may raise the click event too; that must not
  // count as the user's choice.
  if (filling_) return;
  record_.userSpecStyle = pCheckBoxUserSpc->Checked() ? 1 : 0;
  EnableStyleControls(record_.userSpecStyle != 0);
}

void TConfigDlg::pComboBoxStyleChange(ui::TObject*) {
  if (filling_) return;
  const int i = pComboBoxStyle->ItemIndex();
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(pComboBoxStyle->Items().Objects(i));
  // The object of the item leads to the number, and the bound check keeps a stale index from
  // reading past aStyleNumbers.
  if (index < aStyleNumbers.size()) record_.specStyle = static_cast<std::int32_t>(aStyleNumbers[index]);
}

void TConfigDlg::EditSwitchClick(ui::TObject* sender) {
  if (filling_) return;
  if (sender == pCheckBoxNewPlase) record_.newPositionOnEdit = pCheckBoxNewPlase->Checked() ? 1 : 0;
  if (sender == pCheckBoxNewState) record_.followHostEdits = pCheckBoxNewState->Checked() ? 1 : 0;
}

void TConfigDlg::pComboBoxHFontChange(ui::TObject*) {
  if (filling_) return;
  record_.leaderFont = dialogs::TextToNumber(pComboBoxHFont->Text());
}

// The length is taken when the box loses focus, so half-typed numbers don't reach the record.
// Setting the text from code doesn't move the focus, hence no test of filling_.
void TConfigDlg::pEditHLeaderExit(ui::TObject*) { record_.leaderLength = dialogs::StrToFloatSafe(pEditHLeader->Text()); }

void TConfigDlg::SectionExit(ui::TObject* sender) {
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  if (edit == nullptr) return;
  // The record keeps section numbers in 16 bits, so the parsed value is narrowed here.
  const auto value = static_cast<std::int16_t>(dialogs::TextToInt(edit->Text()));
  if (edit == pEditSecNumb1) record_.sections[0] = value;
  if (edit == pEditSecNumb2) record_.sections[1] = value;
  if (edit == pEditSecNumb3) record_.sections[2] = value;
}

void TConfigDlg::PageChange(ui::TObject*) {
  SetHelpTopic(pPageControl->ActivePage() == pTabSheetSpc ? kHelpSpecification : kHelpGeneral);
}

// The record has been edited by the time this returns: true means the edits stand, false that
// FormClose has restored it.
bool ShowConfigDlg(ConfigRecord& record) {
  TConfigDlg dialog(&ui::Application(), record);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace vent
