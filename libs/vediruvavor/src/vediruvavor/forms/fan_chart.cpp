/*
 * Lets the user pick a fan's motor and working point on its characteristic chart and hands both
 * back to the caller. The two entry functions build the form through FanChartOf, which drops motor
 * variants whose picture is not found and gives up with a message when none is left. Initialise
 * then sets the caption, motor and working point and selects the variant, and Execute runs the
 * dialog. Changing the motor in the list selects its variant again. The caller's flow, pressure
 * and motor are written only after OK.
 */
#include "vediruvavor/forms/fan_chart.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/forms/motor_library.h"
#include "platform/codepage.h"
#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr int kNoCharacteristicText = 6010;
constexpr int kKilowattText = 1829;
constexpr std::uint32_t kFanChartHelp = 2043;
constexpr int kFlowLabelText = 6048;  // "Производительность, м3/ч"
constexpr int kLargeFontEditWidth = 70;
// Both row layouts keep the motor at 64 and the power right after its 40 bytes, at 104. The
// picture is the last field: 276 + 255 = 531 and 148 + 255 = 403, exactly the two row sizes.
constexpr std::size_t kRowMotorAt = 64, kRowPowerAt = 104, kRadialPictureAt = 276, kFanPictureAt = 148;

std::string ChartText(int id) { return dialogs::TheDialogHost().Text(id); }

// Only these three spellings count as no motor; three or more spaces would pass for a name.
bool BlankMotor(const std::string& text) { return text.empty() || text == " " || text == "  "; }

std::string Field(const char* field, std::size_t size) { return platform::GetFixedCp1251(field, size); }

// The row must hold at least pictureAt + 255 bytes. The fields are copied bytewise because nothing
// guarantees that the power is aligned inside the raw row.
CMotorVariant VariantAt(const std::uint8_t* row, std::size_t pictureAt) {
  CMotorVariant v{};
  std::memcpy(v.motor, row + kRowMotorAt, sizeof v.motor);
  std::memcpy(&v.power, row + kRowPowerAt, sizeof v.power);
  std::memcpy(v.picture, row + pictureAt, sizeof v.picture);
  // A text filling its whole field has no terminator, so the last byte is given up for one.
  v.motor[sizeof v.motor - 1] = '\0';
  v.picture[sizeof v.picture - 1] = '\0';
  return v;
}

// The caption of the fan types the catalogue names by their type name.
int TypeNameText(int listNumber) {
  // Keyed by list number. A number not listed gives 0, which Initialise takes as leaving the
  // caption alone.
  static const std::map<int, int> names = {{15, 1800}, {23, 1950}, {24, 5000}, {25, 2550}, {26, 2575}};
  const auto it = names.find(listNumber);
  return it == names.end() ? 0 : it->second;
}

}  // namespace

CMotorVariant MotorVariantOfRadialRow(const std::uint8_t* row) { return VariantAt(row, kRadialPictureAt); }
CMotorVariant MotorVariantOfFanRow(const std::uint8_t* row) { return VariantAt(row, kFanPictureAt); }

TFormPaint1::TFormPaint1(ui::TComponent* owner) : TFormPaint(owner) {
  SetName("TFormPaint1");
  SetClientWidth(582);
  SetClientHeight(462);
  if (auto* editor = dynamic_cast<ui::TControl*>(FindComponent("pPanel1"))) editor->SetVisible(false);
  Label17 = ui::NewControl<ui::TLabel>(this, this, "Label17", "Типоразмер двигателя", {456, 8, 120, 13});
  pComboBoxMotor = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxMotor", {456, 24, 120, 21});
  pComboBoxMotor->SetStyle(ui::csDropDownList);
  // Sorting separates list positions from positions in aVariants, so a variant has to be looked up
  // by its motor text and not by the item index.
  pComboBoxMotor->SetSorted(true);
  pEditNMotor = ui::NewControl<ui::TEdit>(this, this, "pEditNMotor", {456, 52, 120, 21});
  pEditNMotor->SetReadOnly(true);
  pEditNMotor->SetEnabled(false);
  pButtonInfoMotor = ui::NewButton(this, this, "pButtonInfoMotor", "Сведения", {456, 80, 120, 25});
  pButtonOk->SetBounds(330, 430, 75, 25);
  pButtonCancel->SetBounds(415, 430, 75, 25);
  pButtonHelp->SetBounds(500, 430, 75, 25);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  pComboBoxMotor->OnChange = [this](ui::TObject*) { MotorChanged(); };
  pButtonInfoMotor->OnClick = [this](ui::TObject*) { ShowMotorInfo(sMotor, sFanText); };
  SetHelpTopic(kFanChartHelp);
  // Each label shares its flow edit's parent, so the edit's Top can be used directly for it. They
  // stay hidden until AdjustLayout finds large fonts.
  ui::TLabel** labels[] = {&pLabelWork, &pLabelWorkCur, &pLabelWorkInput};
  ui::TEdit* flows[] = {pEditWork, pEditWorkCur, pEditWorkInput};
  const char* names[] = {"pLabelWork", "pLabelWorkCur", "pLabelWorkInput"};
  for (int i = 0; i < 3; ++i) {
    *labels[i] = ui::NewControl<ui::TLabel>(this, flows[i]->Parent(), names[i], "", {8, flows[i]->Top() + 3, 0, 13});
    (*labels[i])->SetVisible(false);
  }
}

