// The ceiling diffuser's selection dialog: the grille dialog over list 10, whose rows are turned
// into grille rows, with the face shape buttons.

#include <cmath>
#include <cstdlib>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/equipment/diffuser.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/equipment/grille_dlg.h"
#include "vediruvavor/equipment/grille_texts.h"
#include "platform/codepage.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"

namespace vent::equip {
namespace {

using fit::TheText;

// Serves two tests: sides closer than this count as equal, and a side below it counts as absent.
constexpr double kDdSame = 0.1;
// These numbers follow the order of the buttons and hints in the constructor, whose click handlers
// store the loop index in pressed. A negative value there means that no shape has been chosen yet.
constexpr int kDdRoundButton = 0, kDdSquareButton = 1, kDdRectButton = 2;
// Enough for a round or square face, which has one size column; a rectangular face needs two sides
// and so one column more.
constexpr int kDdDiffuserColumns = 7;

// Catalogue codes are stored as text; atoi gives 0 when the field has no leading number.
int CodeDd(const char* field, std::size_t size) { return std::atoi(FieldText(field, size).c_str()); }
// Adds a half before taking the whole part, so 199.6 becomes 200.1 and is shown as 200.
std::string IntStringDd(double v) { return std::to_string(libkit::WholeOr0<int>(v + 0.5)); }

int ButtonOfDd(FaceShape shape) {
  return shape == FaceShape::Round ? kDdRoundButton : shape == FaceShape::Square ? kDdSquareButton : kDdRectButton;
}

}  // namespace

// Reuses the grille dialog with the diffuser's element type, then adds the shape buttons and takes
// away the cut box, as InitAngle clears the insertion flag in any case.
TPlaphCirDlg2::TPlaphCirDlg2(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TReshetkaDlg(owner, mode, params_in, types::kDiffuser) {
  pGroupPriv->SetVisible(true);
  pGroupPriv->SetEnabled(true);
  pGroupPriv->SetBounds(290, 306, 276, 42);
  pCheckBoxCut->SetVisible(false);
  pCheckBoxCut->SetEnabled(false);
  pLblRec = ui::NewLabel(this, pGroupVid, "pLblRec", "Форма", {150, 18, 0, 0});
  pBtn_0 = ui::NewButton(this, pGroupVid, "pBtn_0", "О", {150, 36, 32, 23});
  pBtn_1 = ui::NewButton(this, pGroupVid, "pBtn_1", "□", {186, 36, 32, 23});
  pBtn_2 = ui::NewButton(this, pGroupVid, "pBtn_2", "▭", {222, 36, 32, 23});
  const char* hints[] = {"Круглый", "Квaдратный", "Прямоугольный"};
  int i = 0;
  for (ui::TButton* b : {pBtn_0, pBtn_1, pBtn_2}) {
    b->SetHint(hints[i]);
    b->SetShowHint(true);
    // A shape button stays disabled until a catalogue row of that shape turns up in
    // AddPlacementItems or ShowShape.
    b->SetEnabled(false);
    // A copy made for each turn of the loop; capturing the counter by reference would leave the
    // handlers with a dangling one.
    const int index = i++;
    b->OnClick = [this, index](ui::TObject*) {
      pressed = index;
      pBtnClick();
    };
  }
  pRadioButtonPoint1->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.anchor = 1;
    UpdatePreview();
  };
  pRadioButtonPoint2->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.anchor = 2;
    UpdatePreview();
  };
  pGrid->SetColCount(kDdDiffuserColumns);
}

// The flow kind of the system wins when there is one. Otherwise it is decoded from the stored
// variant, by the present or the older scheme as currentForm says.
int TPlaphCirDlg2::SystemFlowKind() {
  if (view.systemKind != kSystemNone) return view.systemKind;
  return (currentForm ? DecodeGrilleVariant(params.variant) : DecodeOlderDiffuserVariant(params.variant)).flow;
}

// Keeps the rows that suit the flow, converted to grille rows so that the inherited selection
// works on them. False means the catalogue could not be read; a table with no fitting row still
// returns true and leaves rows empty.
bool TPlaphCirDlg2::ReadTable() {
  std::vector<CSHPlaph> all;
  if (!fit::ReadCatalogRows(types::kDiffuser, all)) return false;
  // Taken before the loop, because currentForm selects the decoder and the loop may change it.
  // Storing the result in the view keeps later calls of SystemFlowKind on the same answer.
  const int flow = SystemFlowKind();
  if (view.systemKind == kSystemNone) view.systemKind = flow;
  rows.clear();
  for (const CSHPlaph& r : all) {
    const int kind = CodeDd(r.Tip, sizeof r.Tip);
    // Kind 2 is accepted for either flow: with flow 0 the rows of kinds 0 and 2 stay and those of
    // kind 1 are dropped.
    if (kind != flow && kind != 2) continue;
    rows.push_back(GrilleRowOfDiffuser(r));
    // Set by the first kept row. RunPlaphCirDlg2 clears the flag beforehand and reads it
    // afterwards to learn whether a row was found.
    currentForm = true;
  }
  return true;
}

