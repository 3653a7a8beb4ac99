/*
 * Builds the tube plate window in code, keeps its controls in step with a TSheetgrid and hands the
 * buttons' work to that object. ReadControls carries values from the controls to the plate and
 * ShowValues carries them back, so a handler reads before it computes and shows afterwards. The
 * plate lives from FormCreate to FormClose. While ShowValues writes the controls, showing_ keeps
 * the change handlers quiet, as they would otherwise take the half-shown values for input.
 * DrawnFlag records that a plate is drawn for the current choice and opens the row label and
 * coordinate buttons.
 */
#include "sheetgrid/forms/main_form.h"

#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "sheetgrid/plate/number_text.h"
#include "sheetgrid/plate/resource_ids.h"
#include "platform/paths.h"

namespace sheetgrid {
namespace {

constexpr const char* kCaption = "Трубная решётка";
// The form is as wide as its longest texts need (the bore's border diameter with its value, the
// labels before the fields).
constexpr int kFormWidth = 355;
constexpr int kRowWidth = 328;                    // radio groups across the page
constexpr int kFieldWidth = 80;                   // the fields at the right of the page
// Fields begin at 8 + 328 - 80 = 256 and so end at 336, flush with the radio groups.
constexpr int kFieldLeft = 8 + kRowWidth - kFieldWidth;
constexpr int kReportField = 240;                 // the fields of the report group

// The labels nobody acts on stay unnamed, as they always were.
ui::TLabel* MakeLabel(ui::TForm* form, ui::TWinControl* parent, int x, int y, const std::string& text) {
  return ui::NewLabel(form, parent, "", text.c_str(), {x, y, 0, 0});
}

// No choice gives an empty text, which the buttons' state later reads as "nothing chosen".
std::string Selected(const ui::TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i >= 0 && i < combo->Items().Count() ? combo->Items()[i] : std::string();
}

// A stored index may lie beyond the list now loaded; the combo then shows no choice.
void Choose(ui::TComboBox* combo, int index) {
  combo->SetItemIndex(index >= 0 && index < combo->Items().Count() ? index : -1);
}

// The block keeps these choices as bytes, where -1 would turn into 255; no choice is stored as the
// first item.
std::uint8_t IndexByte(int index) { return static_cast<std::uint8_t>(index < 0 ? 0 : index); }

}  // namespace

TMainForm::TMainForm(ui::TComponent* AOwner, std::string libraryFolder)
    : ui::TForm(AOwner), libraryFolder_(std::move(libraryFolder)) {
  SetName("MainForm");
  SetCaption(kCaption);
  SetClientWidth(kFormWidth);
  // The status bar starts at 365 and is 19 high, which gives 384.
  SetClientHeight(384);
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poScreenCenter);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  // Events are bound after the controls are built, so the starting values set there run no
  // handler; the plate is created only later, in FormCreate.
  BuildControls();
  BindEvents();
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildControls() {
  // Each entry points at the form's own button member, so the loop below fills those members as it
  // creates the buttons.
  struct Tool {
    ui::TSpeedButton** button;
    const char* name;
    const char* hint;
  };
  const Tool tools[] = {
      {&btnDrowTrubResh, "btnDrowTrubResh", "Отрисовать трубную решетку"},
      {&btnDelHole, "btnDelHole", "Удалить отверстия"},
      {&btnAddHole, "btnAddHole", "Добавить отверстия"},
      {&btnDrowElementTrubResh, "btnDrowElementTrubResh", "Отрисовать расположение отверстий"},
      {&btnDrowRowAmountInf, "btnDrowRowAmountInf", " Отрисовать информацию:\n номер ряда - количество отверстий"},
      {&btnSaveInfToFile, "btnSaveInfToFile",
       "Сохранить координаты центров\nотверстий трубной решетки в текстовый файл"},
      {&btnHelp, "btnHelp", "Справка"},
      {&btnClose, "btnClose", "Выход из библиотеки"},
  };
  // Buttons are 25 wide and set 26 apart: 2, 28, 54 and so on.
  int x = 2;
  for (const Tool& t : tools) {
    *t.button = ui::NewControl<ui::TSpeedButton>(this, this, t.name, {x, 2, 25, 25});
    (*t.button)->SetHint(t.hint);
    (*t.button)->SetShowHint(true);
    (*t.button)->SetFlat(true);
    x += 26;
  }

  PageControl1 = ui::NewControl<ui::TPageControl>(this, this, "PageControl1", {2, 30, kFormWidth - 4, 332});
  TabSheet1 = ui::NewTabSheet(this, PageControl1, "TabSheet1", "Параметры решётки");
  TabSheet2 = ui::NewTabSheet(this, PageControl1, "TabSheet2", "Настройка");

  // Page "Параметры решётки".
  MakeLabel(this, TabSheet1, 8, 6, "Проход условный Dy, мм");
  cmbDy = ui::NewControl<ui::TComboBox>(this, TabSheet1, "cmbDy", {kFieldLeft, 4, kFieldWidth, 21});
  cmbDy->SetStyle(ui::csDropDownList);
  // This list, like that of the tube diameters below, stands only until the first activation,
  // which replaces it with the tables' values.
  cmbDy->Items().SetText("150\n250\n300\n400\n500\n600\n800\n1000\n1200\n1400\n1600\n1800\n2000\n2200");
  lblDo = ui::NewLabel(this, TabSheet1, "lblDo", "Диаметр  границы решётки Do, мм", {8, 30, 0, 0});
  MakeLabel(this, TabSheet1, 8, 52, "Давление условное Ру, МПа");
  cmbPy = ui::NewControl<ui::TComboBox>(this, TabSheet1, "cmbPy", {kFieldLeft, 50, kFieldWidth, 21});
  cmbPy->SetStyle(ui::csDropDownList);
  cmbPy->Items().SetText("1\n1.6\n2.5\n4\n6.3");
  rdgTrubReshType = ui::NewControl<ui::TRadioGroup>(this, TabSheet1, "rdgTrubReshType", {8, 76, kRowWidth, 38});
  rdgTrubReshType->SetCaption("Тип решётки");
  rdgTrubReshType->Items().SetText("Неподвижная\nПлавающая");
  rdgTrubReshType->SetColumns(2);
  rdgTrubReshType->SetItemIndex(0);
  rdgDivideType = ui::NewControl<ui::TRadioGroup>(this, TabSheet1, "rdgDivideType", {8, 118, kRowWidth, 38});
  rdgDivideType->SetCaption("Тип разбивки");
  rdgDivideType->Items().SetText("Треугольная\nКвадратная");
  rdgDivideType->SetColumns(2);
  rdgDivideType->SetItemIndex(0);
  MakeLabel(this, TabSheet1, 8, 164, "Диаметр трубки, мм");
  cmbDt = ui::NewControl<ui::TComboBox>(this, TabSheet1, "cmbDt", {kFieldLeft, 162, kFieldWidth, 21});
  cmbDt->SetStyle(ui::csDropDownList);
  cmbDt->Items().SetText("16\n19\n20\n25\n38\n57");
  MakeLabel(this, TabSheet1, 8, 190, "Длина трубки, мм");
  edtLenTrub = ui::NewControl<TNumEdit>(this, TabSheet1, "edtLenTrub", {kFieldLeft, 188, kFieldWidth, 21});
  edtLenTrub->SetDecimals(1);
  MakeLabel(this, TabSheet1, 8, 216, "Решетка: шаг, мм");
  edtStep = ui::NewControl<TNumEdit>(this, TabSheet1, "edtStep", {130, 214, 60, 21});
  edtStep->SetDecimals(1);
  MakeLabel(this, TabSheet1, 200, 216, "угол, град.");
  // 256 + 80 - 60 = 276, so this narrower field also ends at 336.
  edtAng = ui::NewControl<TNumEdit>(this, TabSheet1, "edtAng", {kFieldLeft + kFieldWidth - 60, 214, 60, 21});
  edtAng->SetDecimals(1);
  // The angle opens for typing only once a pitch has been typed for a triangular pattern; see
  // edtStepChange.
  edtAng->SetEnabled(false);
  chbOffset = ui::NewCheckBox(this, TabSheet1, "chbOffset", "Шаг со смещением", {8, 244, 0, 0});
  chbDrowFaceSide = ui::NewCheckBox(this, TabSheet1, "chbDrowFaceSide", "Отрисовать лицевую часть", {8, 266, 0, 0});

  // Page "Настройка".
  auto* editor = ui::NewControl<ui::TGroupBox>(this, TabSheet2, "GroupBox1", {4, 2, kRowWidth + 8, 92});
  editor->SetCaption("  Редактор  ");
  RadioGroup2 = ui::NewControl<ui::TRadioGroup>(this, editor, "RadioGroup2", {6, 14, 100, 70});
  RadioGroup2->Items().SetText("Отверстие\nРяд");
  RadioGroup2->SetItemIndex(0);
  RadioGroup1 = ui::NewControl<ui::TRadioGroup>(this, editor, "RadioGroup1", {110, 14, kRowWidth - 108, 70});
  RadioGroup1->Items().SetText("Без симметрии\nГоризонтальная ось\nВертикальная ось");
  RadioGroup1->SetItemIndex(0);
  auto* report = ui::NewControl<ui::TGroupBox>(this, TabSheet2, "GroupBox2", {4, 96, kRowWidth + 8, 150});
  report->SetCaption("  Запись данных  ");
  RadioButton1 = ui::NewRadioButton(this, report, "RadioButton1", "Рядами", {8, 16, 0, 0});
  RadioButton2 = ui::NewRadioButton(this, report, "RadioButton2", "По номеру отверстия", {124, 16, 0, 0});
  MakeLabel(this, report, 8, 40, "Обозначение номера\nотверстия");
  ComboBox1 = ui::NewControl<ui::TComboBox>(this, report, "ComboBox1", {kReportField, 40, 88, 21});
  ComboBox1->SetStyle(ui::csDropDownList);
  ComboBox1->Items().SetText("№\nN\nНет");
  MakeLabel(this, report, 8, 68, "Разделитель координат");
  ComboBox2 = ui::NewControl<ui::TComboBox>(this, report, "ComboBox2", {kReportField, 66, 88, 21});
  ComboBox2->SetStyle(ui::csDropDownList);
  ComboBox2->Items().SetText("Пробел\nЗапятая\nНет");
  MakeLabel(this, report, 8, 94, "Вид записи координат");
  ComboBox3 = ui::NewControl<ui::TComboBox>(this, report, "ComboBox3", {kReportField, 92, 88, 21});
  ComboBox3->SetStyle(ui::csDropDownList);
  ComboBox3->Items().SetText("00.00\n00.000\nX00.00\nX00.000");
  CheckBox1 = ui::NewCheckBox(this, report, "CheckBox1", "Координата  Z", {8, 122, 0, 0});
  CheckBox1->SetChecked(true);
  NumEdit_Z = ui::NewControl<TNumEdit>(this, report, "NumEdit_Z", {kReportField, 120, 88, 21});
  NumEdit_Z->SetMaxLength(20);
  NumEdit_Z->SetMaxValue(1000000);
  NumEdit_Z->SetMinValue(-10000000);
  NumEdit_Z->SetDecimals(100);
  MakeLabel(this, TabSheet2, 8, 254, "Высота шрифта, мм ");
  cmbFh = ui::NewControl<ui::TComboBox>(this, TabSheet2, "cmbFh", {kFieldLeft, 252, kFieldWidth, 21});
  // ReadControls takes this combo's text and not a list item, unlike the combos set to a plain
  // drop-down list.
  cmbFh->Items().SetText("1.8\n2.5\n3.5\n5\n7\n10\n14\n20\n28\n40");
  cmbFh->SetHint("Высота шрифта для выносок\nс информацией: номер ряда - количество отверстий");
  cmbFh->SetShowHint(true);
  chbPointNewPlace =
      ui::NewCheckBox(this, TabSheet2, "chbPointNewPlace", "Указать новое положение при отрисовке", {8, 280, 0, 0});

  StatusBar1 = ui::NewControl<ui::TPanel>(this, this, "StatusBar1", {0, 365, kFormWidth, 19});
  StatusBar1->SetHint("N- количество отверстий (шт.)\nF - поверхность теплообмена (кв. м)");
  StatusBar1->SetShowHint(true);
  StatusPanel0 = ui::NewControl<ui::TPanel>(this, StatusBar1, "StatusPanel0", {0, 0, 100, 19});
  StatusPanel0->SetCaption(" Кол-во отв.");
  StatusPanel1 = ui::NewControl<ui::TPanel>(this, StatusBar1, "StatusPanel1", {100, 0, kFormWidth - 100, 19});
  StatusPanel1->SetCaption(" Поверхн. теплообмена");

  SaveDialog1 = ui::NewComponent<ui::TSaveDialog>(this, "SaveDialog1");
  SaveDialog1->SetTitle("Сохранить координаты");
  SaveDialog1->SetFilter("Текстовый файл (*.txt)|*.TXT");
  SaveDialog1->SetDefaultExt("txt");
  SaveDialog1->SetOptions(ui::ofOverwritePrompt);
}

void TMainForm::BindEvents() {
  OnCreate = ui::Bind(this, &TMainForm::FormCreate);
  OnActivate = ui::Bind(this, &TMainForm::FormActivate);
  OnClose = ui::Bind(this, &TMainForm::FormClose);
  // A bore or tube choice reaches its handler by change and by click, so the handler has to bear
  // running twice with the same choice.
  cmbDy->OnChange = cmbDy->OnClick = ui::Bind(this, &TMainForm::cmbDyChange);
  cmbDt->OnChange = cmbDt->OnClick = ui::Bind(this, &TMainForm::cmbDtChange);
  cmbPy->OnChange = ui::Bind(this, &TMainForm::cmbPyChange);
  rdgTrubReshType->OnClick = ui::Bind(this, &TMainForm::rdgTrubReshTypeClick);
  rdgDivideType->OnClick = ui::Bind(this, &TMainForm::rdgDivideTypeClick);
  chbOffset->OnClick = ui::Bind(this, &TMainForm::chbOffsetClick);
  edtLenTrub->OnChange = ui::Bind(this, &TMainForm::edtLenTrubChange);
  edtStep->OnChange = ui::Bind(this, &TMainForm::edtStepChange);
  edtAng->OnChange = ui::Bind(this, &TMainForm::edtAngChange);
  RadioButton1->OnClick = ui::Bind(this, &TMainForm::RadioButton1Click);
  RadioButton2->OnClick = ui::Bind(this, &TMainForm::RadioButton2Click);
  CheckBox1->OnClick = ui::Bind(this, &TMainForm::CheckBox1Click);
  btnDrowTrubResh->OnClick = ui::Bind(this, &TMainForm::btnDrowTrubReshClick);
  btnDelHole->OnClick = ui::Bind(this, &TMainForm::btnDelHoleClick);
  btnAddHole->OnClick = ui::Bind(this, &TMainForm::btnAddHoleClick);
  btnDrowElementTrubResh->OnClick = ui::Bind(this, &TMainForm::btnDrowElementTrubReshClick);
  btnDrowRowAmountInf->OnClick = ui::Bind(this, &TMainForm::btnDrowRowAmountInfClick);
  btnSaveInfToFile->OnClick = ui::Bind(this, &TMainForm::btnSaveInfToFileClick);
  btnHelp->OnClick = ui::Bind(this, &TMainForm::btnHelpClick);
  btnClose->OnClick = ui::Bind(this, &TMainForm::btnCloseClick);
}

// Copies the controls into the plate, all but pitch and angle. Those two are stored by their own
// change handlers, because a typed pitch also has to set StepFromText.
void TMainForm::ReadControls() {
  TSheetgrid& sg = *plate_;
  PlateParams& b = sg.Block;
  b.PyIndex = cmbPy->ItemIndex();
  sg.PyText = Selected(cmbPy);
  b.DyIndex = cmbDy->ItemIndex();
  sg.DyText = Selected(cmbDy);
  // Indices 0 to 2 belong to the pipe standard and 3 upwards to the flange standard. UpdateButtons
  // opens the pressure list from the same index, so the two limits have to change together.
  sg.StandardText = b.DyIndex < 0 ? kStandardNone : b.DyIndex <= 2 ? kStandardPipe : kStandardFlange;
  b.DtIndex = cmbDt->ItemIndex();
  sg.TubeDiameterText = Selected(cmbDt);
  sg.TubeLengthText = edtLenTrub->Text();
  sg.LabelHeightText = cmbFh->Text();
  b.RowOffset = chbOffset->Checked() ? 1 : 0;
  b.DrawFace = chbDrowFaceSide->Checked() ? 1 : 0;
  b.AskPlace = chbPointNewPlace->Checked() ? 1 : 0;
  b.FixedPlate = rdgTrubReshType->ItemIndex() == 0 ? 1 : 0;
  b.Triangular = rdgDivideType->ItemIndex() == 0 ? 1 : 0;
  sg.HoleMode = RadioGroup2->ItemIndex() == 0 ? 1 : 0;
  switch (RadioGroup1->ItemIndex()) {
    case 0:
      sg.MirrorHorizontal = sg.MirrorVertical = 0;
      break;
    case 1:
      sg.MirrorHorizontal = 1;
      sg.MirrorVertical = 0;
      break;
    case 2:
      sg.MirrorHorizontal = 0;
      sg.MirrorVertical = 1;
      break;
    // With no axis chosen, the plate keeps the mirror settings it had.
    default:
      break;
  }
  b.ReportMode = RadioButton2->Checked() ? 1 : 0;
  b.NumberMark = IndexByte(ComboBox1->ItemIndex());
  b.Separator = IndexByte(ComboBox2->ItemIndex());
  b.Notation = IndexByte(ComboBox3->ItemIndex());
  b.WriteZ = CheckBox1->Checked() ? 1 : 0;
  sg.ZText = NumEdit_Z->Text();
}

// Writes the plate's values into the controls. Values typed since the last ReadControls are
// overwritten by the plate's older ones, so a handler that needs them calls ReadControls first.
void TMainForm::ShowValues() {
  TSheetgrid& sg = *plate_;
  const PlateParams& b = sg.Block;
  {
    // Held to the end of this block; each Set call below could otherwise start a handler that
    // reads controls not yet filled.
    const auto quiet = showing_.Hold();
    Choose(cmbPy, b.PyIndex);
    Choose(cmbDy, b.DyIndex);
    Choose(cmbDt, b.DtIndex);
    edtLenTrub->SetText(sg.TubeLengthText);
    cmbFh->SetText(sg.LabelHeightText);
    chbOffset->SetChecked(b.RowOffset == 1);
    chbDrowFaceSide->SetChecked(b.DrawFace == 1);
    chbPointNewPlace->SetChecked(b.AskPlace == 1);
    rdgTrubReshType->SetItemIndex(b.FixedPlate == 1 ? 0 : 1);
    rdgDivideType->SetItemIndex(b.Triangular == 1 ? 0 : 1);
    Choose(ComboBox1, b.NumberMark);
    Choose(ComboBox2, b.Separator);
    Choose(ComboBox3, b.Notation);
    CheckBox1->SetChecked(b.WriteZ == 1);
    NumEdit_Z->SetText(sg.ZText);
    edtAng->SetText(sg.AngleText);
    edtStep->SetText(sg.PitchText);
    // With nothing removed the count laid out is the count shown; after a removal it is the number
    // of holes that remain.
    StatusPanel0->SetCaption(" N = " + (sg.RemovedText == "0" ? sg.LaidOutText : sg.HolesNowText));
    StatusPanel1->SetCaption(" F = " + sg.SurfaceText);
    lblDo->SetCaption("Диаметр  границы решётки Do, мм :  " + sg.DoText);
    // An empty Do means there is no boundary for this choice, and the caption then asks for
    // another plate type.
    rdgTrubReshType->SetCaption(sg.DoText.empty() ? "Смените тип решётки" : "Тип решётки");
    const bool byNumber = b.ReportMode == 1;
    (byNumber ? RadioButton2 : RadioButton1)->SetChecked(true);
    // These fields matter only for a report by hole number; the report by rows locks and greys
    // them.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ComboBox1, ComboBox2, ComboBox3, NumEdit_Z, CheckBox1})
      c->SetEnabled(byNumber);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ComboBox1, ComboBox2, ComboBox3, NumEdit_Z})
      c->SetColor(byNumber ? ui::clWindow : ui::clBtnFace);
  }
  // Called after the block because the handler returns at once while quiet. It narrows what the
  // loop above set: the Z field also needs its box ticked.
  CheckBox1Click(CheckBox1);
}

