/*
 * Builds the gate valve's dialog on the shared table-valve form and runs it modally. The
 * constructor fills the grid headings and binds the controls; RowRead, ShowParams and
 * OnClickElectro then work directly on the record that Rec() returns. The caller of RunLatchDialog
 * therefore has to treat the valve as changed even when the result is false.
 */
#include "valvia/forms/latch_dlg.h"

#include <cstdint>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "ui/application.h"
#include "valvia/valves/latch.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr float kLatchDlgDefaultDn = 60;
// Column 6 takes offset 13 and offset 4 is left out, which puts the captions in the order of
// values[] in ShowParams; change the two together.
constexpr int kLatchGridColumns[] = {0, 1, 2, 3, 5, 6, 13, 7, 8, 9, 10, 11, 12};  // after 5101
constexpr SimpleViewOptions kLatchViews{1, false, true};

}  // namespace

TLatchDlg::TLatchDlg(ui::TComponent* owner, CLatch* latch) : TSimpleViewValveDlg(owner, latch, help::kLatch, kLatchViews) {
  const auto quiet = updating.Hold();
  SetName("TLatchDlg");
  SetCaption("Задвижка клиновая ЗКЛ");
  PlaceSizeGroup(84);
  pElectroCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxMain, "pElectroCheck", "С электроприводом", {8, 64, 200, 17});
  PlaceViews(92);
  TranslateControls(this);

  // Setting up: the handlers are quiet but for the direction part of the view's.
  pStringGridParam->SetColCount(13);
  for (int c = 0; c < 13; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kLatchColumnFirst + kLatchGridColumns[c]));
  StretchParamGrid();
  pElectroCheck->SetChecked(latch->Electric());
  ShowAndBind();
  pElectroCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickElectro);
}

void TLatchDlg::RowRead() {
  LatchParams& r = valve_->Rec();
  // The value 60 stays if GetDnByDy writes nothing.
  float dn = kLatchDlgDefaultDn;
  GetDnByDy(r.dy, dn);
  r.dn = dn;
}

void TLatchDlg::ShowParams() {
  const LatchParams& r = valve_->Rec();
  const float values[] = {r.l, r.d, r.d1, r.d2, r.h, r.h1, r.h2, r.hh, r.b, r.dd, r.n, r.d0, r.m};
  for (int c = 0; c < 13; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

void TLatchDlg::OnClickElectro(ui::TObject*) {
  if (updating) return;
  LatchParams& r = valve_->Rec();
  // Only the electric bit is set or cleared; the other drive bits survive.
  r.drive = static_cast<std::uint8_t>(pElectroCheck->Checked() ? (r.drive | kLatchElectric) : (r.drive & ~kLatchElectric));
  UpdatePreview();
}

bool RunLatchDialog(CLatch& copy) {
  TLatchDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
