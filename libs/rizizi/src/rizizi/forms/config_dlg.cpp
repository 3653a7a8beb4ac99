/*
 * Edits the library's default material, sheet format and material category switches in a modal
 * form. LibraryConfig::Edit runs the form on a second configuration object and copies it back only
 * on OK, so cancelling leaves the live settings as they were. The base form needs an item to work
 * on, so a throwaway cylinder stands in and is kept in step with the configuration's material by
 * Mirror(). Handlers therefore change the configuration first and mirror it afterwards.
 */
#include "rizizi/forms/config_dlg.h"

#include "rizizi/forms/form_layout.h"

#include <cstring>

#include "rizizi/forms/form_controls.h"
#include "hostapi/dialogs.h"
#include "rizizi/base/lib_strings.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

namespace {

// The sortament categories of the hidden page, in file order: group, then its switches.
struct SwitchGroup {
  const char* group;
  std::vector<const char*> items;
};
// The position across all groups is the index into the configuration's switches: the first item of
// the second group is the fourth box, index 3. The groups must add up to 16 items, the count the
// loops below use.
const SwitchGroup kSwitchGroups[] = {
    {"Черные металлы", {"Листовой", "Ленты", "Сетки"}},
    {"Цветные металлы", {"Листы", "Ленты", "Сетки", "Фольги"}},
    {"Резины и кожи", {"Листы"}},
    {"Пластмассы", {"Пленки", "Листы", "Ленты"}},
    {"Материалы разные", {"Бумаги", "Текстиль", "Стройматериалы", "Пиломатериалы"}},
    {"Стекло и минералы", {"Листы"}},
};

}  // namespace

// A user format of 300 by 200 starts with "300x200 "; a standard one gives its name, the
// multiplicity as "x2 " and the orientation.
std::string FormatInfoText(const dt::DocumentRecord& f) {
  if (f.type == dt::kDocSheetUser) {
    const double width = f.sheet.format.user.width, height = f.sheet.format.user.height;
    return platform::Sprintf("%gx%g ", width, height) + LoadLibString(ids::kUserFormat);
  }
  const auto& s = f.sheet.format.standard;
  // Adding the format number to the first id needs the name strings to have consecutive ids in
  // format order.
  const std::string name = s.format <= ids::kFormatLastStandard ? LoadLibString(ids::kFormatA0 + s.format)
                                                                : LoadLibString(ids::kStandardFormat);
  return name + platform::Sprintf("x%d ", static_cast<int>(s.multiplicity)) + LoadLibString(ids::kStandardFormat) +
         LoadLibString(s.orientation == 0 ? ids::kPortrait : ids::kLandscape);
}