// Apart from the bore, the state comes from the plate's texts and not from the controls, so it is
// current only after ReadControls and the table readings.
void TMainForm::UpdateButtons() {
  TSheetgrid& sg = *plate_;
  const bool pressure = cmbDy->ItemIndex() >= 3;
  cmbPy->SetEnabled(pressure);
  cmbPy->SetColor(pressure ? ui::clWindow : ui::clBtnFace);
  // Without a boundary no drawn plate can match the choice, so the labels and the report lock as
  // well.
  if (DrawnFlag && sg.DoText.empty()) DrawnFlag = false;
  // The whole plate needs a boundary and a tube; the hole pattern alone needs just the tube.
  btnDrowTrubResh->SetEnabled(!sg.DoText.empty() && !sg.TubeDiameterText.empty());
  btnDrowElementTrubResh->SetEnabled(!sg.TubeDiameterText.empty());
  btnDelHole->SetEnabled(sg.CanDelete());
  btnAddHole->SetEnabled(sg.CanAdd());
  btnDrowRowAmountInf->SetEnabled(DrawnFlag);
  btnSaveInfToFile->SetEnabled(DrawnFlag);
}

void TMainForm::FormCreate(ui::TObject*) { plate_ = std::make_unique<TSheetgrid>(libraryFolder_); }

