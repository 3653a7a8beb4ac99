/*
 * Lets the user choose a cover's execution, pressure, diameter, view and hatch, with each choice
 * written at once into the working copy. The controls hold no state of their own that counts:
 * after a change the copy is recalculated where needed, and the size list, lists of choices and
 * slide are refreshed from it. The updating guard is held while code fills the controls, so the
 * handlers do not take that for user input. Which sizes and which slide appear is decided by
 * tables indexed by kind and execution.
 */
#include "manway/forms/lid_dialog.h"

#include <array>

#include "boltset/forms/dialog_parts.h"
#include "boltset/core/number_text.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "manway/part/thing.h"
#include "ui/form_kit.h"
#include "ui/messagebox.h"

namespace manway {
namespace {

// The order is shared with the Column enum and the array in FieldOf; a column moved in one place
// must move in all three, or sizes appear under the wrong caption.
constexpr std::array<const char*, 15> kColumnCaptions = {"D, мм",  "D1, мм", "D2, мм", "D3, мм", "D4, мм",
                                                         "D5, мм", "D6, мм", "b1, мм", "b2, мм", "d, мм",
                                                         "n",      "R, мм",  "a, мм",  "h, мм",  "massa"};
enum Column { cD, cD1, cD2, cD3, cD4, cD5, cD6, cB1, cB2, cSmallD, cN, cR, cA, cH, cMassa };

// Sets one bit per column, numbered as in the enum. The set D, D1, b1, n, massa uses bits 0, 1, 7,
// 10 and 14, which makes 0x4483. The 15 columns fit in 16 bits with one to spare.
constexpr std::uint16_t Bits(std::initializer_list<Column> columns) {
  std::uint16_t bits = 0;
  for (Column c : columns) bits = static_cast<std::uint16_t>(bits | (1u << c));
  return bits;
}

// Row (kind 0: 0, kind 1: 4, kind 2: 6) + execution.
constexpr std::uint16_t kShownColumns[] = {
    0,
    Bits({cD, cD1, cD2, cB1, cB2, cSmallD, cN, cMassa}),
    Bits({cD, cD1, cD2, cD3, cD4, cB1, cB2, cSmallD, cN, cMassa}),
    Bits({cD, cD1, cD2, cD3, cB1, cB2, cSmallD, cN, cMassa}),
    Bits({cD, cD1, cD2, cD5, cD6, cB1, cSmallD, cN, cR, cA, cH, cMassa}),
    Bits({cD, cD1, cD2, cB1, cN, cR, cA, cH, cMassa}),
    Bits({cD, cD1, cD3, cD4, cN, cR, cA, cH, cMassa}),
    Bits({cD, cD1, cB1, cN, cMassa}),
    Bits({cD, cD1, cD2, cB1, cN, cMassa}),
    Bits({cD, cD1, cD3, cD4, cB1, cN, cMassa}),
};

// A row for each kind, then execution less one; 0 marks an execution for which the kind has no
// slide.
constexpr int kSlides[3][4] = {{4017, 2001, 2002, 2003}, {4018, 2005, 0, 0}, {4019, 2006, 2007, 0}};
constexpr const char* kCaptions[] = {"Крышки ОСТ 26-2008-83", "Крышки ОСТ 26-2009-83", "Крышки ОСТ 26-2095-83"};

// Radio items and their view codes.
constexpr std::int16_t kViewOfItem[] = {boltset::kViewSide, boltset::kViewTop, boltset::kViewAlong,
                                        boltset::kViewSection};

// The column must lie in 0 to 14, as it is not checked here. The hole count becomes a double to
// share the array, so FillLV prints it apart as a whole number.
double FieldOf(const LidPart& p, int column) {
  const double fields[] = {p.D,  p.D1, p.D2,        p.D3, p.D4, p.D5, p.D6,   p.b1,
                           p.b2, p.d,  double(p.n), p.R,  p.a,  p.h,  p.massa};
  return fields[column];
}

// Kind comes from a stored block, so it is checked before it serves as an index into the slide and
// caption tables.
bool ValidKind(std::int16_t kind) { return kind >= kLidKind2008 && kind <= kLidKind2095; }

// A key set to 0 is dropped. Keys are judged one at a time, so the whole text may still be no
// number, such as a lone point; HatchChange checks for that.
void DigitsAndPointOnly(ui::TObject*, ui::TChar& key) {
  if (!((key >= U'0' && key <= U'9') || key == U'.')) key = 0;
}

double ComboNumber(const ui::TComboBox& combo) {
  double value = 0;
  boltset::StrToFloatDot(combo.Text(), value);
  return value;
}

}  // namespace

// Executions count from 1, so kind 0 uses entries 1 to 4, kind 1 entries 5 and 6, and kind 2
// entries 7 to 9: kind 2 with execution 3 reads 6 + 3 = 9. A new execution needs an entry here and
// a shifted base for the kinds after it. Anything out of range gives 0, meaning no columns.
std::uint16_t TfrmLid::ColumnsOf(std::int16_t kind, std::int32_t execution) {
  if (!ValidKind(kind) || execution < 1 || execution > TLid::ExecutionsOf(kind)) return 0;
  const int base = kind == kLidKind2008 ? 0 : kind == kLidKind2009 ? 4 : 6;
  return kShownColumns[base + execution];
}

// The limit of 4 is the width of the table, not the kind's own count; the zeros in the table
// answer for the executions a kind lacks.
int TfrmLid::SlideOf(std::int16_t kind, std::int32_t execution) {
  if (!ValidKind(kind) || execution < 1 || execution > 4) return 0;
  return kSlides[kind][execution - 1];
}

TfrmLid::TfrmLid(ui::TComponent* owner, TLid& copy) : ui::TForm(owner), copy_(copy) {
  // Held until the constructor ends, so the first filling of the controls does not write back into
  // the copy.
  const auto quiet = updating.Hold();
  SetName("frmLid");
  SetCaption("Крышки");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(404);
  SetClientHeight(333);
  auto* panel3 = ui::NewControl<ui::TPanel>(this, this, "Panel3", {3, 4, 225, 80});
  ui::NewControl<ui::TLabel>(this, panel3, "Label1", "Условный проход Dу, мм", {8, 54, 150, 13});
  ui::NewControl<ui::TLabel>(this, panel3, "Label2", "Давление условное, Pу, МПа", {8, 30, 150, 13});
  cmbIsp = ui::NewControl<ui::TComboBox>(this, panel3, "cmbIsp", {96, 10, 129, 21});
  cmbDm = ui::NewControl<ui::TComboBox>(this, panel3, "cmbDm", {168, 33, 57, 21});
  cmbDu = ui::NewControl<ui::TComboBox>(this, panel3, "cmbDu", {168, 57, 57, 21});
  for (auto* combo : {cmbIsp, cmbDm, cmbDu}) combo->SetStyle(ui::csDropDownList);
  auto* panel2 = ui::NewControl<ui::TPanel>(this, this, "Panel2", {232, 5, 169, 129});
  panel2->SetColor(ui::clWhite);
  Panel1 = ui::NewControl<ui::TPanel>(this, panel2, "Panel1", {0, 0, 169, 129});
  Panel1->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, Panel1, "PaintBox1", {0, 0, 169, 129});
  rdgDrawType = ui::NewRadioGroup(this, this, "rdgDrawType", "Вид", {"Вид ", "Вид справа", "Вид слева", "Вид\\разрез"},
                                  {3, 85, 222, 124});
  auto* hatch = ui::NewControl<ui::TGroupBox>(this, this, "grbHatchPar", "Параметры штриховки", {232, 136, 169, 73});
  Label3 = ui::NewControl<ui::TLabel>(this, hatch, "Label3", "Угол, гр", {8, 20, 80, 13});
  Label4 = ui::NewControl<ui::TLabel>(this, hatch, "Label4", "Шаг, мм", {8, 42, 80, 13});
  edtAngl = ui::NewControl<ui::TEdit>(this, hatch, "edtAngl", {104, 16, 57, 21});
  edtStep = ui::NewControl<ui::TEdit>(this, hatch, "edtStep", {104, 40, 57, 21});
  // These two texts are placeholders and are not stored in the copy; CheckControl replaces them
  // with the copy's values once the section view is on.
  edtAngl->SetText("45");
  edtStep->SetText("5");
  chbDrawAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawAxis", "Отрисовка оси", {8, 216, 97, 17});
  chbSpcObj =
      ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "Создавать объект спецификации", {144, 216, 201, 17});
  lsvObjPar = ui::NewControl<ui::TListView>(this, this, "lsvObjPar", {8, 240, 393, 57});
  lsvObjPar->SetViewStyle(ui::vsReport);
  lsvObjPar->SetReadOnly(true);
  auto* ok = ui::NewButton(this, this, "btnOk", "OK", {160, 304, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "btnCancel", "Отмена", {240, 304, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "btnHelp", "Справка", {320, 304, 75, 25});

  // Recalc comes first because it rebuilds the lists and sizes for the new execution. FillCol must
  // precede CheckControl, which fills the row under the columns, and FillCombo then shows the new
  // lists.
  cmbIsp->OnChange = [this](ui::TObject*) {
    if (updating) return;
    copy_.SetExecution(cmbIsp->ItemIndex() + 1);
    copy_.Recalc();
    FillCol();
    CheckControl();
    FillCombo();
    Repaint();
  };
  // The pressure on show is stored before SetDiameter is called, so that call already finds it in
  // the copy. The lists are refilled because the pressures on offer depend on the diameter.
  cmbDu->OnChange = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().Py = ComboNumber(*cmbDm);
    copy_.SetDiameter(ComboNumber(*cmbDu));
    CheckControl();
    FillCombo();
    Repaint();
  };
  // The lists are not refilled here: they follow from execution and diameter, and neither changes
  // with the pressure.
  cmbDm->OnChange = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().Py = ComboNumber(*cmbDm);
    copy_.Recalc();
    CheckControl();
    Repaint();
  };
  rdgDrawType->OnClick = [this](ui::TObject*) {
    // An index below 0 means no item is selected, and it must not reach kViewOfItem.
    if (updating || rdgDrawType->ItemIndex() < 0) return;
    copy_.SetView(kViewOfItem[rdgDrawType->ItemIndex()]);
    CheckControl();
    Repaint();
  };
  chbSpcObj->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0;
  };
  chbDrawAxis->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.SetAxisFlag(chbDrawAxis->Checked());
    Repaint();
  };
  edtAngl->OnChange = [this](ui::TObject*) { HatchChange(); };
  edtStep->OnChange = [this](ui::TObject*) { HatchChange(); };
  edtAngl->OnKeyPress = DigitsAndPointOnly;
  edtStep->OnKeyPress = DigitsAndPointOnly;
  OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    if (key == ui::VK_RETURN) SetModalResult(ui::mrOk);
    if (key == ui::VK_ESCAPE) SetModalResult(ui::mrCancel);
  };
  PaintBox1->OnPaint = [this](ui::TObject*) {
    // The slide follows kind and execution alone, so choosing another view repaints the same
    // picture.
    PaintedSlide = SlideOf(copy_.Part().Kind, copy_.Execution());
    dt::DrawSlide(Panel1->Handle(), "Manway", PaintedSlide);
  };
  help->OnClick = [](ui::TObject*) { boltset::OpenLibraryHelp(); };
  ok->SetDefault(true);
  cancel->SetCancel(true);
  boltset::CloseAsOkOrCancel(*this);

  // FormCreate
  if (ValidKind(copy_.Part().Kind)) SetCaption(kCaptions[copy_.Part().Kind]);
  // The columns must exist before CheckControl adds the row of sizes.
  FillCol();
  FillCombo();
  CheckControl();
}

