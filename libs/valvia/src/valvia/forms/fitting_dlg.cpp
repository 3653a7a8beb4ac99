/*
 * Gives the fitting dialogs their shared parts: labelled lists, hatch fields, flag boxes, grid
 * text and free functions that turn table columns into lists. Derived dialogs create controls with
 * the Add functions and connect some of them to the element with the Bind functions. Hatch edits
 * pass through HatchChange, which checks them before calling the derived HatchChanged. The fill
 * functions may write another number back into the caller's value, so a list that depends on it
 * must be filled afterwards.
 */
#include "valvia/forms/fitting_dlg.h"

#include <cmath>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/element/element.h"
#include "valvia/forms/combo_helpers.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr int kFitRowStep = 26;
constexpr int kFitCheckTop = 176;
constexpr int kFitCheckStep = 20;

}  // namespace

TFittingDlg::TFittingDlg(ui::TComponent* owner, CElement* element, const char* name, const std::string& caption,
                         int help)
    : TBaseDlg(owner, element), help_(help) {
  SetName(name);
  SetCaption(caption);
}

void TFittingDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help_); }

// Row 2 puts the label at 68 and the list at 64.
ui::TComboBox* TFittingDlg::AddCombo(const char* name, const char* caption, int row, const char* labelName) {
  auto* label = ui::NewControl<ui::TLabel>(this, this, labelName, caption, {16, 16 + kFitRowStep * row, 170, 13});
  auto* combo = ui::NewControl<ui::TComboBox>(this, this, name, {200, 12 + kFitRowStep * row, 96, 21});
  combo->SetStyle(ui::csDropDownList);
  labels_.push_back({combo, label});
  return combo;
}

// Answers null for a list that AddCombo did not make; EnableCombo still works then, because
// EnableControl skips null.
ui::TLabel* TFittingDlg::LabelOf(ui::TComboBox* combo) const {
  for (const auto& [c, l] : labels_) {
    if (c == combo) return l;
  }
  return nullptr;
}

void TFittingDlg::EnableCombo(ui::TComboBox* combo, bool enable) { EnableControls(enable, combo, LabelOf(combo)); }

// The ranges are set before the values, and the handlers are bound after them under a hold, so the
// starting values are not reported as edits. The smallest step is 0.01, which keeps zero out of
// the range.
void TFittingDlg::AddHatch(float angle, float step) {
  pGroupBoxHatch = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxHatch", "Параметры штриховки ", {8, 176, 148, 60});
  pLabelHatchAngle = ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchAngle", "Угол, град.", {8, 18, 70, 13});
  pEditHatchAngle = ui::NewControl<TValidEdit>(this, pGroupBoxHatch, "pEditHatchAngle", {84, 14, 56, 21});
  pLabelHatchStep = ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchStep", "Шаг, мм", {8, 40, 70, 13});
  pEditHatchStep = ui::NewControl<TValidEdit>(this, pGroupBoxHatch, "pEditHatchStep", {84, 36, 56, 21});
  pEditHatchAngle->SetMinValue(-360);
  pEditHatchAngle->SetMaxValue(360);
  pEditHatchStep->SetMinValue(0.01);
  pEditHatchStep->SetMaxValue(100);
  {
    const auto quiet = updating.Hold();
    pEditHatchAngle->SetValue(angle);
    pEditHatchStep->SetValue(step);
  }
  pEditHatchAngle->OnChange = ui::Bind(this, &TFittingDlg::HatchChange);
  pEditHatchStep->OnChange = ui::Bind(this, &TFittingDlg::HatchChange);
}

void TFittingDlg::BindCutBox(ui::TCheckBox* box) {
  box->OnClick = [this, box](ui::TObject*) {
    if (updating) return;
    Element()->SetView(box->Checked() ? 1 : 0);
    EnableHatch(box->Checked());
    UpdatePreview();
  };
}