void TMainForm::FormActivate(ui::TObject*) {
  if (!plate_) return;
  SetCaption(kCaption);
  // The lists come from the tables once; a later activation keeps them.
  if (!listsLoaded_) {
    cmbDt->Items().Clear();
    cmbDt->Items().AddStrings(plate_->LoadTubeDiameters());
    cmbDy->Items().Clear();
    cmbDy->Items().AddStrings(plate_->LoadNominalBores());
    listsLoaded_ = true;
  }
  // The lists have to be filled by now, as Choose drops an index beyond their count.
  ShowValues();
  // An edited plate keeps its own pitch, typed or not; a new one takes the table's.
  if (!plate_->CurrentPlate) plate_->StepFromText = 0;
  // Run directly to read the boundary for the bore shown. It also clears DrawnFlag, which is why
  // the flag is set again below.
  cmbDyChange(cmbDy);
  // Only for a plate without holes: this handler drops a typed pitch and puts the angle back to 60
  // or 90, which a plate already laid out has to keep.
  if (plate_->Block.HolesLaidOut == 0) cmbDtChange(cmbDt);
  DrawnFlag = plate_->Block.Placed != 0;
  // The last update ran while DrawnFlag was cleared, so the buttons are set once more.
  UpdateButtons();
}

// The button handlers that work on the plate test plate_ first, and an activation after this does
// nothing.
void TMainForm::FormClose(ui::TObject*, ui::TCloseAction&) { plate_.reset(); }