TConfigDlg::TConfigDlg(ui::TComponent* owner, LibraryConfig& config, CCutCyl& holder)
    : TBaseDlg(owner, &holder), config_(config), holder_(holder) {
  // Held through the whole constructor, so showing the stored settings does not run the guarded
  // handlers.
  const auto quiet = updating.Hold();
  SetName("ConfigDlg");
  SetCaption("Конфигурация библиотеки");
  pButtonApply->SetVisible(false);
  pTabSheet1->SetTabVisible(false);
  pTabSheet3->SetTabVisible(false);
  pMaterialDefault = ui::NewCheckBox(this, pTabSheet2, "pMaterialDefault", "Использовать по умолчанию", {250, 80, 0, 0});

  pTabSheetFormat = ui::NewTabSheet(this, pPageControl, "pTabSheetFormat", "Формат");
  EditFormatInfo = ui::NewControl<ui::TEdit>(this, pTabSheetFormat, "EditFormatInfo", nullptr, {8, 8, 369, 21});
  EditFormatInfo->SetReadOnly(true);
  pSelectFormat =
      ui::NewControl<ui::TButton>(this, pTabSheetFormat, "pSelectFormat", "Выбор формата...", {8, 40, 113, 25});
  pFormatDefault = ui::NewControl<ui::TCheckBox>(this, pTabSheetFormat, "pFormatDefault", "Использовать по умолчанию",
                                                 {8, 76, 200, 17});

  pTabSheetSortament = ui::NewTabSheet(this, pPageControl, "pTabSheetSortament", "Справочник материалов");
  pTabSheetSortament->SetTabVisible(false);
  // `n` runs on across the groups, while `top` moves 14 down per row and also makes the label
  // names unique.
  int n = 0, top = 8;
  for (const auto& group : kSwitchGroups) {
    ui::NewControl<ui::TLabel>(this, pTabSheetSortament, ("LabelGroup" + std::to_string(top)).c_str(), group.group,
                               {8, top, 150, 13});
    top += 14;
    for (const char* item : group.items) {
      const std::string name = "CheckBoxSortament" + std::to_string(n + 1);
      auto* box = ui::NewControl<ui::TCheckBox>(this, pTabSheetSortament, name.c_str(), item, {16, top, 150, 14});
      box->OnClick = ui::Bind(this, &TConfigDlg::SwitchClick);
      switches[n++] = box;
      top += 14;
    }
  }
  pShowAll = ui::NewControl<ui::TCheckBox>(this, pTabSheetSortament, "pShowAll", "Показывать все", {200, 8, 150, 17});
  pShowAll->SetAllowGrayed(true);
  pShowAll->OnClick = ui::Bind(this, &TConfigDlg::ShowAllClick);

  pEdit_S->OnChange = ui::Bind(this, &TConfigDlg::pEdit_SChange);
  pSelectFormat->OnClick = ui::Bind(this, &TConfigDlg::pSelectFormatClick);
  pFormatDefault->OnClick = ui::Bind(this, &TConfigDlg::pFormatDefaultClick);
  pMaterialDefault->OnClick = ui::Bind(this, &TConfigDlg::pMaterialDefaultClick);
  pButtonOk->OnClick = ui::Bind(this, &TConfigDlg::ConfigOkClick);

  ShowMaterial(config_.material);
  pMaterialDefault->SetChecked(config_.materialInUse != 0);
  pFormatDefault->SetChecked(config_.formatInUse != 0);
  ShowFormatText();
  ShowSwitches();
  // The first page's tab is hidden, so the form opens on the material page.
  pPageControl->SetActivePage(pTabSheet2);
  Mirror();
}

// Copies one way only, from the configuration to the holder; a default changed only in the holder
// is overwritten by the next call.
void TConfigDlg::Mirror() {
  holder_.block.defaults = config_.material;
  holder_.block.defaultInUse = config_.materialInUse;
}

void TConfigDlg::ShowFormatText() {
  const auto quiet = updating.Hold();
  EditFormatInfo->SetText(FormatInfoText(config_.format));
}

void TConfigDlg::ShowSwitches() {
  const auto quiet = updating.Hold();
  int on = 0;
  for (int i = 0; i < 16; ++i) {
    switches[i]->SetChecked(config_.switches[i] != 0);
    on += config_.switches[i] ? 1 : 0;
  }
  // The box sums up the switches: 16 on is checked, none is unchecked, and anything between, such
  // as 5, is grayed.
  pShowAll->SetState(on == 16 ? ui::cbChecked : on == 0 ? ui::cbUnchecked : ui::cbGrayed);
}

void TConfigDlg::pEdit_gChange(ui::TObject* sender) {
  TBaseDlg::pEdit_gChange(sender);
  Mirror();
}

void TConfigDlg::pEdit_kxChange(ui::TObject* sender) {
  TBaseDlg::pEdit_kxChange(sender);
  Mirror();
}

void TConfigDlg::pRadioButton_k05Click(ui::TObject* sender) {
  TBaseDlg::pRadioButton_k05Click(sender);
  Mirror();
}

// The guard stands before the base call, so filling the controls neither runs the base handler nor
// resets the designation.
void TConfigDlg::pMaterialChange(ui::TObject* sender) {
  if (updating) return;
  TBaseDlg::pMaterialChange(sender);
  holder_.defaultDesignation = 0;
  Mirror();
}

