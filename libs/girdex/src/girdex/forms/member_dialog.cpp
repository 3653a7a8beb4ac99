// Dialog 99 "Профиль".
#include "girdex/forms/member_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "hostapi/validators.h"
#include "girdex/forms/joints/error_dialog.h"
#include "girdex/joints/base/joint_errors.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "girdex/members/stability.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// A bit of the profile's options, not of the block's flags.
constexpr std::uint8_t kOptionRebuild = 0x08;
constexpr int kProjectionShift = 3;
// Three bits starting at kProjectionShift: projection 3 is stored as 3 << 3 = 0x18, and the field
// can hold 0 to 7 although the list offers at most four choices.
constexpr std::uint8_t kProjectionBits = 0x38;
constexpr int kIgnoreProjection = 3;
constexpr double kMaxLoad = 5000000;
constexpr double kMaxLineOffset = 250;
constexpr int kMaxQuantity = 100;
// Two extra lines closer than this count as the same line: 50 and 50.05 clash, 50 and 50.2 do not.
constexpr double kSameOffset = 0.1;

std::string Shown(double v) { return TrimNumber(kit::TrimNumber("%f", v), false); }

void SetBit(std::uint8_t& flags, std::uint8_t bit, bool on) {
  flags = static_cast<std::uint8_t>(on ? (flags | bit) : (flags & ~bit));
}

// The whole field is cleared first, so no tail of a longer earlier text stays in the record after
// a shorter one is written.
void PutField(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  platform::PutFixedCp1251(field, size, text);
}

}  // namespace

