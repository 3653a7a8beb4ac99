#include "valvia/forms/cfg_dlg.h"

#include <cmath>

#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "libkit/dialogs/dialog_keys.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kStyleKindSpecification = 7;
// The slide shown for each attribute-type entry: the command of an element of that kind.
constexpr int kEntrySlides[ids::kAttrEntryCount] = {1, 6, 7, 5, 9, 11, 10, 8, 12, 18, 12,
                                                    12, 28, 32, 31, 30, 35, 36, 37, 38, 39, 34};

void NewLabel(ui::TComponent* owner, ui::TWinControl* parent, const char* caption, ui::TPlace place) {
  ui::NewControl<ui::TLabel>(owner, parent, "", caption, place);
}

}  // namespace

TCfgDlg::TCfgDlg(ui::TComponent* owner, LibraryConfig& config) : TDlg(owner), config_(config) {
  SetName("TCfgDlg");
  SetCaption("Конфигурация библиотеки");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(300);
  pPageControl = ui::NewControl<ui::TPageControl>(this, this, "pPageControl", {8, 8, 404, 250});

  pTabSheetSpc = ui::NewTabSheet(this, pPageControl, "pTabSheetSpc", "Спецификация");
  pCheckBoxCustomSpc = ui::NewControl<ui::TCheckBox>(this, pTabSheetSpc, "pCheckBoxCustomSpc",
                                                     "Пользовательский стиль спецификации", {8, 8, 250, 17});
  pLabelStyleLib = ui::NewControl<ui::TLabel>(this, pTabSheetSpc, "pLabelStyleLib", "Библиотека", {8, 32, 70, 13});
  pEditSpcStyleLib = ui::NewControl<ui::TEdit>(this, pTabSheetSpc, "pEditSpcStyleLib", {80, 28, 220, 21});
  pEditSpcStyleLib->SetReadOnly(true);
  pButtonSelectSpcStyleLib =
      ui::NewButton(this, pTabSheetSpc, "pButtonSelectSpcStyleLib", "Выбрать", {308, 26, 75, 25});
  pLabelStyle = ui::NewControl<ui::TLabel>(this, pTabSheetSpc, "pLabelStyle", "Стиль", {8, 60, 70, 13});
  pComboBoxSpcStyle = ui::NewControl<ui::TComboBox>(this, pTabSheetSpc, "pComboBoxSpcStyle", {80, 56, 303, 21});
  pComboBoxSpcStyle->SetStyle(ui::csDropDownList);
  NewLabel(this, pTabSheetSpc, "Номер раздела деталей", {8, 92, 250, 13});
  pEditNumberDet = NewNumberEdit(this, pTabSheetSpc, "pEditNumberDet", {300, 88, 80, 21}, 1, 32767);
  NewLabel(this, pTabSheetSpc, "Номер раздела стандартных изделий", {8, 116, 250, 13});
  pEditNumberStd = NewNumberEdit(this, pTabSheetSpc, "pEditNumberStd", {300, 112, 80, 21}, 1, 32767);
  NewLabel(this, pTabSheetSpc, "Номер раздела материалов", {8, 140, 250, 13});
  pMatSpcSectionEdit = NewNumberEdit(this, pTabSheetSpc, "pMatSpcSectionEdit", {300, 136, 80, 21}, 1, 32767);
  NewLabel(this, pTabSheetSpc, "Номер раздела прочих изделий", {8, 164, 250, 13});
  pOtherSpcSectionEdit = NewNumberEdit(this, pTabSheetSpc, "pOtherSpcSectionEdit", {300, 160, 80, 21}, 1, 32767);
  for (TValidEdit* edit : {pEditNumberDet, pEditNumberStd, pMatSpcSectionEdit, pOtherSpcSectionEdit})
    edit->SetDataType(dtInteger);
  pCheckBoxCreateSpc = ui::NewControl<ui::TCheckBox>(this, pTabSheetSpc, "pCheckBoxCreateSpc",
                                                     "Создавать объекты спецификации", {8, 192, 250, 17});

  pTabSheetAttr = ui::NewTabSheet(this, pPageControl, "pTabSheetAttr", "Типы атрибутов");
  pComboBoxObject = ui::NewControl<ui::TComboBox>(this, pTabSheetAttr, "pComboBoxObject", {8, 8, 220, 21});
  pComboBoxObject->SetStyle(ui::csDropDownList);
  NewLabel(this, pTabSheetAttr, "Тип атрибута объекта", {8, 40, 150, 13});
  pEditObjectAttr = NewNumberEdit(this, pTabSheetAttr, "pEditObjectAttr", {8, 56, 220, 21}, 6000000000.0, 1250000000000.0);
  pPanelSlide = ui::NewControl<ui::TPanel>(this, pTabSheetAttr, "pPanelSlide", {240, 8, 150, 150});
  pPaintBoxSlide = ui::NewControl<ui::TPaintBox>(this, pPanelSlide, "pPaintBoxSlide", {1, 1, 148, 148});

  pTabSheetOther = ui::NewTabSheet(this, pPageControl, "pTabSheetOther", "Редактирование");
  pCheckBoxRunPlace = ui::NewControl<ui::TCheckBox>(this, pTabSheetOther, "pCheckBoxRunPlace",
                                                    "Указывать новое положение при редактировании", {8, 8, 300, 17});

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {176, 268, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {256, 268, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {336, 268, 75, 25});
  TranslateControls(this);

  pButtonSelectSpcStyleLib->OnClick = ui::Bind(this, &TCfgDlg::OnClickSelectSpcStyleLib);
  pCheckBoxCustomSpc->OnClick = ui::Bind(this, &TCfgDlg::pCheckBoxCustomSpcClick);
  pComboBoxSpcStyle->OnChange = ui::Bind(this, &TCfgDlg::pComboBoxSpcStyleChange);
  for (TValidEdit* edit : {pEditNumberDet, pEditNumberStd, pMatSpcSectionEdit, pOtherSpcSectionEdit})
    edit->OnChange = ui::Bind(this, &TCfgDlg::SectionChange);
  pCheckBoxCreateSpc->OnClick = ui::Bind(this, &TCfgDlg::pCheckBoxCreateSpcClick);
  pCheckBoxRunPlace->OnClick = ui::Bind(this, &TCfgDlg::pCheckBoxRunPlaceClick);
  pComboBoxObject->OnChange = ui::Bind(this, &TCfgDlg::pComboBoxObjectChange);
  pEditObjectAttr->OnChange = ui::Bind(this, &TCfgDlg::pEditObjectAttrChange);
  pPaintBoxSlide->OnPaint = ui::Bind(this, &TCfgDlg::pPaintBoxSlidePaint);
  pButtonHelp->OnClick = ui::Bind(this, &TCfgDlg::pButtonHelpClick);
  OnShow = ui::Bind(this, &TCfgDlg::SetupWindow);
  OnKeyDown = ui::Bind(this, &TCfgDlg::FormKeyDown);
}

void TCfgDlg::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  pCheckBoxCustomSpc->SetChecked(config_.defaultStyle == 0);
  pEditSpcStyleLib->SetText(config_.defaultStyle ? std::string() : config_.styleLibrary);
  UpdateStyleControls();
  pEditNumberDet->SetValue(config_.detailsSection);
  pEditNumberStd->SetValue(config_.standardSection);
  pMatSpcSectionEdit->SetValue(config_.materialsSection);
  pOtherSpcSectionEdit->SetValue(config_.otherSection);
  pCheckBoxCreateSpc->SetChecked(config_.createSpc != 0);
  pCheckBoxRunPlace->SetChecked(config_.askPosition != 0);
  pComboBoxObject->Items().Clear();
  for (int i = 0; i < ids::kAttrEntryCount; ++i) pComboBoxObject->Items().Add(LoadLibStr(ids::kAttrNameFirst + i));
  pComboBoxObject->SetItemIndex(0);
  // "%.1f": the numbers have twelve digits, which "%g" would round.
  pEditObjectAttr->SetText(platform::Sprintf("%.1f", config_.attrTypes.empty() ? 0.0 : config_.attrTypes[0]));
}

