/*
 * Shows the library's settings on three tabs and writes changes straight into the live TConfig
 * object. The constructor builds the controls, attaches the handlers and only then loads the
 * settings, so the handlers are in place when the controls are filled. The style choice goes
 * through FillStyles and then FillStyleCombo, which shows the lists held in the configuration,
 * while the attribute tab shows one entry of attrNumbers at a time. As there is no working copy,
 * ShowConfigDialog decides at the end whether to save the changes or read the settings again.
 */
#include "boltset/forms/config_dialog.h"

#include <algorithm>

#include "boltset/forms/dialog_parts.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "hostapi/attributes.h"
#include "hostapi/dialogs.h"
#include "hostapi/file_dialogs.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace boltset {
namespace {

// Pairs of caption and pattern, each part ended by |, so a new file type needs both.
constexpr const char* kStyleFilter = "Стили спецификаций(*.lyt)|*.lyt|Все файлы (*.*)|*.*|";
// The slide of each attribute-type entry ("Детали" has none).
constexpr int kSlideOfEntry[] = {cmd::kBolt, cmd::kNut2041, cmd::kStud2040, cmd::kWasher2042, 0};

// Only digits and "." can be typed into the number edits.
void DigitsAndPoint(ui::TEdit& edit) {
  // A key set to 0 is dropped. Backspace arrives here as a character too, so it must be let
  // through or a typed number could not be corrected.
  edit.OnKeyPress = [](ui::TObject*, ui::TChar& key) {
    if (!((key >= '0' && key <= '9') || key == '.' || key == '\b')) key = 0;
  };
}

}  // namespace