void TMainForm::cmbDyChange(ui::TObject*) {
  if (Quiet()) return;
  ReadControls();
  UpdateButtons();
  // The plate in the drawing belongs to the former bore, so its labels and report are no longer
  // offered.
  DrawnFlag = false;
  // The pattern shown (radio and angle) is what the texts' numbers derive it from, so that reading
  // the table does not turn a square pattern back into a triangular one.
  plate_->Block.Angle = TextToNumber(plate_->AngleText);
  plate_->ReadBoundaryTable();
  // The table has just set a new Do or emptied it, and the draw button depends on that.
  UpdateButtons();
  ShowValues();
}

void TMainForm::cmbDtChange(ui::TObject*) {
  if (Quiet()) return;
  TSheetgrid& sg = *plate_;
  DrawnFlag = false;
  UpdateButtons();
  ReadControls();
  sg.ReadPitchTable();
  ShowValues();
  sg.Block.DtIndex = cmbDt->ItemIndex();
  // The surface is computed from numbers, so the chosen diameter text is converted before
  // ComputeSurface runs.
  sg.Block.TubeDiameter = TextToNumber(sg.TubeDiameterText);
  sg.ComputeSurface();
  sg.SurfaceText = ShortText5(sg.Block.Surface);
  StatusPanel1->SetCaption(" F = " + sg.SurfaceText);
  // A new tube takes its pitch from the table; a pitch typed for the former one no longer counts.
  sg.StepFromText = 0;
  edtAng->SetEnabled(false);
  rdgDivideTypeClick(rdgDivideType);
  sg.AngleText = rdgDivideType->ItemIndex() == 0 ? "60" : "90";
  edtAng->SetText(sg.AngleText);
}

