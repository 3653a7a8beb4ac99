/*
 * Shows the library's settings on three pages and writes each valid change straight into the
 * LibraryConfig it was given. EditLibraryConfig passes a copy and takes it over only on OK, so the
 * handlers need no undo of their own. FormShow loads the controls from the config; code that sets
 * controls holds updating meanwhile, and the change handlers return at once while it is held. Two
 * lists run parallel to combo boxes: styleNumbers_ to styleCombo and attrTypes to objectCombo.
 */
#include "ziru/forms/config/config_dialog.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "ziru/forms/dlg.h"
#include "hostapi/arrays.h"
#include "hostapi/host.h"
#include "hostapi/specification.h"
#include "libkit/dialogs/dialog_keys.h"
#include "platform/codepage.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/file_dialogs.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

// Indexed by page, in the order in which the constructor adds the tabs.
constexpr int kHelpContexts[] = {100, 101, 102};
constexpr std::uint32_t kHelpContext = 1;  // the help call that opens a context number
// The order is binding: a position here is the index in objectCombo and also in config_.attrTypes,
// so reordering the table would attach the stored types to other objects.
constexpr int kAttrObjects[] = {ids::kAttrFlanges, ids::kAttrGaskets, ids::kAttrLugs, ids::kAttrPadPlates};
constexpr double kAttrMin = 6000000000.0;
constexpr double kAttrMax = 1250000000000.0;

valvia::TValidEdit* SectionEdit(ui::TComponent* owner, ui::TWinControl* parent, const char* name, int top,
                                double increment) {
  auto* edit = ui::NewControl<valvia::TValidEdit>(owner, parent, name, {260, top, 80, 21});
  // The limits keep every accepted number within the 16 bits that SectionChange stores.
  edit->SetMinValue(1);
  edit->SetMaxValue(32767);
  edit->SetIncrement(increment);
  return edit;
}

}  // namespace

TCfgDlg::TCfgDlg(ui::TComponent* owner, LibraryConfig& config) : ui::TForm(owner), config_(config) {
  const auto quiet = updating.Hold();
  SetName("TCfgDlg");
  SetCaption("Конфигурация библиотеки");
  SetClientWidth(400);
  SetClientHeight(300);
  SetKeyPreview(true);
  pages = ui::NewControl<ui::TPageControl>(this, this, "pages", {4, 4, 392, 252});
  spcPage = ui::NewTabSheet(this, pages, "spcPage", "Спецификация");
  attrPage = ui::NewTabSheet(this, pages, "attrPage", "Типы атрибутов");
  editPage = ui::NewTabSheet(this, pages, "editPage", "Редактирование");

  auto* styleGroup = ui::NewControl<ui::TGroupBox>(this, spcPage, "", nullptr, {8, 8, 370, 90});
  customStyleCheck = ui::NewControl<ui::TCheckBox>(this, styleGroup, "customStyleCheck",
                                                   "Пользовательский стиль спецификации", {8, 0, 240, 17});
  libraryLabel = ui::NewControl<ui::TLabel>(this, styleGroup, "", "Библиотека", {8, 24, 60, 13});
  libraryEdit = ui::NewControl<ui::TEdit>(this, styleGroup, "libraryEdit", nullptr, {72, 20, 210, 21});
  // The path changes only through ChooseClick, which first checks that the library's styles can be
  // read.
  libraryEdit->SetReadOnly(true);
  chooseButton = ui::NewButton(this, styleGroup, "chooseButton", "Выбрать", {288, 18, 75, 25});
  styleLabel = ui::NewControl<ui::TLabel>(this, styleGroup, "", "Стиль", {8, 56, 60, 13});
  styleCombo = ui::NewControl<ui::TComboBox>(this, styleGroup, "styleCombo", {72, 52, 210, 21});
  styleCombo->SetStyle(ui::csDropDownList);
  ui::NewControl<ui::TLabel>(this, spcPage, "", "Номер раздела сборочных единиц", {8, 110, 240, 13});
  assemblyEdit = SectionEdit(this, spcPage, "assemblyEdit", 106, 0.1);
  ui::NewControl<ui::TLabel>(this, spcPage, "", "Номер раздела деталей", {8, 138, 240, 13});
  detailsEdit = SectionEdit(this, spcPage, "detailsEdit", 134, 1);
  ui::NewControl<ui::TLabel>(this, spcPage, "", "Номер раздела стандартных изделий", {8, 166, 240, 13});
  standardEdit = SectionEdit(this, spcPage, "standardEdit", 162, 1);
  createSpcCheck = ui::NewControl<ui::TCheckBox>(this, spcPage, "createSpcCheck", "Создавать объекты спецификации",
                                                 {8, 196, 240, 17});

  ui::NewControl<ui::TLabel>(this, attrPage, "", "Объект", {8, 12, 60, 13});
  objectCombo = ui::NewControl<ui::TComboBox>(this, attrPage, "objectCombo", {72, 8, 200, 21});
  objectCombo->SetStyle(ui::csDropDownList);
  objectCombo->SetDropDownCount(20);
  ui::NewControl<ui::TLabel>(this, attrPage, "", "Тип атрибута объекта", {8, 44, 140, 13});
  attrEdit = ui::NewControl<valvia::TValidEdit>(this, attrPage, "attrEdit", {152, 40, 140, 21});
  attrEdit->SetMinValue(kAttrMin);
  attrEdit->SetMaxValue(kAttrMax);
  attrEdit->SetIncrement(0.1);

  askPositionCheck = ui::NewControl<ui::TCheckBox>(this, editPage, "askPositionCheck",
                                                   "Указывать новое положение при редактировании", {8, 8, 300, 17});

  okButton = ui::NewButton(this, this, "okButton", "ОК", {150, 266, 75, 25}, ui::mrOk);
  cancelButton = ui::NewButton(this, this, "cancelButton", "Отмена", {232, 266, 75, 25}, ui::mrCancel);
  helpButton = ui::NewButton(this, this, "helpButton", "Справка", {314, 266, 75, 25});

  OnShow = ui::Bind(this, &TCfgDlg::FormShow);
  OnKeyDown = ui::Bind(this, &TCfgDlg::FormKeyDown);
  customStyleCheck->OnClick = ui::Bind(this, &TCfgDlg::CustomStyleClick);
  chooseButton->OnClick = ui::Bind(this, &TCfgDlg::ChooseClick);
  styleCombo->OnChange = ui::Bind(this, &TCfgDlg::StyleChange);
  // The three edits share one handler, which tells them apart by the sender.
  for (auto* edit : {assemblyEdit, detailsEdit, standardEdit}) edit->OnChange = ui::Bind(this, &TCfgDlg::SectionChange);
  createSpcCheck->OnClick = ui::Bind(this, &TCfgDlg::CreateSpcClick);
  askPositionCheck->OnClick = ui::Bind(this, &TCfgDlg::AskPositionClick);
  objectCombo->OnChange = ui::Bind(this, &TCfgDlg::ObjectChange);
  attrEdit->OnChange = ui::Bind(this, &TCfgDlg::AttrChange);
  helpButton->OnClick = ui::Bind(this, &TCfgDlg::HelpClick);
  pages->SetActivePage(spcPage);
}

