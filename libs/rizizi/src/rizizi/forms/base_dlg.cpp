/*
 * Builds the common parameter dialog and keeps its material controls in step with the working copy
 * behind it. Change handlers write valid input straight into the part that EditedMaterial returns,
 * while ShowMaterial fills the controls from a part under the `updating` flag so that nothing is
 * written back. Whether the preview follows the default designation depends on two flags,
 * block.defaultInUse and defaultDesignation, which several handlers clear. Apply and OK both pass
 * through CheckParams first. The free functions at the top create and lay out the numeric edits,
 * labels and groups used here and by other forms.
 */
#include "rizizi/forms/base_dlg.h"

#include <cstring>
#include <string>

#include "rizizi/forms/form_controls.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "libkit/dialogs/dialog_keys.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/forms/material_lookup.h"
#include "platform/codepage.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "rizizi/base/stockref_client.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

namespace {

constexpr std::uint32_t kHelpContext = 1;

// The category number of each sortament switch, in switch order.
constexpr int kCategoryNumbers[16] = {2, 3, 7, 11, 13, 16, 14, 24, 17, 21, 20, 31, 33, 32, 30, 27};

// A valid number in a numeric edit.
bool HoldsNumber(valvia::TValidEdit* edit) {
  double v = 0;
  return platform::ParseDouble(edit->Text(), v) && edit->IsValid(false);
}

}  // namespace

// Each edit is 81 by 21. Without `integer` the control keeps its default data type; with it, the
// type is set before the limits.
valvia::TValidEdit* NewValidEdit(ui::TComponent* owner, ui::TWinControl* parent, const char* name, int left, int top,
                                 double min, double max, double increment, bool integer) {
  auto* e = ui::NewControl<valvia::TValidEdit>(owner, parent, name, {left, top, 81, 21});
  if (integer) e->SetDataType(valvia::dtInteger);
  e->SetMinValue(min);
  e->SetMaxValue(max);
  e->SetIncrement(increment);
  return e;
}

ui::TLabel* NewLabel(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption, int left,
                     int top) {
  return ui::NewLabel(owner, parent, name, caption, {left, top, 0, 0});
}

int PlaceSizeRows(TBaseDlg& form, ui::TWinControl* page, std::initializer_list<SizeRow> rows, int top, int step,
                  int editLeft) {
  for (const SizeRow& row : rows) {
    // Skips the five characters of "pEdit", so "pEdit_D" gives "pLabel_D". Without a labelName,
    // the edit's name must therefore have at least five characters.
    const std::string labelName = row.labelName ? row.labelName : std::string("pLabel") + (row.editName + 5);
    ui::TLabel* label = NewLabel(&form, page, labelName.c_str(), row.caption, 8, top + 4);
    // The label's slot is optional, but `edit` is always written through and must not be null.
    if (row.label) *row.label = label;
    *row.edit = NewValidEdit(&form, page, row.editName, editLeft, top, row.min, row.max, row.increment, row.integer);
    top += step;
  }
  // Three rows from 12 with a step of 24 stand at 12, 36 and 60, and the answer is 84, where a
  // caller can go on placing controls.
  return top;
}

void PlaceChainGroup(TBaseDlg& form, ui::TWinControl* page, const char* groupName, const char* caption,
                     const char* suffix, int top, int height, const ChainControls& controls) {
  ui::TGroupBox* group = NewGroupBox(&form, page, groupName, caption, 8, top, 185, height);
  *controls.group = group;
  // SizeRow holds plain pointers, so these strings must live until PlaceSizeRows returns. The
  // order is count label, count edit, step label, step edit.
  const std::string names[] = {std::string("pLabel_Sn") + suffix, std::string("pEdit_Sn") + suffix,
                               std::string("pLabel_Ss") + suffix, std::string("pEdit_Ss") + suffix};
  PlaceSizeRows(form, group,
                {{controls.count, names[1].c_str(), "Количество шагов", 2, 1000, controls.countLabel, names[0].c_str(), 1,
                  true},
                 {controls.step, names[3].c_str(), "Шаг, мм", 0.001, 10000, controls.stepLabel, names[2].c_str()}},
                12, 16);
}