void TFormPaint1::AdjustLayout() {
  TFormPaint::AdjustLayout();
  if (!bLargeFonts) return;
  for (ui::TLabel* label : {pLabelWork, pLabelWorkCur, pLabelWorkInput}) {
    label->SetCaption(ChartText(kFlowLabelText));
    label->SetVisible(true);
  }
  for (ui::TEdit* e : {pEditWork, pEditPres, pEditWorkCur, pEditPresCur, pEditWorkInput, pEditPresInput}) {
    // The right edge stays put: an edit at 100 with width 90 moves to 120 with width 70 and still
    // ends at 190. One already 70 wide or less is skipped, so a repeated call shifts nothing
    // further.
    if (e->Width() <= kLargeFontEditWidth) continue;
    // Narrower from the left: the labels take the room before them.
    e->SetBounds(e->Left() + e->Width() - kLargeFontEditWidth, e->Top(), kLargeFontEditWidth, e->Height());
  }
  pUpDown->SetHeight(pEditWorkMinPers->Height());
  UpDown1->SetHeight(pEditWorkMaxPers->Height());
}

// A rejected variant enters neither aVariants nor the list, so the two hold the same motors.
// nListNumber must be set beforehand, as the picture lookup takes it.
bool TFormPaint1::AddVariant(const CMotorVariant& variant) {
  if (!FindPicture(Field(variant.picture, sizeof variant.picture), nListNumber)) return false;
  aVariants.push_back(variant);
  pComboBoxMotor->Items().Add(Field(variant.motor, sizeof variant.motor));
  return true;
}

// With duplicate motor texts the first one wins. An empty aVariants also gives 0, which the range
// check in SelectVariant turns away.
std::size_t TFormPaint1::VariantOf(const std::string& motor) const {
  for (std::size_t i = 0; i < aVariants.size(); ++i)
    if (Field(aVariants[i].motor, sizeof aVariants[i].motor) == motor) return i;
  return 0;
}

// Expects the variants to be added already, since both the list selection and the variant lookup
// search them.
void TFormPaint1::Initialise(int listNumber, double q, double p, const std::string& fanText,
                             const std::string& designation, const std::string& motor) {
  nListNumber = listNumber;
  sFanText = fanText;
  sDesignation = designation;
  if (const int name = TypeNameText(listNumber)) SetCaption(ChartText(name) + " " + sDesignation);
  sMotor = motor;
  SelectCombo(*pComboBoxMotor, sMotor);
  // A single variant without a motor name leaves nothing to choose and nothing to look up, so both
  // controls are switched off.
  if (pComboBoxMotor->Items().Count() == 1 && BlankMotor(pComboBoxMotor->Items()[0])) {
    pComboBoxMotor->SetEnabled(false);
    pButtonInfoMotor->SetEnabled(false);
  }
  SetWorkingPoint(q, p);
  // The list is sorted: the variant is the one of the motor chosen, not of the list position.
  SelectVariant(VariantOf(sMotor));
}