// With no button pressed yet, round is chosen and also stored, so this call can change pressed.
FaceShape TPlaphCirDlg2::PressedShape() {
  if (pressed < 0) pressed = kDdRoundButton;
  return pressed == kDdRoundButton ? FaceShape::Round : pressed == kDdSquareButton ? FaceShape::Square : FaceShape::Rectangular;
}

// Narrows the inherited test by face shape, judged from s2 and h2: 300 and 0 is round, 300 and 300
// square, 400 and 200 rectangular.
bool TPlaphCirDlg2::RowFitsPlacement(const CSHResh& row) {
  if (!TReshetkaDlg::RowFitsPlacement(row)) return false;
  const double c = row.h2, d = row.s2;
  switch (PressedShape()) {
    case FaceShape::Round:
      return c < kDdSame;
    case FaceShape::Square:
      return std::fabs(c - d) < kDdSame && c > kDdSame && d > kDdSame;
    default:
      return std::fabs(c - d) > kDdSame && c > kDdSame && d > kDdSame;
  }
}

// Buttons are only ever switched on here, one per row passed in, so the enabled ones show which
// shapes occur.
void TPlaphCirDlg2::AddPlacementItems(const CSHResh& row) {
  TReshetkaDlg::AddPlacementItems(row);
  const int b = ButtonOfDd(FaceShapeOf(row.s2, row.h2));
  (b == kDdRoundButton ? pBtn_0 : b == kDdSquareButton ? pBtn_1 : pBtn_2)->SetEnabled(true);
}

// The fallback when nothing qualifies: it takes the first row, its designation and its shape. The
// guard demands an empty chosenMarka, so once this pass has stored a designation it does not run
// again.
bool TPlaphCirDlg2::NextSelectionPass(int) {
  if (rows.empty() || !qualifying.empty() || !chosenMarka.empty()) return false;
  const CSHResh& first = rows.front();
  chosenMarka = FieldText(first.Marka, sizeof first.Marka);
  chosenCamera = FieldText(first.Cam, sizeof first.Cam);
  AddPlacementItems(first);
  ShowShape(FaceShapeOf(first.s2, first.h2));
  current = first;
  ApplyRow();
  return true;
}

void TPlaphCirDlg2::ShowShape(FaceShape shape) {
  pressed = ButtonOfDd(shape);
  ui::TButton* b = pressed == kDdRoundButton ? pBtn_0 : pressed == kDdSquareButton ? pBtn_1 : pBtn_2;
  b->SetEnabled(true);
  if (shape == FaceShape::Rectangular) pCheckBoxRotor->SetEnabled(true);
}

// Selection is repeated for the new shape before the turning box is set, and pressed is read again
// afterwards because the selection may have moved it. Turning makes sense for unequal sides alone,
// so other shapes drop the box and the orientation together.
void TPlaphCirDlg2::pBtnClick() {
  if (messages && controlsEnabled) pComboBoxSetChange();
  if (pressed == kDdRectButton) {
    pCheckBoxRotor->SetEnabled(true);
  } else {
    pCheckBoxRotor->SetEnabled(false);
    pCheckBoxRotor->SetChecked(false);
    params.orientation = 0;
  }
}

// A new diffuser gets its starting angle from the view: 270 in a section, with axis and direction
// 0, otherwise angle 0 with both at 1. An existing one keeps its stored position.
void TPlaphCirDlg2::InitAngle() {
  if (newGrille) {
    if (view.sectionFlag != 0) {
      params.angleInput = 0;
      params.angle = 270;
      params.axis = params.direction = 0;
    } else {
      params.angle = 0;
      params.axis = params.direction = 1;
    }
  }
  params.insertIntoDuct = 0;
}

// Writes the decoded codes into the current row as text, the form in which catalogue rows carry
// them, and presses the shape button that matches the stored face size.
void TPlaphCirDlg2::DecodeVariant() {
  const GrilleVariant v = currentForm ? DecodeGrilleVariant(params.variant) : DecodeOlderDiffuserVariant(params.variant);
  SetFieldText(current.Potok, sizeof current.Potok, std::to_string(v.flow));
  SetFieldText(current.WP, sizeof current.WP, std::to_string(v.placement));
  SetFieldText(current.Set, sizeof current.Set, "2");
  ShowShape(FaceShapeOf(params.conn2.width, params.conn2.height));
}