void TfrmLid::Repaint() { PaintBox1->Invalidate(); }

void TfrmLid::FillCol() {
  if (!ValidKind(copy_.Part().Kind)) return;
  const std::uint16_t shown = ColumnsOf(copy_.Part().Kind, copy_.Execution());
  lsvObjPar->Columns().clear();
  for (int i = 0; i < 15; ++i) {
    if (shown & (1u << i)) lsvObjPar->AddColumn(kColumnCaptions[static_cast<std::size_t>(i)], 48);
  }
}

// D is the item's own text and the rest are its subitems, hence the loop from 1; this relies on
// each shown set containing D. The same mask and order as in FillCol keep values under their
// captions.
void TfrmLid::FillLV() {
  const LidPart& p = copy_.Part();
  const std::uint16_t shown = ColumnsOf(p.Kind, copy_.Execution());
  lsvObjPar->ClearItems();
  auto& item = lsvObjPar->AddItem(ValueText(p.D));
  for (int i = 1; i < 15; ++i) {
    if (!(shown & (1u << i))) continue;
    item.subItems.push_back(i == cN ? std::to_string(p.n) : ValueText(FieldOf(p, i)));
  }
}

// Entries are found by text, which works because Recalc builds both lists with the same ValueText.
// A value not listed shows the first entry. Without diameters, neither number box gets a
// selection.
void TfrmLid::FillCombo() {
  const auto quiet = updating.Hold();
  cmbDm->Items().Clear();
  cmbDm->Items().AddStrings(copy_.PyList);
  cmbDu->Items().Clear();
  cmbDu->Items().AddStrings(copy_.DyList);
  cmbIsp->Items().Clear();
  const int executions = TLid::ExecutionsOf(copy_.Part().Kind);
  for (int i = 1; i <= executions; ++i) cmbIsp->Items().Add("Исполнение " + std::to_string(i));
  cmbIsp->SetItemIndex(copy_.Execution() - 1);
  if (cmbDu->Items().Count() > 0) {
    const int du = cmbDu->Items().IndexOf(ValueText(copy_.Part().Dy));
    cmbDu->SetItemIndex(du >= 0 ? du : 0);
    const int dm = cmbDm->Items().IndexOf(ValueText(copy_.Part().Py));
    cmbDm->SetItemIndex(dm >= 0 ? dm : 0);
  }
}