void TMainForm::cmbPyChange(ui::TObject*) {
  if (Quiet()) return;
  ReadControls();
  UpdateButtons();
}

void TMainForm::rdgTrubReshTypeClick(ui::TObject*) {
  if (Quiet()) return;
  // ReadControls would take the report mode from the radio buttons, so the stored mode is kept and
  // put back after it.
  const std::uint8_t reportMode = plate_->Block.ReportMode;
  ReadControls();
  plate_->Block.ReportMode = reportMode;
  plate_->ReadBoundaryTable();
  // Runs after the table reading, which can change the pattern, and sets pattern and angle from
  // the radio group again.
  rdgDivideTypeClick(rdgDivideType);
  UpdateButtons();
  ShowValues();
}

void TMainForm::rdgDivideTypeClick(ui::TObject*) {
  if (Quiet()) return;
  TSheetgrid& sg = *plate_;
  const bool triangular = rdgDivideType->ItemIndex() == 0;
  sg.Block.Triangular = triangular ? 1 : 0;
  sg.AngleText = triangular ? "60" : "90";
  // This may run edtAngChange, which merely stores the same text.
  edtAng->SetText(sg.AngleText);
  edtAng->SetEnabled(false);
}

void TMainForm::chbOffsetClick(ui::TObject*) {
  if (Quiet()) return;
  // The offset shifts rows, so a drawn plate no longer fits. The box itself is read by the next
  // ReadControls.
  DrawnFlag = false;
  UpdateButtons();
}