// Only creates the controls and sorts them into pages_; their values come in SetupWindow. The
// dialog holds a reference to the caller's profile, and most handlers write into it at once, so it
// must outlive the dialog. Controls not put into a page, such as the tabs and the bottom buttons,
// stay visible on every page.
TPDialog::TPDialog(ui::owl::TWindow* parent, Profile& copy, bool isNew)
    : LBaseDialog(parent, ids::kDlgProfile), copy_(copy), isNew_(isNew) {
  SetCaption("Профиль");
  SetClientWidth(470);
  SetClientHeight(350);
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, ids::kIdPageTabs, nullptr, {8, 8, 454, 24});
  // page_ is still the page being left here, because ShowPage sets the new one only in OnChange. A
  // false answer keeps the user on that page.
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = PageValid(page_); };
  tabs_->OnChange = [this](ui::TObject*) { ShowPage(tabs_->GetSel()); };
  auto& p0 = pages_[0];
  p0.push_back(kit::Label(this, this, "Сортамент", {8, 44, 0, 0}, 213));
  title_ = kit::Edit(this, this, ids::kIdGostTitle, {100, 40, 362, 21});
  p0.push_back(title_);
  p0.push_back(kit::Label(this, this, "Номер", {8, 72, 0, 0}, 212));
  size_ = kit::Edit(this, this, ids::kIdSizeText, {100, 68, 120, 21});
  p0.push_back(size_);
  p0.push_back(kit::Button(this, this, ids::kIdChooseSize, "Выбрать", {228, 66, 90, 25}));
  p0.push_back(kit::Label(this, this, "Марка материала", {8, 100, 0, 0}, 209));
  grade_ = kit::IdControl<ui::TComboBox>(this, this, ids::kIdSteelGrade, nullptr, {140, 96, 120, 21});
  grade_->SetStyle(ui::csDropDownList);
  p0.push_back(grade_);
  p0.push_back(kit::IdControl<ui::TGroupBox>(this, this, 206, "Параметры отрисовки", {8, 126, 454, 130}));
  flangeGroup_ = kit::IdControl<ui::TGroupBox>(this, this, ids::kIdFlangeGroup, "Полка", {16, 144, 200, 80});
  p0.push_back(flangeGroup_);
  flangeUp_ = kit::Check(this, this, ids::kIdFlangeUp, "Cверху", {24, 164, 0, 0});
  invisible_ = kit::Check(this, this, ids::kIdInvisible, "Невидимая", {24, 190, 0, 0});
  topView_ = kit::Check(this, this, ids::kIdTopView, "Вид сверху", {230, 150, 0, 0});
  // The casts give the braced list one element type; the loop cannot deduce it from pointers to
  // different control classes.
  for (ui::TControl* c : {static_cast<ui::TControl*>(flangeUp_), static_cast<ui::TControl*>(invisible_),
                          static_cast<ui::TControl*>(topView_)})
    p0.push_back(c);
  p0.push_back(kit::Label(this, this, "Проекция в чертеже", {230, 180, 0, 0}, 200));
  projection_ = kit::IdControl<ui::TComboBox>(this, this, ids::kIdProjection, nullptr, {230, 198, 150, 21});
  projection_->SetStyle(ui::csDropDownList);
  p0.push_back(projection_);
  rebuild_ = kit::Check(this, this, ids::kIdRebuildJoints, "Перестроить связанные узлы", {8, 264, 0, 0});
  p0.push_back(rebuild_);

  auto& p1 = pages_[1];
  p1.push_back(kit::Label(this, this, "Риска, мм", {8, 44, 0, 0}, 229));
  markOffset_ = kit::Edit(this, this, ids::kIdMarkOffset, {100, 40, 80, 21});
  p1.push_back(markOffset_);
  p1.push_back(kit::IdControl<ui::TGroupBox>(this, this, 244, "Дополнительные риски", {200, 40, 262, 120}));
  p1.push_back(kit::Label(this, this, "Риска, мм", {208, 64, 0, 0}, 248));
  lineOffset_ = kit::Edit(this, this, ids::kIdLineOffset, {290, 60, 70, 21});
  lines_ = kit::IdControl<ui::TListBox>(this, this, ids::kIdLineList, nullptr, {208, 88, 150, 64});
  addLine_ = kit::Button(this, this, ids::kIdAddLine, "Добавить", {366, 60, 88, 25});
  removeLine_ = kit::Button(this, this, ids::kIdRemoveLine, "Удалить", {366, 92, 88, 25});
  for (ui::TControl* c : {static_cast<ui::TControl*>(lineOffset_), static_cast<ui::TControl*>(lines_),
                          static_cast<ui::TControl*>(addLine_), static_cast<ui::TControl*>(removeLine_)})
    p1.push_back(c);
  endTabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, ids::kIdEndTabs, nullptr, {8, 168, 454, 24});
  // StoreEnd writes to the end that end_ still names, so the old end is saved before OnChange
  // moves end_ and shows the other one. Swapping these steps would put one end's cuts into the
  // other.
  endTabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = StoreEnd(); };
  endTabs_->OnChange = [this](ui::TObject*) {
    end_ = endTabs_->GetSel();
    ShowEnd();
  };
  p1.push_back(endTabs_);
  p1.push_back(kit::IdControl<ui::TGroupBox>(this, this, 231, "Выруб", {8, 198, 220, 80}));
  p1.push_back(kit::Label(this, this, "L1, мм", {16, 222, 0, 0}, 234));
  notch1_ = kit::Edit(this, this, ids::kIdNotchL1, {100, 218, 80, 21});
  p1.push_back(kit::Label(this, this, "L2, мм", {16, 250, 0, 0}, 236));
  notch2_ = kit::Edit(this, this, ids::kIdNotchL2, {100, 246, 80, 21});
  p1.push_back(kit::IdControl<ui::TGroupBox>(this, this, 232, "Скос", {240, 198, 220, 80}));
  p1.push_back(kit::Label(this, this, "L1, мм", {248, 222, 0, 0}, 238));
  bevel1_ = kit::Edit(this, this, ids::kIdBevelL1, {330, 218, 80, 21});
  p1.push_back(kit::Label(this, this, "L2, мм", {248, 250, 0, 0}, 240));
  bevel2_ = kit::Edit(this, this, ids::kIdBevelL2, {330, 246, 80, 21});
  for (ui::TControl* c : {notch1_, notch2_, bevel1_, bevel2_}) p1.push_back(c);

  auto& p2 = pages_[2];
  p2.push_back(kit::Label(this, this, "Обозначение", {8, 44, 0, 0}, 217));
  designation_ = kit::Edit(this, this, ids::kIdDesignation, {200, 40, 262, 21}, 127);
  p2.push_back(kit::Label(this, this, "Наименование", {8, 72, 0, 0}, 219));
  name_ = kit::Edit(this, this, ids::kIdName, {200, 68, 262, 21}, 127);
  p2.push_back(kit::Label(this, this, "Маркировка", {8, 100, 0, 0}, 221));
  marking_ = kit::Edit(this, this, ids::kIdMarking, {200, 96, 262, 21}, 127);
  p2.push_back(kit::Label(this, this, "Количество", {8, 128, 0, 0}, 222));
  quantity_ = kit::Edit(this, this, ids::kIdQuantity, {200, 124, 80, 21});
  p2.push_back(kit::Label(this, this, "Расчетная нагрузка, т", {8, 156, 0, 0}, 225));
  load_ = kit::Edit(this, this, ids::kIdLoad, {200, 152, 80, 21});
  p2.push_back(kit::Label(this, this, "Коэффициент режима работы", {8, 184, 0, 0}, 227));
  coefficient_ = kit::Edit(this, this, ids::kIdWorkCoefficient, {200, 180, 80, 21});
  for (ui::TControl* c : {designation_, name_, marking_, quantity_, load_, coefficient_}) p2.push_back(c);

  apply_ = kit::Button(this, this, ids::kIdApply, "Применить", {8, 318, 80, 25});
  kit::Button(this, this, 1, "Создать", {96, 318, 80, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {184, 318, 80, 25});
  kit::Button(this, this, 9, "Справка", {272, 318, 80, 25});
  kit::Button(this, this, 2220, "Масштаб", {360, 318, 80, 25});
  // Size and standard change only through ChooseSize, which updates the block and everything that
  // depends on it together.
  title_->SetReadOnly(true);
  size_->SetReadOnly(true);
}