// An edit is made read-only instead of being disabled; other controls are really enabled or
// disabled. Only windowed controls change colour, and a null control is skipped, so callers may
// pass one that a form lacks.
void EnableEditControl(bool enable, ui::TControl* control) {
  if (!control) return;
  if (control->IsWindowed()) control->SetColor(enable ? ui::clWindow : ui::clBtnFace);
  if (auto* edit = dynamic_cast<ui::TEdit*>(control)) {
    edit->SetReadOnly(!enable);
  } else {
    control->SetEnabled(enable);
  }
}

void EnableEditControls(bool enable, ui::TControl* first, ui::TControl* second) {
  EnableEditControl(enable, first);
  EnableEditControl(enable, second);
}

// The radio buttons go through SetEnabled directly and so keep their colour. pEdit_kx is left
// alone here: its state depends on the chosen mode and is set by ShowMaterial and
// pRadioButton_k05Click.
void MaterialControlsEnable(TBaseDlg& f, bool enable) {
  for (ui::TControl* c : {static_cast<ui::TControl*>(f.pPreviewBox), static_cast<ui::TControl*>(f.pPreviewPanel),
                          static_cast<ui::TControl*>(f.pButton_g), static_cast<ui::TControl*>(f.pLabel_g),
                          static_cast<ui::TControl*>(f.pEdit_g), static_cast<ui::TControl*>(f.pLabel_S),
                          static_cast<ui::TControl*>(f.pEdit_S)}) {
    EnableEditControl(enable, c);
  }
  f.pRadioButton_k05->SetEnabled(enable);
  f.pRadioButton_k1020->SetEnabled(enable);
  f.pRadioButton_kx->SetEnabled(enable);
}