void TMainForm::edtLenTrubChange(ui::TObject*) {
  if (Quiet()) return;
  TSheetgrid& sg = *plate_;
  sg.TubeLengthText = edtLenTrub->Text();
  // Of the values shown, only the heat exchange surface is worked out anew here, so DrawnFlag
  // stays as it is.
  sg.Block.TubeLength = TextToNumber(sg.TubeLengthText);
  sg.ComputeSurface();
  sg.SurfaceText = ShortText5(sg.Block.Surface);
  StatusPanel1->SetCaption(" F = " + sg.SurfaceText);
}

void TMainForm::edtStepChange(ui::TObject*) {
  if (Quiet()) return;
  plate_->PitchText = edtStep->Text();
  // Marks the pitch as typed. A new choice of tube clears the mark, and so does activating the
  // form for a plate that is not being edited.
  plate_->StepFromText = 1;
  // A square pattern keeps its 90 degrees, so its angle stays locked even with a typed pitch.
  if (rdgDivideType->ItemIndex() == 0) edtAng->SetEnabled(true);
}

void TMainForm::edtAngChange(ui::TObject*) {
  if (Quiet()) return;
  plate_->AngleText = edtAng->Text();
}

void TMainForm::RadioButton1Click(ui::TObject*) {
  if (Quiet()) return;
  // Stored before ShowValues, which sets the radio buttons from the block and would otherwise
  // switch back to the former mode.
  plate_->Block.ReportMode = 0;
  ShowValues();
}