int TPDialog::GetIdTopicHelp() { return ids::kHelpProfilePage0 + page_; }

// The flange's extent across the member as drawn: a block 100 wide and 63 high gives 100 in top
// view and 63 otherwise. It limits the mark offset and the second legs of notch and bevel, so a
// change of size or view can change those limits.
double TPDialog::FlangeHeight() const {
  return (copy_.block.flags & profile_flag::kTopView) ? copy_.block.width : copy_.block.height;
}

// Loads the block into the controls while settingUp_ is true, so the edit handlers that test it
// ignore these changes. The rules run after the plain values are shown, because they may disable
// controls, reset what they show and clear the matching data. The apply button is disabled and
// settingUp_ dropped only at the end.
void TPDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  ProfileStruct& b = copy_.block;
  b.end1.angleFlags = 0;
  b.end2.angleFlags = 0;
  tabs_->Add(girdex::Text(ids::kStrTabProfile));
  tabs_->Add(girdex::Text(ids::kStrTabMarking));
  tabs_->Add(girdex::Text(ids::kStrTabPart));
  // The first legs of notch and bevel run along the member, so they may not exceed the distance
  // between its ends: from (0, 0) to (300, 400) that is 500.
  const double length = std::hypot(b.x2 - b.x1, b.y2 - b.y1);
  notch1_->SetValidator(dt::GetValidator(0, length, dt::kValidateReal));
  bevel1_->SetValidator(dt::GetValidator(0, length, dt::kValidateReal));
  load_->SetValidator(dt::GetValidator(0, kMaxLoad, dt::kValidateReal));
  markOffset_->SetValidator(dt::GetValidator(0, FlangeHeight(), dt::kValidateReal));
  coefficient_->SetValidator(dt::GetValidator(0.5, 1.0, dt::kValidateReal));
  quantity_->SetValidator(dt::GetValidator(0, kMaxQuantity, dt::kValidateWhole));
  lineOffset_->SetValidator(dt::GetValidator(0, kMaxLineOffset, dt::kValidateReal));
  size_->SetText(ProfileSizeText(b.gost, b.width, b.height, b.thickness));
  title_->SetText(GostTitle(b.gost, QualityCode(b), b.flags & profile_flag::kExecution2));
  designation_->SetText(FieldText(b.designation));
  name_->SetText(FieldText(b.name));
  marking_->SetText(FieldText(b.marking));
  load_->SetText(Shown(b.load));
  markOffset_->SetText(Shown(b.markOffset));
  endTabs_->Add(girdex::Text(ids::kStrEnd1));
  endTabs_->Add(girdex::Text(ids::kStrEnd2));
  ShowEnd();
  for (int i = 0; i < 6; ++i) grade_->Items().Add(girdex::Text(ids::kStrSteelFirst + i));
  const int grade = b.steelGrade;
  // A stored grade outside the six listed is shown as the nearest end of the list, for example 9
  // as item 5.
  grade_->SetItemIndex(std::clamp(grade, 0, 5));
  ProjectionRule();
  coefficient_->SetText(Shown(b.workCoefficient));
  char count[16];
  std::snprintf(count, sizeof count, "%i", b.quantity);
  quantity_->SetText(count);
  ui::owl::SetCheck(*flangeUp_, (b.flags & profile_flag::kFlangeUp) ? 1 : 0);
  ui::owl::SetCheck(*invisible_, (b.flags & profile_flag::kInvisible) ? 1 : 0);
  ui::owl::SetCheck(*topView_, (b.flags & profile_flag::kTopView) ? 1 : 0);
  ui::owl::SetCheck(*rebuild_, (copy_.options & kOptionRebuild) ? 1 : 0);
  // The list follows the order of extraLines, and RemoveLine relies on equal indices in both.
  for (const AddMarkStruct& e : copy_.extraLines) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", e.offset);
    lines_->Items().Add(text);
  }
  if (lineOffset_->Text().empty()) lineOffset_->SetText("0");
  // Extra lines can be added or removed only for a new member; for an existing one they are just
  // listed.
  for (ui::TControl* c : {static_cast<ui::TControl*>(lines_), static_cast<ui::TControl*>(lineOffset_),
                          static_cast<ui::TControl*>(addLine_), static_cast<ui::TControl*>(removeLine_)})
    c->SetEnabled(isNew_);
  CutRule();
  KindRule();
  ShowPage(0);
  apply_->SetEnabled(false);
  settingUp_ = false;
  ConvertLangSource();
}