void TPlaphCirDlg2::SetDialogCaption() {
  const int flow = SystemFlowKind();
  SetCaption(TheText(kTextDiffuser) + " " + TheText(flow == 0 ? kTextExhaustDiffuser : kTextSupplyDiffuser));
}

// An empty designation list and a group of 0 both lead to the not-found state. The grid is
// refreshed on every path, so it follows the current row even without a picture.
void TPlaphCirDlg2::UpdatePreview() {
  if (pComboBoxObozn->Items().Count() == 0) {
    ShowNotFound();
  } else {
    CPlaphCir diffuser;
    const std::int32_t group = diffuser.BuildPreview(params);
    if (group == 0) ShowNotFound();
    else DrawPreview(group);
  }
  UpdateGrid();
}

void TPlaphCirDlg2::UpdateGrid() {
  // Asks PressedShape only when a button is pressed, so merely drawing the grid does not store a
  // choice.
  const FaceShape shape = pressed < 0 ? FaceShape::Round : PressedShape();
  pGrid->SetColCount(shape == FaceShape::Rectangular ? kDdDiffuserColumns + 1 : kDdDiffuserColumns);
  int col = 0;
  // Title and value share a column: the title uses col as it is and the value call advances it.
  // The count fixed above must match the number of pairs, seven or, for a rectangle, eight.
  SetGridTitle(col, TheText(kTextNeckDiameter));
  SetGridNumber(col++, IntStringDd(current.s));
  if (shape == FaceShape::Round) {
    SetGridTitle(col, TheText(kTextFaceDiameter));
    SetGridNumber(col++, IntStringDd(current.s2));
  } else if (shape == FaceShape::Square) {
    SetGridTitle(col, TheText(kTextSquareSide));
    SetGridNumber(col++, IntStringDd(current.s2));
  } else {
    SetGridTitle(col, TheText(fit::kTextLargerSide));
    SetGridNumber(col++, IntStringDd(current.s2));
    SetGridTitle(col, TheText(fit::kTextSmallerSide));
    SetGridNumber(col++, IntStringDd(current.h2));
  }
  SetGridTitle(col, TheText(fit::kTextLength));
  SetGridNumber(col++, IntStringDd(current.dL));
  SetGridTitle(col, TheText(kTextFreeArea));
  SetGridText(col++, fit::NumberText("%.3f", current.dAr));
  SetGridTitle(col, TheText(kTextFlowRange));
  SetGridText(col++, IntStringDd(current.Qmin) + " - " + IntStringDd(current.Qmax));
  SetGridTitle(col, TheText(kTextGrilleBodyMaterial));
  SetGridText(col++, MaterialName(CodeDd(current.IdMt, sizeof current.IdMt), libkit::WholeOr0<int>(current.s) > 0));
  SetGridTitle(col, TheText(kTextMassKg));
  SetGridText(col++, fit::NumberText("%.2f", current.m));
}

// Edits a copy held by the dialog; the caller's block and currentForm are written after an
// accepted run, so the false returns leave them alone.
bool RunPlaphCirDlg2(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm) {
  TPlaphCirDlg2 dialog(nullptr, static_cast<short>(mode), &block);
  if (block.optionFlag != 0) dialog.chamberParams = chamberBlock;
  if (!currentForm) {
    // An older diffuser is edited on the row of its stored designation: one diffuser, its flow.
    dialog.currentForm = false;
    dialog.chosenMarka = FieldText(block.text1, sizeof block.text1);
    dialog.ReadTable();
    // Still false means that no row suits the flow, so there is nothing to edit on.
    if (!dialog.currentForm) {
      ErrorMsg(kTextDataNotFound);
      return false;
    }
    dialog.params.thickness = 1;
    dialog.params.conn3.height = dialog.params.conn3.width;
    dialog.params.conn3.axisCode = 50;
    // The first row with the stored designation becomes the current one and supplies the neck
    // size. Without a match both stay as they were.
    for (const CSHResh& r : dialog.rows) {
      if (FieldText(r.Marka, sizeof r.Marka) != dialog.chosenMarka) continue;
      dialog.current = r;
      dialog.params.conn1.width = r.s;
      break;
    }
  }
  if (!dialog.Execute()) return false;
  // The chamber travels back under the same flag that let it in, so a diffuser without one leaves
  // the caller's chamber block alone.
  if (dialog.params.optionFlag != 0) chamberBlock = dialog.chamberParams;
  // Puts the chosen row's values into the parameters before GetResultParams copies them to the
  // block.
  dialog.ApplyRow();
  fit::TBaseDlg::GetResultParams(dialog, &block);
  currentForm = true;
  return true;
}

}  // namespace vent::equip