void TCfgDlg::UpdateStyleControls() {
  const bool custom = config_.defaultStyle == 0;
  for (ui::TControl* c : {static_cast<ui::TControl*>(pLabelStyleLib), static_cast<ui::TControl*>(pLabelStyle),
                          static_cast<ui::TControl*>(pEditSpcStyleLib), static_cast<ui::TControl*>(pComboBoxSpcStyle),
                          static_cast<ui::TControl*>(pButtonSelectSpcStyleLib)})
    c->SetEnabled(custom);
  if (!custom) return;
  FillStyleList();
  pEditSpcStyleLib->SetText(config_.styleLibrary);
}

bool TCfgDlg::FillStyleList() {
  if (config_.defaultStyle) return false;
  const auto quiet = updating.Hold();
  std::vector<SpcStyleEntry> styles;
  const bool opened = Services().ListStyles(config_.styleLibrary, kStyleKindSpecification, styles);
  pComboBoxSpcStyle->Items().Clear();
  styleNumbers_.clear();
  if (!opened) {
    MessageById(ids::kBadStyleLibrary, ui::MB_ICONERROR);
    return false;
  }
  int selected = -1;
  for (const SpcStyleEntry& s : styles) {
    pComboBoxSpcStyle->Items().Add(s.name);
    styleNumbers_.push_back(s.number);
    if (selected < 0 && std::fabs(s.number - config_.styleNumber) < 0.0001)
      selected = static_cast<int>(styleNumbers_.size()) - 1;
  }
  if (styles.empty()) {
    MessageById(ids::kSpcStyleNotFound, ui::MB_ICONERROR);
  } else if (selected < 0) {
    selected = 0;
    config_.styleNumber = styleNumbers_[0];
  }
  pComboBoxSpcStyle->SetItemIndex(selected);
  return true;
}