void TCfgDlg::FormShow(ui::TObject*) {
  // Without the hold, filling the controls would fire their handlers and write half-loaded values
  // back into config_. FillStyles takes a hold of its own inside this one, so holds have to nest:
  // the outer one must still be in force for the section edits below.
  const auto quiet = updating.Hold();
  customStyleCheck->SetChecked(!config_.standardStyle);
  createSpcCheck->SetChecked(config_.createSpc);
  askPositionCheck->SetChecked(config_.askNewPosition);
  UpdateStyleControls();
  assemblyEdit->SetValue(config_.assemblySection);
  detailsEdit->SetValue(config_.detailsSection);
  standardEdit->SetValue(config_.standardSection);
  objectCombo->Items().Clear();
  for (int id : kAttrObjects) objectCombo->Items().Add(LoadLibStr(id));
  objectCombo->SetItemIndex(0);
  // An empty list shows 0.0, and ObjectChange and AttrChange then do nothing, as no index is in
  // range.
  attrEdit->SetText(platform::Format("%.1f", config_.attrTypes.empty() ? 0.0 : config_.attrTypes[0]));
}

void TCfgDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  libkit::DialogKeyDown(key, okButton, cancelButton, helpButton);
}

void TCfgDlg::UpdateStyleControls() {
  const bool custom = !config_.standardStyle;
  EnableControl(custom, libraryLabel);
  EnableControl(custom, libraryEdit);
  EnableControl(custom, styleLabel);
  EnableControl(custom, styleCombo);
  EnableControl(custom, chooseButton);
  if (custom) {
    FillStyles();
    libraryEdit->SetText(config_.styleLibrary);
  } else {
    libraryEdit->SetText("");
  }
}

// True means that the list was loaded, even if the configured style isn't in it. On failure the
// combo and styleNumbers_ keep their contents, because they are cleared only once the new list is
// at hand.
bool TCfgDlg::FillStyles() {
  if (config_.standardStyle) return false;
  const dt::reference list = dt::GetLibraryStylesArray(config_.styleLibrary, dt::kSpecificationStyles);
  if (list == 0) {
    MessageById(ids::kBadStyleLibrary, kIconError);
    return false;
  }
  const auto quiet = updating.Hold();
  styleCombo->Items().Clear();
  styleNumbers_.clear();
  int selected = -1;
  for (int i = 0; i < dt::ArrayCount(list); ++i) {
    dt::LibraryStyleItem item{};
    // An unreadable item is skipped in both lists, so their indexes still agree; that is why
    // selected comes from the size of styleNumbers_ and not from i. If item 1 of three fails, item
    // 2 lands at index 1.
    if (!dt::GetArrayItem(list, i, &item, sizeof item)) continue;
    styleCombo->Items().Add(platform::GetFixedCp1251(item.name, sizeof item.name));
    // The step through uint32 keeps the number from turning negative: -1 becomes 4294967295.
    styleNumbers_.push_back(static_cast<double>(static_cast<std::uint32_t>(item.number)));
    if (std::fabs(styleNumbers_.back() - config_.styleNumber) < 0.0001) selected = static_cast<int>(styleNumbers_.size()) - 1;
  }
  // The array belongs to this method once it has been obtained, so an early return added above
  // would have to delete it too.
  dt::DeleteArray(list);
  // With no match this is -1, which clears the selection; config_.styleNumber stays as it was
  // until the user picks a style.
  styleCombo->SetItemIndex(selected);
  if (selected < 0) MessageById(ids::kNoStyleFound, kIconError);
  return true;
}