void TMainForm::RadioButton2Click(ui::TObject*) {
  if (Quiet()) return;
  plate_->Block.ReportMode = 1;
  ShowValues();
}

void TMainForm::CheckBox1Click(ui::TObject*) {
  if (Quiet()) return;
  // In a report by rows the field stays locked whatever the box says.
  if (RadioButton2->Checked()) NumEdit_Z->SetEnabled(CheckBox1->Checked());
}

// Runs work that needs the host: the plate gets the current controls first, then the host's task
// access is opened and the form disabled, so no second command can start from it meanwhile. Both
// are undone in reverse order.
void TMainForm::HostStep(const std::function<void()>& work) {
  ReadControls();
  dt::EnableTaskAccess(1);
  SetEnabled(false);
  work();
  SetEnabled(true);
  dt::EnableTaskAccess(0);
}

// Like HostStep, but shows a wait caption and does not read the controls; the work does that
// itself when it needs them.
void TMainForm::WaitStep(const std::function<void()>& work) {
  dt::EnableTaskAccess(1);
  SetCaption("Подождите, пожалуйста ...");
  SetEnabled(false);
  work();
  SetEnabled(true);
  SetCaption(kCaption);
  dt::EnableTaskAccess(0);
}

void TMainForm::btnDrowTrubReshClick(ui::TObject*) {
  if (!plate_) return;
  bool drawn = false;
  // The work is run before HostStep returns, so capturing the local flag by reference is sound.
  HostStep([this, &drawn] {
    // Read right before drawing, so that the pitch fits the tube just taken from the controls.
    plate_->ReadPitchTable();
    drawn = plate_->DrawPlate() == 1;
  });
  // A refused plate draws nothing: the labels and the report stay as they were.
  if (drawn) DrawnFlag = true;
  ShowValues();
  UpdateButtons();
}