void TPDialog::ShowPage(int page) {
  page_ = page;
  for (int p = 0; p < 3; ++p)
    for (ui::TControl* c : pages_[static_cast<std::size_t>(p)]) c->SetVisible(p == page);
}

// Checks the fields that carry a validator and reports the first bad one. Page 0 has only choices
// and read-only texts, so it always passes. The offset typed for a new extra line is left out, as
// AddLine checks it itself.
bool TPDialog::PageValid(int page) {
  if (page == 1)
    return notch1_->IsValid(true) && bevel1_->IsValid(true) && markOffset_->IsValid(true) &&
           notch2_->IsValid(true) && bevel2_->IsValid(true);
  if (page == 2) return coefficient_->IsValid(true) && quantity_->IsValid(true) && load_->IsValid(true);
  return true;
}

// Sets which flange and view options the profile kind allows. An I-beam has no flange options. A
// channel has one of the two: "up" in top view, "invisible" otherwise. An angle keeps both. It
// must run again whenever the size or the top view changes.
void TPDialog::KindRule() {
  ProfileStruct& b = copy_.block;
  const int kind = ProfileKind(b.gost);
  const bool top = b.flags & profile_flag::kTopView;
  topView_->SetCaption(girdex::Text(kind == kKindAngle ? 124 : 125));
  const bool beam = kind == kKindIBeam;
  flangeUp_->SetEnabled(!beam);
  invisible_->SetEnabled(!beam);
  flangeGroup_->SetEnabled(!beam);
  flangeGroup_->SetCaption(girdex::Text(kind == kKindAngle || (kind == kKindChannel && !top) ? 126 : 127));
  if (kind == kKindChannel) {
    if (!top) flangeUp_->SetEnabled(false);
    if (top) invisible_->SetEnabled(false);
  }
  topView_->SetEnabled(kind != kKindNone);
  // These two standards lose the top view option whatever the kind test above gave.
  if (b.gost == kGost8509 || b.gost == kGost19771) topView_->SetEnabled(false);
  const std::pair<ui::TCheckBox*, std::uint8_t> boxes[] = {
      {flangeUp_, profile_flag::kFlangeUp}, {invisible_, profile_flag::kInvisible}, {topView_, profile_flag::kTopView}};
  // A disabled box is also unchecked and its bit cleared, so the block never keeps an option the
  // user cannot see or undo. The loss is lasting: a channel's "up" flag cleared on leaving top
  // view does not come back with it.
  for (const auto& [box, bit] : boxes) {
    if (box->Enabled()) continue;
    ui::owl::SetCheck(*box, 0);
    SetBit(b.flags, bit, false);
  }
}