// Text that is not a valid number leaves the last good thickness in place.
void TConfigDlg::pEdit_SChange(ui::TObject*) {
  if (updating || !pEdit_S->IsValid(false)) return;
  config_.material.thickness = static_cast<float>(pEdit_S->Value());
  Mirror();
}

void TConfigDlg::pPreviewBoxClick(ui::TObject* sender) {
  TBaseDlg::pPreviewBoxClick(sender);
  config_.changed = 1;
  holder_.defaultDesignation = 0;
  Mirror();
  pPreviewBox->Repaint();
}

void TConfigDlg::N11Click(ui::TObject* sender) {
  TBaseDlg::N11Click(sender);
  Mirror();
}

void TConfigDlg::N1Click(ui::TObject* sender) {
  TBaseDlg::N1Click(sender);
  Mirror();
}

void TConfigDlg::pSelectFormatClick(ui::TObject*) {
  // The dialog works on a copy, so cancelling it keeps the current format.
  dt::DocumentRecord copy = config_.format;
  if (!dt::SheetFormatDialog(copy)) return;
  config_.format = copy;
  ShowFormatText();
}

void TConfigDlg::pFormatDefaultClick(ui::TObject*) {
  if (updating) return;
  config_.formatInUse = pFormatDefault->Checked() ? 1 : 0;
}

// The holder has a copy of this flag, so it is mirrored.
void TConfigDlg::pMaterialDefaultClick(ui::TObject*) {
  if (updating) return;
  config_.materialInUse = pMaterialDefault->Checked() ? 1 : 0;
  Mirror();
}

void TConfigDlg::SwitchClick(ui::TObject*) {
  if (updating) return;
  // All boxes are read again, so the sender does not matter; ShowSwitches then brings the summary
  // box into line.
  for (int i = 0; i < 16; ++i) config_.switches[i] = switches[i]->Checked() ? 1 : 0;
  ShowSwitches();
}

void TConfigDlg::ShowAllClick(ui::TObject*) {
  // Grayed stands for a mixed set and gives no single value to apply, so the switches stay as they
  // are.
  if (updating || pShowAll->State() == ui::cbGrayed) return;
  const std::uint8_t on = pShowAll->Checked() ? 1 : 0;
  // memset fills byte by byte, so the entries have to stay one byte wide to hold exactly 0 or 1.
  std::memset(config_.switches, on, sizeof config_.switches);
  config_.showAll = on;
  ShowSwitches();
}

// Reads the mode, density and k from the controls once more on OK. An invalid edit keeps the value
// already in the configuration, and with neither k radio checked the middle line mode is taken.
void TConfigDlg::ConfigOkClick(ui::TObject*) {
  MaterialPart& m = config_.material;
  m.mode = pRadioButton_k1020->Checked() ? kModeAutoK : pRadioButton_kx->Checked() ? kModeUserK : kModeMiddleLine;
  if (pEdit_g->IsValid(false)) m.density = static_cast<float>(pEdit_g->Value());
  if (pEdit_kx->IsValid(false)) m.k = static_cast<float>(pEdit_kx->Value());
  Mirror();
}

void TConfigDlg::pButtonHelpClick(ui::TObject*) {
  const int page = pPageControl->ActivePageIndex();
  const std::uint32_t topic = pPageControl->ActivePage() == pTabSheet2 ? 10 : page == 2 ? 20 : 30;
  platform::ShowHelp(ui::Application().HelpFile(), 1, topic);
}

void LibraryConfig::Edit() {
  LibraryConfig work(path_);
  work.CopyFrom(*this);
  CCutCyl holder;
  bool ok = false;
  {
    // The form keeps references to `work` and `holder`, so both are declared before it and outlive
    // it; the block destroys the form before the result is copied.
    TConfigDlg form(&ui::Application(), work, holder);
    ArrangeForm(form);
    ok = form.ShowModal() == ui::mrOk;
  }
  if (ok) {
    CopyFrom(work);
    // Set after the copy, so this object is marked whatever flag the draft carried.
    changed = 1;
    Save();
  }
  // The preview click may have marked the draft; the mark is dropped on OK and on cancel alike.
  work.changed = 0;
}

}  // namespace rizizi