// A null `copy` gets through the constructor, but the handlers that draw, erase or read the block
// need a real one.
TBaseDlg::TBaseDlg(ui::TComponent* owner, CDraft* copy) : TDlg(owner), copy_(copy) {
  // Held to the end of the constructor, so that setting up the controls can't run a handler on a
  // half-built form.
  const auto quiet = updating.Hold();
  SetName("BaseDlg");
  SetClientWidth(405);
  SetClientHeight(317);
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetKeyPreview(true);
  SetShowHint(true);

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {8, 284, 75, 25}, ui::mrOk);
  pButtonApply = ui::NewButton(this, this, "pButtonApply", "Применить", {90, 284, 75, 25});
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {172, 284, 75, 25}, ui::mrCancel);
  pButtonCancel->SetCancel(true);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {322, 284, 75, 25});

  pPageControl = ui::NewControl<ui::TPageControl>(this, this, "pPageControl", {8, 8, 389, 268});
  pTabSheet1 = ui::NewTabSheet(this, pPageControl, "pTabSheet1", "Геометрия");
  GeomImage = ui::NewControl<ui::TImage>(this, pTabSheet1, "GeomImage", {200, 8, 177, 225});
  pTabSheet2 = ui::NewTabSheet(this, pPageControl, "pTabSheet2", "Материал");
  pLabel_mat = NewLabel(this, pTabSheet2, "pLabel_mat", "Обозначение", 8, 8);
  pPreviewPanel = ui::NewControl<ui::TPanel>(this, pTabSheet2, "pPreviewPanel", {8, 24, 369, 41});
  pPreviewPanel->SetBevelOuter(ui::bvLowered);
  pPreviewBox = ui::NewControl<ui::TPaintBox>(this, pPreviewPanel, "pPreviewBox", {1, 1, 367, 39});
  // Takes the same place on the page as the preview panel. The edit is hidden at the end of the
  // constructor, leaving the preview in view.
  pMaterial = ui::NewControl<ui::TEdit>(this, pTabSheet2, "pMaterial", {8, 24, 369, 21});
  pButton_g = ui::NewButton(this, pTabSheet2, "pButton_g", "Плотность...", {8, 76, 89, 25});
  pEdit_g = NewValidEdit(this, pTabSheet2, "pEdit_g", 104, 78, 0, 30, 0.1);
  pLabel_g = NewLabel(this, pTabSheet2, "pLabel_g", "г/см*3", 192, 82);
  pLabel_S = NewLabel(this, pTabSheet2, "pLabel_S", "Толщина листа, мм", 8, 112);
  pEdit_S = NewValidEdit(this, pTabSheet2, "pEdit_S", 160, 108, 0, 1000, 0.1);
  pGroupBoxMaterial_k = ui::NewControl<ui::TGroupBox>(this, pTabSheet2, "pGroupBoxMaterial_k",
                                                      "Коэффициент положения нейтрального слоя", {8, 136, 369, 97});
  auto radio = [&](const char* name, const char* caption, int top) {
    return ui::NewControl<ui::TRadioButton>(this, pGroupBoxMaterial_k, name, caption, {8, top, 353, 17});
  };
  pRadioButton_k05 = radio("pRadioButton_k05", "k = 0.5 - расчет по средней линии", 16);
  pRadioButton_k1020 = radio("pRadioButton_k1020", "автоматический подбор коэффициента k для сталей 10-20", 40);
  pRadioButton_kx = radio("pRadioButton_kx", "пользовательский коэффициент k =", 64);
  // Limits the user's k to the range 0.1 to 0.5.
  pEdit_kx = NewValidEdit(this, pGroupBoxMaterial_k, "pEdit_kx", 240, 62, 0.1, 0.5, 0.1);
  pMaterialAllDet = ui::NewControl<ui::TCheckBox>(this, pTabSheet2, "pMaterialAllDet",
                                                  "Материал одинаковый для всех деталей", {8, 240, 300, 17});
  // Hidden in the base form; a derived form that wants this choice has to show it.
  pMaterialAllDet->SetVisible(false);
  pTabSheet3 = ui::NewTabSheet(this, pPageControl, "pTabSheet3", "Оформление");
  SettingImage = ui::NewControl<ui::TImage>(this, pTabSheet3, "SettingImage", {200, 8, 177, 225});
  pButFormat = ui::NewButton(this, pTabSheet3, "pButFormat", "Формат...", {8, 8, 89, 25});
  HiddenLinesCheckBox = ui::NewControl<ui::TCheckBox>(this, pTabSheet3, "HiddenLinesCheckBox",
                                                      "Показывать толщину стенки", {8, 44, 185, 17});
  HiddenLinesCheckBox->SetChecked(true);
  CutCheckBox =
      ui::NewControl<ui::TCheckBox>(this, pTabSheet3, "CutCheckBox", "Разрез главного вида", {8, 68, 185, 17});

  PopupMenuSelectMaterial = ui::NewComponent<ui::TPopupMenu>(this, "PopupMenuSelectMaterial");
  ui::TMenuItem& items = PopupMenuSelectMaterial->Items();
  N2 = ui::NewMenuItem(this, items, "N2", "Библиотека материалов и сортаментов...");
  N11 = ui::NewMenuItem(this, items, "N11", "Вставить текст…");
  N1 = ui::NewMenuItem(this, items, "N1", "Удалить обозначение материала");
  pPreviewBox->SetPopupMenu(PopupMenuSelectMaterial);
  pPageControl->SetActivePage(pTabSheet2);

  // Handlers that derived forms may override are wired through lambdas. The virtual call is made
  // when the event fires, so the derived version runs although this constructor did the wiring.
  pButtonOk->OnClick = ui::Bind(this, &TBaseDlg::pButtonOkClick);
  pButtonApply->OnClick = ui::Bind(this, &TBaseDlg::OnClickApply);
  pButtonCancel->OnClick = ui::Bind(this, &TBaseDlg::OnClickCancel);
  pButtonHelp->OnClick = [this](ui::TObject* s) { pButtonHelpClick(s); };
  OnKeyDown = ui::Bind(this, &TBaseDlg::FormKeyDown);
  OnActivate = ui::Bind(this, &TBaseDlg::FormActivate);
  pButton_g->OnClick = ui::Bind(this, &TBaseDlg::pButton_gClick);
  pEdit_g->OnChange = [this](ui::TObject* s) { pEdit_gChange(s); };
  pEdit_g->OnDblClick = [this](ui::TObject* s) { pEdit_gDblClick(s); };
  pEdit_kx->OnChange = [this](ui::TObject* s) { pEdit_kxChange(s); };
  // One handler serves all three buttons, since it reads their checked states and not the sender.
  for (ui::TRadioButton* r : {pRadioButton_k05, pRadioButton_k1020, pRadioButton_kx}) {
    r->OnClick = [this](ui::TObject* s) { pRadioButton_k05Click(s); };
  }
  pMaterial->OnChange = [this](ui::TObject* s) { pMaterialChange(s); };
  pPreviewBox->OnClick = [this](ui::TObject* s) { pPreviewBoxClick(s); };
  pPreviewBox->OnPaint = [this](ui::TObject* s) { pPreviewBoxPaint(s); };
  N2->OnClick = ui::Bind(this, &TBaseDlg::N2Click);
  N11->OnClick = [this](ui::TObject* s) { N11Click(s); };
  N1->OnClick = [this](ui::TObject* s) { N1Click(s); };
  pButFormat->OnClick = ui::Bind(this, &TBaseDlg::pButFormatClick);
  HiddenLinesCheckBox->OnClick = [this](ui::TObject* s) { HiddenLinesCheckBoxClick(s); };
  CutCheckBox->OnClick = [this](ui::TObject* s) { CutCheckBoxClick(s); };

  // Paired with EnableTaskAccess(1) in the destructor, so the setting lasts as long as the form
  // object.
  dt::EnableTaskAccess(0);
  pMaterial->SetVisible(false);
  pPreviewBox->SetVisible(true);
  // The same size as GeomImage and SettingImage.
  bitmap1.SetSize(177, 225);
  bitmap2.SetSize(177, 225);
  // When both flags are set, the working copy takes over the default's designation and reference.
  // Density, thickness and k stay as they are in the copy.
  if (copy_ && copy_->block.defaultInUse && copy_->defaultDesignation) {
    std::memcpy(copy_->block.material.designation, copy_->block.defaults.designation,
                sizeof copy_->block.material.designation);
    std::memcpy(copy_->block.material.reference, copy_->block.defaults.reference,
                sizeof copy_->block.material.reference);
  }
}