// Refills the list for the profile kind. An angle has no choice 2, so the last choice, stored as
// 3, stands at index 2 there; ProjectionChanged makes the reverse step. For other kinds index and
// stored value agree, and a larger stored value, such as 6, shows as the last item, 3.
void TPDialog::ProjectionRule() {
  const bool angle = ProfileKind(copy_.block.gost) == kKindAngle;
  projection_->Items().Clear();
  for (int i = 0; i < 4; ++i)
    if (!(angle && i == 2)) projection_->Items().Add(girdex::Text(ids::kStrProjectionFirst + i));
  const int stored = (copy_.block.flags & kProjectionBits) >> kProjectionShift;
  projection_->SetItemIndex(angle && stored == kIgnoreProjection ? 2 : std::min(stored, projection_->Items().Count() - 1));
}

// End cuts are open only to an angle whose marking line is a line segment. Otherwise the four
// lengths are zeroed for both ends, not just the one shown, so cuts entered for an earlier size do
// not stay hidden in the block.
void TPDialog::CutRule() {
  const bool cuts = ProfileKind(copy_.block.gost) == kKindAngle && dt::ObjectType(copy_.markingLine) == dt::LINESEG_OBJ;
  for (ui::TControl* c : {static_cast<ui::TControl*>(notch1_), static_cast<ui::TControl*>(notch2_),
                          static_cast<ui::TControl*>(bevel1_), static_cast<ui::TControl*>(bevel2_),
                          static_cast<ui::TControl*>(endTabs_)})
    c->SetEnabled(cuts);
  if (cuts) return;
  for (EndCutStruct* e : {&copy_.block.end1, &copy_.block.end2}) {
    // The other fields of the end come along in the copy and go back unchanged.
    EndCutStruct v = *e;
    v.notchL1 = v.notchL2 = v.bevelL1 = v.bevelL2 = 0;
    *e = v;
  }
  for (ui::owl::TEdit* e : {notch1_, notch2_, bevel1_, bevel2_}) e->SetText("0");
}