void TCfgDlg::OnClickSelectSpcStyleLib(ui::TObject*) {
  SetEnabled(false);
  ui::TOpenDialog dialog(this);
  dialog.SetFilter(LoadLibStr(ids::kStyleLibraryFilter));
  dialog.SetDefaultExt("lyt");
  if (dialog.Execute()) {
    const std::string kept = config_.styleLibrary;
    config_.styleLibrary = dialog.FileName();
    if (!FillStyleList()) {
      config_.styleLibrary = kept;
    } else {
      pEditSpcStyleLib->SetText(config_.styleLibrary);
    }
  }
  SetEnabled(true);
}

void TCfgDlg::pCheckBoxCustomSpcClick(ui::TObject*) {
  if (updating) return;
  config_.defaultStyle = pCheckBoxCustomSpc->Checked() ? 0 : 1;
  const auto quiet = updating.Hold();
  UpdateStyleControls();
}

void TCfgDlg::pComboBoxSpcStyleChange(ui::TObject*) {
  if (updating) return;
  const int index = pComboBoxSpcStyle->ItemIndex();
  if (index >= 0 && static_cast<std::size_t>(index) < styleNumbers_.size())
    config_.styleNumber = styleNumbers_[static_cast<std::size_t>(index)];
}

void TCfgDlg::SectionChange(ui::TObject* sender) {
  if (updating) return;
  auto* edit = dynamic_cast<TValidEdit*>(sender);
  if (edit == nullptr || !edit->IsValid(false)) return;
  const auto value = static_cast<std::uint16_t>(std::lround(edit->GetValue()));
  if (edit == pEditNumberDet) config_.detailsSection = value;
  if (edit == pEditNumberStd) config_.standardSection = value;
  if (edit == pMatSpcSectionEdit) config_.materialsSection = value;
  if (edit == pOtherSpcSectionEdit) config_.otherSection = value;
}

void TCfgDlg::pCheckBoxCreateSpcClick(ui::TObject*) {
  if (updating) return;
  config_.createSpc = pCheckBoxCreateSpc->Checked() ? 1 : 0;
}

void TCfgDlg::pCheckBoxRunPlaceClick(ui::TObject*) {
  if (updating) return;
  config_.askPosition = pCheckBoxRunPlace->Checked() ? 1 : 0;
}

void TCfgDlg::pComboBoxObjectChange(ui::TObject*) {
  if (updating) return;
  const int index = pComboBoxObject->ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= config_.attrTypes.size()) return;
  {
    const auto quiet = updating.Hold();
    pEditObjectAttr->SetText(platform::Sprintf("%.1f", config_.attrTypes[static_cast<std::size_t>(index)]));
  }
  pPaintBoxSlidePaint(this);
}

void TCfgDlg::pEditObjectAttrChange(ui::TObject*) {
  if (updating) return;
  const int index = pComboBoxObject->ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= config_.attrTypes.size() || !pEditObjectAttr->IsValid(false))
    return;
  config_.attrTypes[static_cast<std::size_t>(index)] = pEditObjectAttr->GetValue();
}

void TCfgDlg::pPaintBoxSlidePaint(ui::TObject*) {
  const int index = pComboBoxObject->ItemIndex();
  if (index >= 0 && index < ids::kAttrEntryCount)
    dt::DrawSlide(pPanelSlide->Handle(), LibraryModulePath(), kEntrySlides[index]);
}

void TCfgDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  libkit::DialogKeyDown(key, pButtonOk, pButtonCancel, pButtonHelp);
}

void TCfgDlg::pButtonHelpClick(ui::TObject*) {
  const ui::TTabSheet* page = pPageControl->ActivePage();
  ui::Application().HelpContext(page == pTabSheetSpc    ? help::kConfigSpc
                                : page == pTabSheetAttr ? help::kConfigAttr
                                                        : help::kConfigOther);
}

void LibraryConfig::Edit() {
  LibraryConfig copy;
  copy.Assign(*this);
  dt::EnableTaskAccess(0);
  int result = ui::mrCancel;
  {
    TCfgDlg dialog(&ui::Application(), copy);
    result = dialog.ShowModal();
  }
  dt::EnableTaskAccess(1);
  if (result == ui::mrOk) {
    Assign(copy);
    changed = 1;
    Save();
  }
  // The copy never writes.
  copy.changed = 0;
}

}  // namespace valvia