// Repeats the picture lookup for this variant, because AddVariant ran it for each candidate in
// turn. A power of 5.5 shows as "N=5.50 " followed by the unit text.
void TFormPaint1::SelectVariant(std::size_t index) {
  if (index >= aVariants.size()) return;
  CurVariant = aVariants[index];
  FindPicture(Field(CurVariant.picture, sizeof CurVariant.picture), nListNumber);
  char text[64];
  std::snprintf(text, sizeof text, "N=%.2f ", static_cast<double>(CurVariant.power));
  pEditNMotor->SetText(text + ChartText(kKilowattText));
  if (nChartMode != dialogs::kChartLimited) SetLimit();
}

// No selection counts as an empty motor text. Choosing the same motor again skips the reselection,
// but the info button is still brought up to date.
void TFormPaint1::MotorChanged() {
  const int index = pComboBoxMotor->ItemIndex();
  const std::string text = index >= 0 ? pComboBoxMotor->Items()[index] : std::string();
  if (text != sMotor) {
    sMotor = text;
    SelectVariant(VariantOf(sMotor));
  }
  pButtonInfoMotor->SetEnabled(!BlankMotor(text));
}

namespace {

// Sets the list number before adding variants, since AddVariant searches by it. The null result
// comes after the message has been shown, so callers just return false.
std::unique_ptr<TFormPaint1> FanChartOf(int listNumber, const std::vector<CMotorVariant>& rows) {
  auto form = std::make_unique<TFormPaint1>(nullptr);
  form->nListNumber = listNumber;
  form->pComboBoxMotor->Items().Clear();
  form->aVariants.clear();
  for (const CMotorVariant& row : rows) form->AddVariant(row);
  if (form->aVariants.empty()) {
    dialogs::TheDialogHost().Error(ChartText(kNoCharacteristicText));
    return nullptr;
  }
  return form;
}

double PickedValue(const ui::TEdit& edit) { return dialogs::TextToNumber(edit.Text()); }

}  // namespace

// The flow, pressure and motor are both input and output; cancelling leaves all three as they
// were. A picked value of 0.1 or less counts as none and keeps the caller's.
bool ShowFanChartRad(int listNumber, float* q, float* p, const std::string& fanText, const std::string& designation,
                     std::string& motor, const std::vector<CMotorVariant>& rows) {
  std::unique_ptr<TFormPaint1> form = FanChartOf(listNumber, rows);
  if (!form) return false;
  form->Initialise(listNumber, *q, *p, fanText, designation, motor);
  if (!form->Execute()) return false;
  const bool motorChanged = form->sMotor != motor;
  motor = form->sMotor;
  const double q1 = PickedValue(*form->pEditWorkInput), p1 = PickedValue(*form->pEditPresInput);
  // The differences are taken before the outputs are overwritten. Going from 1000 to 1000.05 is
  // written back but not reported as a change, as it stays within 0.1.
  const bool flowChanged = q1 > 0.1 && std::fabs(q1 - *q) > 0.1;
  const bool pressureChanged = p1 > 0.1 && std::fabs(p1 - *p) > 0.1;
  if (q1 > 0.1) *q = static_cast<float>(q1);
  if (p1 > 0.1) *p = static_cast<float>(p1);
  return motorChanged || flowChanged || pressureChanged;
}

// Unlike the radial version, this one returns true on OK even with nothing changed, and accepts
// values down to just above 0.001.
bool ShowFanChart(int listNumber, std::uint32_t helpTopic, float* q, float* p, const std::string& fanText,
                  const std::string& designation, std::string& motor, const std::vector<CMotorVariant>& rows) {
  std::unique_ptr<TFormPaint1> form = FanChartOf(listNumber, rows);
  if (!form) return false;
  form->SetHelpTopic(helpTopic);
  form->Initialise(listNumber, *q, *p, fanText, designation, motor);
  if (!form->Execute()) return false;
  // The motor is read from the list itself; with no item selected the caller gets an empty text.
  const int index = form->pComboBoxMotor->ItemIndex();
  motor = index >= 0 ? form->pComboBoxMotor->Items()[index] : std::string();
  const double q1 = PickedValue(*form->pEditWorkInput), p1 = PickedValue(*form->pEditPresInput);
  if (q1 > 0.001) *q = static_cast<float>(q1);
  if (p1 > 0.001) *p = static_cast<float>(p1);
  return true;
}

}  // namespace vent