void TPDialog::ShowEnd() {
  // A copy, so writing to the block while the fields are being filled cannot alter the values
  // still to be shown.
  const EndCutStruct e = end_ == 0 ? copy_.block.end1 : copy_.block.end2;
  const double h = FlangeHeight();
  notch1_->SetText(Shown(e.notchL1));
  bevel1_->SetText(Shown(e.bevelL1));
  // A second leg above the flange is dropped.
  notch2_->SetValidator(dt::GetValidator(0, h, dt::kValidateReal));
  bevel2_->SetValidator(dt::GetValidator(0, h, dt::kValidateReal));
  // With a flange height of 63, a stored second leg of 70 shows as 0, while 63 itself is kept.
  notch2_->SetText(Shown(e.notchL2 > h ? 0 : e.notchL2));
  bevel2_->SetText(Shown(e.bevelL2 > h ? 0 : e.bevelL2));
}

// Stores all four lengths or none: one bad field is reported and leaves the block as it was. The
// false result also stops the change of end tab.
bool TPDialog::StoreEnd() {
  if (!notch1_->IsValid(true) || !notch2_->IsValid(true) || !bevel1_->IsValid(true) || !bevel2_->IsValid(true))
    return false;
  // Starts from the stored end so that fields without a control here keep their values.
  EndCutStruct e = end_ == 0 ? copy_.block.end1 : copy_.block.end2;
  e.notchL1 = static_cast<float>(kit::EditNumber(*notch1_));
  e.notchL2 = static_cast<float>(kit::EditNumber(*notch2_));
  e.bevelL1 = static_cast<float>(kit::EditNumber(*bevel1_));
  e.bevelL2 = static_cast<float>(kit::EditNumber(*bevel2_));
  (end_ == 0 ? copy_.block.end1 : copy_.block.end2) = e;
  return true;
}

void TPDialog::ChooseSize() {
  if (!ChooseProfileSize(this, copy_)) return;
  ProfileStruct& b = copy_.block;
  size_->SetText(ProfileSizeText(b.gost, b.width, b.height, b.thickness));
  title_->SetText(GostTitle(b.gost, QualityCode(b), b.flags & profile_flag::kExecution2));
  // KindRule comes before the flange height is used below, because it may clear the top view bit
  // and so switch FlangeHeight from width to height.
  KindRule();
  CutRule();
  ProjectionRule();
  // An offset beyond the new flange is pulled to its edge: 60 on a flange of 50 becomes 50.
  // Without this the old value would fail the new validator.
  if (b.markOffset > FlangeHeight()) {
    b.markOffset = static_cast<float>(FlangeHeight());
    markOffset_->SetText(Shown(b.markOffset));
  }
  markOffset_->SetValidator(dt::GetValidator(0, FlangeHeight(), dt::kValidateReal));
  Changed();
}

void TPDialog::GradeChanged() {
  // With nothing selected the index is -1, which is stored as grade 0.
  copy_.block.steelGrade = std::max(grade_->ItemIndex(), 0);
  Changed();
}

void TPDialog::ProjectionChanged() {
  int index = projection_->ItemIndex();
  if (index < 0) return;
  if (ProfileKind(copy_.block.gost) == kKindAngle && index == 2) index = kIgnoreProjection;
  // Only the projection bits are replaced; the view and flange options share this byte. Index 1
  // puts 0x08 into it.
  copy_.block.flags = static_cast<std::uint8_t>((copy_.block.flags & ~kProjectionBits) | (index << kProjectionShift));
  Changed();
}

void TPDialog::FlangeUpClicked() {
  SetBit(copy_.block.flags, profile_flag::kFlangeUp, flangeUp_->Checked());
  Changed();
}

void TPDialog::InvisibleClicked() {
  SetBit(copy_.block.flags, profile_flag::kInvisible, invisible_->Checked());
  Changed();
}

void TPDialog::TopViewClicked() {
  SetBit(copy_.block.flags, profile_flag::kTopView, topView_->Checked());
  // Top view decides both which flange options are allowed and what FlangeHeight returns, so the
  // options are settled first and the offset's limit is renewed after.
  KindRule();
  markOffset_->SetValidator(dt::GetValidator(0, FlangeHeight(), dt::kValidateReal));
  Changed();
}