void TMainForm::btnDelHoleClick(ui::TObject*) {
  if (!plate_) return;
  HostStep([this] {
    // Only a result of 1 counts as done. The message appears while the form is still disabled.
    if (plate_->DeleteHoles() != 1) dt::Message("Не могу удалить отверстия");
  });
  // The removal changes the hole count and what may still be deleted or added, so both values and
  // buttons are renewed.
  ShowValues();
  UpdateButtons();
}

void TMainForm::btnAddHoleClick(ui::TObject*) {
  if (!plate_) return;
  HostStep([this] {
    if (plate_->AddHoles() != 1) dt::Message("Не могу добавить отверстия");
  });
  ShowValues();
  UpdateButtons();
}

void TMainForm::btnDrowElementTrubReshClick(ui::TObject*) {
  if (!plate_) return;
  HostStep([this] {
    // A plate already laid out keeps its pitch; only without one does the pattern need the table.
    // DrawnFlag is left alone, as a pattern is no plate to label or report.
    if (plate_->Block.HolesLaidOut == 0) plate_->ReadPitchTable();
    plate_->DrawHolePattern();
  });
}

void TMainForm::btnDrowRowAmountInfClick(ui::TObject*) {
  if (!plate_) return;
  WaitStep([this] {
    // Takes in the label height, which has no handler of its own, before the labels are drawn.
    ReadControls();
    plate_->DrawRowLabels();
    ShowValues();
  });
}

void TMainForm::btnSaveInfToFileClick(ui::TObject*) {
  if (!plate_) return;
  WaitStep([this] {
    SaveDialog1->SetInitialDir(libraryFolder_);
    if (SaveDialog1->Execute()) {
      // The report settings are read only once a file is chosen; a cancelled dialog leaves both
      // the plate and the disk as they were.
      ReadControls();
      plate_->WriteCoordinates(SaveDialog1->FileName());
    }
  });
}

void TMainForm::btnHelpClick(ui::TObject*) {
  dt::HelpRequest(platform::JoinPath(libraryFolder_, "Sheetgrid.hlp"), 1, ids::kHelpTopic);
}

void TMainForm::btnCloseClick(ui::TObject*) { Close(); }

}  // namespace sheetgrid