TfrmConfig::TfrmConfig(ui::TComponent* owner, TConfig& config) : ui::TForm(owner), config_(config) {
  const auto quiet = updating.Hold();
  SetName("frmConfig");
  SetCaption("Конфигурация библиотеки");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetClientWidth(420);
  SetClientHeight(330);
  PageControl1 = ui::NewControl<ui::TPageControl>(this, this, "PageControl1", {8, 8, 404, 280});
  auto* spc = ui::NewTabSheet(this, PageControl1, "tsSpc", "Спецификация");
  auto* types = ui::NewTabSheet(this, PageControl1, "tsTypes", "Типы атрибутов");
  auto* common = ui::NewTabSheet(this, PageControl1, "tsCommon", "Общие настройки");

  auto* description = ui::NewControl<ui::TGroupBox>(this, spc, "GroupBox1", "Описание спецификации", {8, 8, 380, 150});
  chbUserSpc = ui::NewControl<ui::TCheckBox>(this, description, "chbUserSpc", "Текущее\\Пользовательское",
                                             {8, 18, 200, 17});
  grpStyleLibrary = ui::NewControl<ui::TGroupBox>(this, description, "GroupBox2", "Библиотека стилей спецификаций",
                                                  {8, 40, 364, 100});
  edtFileName = ui::NewControl<ui::TEdit>(this, grpStyleLibrary, "edtFileName", {8, 20, 260, 21});
  // Not typed but set by the choice button, which also refills the style list for the new file.
  edtFileName->SetReadOnly(true);
  btnChoiceStyle = ui::NewButton(this, grpStyleLibrary, "btnChoiceStyle", "Выбрать", {276, 18, 80, 25});
  cmbNameStyle = ui::NewControl<ui::TComboBox>(this, grpStyleLibrary, "cmbNameStyle", {8, 56, 348, 21});
  cmbNameStyle->SetStyle(ui::csDropDownList);
  ui::NewControl<ui::TLabel>(this, spc, "", "Номер раздела деталей", {8, 170, 250, 13});
  edtPartSect = ui::NewControl<ui::TEdit>(this, spc, "edtPartSect", {300, 166, 80, 21});
  ui::NewControl<ui::TLabel>(this, spc, "", "Номер раздела стандартных изделий", {8, 198, 250, 13});
  edtStdSect = ui::NewControl<ui::TEdit>(this, spc, "edtStdSect", {300, 194, 80, 21});

  ui::NewControl<ui::TLabel>(this, types, "", "Макрообъект", {8, 8, 150, 13});
  cmbMacro = ui::NewControl<ui::TComboBox>(this, types, "cmbMacro", {8, 24, 180, 21});
  cmbMacro->SetStyle(ui::csDropDownList);
  for (const char* item : {"Болт", "Гайки по ОСТ", "Шпильки по ОСТ", "Шайбы", "Детали"}) cmbMacro->Items().Add(item);
  ui::NewControl<ui::TLabel>(this, types, "", "Номер типа атрибута макрообъекта", {8, 52, 220, 13});
  edtNumTypeObj = ui::NewControl<ui::TEdit>(this, types, "edtNumTypeObj", {8, 68, 150, 21});
  edtNumTypeObj->SetReadOnly(true);
  SpeedButton1 = ui::NewControl<ui::TSpeedButton>(this, types, "SpeedButton1", "....", {162, 68, 26, 21});
  pnlSlide = ui::NewControl<ui::TPanel>(this, types, "Panel1", {200, 8, 188, 120});
  pnlSlide->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, pnlSlide, "PaintBox1", {0, 0, 188, 120});
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, types, "chbSpcObj", "Создавать объект спецификации", {8, 140, 250, 17});
  chbShowSpc = ui::NewControl<ui::TCheckBox>(this, types, "chbShowSpc", "", {8, 164, 17, 17});
  // The check box beside it has no caption of its own; this label carries the three-line text and
  // passes its clicks on to the box.
  Label3 = ui::NewControl<ui::TLabel>(this, types, "Label3", "Показывать окно \r\nсоздания объекта \r\nспецификации",
                                      {28, 164, 200, 39});
  chbCreatePos = ui::NewControl<ui::TCheckBox>(this, types, "chbCreatePos", "Проставлять позиции", {8, 210, 250, 17});

  chbNewPlace = ui::NewControl<ui::TCheckBox>(this, common, "chbNewPlace",
                                              "Указывать новое местоположение при редактировании", {8, 8, 380, 17});

  auto* ok = ui::NewButton(this, this, "Button2", "OK", {170, 298, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "Button3", "Отмена", {253, 298, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "Button4", "Справка", {336, 298, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);
  for (ui::TEdit* edit : {edtPartSect, edtStdSect, edtNumTypeObj}) DigitsAndPoint(*edit);

  chbUserSpc->OnClick = [this](ui::TObject*) { UserSpcClick(); };
  btnChoiceStyle->OnClick = [this](ui::TObject*) {
    std::string file;
    if (!dt::ChoiceFile("*.lyt", kStyleFilter, file)) return;
    Show();
    edtFileName->SetText(file);
    // The lists in config_ must be refilled before the combo box, which is built from them.
    config_.FillStyles(file);
    FillStyleCombo();
  };
  edtFileName->OnChange = [this](ui::TObject*) { config_.LibName = edtFileName->Text(); };
  cmbNameStyle->OnChange = [this](ui::TObject*) {
    // A position in the list is not the style's number: with styleNumbers 1, 5 and 17, item 1
    // stores 5. No selection, or a text that does not parse, leaves IndexStyle alone.
    const int i = cmbNameStyle->ItemIndex();
    int number = 0;
    if (i >= 0 && i < static_cast<int>(config_.styleNumbers.size()) && platform::ParseInt(config_.styleNumbers[i], number))
      config_.IndexStyle = static_cast<std::int16_t>(number);
  };
  // A text that is no whole number leaves the setting as it was.
  edtPartSect->OnChange = [this](ui::TObject*) {
    int n = 0;
    if (platform::ParseInt(edtPartSect->Text(), n)) config_.IndexStnd = static_cast<std::int16_t>(n);
  };
  edtStdSect->OnChange = [this](ui::TObject*) {
    int n = 0;
    if (platform::ParseInt(edtStdSect->Text(), n)) config_.IndexPart = static_cast<std::int16_t>(n);
  };
  cmbMacro->OnChange = [this](ui::TObject*) { MacroChange(); };
  edtNumTypeObj->OnChange = [this](ui::TObject*) {
    const int entry = cmbMacro->ItemIndex();
    double number = 0;
    // The selected entry is the index into attrNumbers; the bounds keep an empty selection, or one
    // at kAttrJoint and beyond, from writing there.
    if (entry >= 0 && entry < kAttrJoint && StrToFloatDot(edtNumTypeObj->Text(), number)) config_.attrNumbers[entry] = number;
  };
  SpeedButton1->OnClick = [this](ui::TObject*) {
    std::string file;
    if (!dt::ChoiceFile("*.lat", "", file)) file.clear();
    const double number = dt::ChoiceAttrTypes(file);
    Show();
    // A result of 1 or less changes nothing. For a larger one setting the text is enough, as the
    // edit's OnChange stores it in attrNumbers.
    if (number > 1) edtNumTypeObj->SetText(FloatToStrDot(number));
  };
  PaintBox1->OnPaint = [this](ui::TObject*) {
    // No selection counts as entry 0; entry 4 has no slide, so nothing is drawn for it.
    const int entry = std::clamp(cmbMacro->ItemIndex(), 0, 4);
    if (kSlideOfEntry[entry] != 0) dt::DrawSlide(pnlSlide->Handle(), "Boltset", kSlideOfEntry[entry]);
  };
  chbSpcObj->OnClick = [this](ui::TObject*) { SetFlag(CSPC, chbSpcObj->Checked()); };
  chbShowSpc->OnClick = [this](ui::TObject*) { SetFlag(SHOW, chbShowSpc->Checked()); };
  Label3->OnClick = [this](ui::TObject*) { chbShowSpc->SetChecked(!chbShowSpc->Checked()); };
  chbCreatePos->OnClick = [this](ui::TObject*) { SetFlag(CREATEPOS, chbCreatePos->Checked()); };
  chbNewPlace->OnClick = [this](ui::TObject*) { SetFlag(NEWPLACE, chbNewPlace->Checked()); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);
  // Escape and Enter are the dialog's cancel and default buttons.

  // Opening: the controls from the settings, their handlers run as the form's own loading runs them.
  edtFileName->SetText(config_.LibName);
  chbUserSpc->SetChecked(config_.usSet == 0);
  // Reads the path from edtFileName, so the edit has to be filled by now.
  UserSpcClick();
  edtPartSect->SetText(std::to_string(config_.IndexStnd));
  edtStdSect->SetText(std::to_string(config_.IndexPart));
  cmbMacro->SetItemIndex(0);
  MacroChange();
  chbSpcObj->SetChecked(config_.Has(CSPC));
  chbShowSpc->SetChecked(config_.Has(SHOW));
  chbCreatePos->SetChecked((config_.flags & CREATEPOS) != 0);
  chbNewPlace->SetChecked(config_.Has(NEWPLACE));
}

// The tick and usSet are opposites: ticked stores 0 and disables the library group. The styles are
// then read again for the file named in the edit. The constructor calls this too, so that group,
// setting and style list agree from the start.
void TfrmConfig::UserSpcClick() {
  grpStyleLibrary->SetEnabled(!chbUserSpc->Checked());
  config_.usSet = chbUserSpc->Checked() ? 0 : 1;
  config_.FillStyles(edtFileName->Text());
  FillStyleCombo();
}

void TfrmConfig::FillStyleCombo() {
  cmbNameStyle->Items().Clear();
  for (const std::string& name : config_.styleNames) cmbNameStyle->Items().Add(name);
  // styleNames and styleNumbers run in parallel, so a position found among the numbers also
  // selects the name. A number missing from the list gives -1, an empty selection, and IndexStyle
  // keeps its value.
  const auto at = std::find(config_.styleNumbers.begin(), config_.styleNumbers.end(), std::to_string(config_.IndexStyle));
  const auto quiet = updating.Hold();
  cmbNameStyle->SetItemIndex(at == config_.styleNumbers.end() ? -1 : static_cast<int>(at - config_.styleNumbers.begin()));
}

// Setting the text runs the edit's OnChange, which writes the number back to the selected entry,
// so the number shown must belong to that entry.
void TfrmConfig::MacroChange() {
  const int entry = std::clamp(cmbMacro->ItemIndex(), 0, 4);
  edtNumTypeObj->SetText(FloatToStrDot(config_.attrNumbers[entry]));
  PaintBox1->Invalidate();
}

void TfrmConfig::SetFlag(std::uint16_t flag, bool on) {
  if (on) {
    config_.flags |= flag;
  } else {
    // ~flag is computed as int, so the cast brings it back to 16 bits: clearing 0x0004 from 0x0005
    // leaves 0x0001.
    config_.flags &= static_cast<std::uint16_t>(~flag);
  }
}

int ShowConfigDialog() {
  TConfig* config = CurrentConfig();
  // Without a configuration the dialog does not open and the caller gets the result of a cancel.
  if (config == nullptr) return ui::mrCancel;
  auto* form = new TfrmConfig(&ui::Application(), *config);
  const int result = form->ShowModal();
  // The form refers to the configuration without owning it, so the object is still there for Save
  // or Load below.
  delete form;
  if (result == ui::mrOk) {
    config->Save();
  } else {
    config->Load();  // reading only adds flags: one ticked here stays set until the object goes
  }
  return result;
}

}  // namespace boltset