void TCfgDlg::CustomStyleClick(ui::TObject*) {
  if (updating) return;
  // The flag is stored first, because UpdateStyleControls reads it from config_ and not from the
  // check box.
  config_.standardStyle = !customStyleCheck->Checked();
  const auto quiet = updating.Hold();
  UpdateStyleControls();
}

void TCfgDlg::ChooseClick(ui::TObject*) {
  if (updating) return;
  ui::TOpenDialog dialog(this);
  dialog.SetFilter(LoadLibStr(4102));
  dialog.SetFileName("*.lyt");
  SetEnabled(false);
  if (dialog.Execute()) {
    const std::string previous = config_.styleLibrary;
    // FillStyles reads the path from config_, so the new one is stored before the attempt and the
    // previous one put back if it fails. The combo then still matches the restored path.
    config_.styleLibrary = dialog.FileName();
    const auto quiet = updating.Hold();
    if (FillStyles()) libraryEdit->SetText(config_.styleLibrary);
    else config_.styleLibrary = previous;
  }
  SetEnabled(true);
}

void TCfgDlg::StyleChange(ui::TObject*) {
  if (updating) return;
  const int index = styleCombo->ItemIndex();
  if (index >= 0 && index < static_cast<int>(styleNumbers_.size())) config_.styleNumber = styleNumbers_[index];
}

void TCfgDlg::SectionChange(ui::TObject* sender) {
  if (updating) return;
  auto* edit = static_cast<valvia::TValidEdit*>(sender);
  // Text that isn't valid yet, as while typing, leaves the last valid number in place. A fraction
  // is cut off: 5.9 is stored as 5.
  if (!edit->IsValid(false)) return;
  const auto value = static_cast<std::uint16_t>(std::trunc(edit->GetValue()));
  if (edit == assemblyEdit) config_.assemblySection = value;
  else if (edit == detailsEdit) config_.detailsSection = value;
  else config_.standardSection = value;
}

void TCfgDlg::CreateSpcClick(ui::TObject*) {
  if (!updating) config_.createSpc = createSpcCheck->Checked();
}

void TCfgDlg::AskPositionClick(ui::TObject*) {
  if (!updating) config_.askNewPosition = askPositionCheck->Checked();
}

void TCfgDlg::ObjectChange(ui::TObject*) {
  if (updating) return;
  const int index = objectCombo->ItemIndex();
  if (index < 0 || index >= static_cast<int>(config_.attrTypes.size())) return;
  // The hold keeps AttrChange from storing the text just formatted, which has one decimal, over
  // the exact value.
  const auto quiet = updating.Hold();
  attrEdit->SetText(platform::Format("%.1f", config_.attrTypes[static_cast<std::size_t>(index)]));
}

void TCfgDlg::AttrChange(ui::TObject*) {
  if (updating || !attrEdit->IsValid(false)) return;
  const int index = objectCombo->ItemIndex();
  if (index >= 0 && index < static_cast<int>(config_.attrTypes.size()))
    config_.attrTypes[static_cast<std::size_t>(index)] = attrEdit->GetValue();
}

void TCfgDlg::HelpClick(ui::TObject*) {
  const int page = pages->ActivePageIndex();
  // A page index outside 0 to 2 falls back to the first page's context.
  const int context = kHelpContexts[page >= 0 && page < 3 ? page : 0];
  platform::ShowHelp(ui::Application().HelpFile(), kHelpContext, static_cast<std::uint32_t>(context));
}

// ---- The command ----

void EditLibraryConfig(LibraryConfig& config) {
  // The dialog edits this copy, so Cancel leaves config as it was.
  LibraryConfig copy{std::string()};
  copy.Assign(config);
  dt::EnableTaskAccess(0);
  ui::TModalResult result = ui::mrCancel;
  {
    // The inner block destroys the dialog before task access is switched on again.
    TCfgDlg dialog(nullptr, copy);
    result = dialog.ShowModal();
  }
  dt::EnableTaskAccess(1);
  if (result == ui::mrOk) {
    // The copy is taken over whole and marked as changed before Save is called.
    config.Assign(copy);
    config.changed = true;
    config.Save();
  }
  copy.changed = false;
}

}  // namespace ziru