TBaseDlg::~TBaseDlg() {
  // The preview's group belongs to the form, which replaces it on each paint and deletes the last
  // one here.
  if (previewGroup_) dt::DeleteGroup(previewGroup_);
  dt::EnableTaskAccess(1);
}

MaterialPart& TBaseDlg::EditedMaterial() { return copy_->block.material; }

void TBaseDlg::ShowMaterial(const MaterialPart& m) {
  // `m` may be the very part that the change handlers write to. Without the hold, setting one
  // control could store its text back into `m` before the others have been filled.
  const auto quiet = updating.Hold();
  pMaterial->SetText(Designation(m));
  pEdit_g->SetText(NumberText(m.density));
  pEdit_S->SetText(NumberText(m.thickness));
  pEdit_kx->SetText(NumberText(m.k));
  pRadioButton_k05->SetChecked(m.mode == kModeMiddleLine);
  pRadioButton_k1020->SetChecked(m.mode == kModeAutoK);
  pRadioButton_kx->SetChecked(m.mode == kModeUserK);
  // The k edit is open for input only in the user mode.
  EnableEditControl(m.mode == kModeUserK, pEdit_kx);
}

// Failed checks leave the drawing untouched. A form that has already run its checks calls
// DrawChecked itself, which avoids asking the user twice.
void TBaseDlg::OnClickApply(ui::TObject*) {
  if (CheckParams()) DrawChecked();
}

void TBaseDlg::DrawChecked() {
  copy_->Draw();
  dt::RefreshDocument(2);
}

void TBaseDlg::OnClickCancel(ui::TObject*) {
  const int type = GetActiveDocType();
  // The flag passed to Erase is true for the two sheet document types and false for other
  // documents.
  copy_->Erase(type == dt::kDocSheetStandard || type == dt::kDocSheetUser);
}

void TBaseDlg::pButtonOkClick(ui::TObject*) {
  if (!CheckParams()) {
    // The button carries mrOk, so the result must be reset to keep the dialog open after a failed
    // check.
    SetModalResult(ui::mrNone);
    return;
  }
  CloseChecked();
}

// Refreshes the document and writes the material attribute; unlike DrawChecked, it doesn't call
// Draw.
void TBaseDlg::CloseChecked() {
  dt::RefreshDocument(2);
  copy_->WriteMaterialAttr();
}

void TBaseDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  // Key preview, switched on in the constructor, brings keys to the form before the focused
  // control gets them.
  libkit::DialogKeyDown(key, pButtonOk, pButtonCancel, pButtonHelp, {.press = libkit::DialogKeyPress::kUserClick});
}

// Translation waits for activation because by then the derived constructors have added their own
// controls. It runs again on each activation.
void TBaseDlg::FormActivate(ui::TObject*) { TranslateComponent(this); }

void TBaseDlg::pButton_gClick(ui::TObject* sender) { pEdit_gDblClick(sender); }

void TBaseDlg::pEdit_gDblClick(ui::TObject*) {
  // The density dialog opens only while the edit holds a valid number.
  if (updating || !HoldsNumber(pEdit_g)) return;
  double density = 0;
  std::string name;
  // A density of 0 counts as no choice and, like a cancelled dialog, changes nothing.
  if (!dt::DensityDialog(density, name) || density == 0) return;
  pEdit_g->SetValue(density);
  EditedMaterial().density = static_cast<float>(density);
  // The material now has a name of its own. With this flag cleared, PreviewText shows that name
  // instead of the default, and the next paint doesn't copy the default over it.
  copy_->block.defaultInUse = 0;
  SetDesignation(EditedMaterial(), platform::TruncateUtf8ForCp1251(name, 49));
  Repaint();
}

void TBaseDlg::pEdit_gChange(ui::TObject*) {
  // While the text is invalid, the last valid density stays in the material.
  if (updating || !pEdit_g->IsValid(false)) return;
  EditedMaterial().density = static_cast<float>(pEdit_g->Value());
}

void TBaseDlg::pEdit_kxChange(ui::TObject*) {
  if (updating || !pEdit_kx->IsValid(false)) return;
  EditedMaterial().k = static_cast<float>(pEdit_kx->Value());
}

void TBaseDlg::pRadioButton_k05Click(ui::TObject*) {
  if (updating) return;
  // The middle line mode is also the answer when none of the three buttons is checked.
  EditedMaterial().mode = pRadioButton_k1020->Checked() ? kModeAutoK : pRadioButton_kx->Checked() ? kModeUserK
                                                                                                  : kModeMiddleLine;
  EnableEditControl(pRadioButton_kx->Checked(), pEdit_kx);
}

void TBaseDlg::pMaterialChange(ui::TObject*) {
  if (updating) return;
  SetDesignation(EditedMaterial(), pMaterial->Text());
}

namespace {

// The materials server's choice; false also when the server cannot be reached.
bool LookupMaterialIfReachable(TBaseDlg& form) {
  try {
    return LookupMaterial(form);
  } catch (const EOleSysError&) {
    return false;
  }
}

}  // namespace

void TBaseDlg::pPreviewBoxClick(ui::TObject* sender) {
  if (updating) return;
  // When the lookup gives nothing, the click falls back to typing the designation by hand.
  if (!LookupMaterialIfReachable(*this)) N11Click(sender);
}

void TBaseDlg::N2Click(ui::TObject*) {
  if (updating) return;
  // The menu entry warns where a click on the preview would fall back to typing.
  if (!LookupMaterialIfReachable(*this)) WarnById(ids::kNoMaterialsServer);
}

void TBaseDlg::N11Click(ui::TObject*) {
  if (updating) return;
  std::string text = Designation(EditedMaterial());
  // Cancelling leaves the designation, the flag and the reference as they were.
  if (!dt::TextInputDialog(pLabel_mat->Caption(), text)) return;
  SetDesignation(EditedMaterial(), text);
  // Typed text replaces the default, so the material stops following it. The reference is emptied
  // too, since it would otherwise still belong to the earlier material.
  copy_->defaultDesignation = 0;
  SetReference(EditedMaterial(), {});
  Repaint();
}

// Empties the designation and reference and stops following the default, so the preview doesn't
// fall back to the default's name. Density, thickness and the k mode are kept.
void TBaseDlg::N1Click(ui::TObject*) {
  if (updating) return;
  SetDesignation(EditedMaterial(), {});
  copy_->defaultDesignation = 0;
  SetReference(EditedMaterial(), {});
  Repaint();
}

std::string TBaseDlg::PreviewText() {
  // Both flags are needed: clearing either one brings back the material's own designation.
  const bool followsDefault = copy_->block.defaultInUse && copy_->defaultDesignation;
  return Designation(followsDefault ? copy_->block.defaults : copy_->block.material);
}