// Brings the remaining controls in line with the copy. A view that has no radio item leaves the
// selection as it was, and the hatch edits are enabled and filled only for the section view.
void TfrmLid::CheckControl() {
  const auto quiet = updating.Hold();
  for (int item = 0; item < 4; ++item) {
    if (kViewOfItem[item] == copy_.View()) rdgDrawType->SetItemIndex(item);
  }
  chbSpcObj->SetChecked(copy_.Common().makeSpc == 1);
  chbDrawAxis->SetChecked(copy_.AxisFlag());
  const bool section = copy_.View() == boltset::kViewSection;
  for (ui::TControl* control : std::initializer_list<ui::TControl*>{Label3, Label4, edtAngl, edtStep})
    control->SetEnabled(section);
  // Both edits are filled with their handlers held: a half-shown pair must not be read back.
  if (section) {
    edtAngl->SetText(ValueText(copy_.HatchAngle()));
    edtStep->SetText(ValueText(copy_.HatchStep()));
  }
  FillLV();
}

// Either edit brings both to be read. Each number that reads is stored by itself, so a bad angle
// does not hold back a good step; the message appears if one of them fails. In the common block
// hatchFirst is the angle and hatchSecond the step.
void TfrmLid::HatchChange() {
  if (updating) return;
  double step = 0, angle = 0;
  const bool stepRead = boltset::StrToFloatDot(edtStep->Text(), step);
  if (stepRead) copy_.Common().hatchSecond = step;
  const bool angleRead = boltset::StrToFloatDot(edtAngl->Text(), angle);
  if (angleRead) copy_.Common().hatchFirst = angle;
  if (!stepRead || !angleRead)
    ui::MessageDlg("Недопустимое значение шага или угла штриховки!", ui::mtError, ui::mbOK, 0);
  Repaint();
}

// The handlers change copy as the user works, so only the modal result tells an accepted cover
// from a cancelled one.
int RunLidDialog(TLid& copy) {
  TfrmLid form(nullptr, copy);
  return form.ShowModal();
}

}  // namespace manway
