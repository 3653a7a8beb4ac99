/*
 * Runs the dialog for a round transition between two diameters. The constructor builds the
 * controls and copies the cached table into `rows`; ShowCommon fills the execution list and calls
 * UpdateSizes, which narrows the free diameter from the anchored one, copies the chosen row's
 * values into `params` and refreshes the grid. The handlers write a choice into `params` first and
 * recompute afterwards, because UpdateSizes reads the diameters from there and not from the combo
 * boxes.
 */
#include "vediruvavor/forms/fittings/cir_cir_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {
namespace {

constexpr int kHelpRoundTransition = 2023;
constexpr int kTextAsymmetric = 565;
constexpr int kTextSymmetric = 566;
// Values of `params.variant`. The execution list maps its index 0 to 1 and its index 1 to 3, so an
// index must not be stored as the variant directly.
constexpr std::int16_t kAsymmetric = 1, kSymmetric = 3;

}  // namespace

TCirCirDlg::TCirCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCirDialog(owner, mode, params_in) {
  SetName("TCirCirDlg");
  elementType = types::kCirCirTransition;
  highestRotation = 3;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRoundTransition);
  pLabelS1->SetCaption("Диаметр D, мм");
  pLabelS2 = ui::NewLabel(this, this, "pLabelS2", "Диaмeтр d, мм", {kRowLabelX, RowY(1) + 4, 0, 0});
  pComboBoxS2 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS2", {kRowFieldX, RowY(1), kRowFieldWidth, 21});
  LabelIsp = ui::NewLabel(this, this, "LabelIsp", "Тип  исполнения", {kRowLabelX, RowY(2) + 4, 0, 0});
  pComboBoxIsp = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxIsp", {kRowFieldX - 40, RowY(2), kRowFieldWidth + 40, 21});
  for (ui::TComboBox* c : {pComboBoxS2, pComboBoxIsp}) c->SetStyle(ui::csDropDownList);
  pCheckBoxRotor->SetVisible(false);
  pCheckBoxRotor->SetEnabled(false);
  pButtonRotor->SetVisible(true);
  pButtonRotor->SetEnabled(true);
  pButtonRotor->OnClick = [this](ui::TObject*) { OnRotate(true); };
  pCheckBoxPkr->SetVisible(true);
  pCheckBoxPkr->SetEnabled(true);
  pCheckBoxPkr->SetBounds(kRowLabelX, RowY(3) + 4, pCheckBoxPkr->Width(), pCheckBoxPkr->Height());
  pGrid->SetColCount(3);
  pComboBoxS2->OnChange = [this](ui::TObject*) {
    if (const int i = pComboBoxS2->ItemIndex(); i >= 0) params.conn2.width = dialogs::TextToNumber(pComboBoxS2->Items()[i]);
    UpdateSizes(2);
  };
  pComboBoxIsp->OnChange = [this](ui::TObject*) {
    params.variant = pComboBoxIsp->ItemIndex() == 1 ? kSymmetric : kAsymmetric;
    UpdatePreview();
  };
  // The rows the transition itself reads, from the command's cache (read once, sorted by D, then d).
  static_assert(sizeof(CSH9) == sizeof(CirCirRow));
  // The raw copy needs both record types to have the same field layout, while the assert above
  // compares only their sizes: reordering fields in one of them would still compile. If the table
  // can't be read, `rows` stays empty and UpdateSizes returns at once.
  if (GetCirCirTable(types::kCirCirTransition)) {
    const std::vector<CirCirRow>& cached = CirCirTable()->rows;
    rows.resize(cached.size());
    if (!cached.empty()) std::memcpy(rows.data(), cached.data(), cached.size() * sizeof(CSH9));
  }
}

void TCirCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  ShowRotateCaption();
  SetGridTitle(0, TheText(kTextLength));
  SetGridTitle(1, TheText(kTextMassKg));
  SetGridTitle(2, TheText(kTextArea));
  // Whatever is not 1, an unset 0 included, becomes 3 here, so the list index derived below agrees
  // with the stored variant.
  if (params.variant != kAsymmetric) params.variant = kSymmetric;
  pComboBoxIsp->Items().Clear();
  pComboBoxIsp->Items().Add(TheText(kTextAsymmetric));
  pComboBoxIsp->Items().Add(TheText(kTextSymmetric));
  pComboBoxIsp->SetItemIndex(params.variant == kSymmetric ? 1 : 0);
  UpdateSizes(0);
  // A connected transition takes the diameter of its anchored end as given; the other end stays
  // selectable.
  if (modeWord == kModeConnected) (params.anchor == 2 ? pComboBoxS2 : pComboBoxS1)->SetEnabled(false);
}

// Offers all diameters of the anchored end, but for the other end only those sharing a row with
// the anchored value. With rows 200/100, 200/125 and 250/125, anchor 1 and D 200 offer d 100 and
// 125, while anchor 2 and d 125 offer D 200 and 250. An unset anchor counts as end 1.
void TCirCirDlg::UpdateSizes(int) {
  if (rows.empty()) return;
  if (params.anchor == 0) params.anchor = 1;
  const bool second = params.anchor == 2;
  double big = params.conn1.width, small = params.conn2.width;
  std::vector<int> bigList, smallList;
  std::vector<const CSH9*> data;
  // An anchored size the table lacks counts as unset, except for a connected end (mode 4).
  for (int attempt = 0; attempt < 2; ++attempt) {
    bigList.clear();
    smallList.clear();
    data.clear();
    for (const CSH9& r : rows) {
      // With D unset, the first row supplies both diameters, so they are a pair the table holds.
      // The second attempt depends on this after its reset to zero.
      if (big < kSame) {
        big = r.D;
        small = r.d;
      }
      if (!second) {
        AddOnce(bigList, r.D);
        // The number and its row are added together, and a repeated number adds neither. This
        // keeps `data` parallel to the list, which the index lookup below needs.
        if (std::fabs(r.D - big) < kSame && std::find(smallList.begin(), smallList.end(), static_cast<int>(r.d)) == smallList.end()) {
          smallList.push_back(static_cast<int>(r.d));
          data.push_back(&r);
        }
      } else {
        AddOnce(smallList, r.d);
        if (std::fabs(r.d - small) < kSame && std::find(bigList.begin(), bigList.end(), static_cast<int>(r.D)) == bigList.end()) {
          bigList.push_back(static_cast<int>(r.D));
          data.push_back(&r);
        }
      }
    }
    if (!data.empty() || modeWord == kModeConnected) break;
    big = small = 0;
  }
  FillComboNumbers(bigList, *pComboBoxS1, big);
  FillComboNumbers(smallList, *pComboBoxS2, small);
  const int index = (second ? pComboBoxS1 : pComboBoxS2)->ItemIndex();
  if (index >= 0 && index < static_cast<int>(data.size())) {
    // The non-anchored list joined in ascending order, so its sorted index is its row's.
    std::vector<const CSH9*> ordered = data;
    std::stable_sort(ordered.begin(), ordered.end(), [second](const CSH9* a, const CSH9* b) {
      return second ? a->D < b->D : a->d < b->d;
    });
    const CSH9& r = *ordered[static_cast<std::size_t>(index)];
    params.length = r.L;
    SetCatalogRow(params, FieldText(r.Mk), r.t2, r.m, r.p);
  }
  params.conn1.width = big;
  params.conn2.width = small;
  params.conn1.height = params.conn2.height = 0;
  UpdateGrid();
}

void TCirCirDlg::EnableControls() {
  // The base runs first; the rotate button is then only ever switched off here, so one already
  // disabled for another reason is not enabled again.
  TCirDialog::EnableControls();
  LockControl(pComboBoxS2);
  pComboBoxIsp->SetEnabled(controlsEnabled);
  if (pButtonRotor->Enabled()) pButtonRotor->SetEnabled(controlsEnabled);
}

void TCirCirDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.1f", params.length));
  ShowMassAndArea(1, 2);
}

void TCirCirDlg::UpdatePreview() {
  CheckRotateButton();
  DrawPreview(BuildPreview(elementType, params));
}

bool ShowCirCirDlg(int mode, CElemData& data) { return RunFittingDialog<TCirCirDlg>(mode, data); }

}  // namespace vent::fit
