/*
 * Sets up the valve dialog on top of the shared simple-view dialog, adding the captions and a
 * seven-column grid that ShowParams fills from the valve's record.
 */
#include "valvia/forms/valve_dlg.h"

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "platform/codepage.h"
#include "ui/application.h"
#include "valvia/valves/valve.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

// Maps a grid column to its caption's offset from kValveColumnFirst: column 2 takes the caption at
// offset 5, and column 5 the one at offset 2.
constexpr int kValveGridColumns[] = {0, 1, 5, 3, 4, 2, 6};  // after 5202
constexpr SimpleViewOptions kValveViews{CValve::kSimpleMain, true, false};

}  // namespace

TValveDlg::TValveDlg(ui::TComponent* owner, CValve* valve) : TSimpleViewValveDlg(owner, valve, help::kValve, kValveViews) {
  const auto quiet = updating.Hold();
  SetName("TValveDlg");
  SetCaption("Клапан (вентиль) запорный муфтовый латунный ВЛ");
  PlaceSizeGroup(66);
  PlaceViews(76);
  TranslateControls(this);

  pStringGridParam->SetColCount(7);
  for (int c = 0; c < 7; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kValveColumnFirst + kValveGridColumns[c]));
  StretchParamGrid();
  ShowAndBind();
}

void TValveDlg::ShowParams() {
  const ValveParams& r = valve_->Rec();
  pStringGridParam->SetCell(0, 1, platform::GetFixedCp1251(r.designation, sizeof r.designation));
  pStringGridParam->SetCell(1, 1, platform::GetFixedCp1251(r.thread, sizeof r.thread));
  // Fills columns 2 to 6, after the two text columns, so the order here must match the captions
  // chosen by kValveGridColumns.
  const float values[] = {r.b, r.l, r.h, r.resistance, r.m};
  for (int c = 0; c < 5; ++c) pStringGridParam->SetCell(c + 2, 1, DoubleToStr(values[c]));
}

bool RunValveDialog(CValve& copy) {
  TValveDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