void TFittingDlg::BindSideDirectionBox(ui::TCheckBox* box) {
  box->OnClick = [this, box](ui::TObject*) {
    if (updating) return;
    CElement& e = *Element();
    // In view 4 a checked box gives view 6, and unchecking it gives 4 again. In any other view
    // only the trend flag changes, with no redraw asked for here.
    if (e.GetView() == 4 || e.GetView() == 6) {
      e.SetView(box->Checked() ? 6 : 4);
      UpdatePreview();
    } else {
      e.SetTrend(box->Checked());
    }
  };
}

// The hatch pointers are null until AddHatch runs and nulls are skipped, so BindCutBox also works
// in a dialog without hatch fields.
void TFittingDlg::EnableHatch(bool enable) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupBoxHatch, pEditHatchAngle, pEditHatchStep,
                                                              pLabelHatchAngle, pLabelHatchStep})
    EnableControl(enable, c);
}

ui::TCheckBox* TFittingDlg::AddCheck(const char* name, const char* caption, int slot) {
  return ui::NewControl<ui::TCheckBox>(this, this, name, caption, {164, kFitCheckTop + kFitCheckStep * slot, 140, 17});
}

ui::TGroupBox* TFittingDlg::AddGroup(const char* name, const char* caption, ui::TPlace place) {
  return ui::NewControl<ui::TGroupBox>(this, this, name, caption, place);
}

ui::TRadioButton* TFittingDlg::AddRadio(ui::TGroupBox* group, const char* name, const char* caption, int slot) {
  return ui::NewControl<ui::TRadioButton>(this, group, name, caption, {8, 16 + 18 * slot, 136, 17});
}

// The column count comes first so that the cells exist when they are written, and the stretching
// last, when the headings are in place.
void TFittingDlg::SetGridCaptions(std::initializer_list<int> ids) {
  pStringGridParam->SetColCount(static_cast<int>(ids.size()));
  int c = 0;
  for (int id : ids) pStringGridParam->SetCell(c++, 0, LoadLibStr(id));
  StretchParamGrid();
}

// Writes row 1, under the headings; pass no more values than SetGridCaptions had ids.
void TFittingDlg::SetGridValues(const std::vector<std::string>& values) {
  for (std::size_t c = 0; c < values.size(); ++c) pStringGridParam->SetCell(static_cast<int>(c), 1, values[c]);
}

void TFittingDlg::HatchChange(ui::TObject* sender) {
  if (updating) return;
  // The cast holds because only the two hatch edits, both TValidEdit, are bound to this handler.
  auto* edit = static_cast<TValidEdit*>(sender);
  if (!edit->IsValid(false)) return;
  // Each field is taken on its own when valid; the other keeps what the record holds.
  const float angle = pEditHatchAngle->IsValid(false) ? static_cast<float>(pEditHatchAngle->GetValue()) : NAN;
  const float step = pEditHatchStep->IsValid(false) ? static_cast<float>(pEditHatchStep->GetValue()) : NAN;
  // NAN marks a field that is not valid at the moment: a good angle of 45 beside an invalid step
  // arrives as (45, NAN). Overrides must test with std::isnan, since NAN compares unequal even to
  // itself, and leave that value of the record alone.
  HatchChanged(angle, step);
}

void FillDistinct(ui::TComboBox& combo, const std::vector<float>& values, float& current, bool positive) {
  combo.Items().Clear();
  DistinctItems distinct(combo.Items());
  for (float v : values) {
    // The limit is slightly above zero, so tiny remainders such as 0.00005 are left out as well.
    if (positive && v <= 0.0001f) continue;
    const std::string text = DoubleToStr(v);
    distinct.Add(text);
  }
  SelectComboFloat(combo, current);
}

void FillAscending(ui::TComboBox& combo, const std::vector<float>& values, float& current) {
  combo.Items().Clear();
  // InsertComboValue also drops repeats: 100, 50, 100 becomes 50, 100.
  for (float v : values) InsertComboValue(combo, v);
  SelectComboFloat(combo, current);
}

// Every row must have an element at `column`; the index is not checked.
std::vector<float> Column(const std::vector<std::vector<float>>& rows, int column) {
  std::vector<float> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(row[static_cast<std::size_t>(column)]);
  return out;
}

float ComboValue(const ui::TComboBox& combo) { return static_cast<float>(StrToDouble(combo.Text())); }

}  // namespace valvia