void TBaseDlg::pPreviewBoxPaint(ui::TObject*) {
  // Nothing is painted while the flag is held, so a handler must release it before calling
  // Repaint.
  if (updating) return;
  const std::string text = PreviewText();
  // The old group is deleted before its handle is overwritten. If no new group can be made, the
  // handle becomes 0 and the destructor has nothing to delete.
  if (previewGroup_) dt::DeleteGroup(previewGroup_);
  previewGroup_ = dt::NewGroup(1);
  if (previewGroup_) {
    // The text has to be created between NewGroup and EndGroup to become part of the group drawn
    // in the panel.
    dt::Text(0, 0, 0, 5, 1, 0, text);
    dt::EndGroup();
    dt::DrawGroupInWindow(previewGroup_, pPreviewPanel->Handle(), pPreviewPanel->Width(), pPreviewPanel->Height());
  }
  // Painting also changes data: while the default is followed, its designation is copied into the
  // working copy. The reference isn't copied here, only in the constructor.
  if (copy_->block.defaultInUse && copy_->defaultDesignation) {
    std::memcpy(copy_->block.material.designation, copy_->block.defaults.designation,
                sizeof copy_->block.material.designation);
  }
}

void TBaseDlg::pButFormatClick(ui::TObject*) {
  const dt::reference doc = dt::ActiveDocument();
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  if (!doc || !dt::GetObjParam(doc, &record, sizeof record, -1)) return;
  // The dialog edits a second record, and the document is written only when the dialog is
  // accepted.
  dt::DocumentRecord copy = record;
  if (dt::SheetFormatDialog(copy)) dt::SetObjParam(doc, &copy, sizeof copy, -1);
}

// Numbers come out in switch order, not sorted. Switches 0 and 2 give "2,7", and with no switch on
// the filter is empty.
std::string TBaseDlg::SortamentFilter() const {
  std::string filter;
  for (int i = 0; i < 16; ++i) {
    if (!copy_->block.switches[i]) continue;
    if (!filter.empty()) filter += ",";
    filter += std::to_string(kCategoryNumbers[i]);
  }
  return filter;
}

void TBaseDlg::PickHostMaterial() {
  std::string name;
  double densityKgM3 = 0;
  dt::SortamentSize size;
  std::string reference;
  const int result = dt::MaterialDialog(SortamentFilter(), name, densityKgM3, size, reference);
  MaterialPart& m = EditedMaterial();
  if (result == 1) {
    // Converts kg/m3 to g/cm3, the unit shown beside the edit: 7850 becomes 7.85.
    m.density = static_cast<float>(densityKgM3 * 0.001);
    // Only a size of kind 1 with a thickness above 0.0001 is taken; otherwise the thickness
    // becomes 0.
    m.thickness = size.kind == 1 && size.thickness > 0.0001 ? static_cast<float>(size.thickness) : 0.0f;
  } else if (result == -1) {
    // With -1 the user types the name instead. The density is then set to 0 and the thickness
    // stays; cancelling the input changes nothing.
    if (!dt::TextInputDialog(pLabel_mat->Caption(), name)) return;
    m.density = 0;
  } else {
    // Other results leave the material as it was.
    return;
  }
  SetDesignation(m, platform::TruncateUtf8ForCp1251(name, 255));
  copy_->defaultDesignation = 0;
  {
    // The values are already stored, so the handlers are kept quiet while the edits are filled.
    // The block ends before Repaint because pPreviewBoxPaint does nothing while the flag is held.
    const auto quiet = updating.Hold();
    pEdit_g->SetText(NumberText(m.density));
    pEdit_S->SetText(NumberText(m.thickness));
  }
  Repaint();
}

void TBaseDlg::ShowHelpTopic(int geometry, int material, int other) {
  const ui::TTabSheet* page = pPageControl->ActivePage();
  // Pages other than the first two, including ones a derived form adds, share the `other` topic.
  const int topic = page == pTabSheet1 ? geometry : page == pTabSheet2 ? material : other;
  platform::ShowHelp(ui::Application().HelpFile(), kHelpContext, static_cast<std::uint32_t>(topic));
}

}  // namespace rizizi