// Does not call Changed: the option alters nothing Apply draws, so it leaves the apply button
// alone.
void TPDialog::RebuildClicked() { SetBit(copy_.options, kOptionRebuild, rebuild_->Checked()); }

void TPDialog::MarkOffsetChanged() {
  // The quiet check lets the user pass through unfinished input without messages; the block keeps
  // its last valid offset until the text is valid again. The load and coefficient handlers work
  // the same way.
  if (settingUp_ || !markOffset_->IsValid(false)) return;
  copy_.block.markOffset = static_cast<float>(kit::EditNumber(*markOffset_));
  Changed();
}

void TPDialog::CutChanged() {
  if (settingUp_) return;
  ui::owl::TEdit* edits[] = {notch1_, notch2_, bevel1_, bevel2_};
  // StoreEnd reports bad input, so all four fields are first tested silently; otherwise a message
  // could appear in the middle of typing.
  for (ui::owl::TEdit* e : edits)
    if (!e->IsValid(false)) return;
  StoreEnd();
  Changed();
}

void TPDialog::LoadChanged() {
  if (settingUp_ || !load_->IsValid(false)) return;
  copy_.block.load = static_cast<float>(kit::EditNumber(*load_));
  Changed();
}

void TPDialog::CoefficientChanged() {
  // The Modified test also leaves out text that was set by the program rather than typed.
  if (settingUp_ || !coefficient_->Modified() || !coefficient_->IsValid(false)) return;
  copy_.block.workCoefficient = static_cast<float>(kit::EditNumber(*coefficient_));
  Changed();
}

void TPDialog::LineOffsetChanged() {
  // An emptied field goes back to 0, so there is a number to read when the line is added.
  if (lineOffset_->Text().empty()) lineOffset_->SetText("0");
}

// Takes the offset into the list and the profile together, unless a line already lies within
// kSameOffset of it. Nothing is drawn until Apply.
void TPDialog::AddLine() {
  if (!lineOffset_->IsValid(true)) return;
  const float offset = static_cast<float>(kit::EditNumber(*lineOffset_));
  for (const AddMarkStruct& e : copy_.extraLines) {
    if (std::fabs(e.offset - offset) < kSameOffset) {
      dt::Message(girdex::Text(ids::kStrSameExtraLine));
      return;
    }
  }
  lines_->Items().Add(lineOffset_->Text());
  copy_.extraLines.push_back({0, offset});
  Changed();
}

void TPDialog::RemoveLine() {
  const int index = lines_->ItemIndex();
  // Covers an empty selection, which gives -1, as well as an index past the stored lines.
  if (index < 0 || index >= static_cast<int>(copy_.extraLines.size())) return;
  lines_->Items().Delete(index);
  // The entry is kept, since its line may already be in the drawing and the handle is needed to
  // delete it at the next Apply.
  removedLines.push_back(copy_.extraLines[static_cast<std::size_t>(index)]);
  copy_.extraLines.erase(copy_.extraLines.begin() + index);
  Changed();
}

// Redraws the member from the edited copy: the old groups go before the new ones are built, then
// the outline and hole groups that exist are highlighted. Removed extra lines are deleted before
// the remaining ones are drawn.
void TPDialog::Apply() {
  copy_.DeleteGroups(true);
  copy_.BuildHoles(false);
  if (copy_.outlineGroup) dt::LightObj(copy_.outlineGroup, 1);
  if (copy_.holeGroup) dt::LightObj(copy_.holeGroup, 1);
  for (AddMarkStruct& e : removedLines) {
    if (e.line != 0 && dt::ExistObj(e.line)) DeleteWithAttrs(e.line);
    // removedLines is not emptied here, so the handle is zeroed to keep a later Apply from
    // deleting the same object again.
    e.line = 0;
  }
  copy_.DrawExtraLines();
  apply_->SetEnabled(false);
}

// Checks both pages with validators whichever is shown, since OK can be pressed from any of them.
// The quantity and the three texts are stored only here; editing them does not enable the apply
// button. Pending geometry is then drawn, and the dialog closes at once only if the load check
// finds nothing.
void TPDialog::CmOk() {
  if (!PageValid(1) || !PageValid(2)) return;
  ProfileStruct& b = copy_.block;
  b.quantity = kit::EditWhole(*quantity_);
  PutField(b.designation, sizeof b.designation, designation_->Text());
  PutField(b.name, sizeof b.name, name_->Text());
  PutField(b.marking, sizeof b.marking, marking_->Text());
  if (apply_->Enabled()) Apply();
  std::vector<std::string> findings;
  // The check gets a free length worked out from the joint hole positions and the member's length,
  // with the load and grade already in the block.
  CheckLoad(b, FreeLength(copy_.JointHolePositions(), ProfileLength(copy_)), findings);
  if (findings.empty()) {
    LBaseDialog::CmOk();
    return;
  }
  // The error list over this dialog: its "Игнорировать" tells this dialog to close with OK (EvMessage),
  // its "ОК" leaves the member open for mending.
  JointErrors errors;
  for (const std::string& f : findings) errors.AddText(f);
  ShowErrorsInDialog(this, errors);
}

void TPDialog::EvMessage(unsigned message, long wParam, long lParam) {
  // Goes straight to the base's OK, not this class's CmOk, which would run the load check again
  // and bring the same list back. The fields were already stored by the CmOk call that opened the
  // list.
  if (message == kMsgAcceptJoint && wParam == 1) {
    LBaseDialog::CmOk();
    return;
  }
  LBaseDialog::EvMessage(message, wParam, lParam);
}

void TPDialog::ConnectTable() {
  // The static table is built once and shared by all instances; Connect binds it to this one. The
  // designation, name, marking and quantity fields have no entry because CmOk reads them.
  static const ui::TMessageMap<TPDialog> table = {
      {ids::kIdChooseSize, ui::TNotify::Clicked, &TPDialog::ChooseSize},
      {ids::kIdSteelGrade, ui::TNotify::SelChange, &TPDialog::GradeChanged},
      {ids::kIdProjection, ui::TNotify::SelChange, &TPDialog::ProjectionChanged},
      {ids::kIdFlangeUp, ui::TNotify::Clicked, &TPDialog::FlangeUpClicked},
      {ids::kIdInvisible, ui::TNotify::Clicked, &TPDialog::InvisibleClicked},
      {ids::kIdTopView, ui::TNotify::Clicked, &TPDialog::TopViewClicked},
      {ids::kIdRebuildJoints, ui::TNotify::Clicked, &TPDialog::RebuildClicked},
      {ids::kIdMarkOffset, ui::TNotify::Change, &TPDialog::MarkOffsetChanged},
      {ids::kIdNotchL1, ui::TNotify::Change, &TPDialog::CutChanged},
      {ids::kIdNotchL2, ui::TNotify::Change, &TPDialog::CutChanged},
      {ids::kIdBevelL1, ui::TNotify::Change, &TPDialog::CutChanged},
      {ids::kIdBevelL2, ui::TNotify::Change, &TPDialog::CutChanged},
      {ids::kIdLoad, ui::TNotify::Change, &TPDialog::LoadChanged},
      {ids::kIdWorkCoefficient, ui::TNotify::Change, &TPDialog::CoefficientChanged},
      {ids::kIdLineOffset, ui::TNotify::Change, &TPDialog::LineOffsetChanged},
      {ids::kIdAddLine, ui::TNotify::Clicked, &TPDialog::AddLine},
      {ids::kIdRemoveLine, ui::TNotify::Clicked, &TPDialog::RemoveLine},
      {ids::kIdApply, ui::TNotify::Clicked, &TPDialog::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
