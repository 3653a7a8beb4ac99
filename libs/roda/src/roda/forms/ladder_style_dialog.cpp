/*
 * Edits one stair style, keeping its linked sizes consistent while the user moves from field to
 * field. Leaving an edit runs a handler: rise, run, steps, riser and tread go through the style's
 * own setters, which may refuse, while landings, width and joints are simply stored. After an
 * accepted linked change all fields are shown anew from the record, the previous record goes onto
 * the rollback history and the preview is redrawn. The lock states live in the table returned by
 * StairLocks(), outside the dialog, and DoDataExchange copies them to and from the lock boxes. OK
 * finally writes the whole numbers of the fields into the record.
 */
#include "roda/forms/ladder_style_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/browser/browser.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "roda/forms/dialog_support.h"
#include "roda/geometry/plan_point.h"
#include "roda/styles/style_previews.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;

constexpr int kStairMaxSize = 10000000;
// Typed pace limits may reach 10000, while the spin buttons stop at 1000.
constexpr int kPaceLow = 200, kPaceHigh = 10000, kPaceSpinLow = 200, kPaceSpinHigh = 1000;

// Ties a lock box to its key in StairLocks() and to the edit that is disabled while the lock is
// on.
struct StairLock {
  int box;
  const char* key;
  int edit;
};
constexpr StairLock kStairLocks[] = {{kLckRise, "Hom", kEdtRise},
                           {kLckRun, "Lom", kEdtRun},
                           {kLckSteps, "N", kEdtSteps},
                           {kLckTread, "S", kEdtTread},
                           {kLckRiser, "H", kEdtRiser}};

// The range given to one spin button when the dialog opens; it is separate from the checks on
// typed values.
struct StairSpin {
  int id, low, high;
};
constexpr StairSpin kStairSpins[] = {{1189, 1, kStairMaxSize}, {1191, 1, kStairMaxSize},  {1068, kMinSteps, kMaxSteps},
                           {1069, 0, kStairMaxSize}, {1070, 0, kStairMaxSize},  {1065, 1, kStairMaxSize},
                           {1193, kPaceSpinLow, kPaceSpinHigh},       {1195, kPaceSpinLow, kPaceSpinHigh},
                           {1199, 1, 1000},     {1132, 1, 500},       {1133, 1, kStairMaxSize},
                           {1134, 1, kStairMaxSize}, {1135, 1, kStairMaxSize}};

// Drops the fraction, so 166.7 gives 166. The clamp to two billion either way keeps the conversion
// within the range of a 32-bit int.
int TruncatedWhole(double v) { return static_cast<int>(std::trunc(std::clamp(v, -2e9, 2e9))); }

ui::mfc::DialogTemplate LadderStyleLayout() {
  ui::mfc::DialogTemplate t{kDlgLadderStyle, "Стиль лестницы", 620, 420, {}};
  auto& items = t.items;
  constexpr int kStaName = 1080, kGrpStair = 1081, kGrpSteps = 1082, kGrpJunction = 1083;
  items.push_back({kStaName, Kind::Static, {10, 10, 60, 30}, "Стиль:", 0});
  items.push_back({kEdtStyleName, Kind::Edit, {70, 10, 300, 30}, "", 0});
  items.push_back({kChkAddToFile, Kind::CheckBox, {310, 10, 470, 30}, "Добавить в файл стилей", 0});
  items.push_back({kGrpStair, Kind::GroupBox, {10, 40, 200, 280}, "Лестница", 0});
  items.push_back({kGrpSteps, Kind::GroupBox, {210, 40, 400, 280}, "Ступени", 0});
  items.push_back({kGrpJunction, Kind::GroupBox, {410, 40, 610, 200}, "Вид и параметры примыкания", 0});
  // Each row: picture, edit, spin, lock box.
  const auto row = [&](int x, int y, int picture, int edit, int spin, int lock, unsigned style) {
    items.push_back({picture, Kind::Picture, {x, y, x + 24, y + 22}, "", 0});
    items.push_back({edit, Kind::Edit, {x + 28, y, x + 108, y + 22}, "", style});
    // An auto-buddy spin attaches to the control just before it, so it has to be added directly
    // after its edit. A zero id leaves out the spin or the lock box.
    if (spin != 0) items.push_back({spin, Kind::Spin, {x + 108, y, x + 124, y + 22}, "", ui::mfc::kAutoBuddy});
    if (lock != 0) items.push_back({lock, Kind::CheckBox, {x + 130, y, x + 154, y + 22}, "", ui::mfc::kPushLike});
  };
  row(20, 60, 1102, kEdtRise, 1189, kLckRise, 0);
  row(20, 90, 1107, kEdtRun, 1191, kLckRun, 0);
  // The flight length, like the pace further down, is calculated from other sizes, so its edit is
  // disabled and has no spin.
  row(20, 120, 1106, kEdtFlightLength, 0, 0, ui::mfc::kDisabled);
  row(20, 150, 1108, kEdtSteps, 1068, kLckSteps, 0);
  row(20, 180, 1104, kEdtUpperLanding, 1069, 0, 0);
  row(20, 210, 1105, kEdtLowerLanding, 1070, 0, 0);
  row(20, 240, 1103, kEdtStairWidth, 1065, 0, 0);
  row(220, 60, 1110, kEdtPaceMin, 1193, 0, 0);
  row(220, 90, 1111, kEdtPaceMax, 1195, 0, 0);
  row(220, 120, 1109, kEdtPace, 0, 0, ui::mfc::kDisabled);
  row(220, 150, 1112, kEdtTread, 1199, kLckTread, 0);
  row(220, 180, 1113, kEdtRiser, 1132, kLckRiser, 0);
  items.push_back({kChkNosing, Kind::CheckBox, {220, 220, 250, 250}, "", ui::mfc::kPushLike});
  items.push_back({kChkNoNosing, Kind::CheckBox, {255, 220, 285, 250}, "", ui::mfc::kPushLike});
  items.push_back({1122, Kind::Picture, {420, 60, 520, 130}, "", 0});
  row(420, 135, 1220, kEdtJointA, 1133, 0, 0);
  // Joints B and C share one line without pictures, so they are placed by hand, again with each
  // spin right after its edit.
  items.push_back({kEdtJointB, Kind::Edit, {420, 165, 500, 187}, "", 0});
  items.push_back({1134, Kind::Spin, {500, 165, 516, 187}, "", ui::mfc::kAutoBuddy});
  items.push_back({kEdtJointC, Kind::Edit, {520, 165, 590, 187}, "", 0});
  items.push_back({1135, Kind::Spin, {590, 165, 606, 187}, "", ui::mfc::kAutoBuddy});
  items.push_back({kChkFloorLevel, Kind::CheckBox, {420, 210, 450, 240}, "", ui::mfc::kPushLike});
  items.push_back({kChkBelowFloor, Kind::CheckBox, {455, 210, 485, 240}, "", ui::mfc::kPushLike});
  items.push_back({kPicPreview, Kind::Picture, {410, 250, 610, 370}, "", 0});
  items.push_back({kBtnRollback, Kind::Button, {10, 385, 90, 410}, "Откат", ui::mfc::kDisabled});
  items.push_back({ui::mfc::IDOK, Kind::Button, {350, 385, 430, 410}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {440, 385, 520, 410}, "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, {530, 385, 610, 410}, "Справка", 0});
  return t;
}

// Only loss of focus is mapped, so a value is handled when the user leaves the field and not at
// each keystroke. The six fields no rule links share OnFreeLeft.
const ui::TMessageMap<CDialogLadderStyle>& LadderStyleMap() {
  static const ui::TMessageMap<CDialogLadderStyle> map{
      {kEdtRise, ui::TNotify::KillFocus, &CDialogLadderStyle::OnRiseLeft},
      {kEdtRun, ui::TNotify::KillFocus, &CDialogLadderStyle::OnRunLeft},
      {kEdtSteps, ui::TNotify::KillFocus, &CDialogLadderStyle::OnStepsLeft},
      {kEdtRiser, ui::TNotify::KillFocus, &CDialogLadderStyle::OnRiserLeft},
      {kEdtTread, ui::TNotify::KillFocus, &CDialogLadderStyle::OnTreadLeft},
      {kEdtUpperLanding, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtLowerLanding, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtStairWidth, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtJointA, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtJointB, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtJointC, ui::TNotify::KillFocus, &CDialogLadderStyle::OnFreeLeft},
      {kEdtPaceMin, ui::TNotify::KillFocus, &CDialogLadderStyle::OnPaceMinLeft},
      {kEdtPaceMax, ui::TNotify::KillFocus, &CDialogLadderStyle::OnPaceMaxLeft},
  };
  return map;
}

}  // namespace

CDialogLadderStyle::CDialogLadderStyle(const LibrarySettings& settings)
    : CDialog(LadderStyleLayout()), settings_(settings) {
  LadderStyleMap().Connect(*this);
  // The lock table outlives the dialog, so the five entries are cleared to keep locks of an
  // earlier session from carrying over.
  for (const StairLock& lock : kStairLocks) StairLocks()[lock.key] = 0;
}

CDialogLadderStyle::~CDialogLadderStyle() = default;

bool CDialogLadderStyle::OnInitDialog() {
  SetIcon(kIconDialog, false);
  SetButtonIcon(kChkNosing, kIconNosing);
  SetButtonIcon(kChkNoNosing, kIconNoNosing);
  SetButtonIcon(kChkFloorLevel, kIconFloorLevel);
  SetButtonIcon(kChkBelowFloor, kIconBelowFloor);
  for (const StairLock& lock : kStairLocks) SetButtonIcon(lock.box, kIconUnlocked);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  tooltip_->AddTool(GetDlgItem(kChkNosing), LibText(kStrNosing));
  tooltip_->AddTool(GetDlgItem(kChkNoNosing), LibText(kStrNoNosing));
  tooltip_->AddTool(GetDlgItem(kChkFloorLevel), LibText(kStrFloorLevel));
  tooltip_->AddTool(GetDlgItem(kChkBelowFloor), LibText(kStrBelowFloor));
  tooltip_->Activate(true);
  // Ranges are set before ShowFromStyle puts the first numbers into the edits.
  for (const StairSpin& spin : kStairSpins) {
    Item<ui::TUpDown>(spin.id)->SetMin(spin.low);
    Item<ui::TUpDown>(spin.id)->SetMax(spin.high);
  }
  preview_ = PreviewWindow(*this, kPicPreview);
  ShowFromStyle(false);
  Redraw();
  return true;
}

// The whole numbers from the record: rounded, or with their fractions dropped after a rollback.
void CDialogLadderStyle::ShowFromStyle(bool truncate) {
  const auto whole = [truncate](double v) { return truncate ? TruncatedWhole(v) : RoundToInt(v); };
  // A record with no steps counts as one, which keeps the divisions below defined.
  const int n = style.stepCount == 0 ? 1 : style.stepCount;
  rise_ = whole(style.rise);
  run_ = whole(style.run);
  // The flight length is the hypotenuse of rise and run: 1500 and 2000 give 2500.
  length_ = whole(std::sqrt(style.rise * style.rise + style.run * style.run));
  steps_ = n;
  upper_ = whole(style.landing1);
  lower_ = whole(style.landing2);
  width_ = whole(style.width);
  paceMin_ = whole(style.ruleMin);
  paceMax_ = whole(style.ruleMax);
  // Pace is two risers plus one tread. With rise 3000, run 4500 and 18 steps it is 10500 / 18,
  // shown as 583; the tread is 250, and the riser of 166.67 shows as 167 when rounded or 166 when
  // truncated.
  pace_ = whole((2 * style.rise + style.run) / n);
  tread_ = whole(style.run / n);
  riser_ = whole(style.rise / n);
  // Fields A, B and C stand for joint2, joint3 and joint1; OnFreeLeft and OnOK write them back by
  // the same mapping.
  jointA_ = whole(style.joint2);
  jointB_ = whole(style.joint3);
  jointC_ = whole(style.joint1);
  UpdateData(false);
  // Each pair of boxes shows a single flag, so exactly one box of the pair is down.
  CheckDlgButton(kChkNosing, style.option1 != 0 ? 1 : 0);
  CheckDlgButton(kChkNoNosing, style.option1 != 0 ? 0 : 1);
  CheckDlgButton(kChkFloorLevel, style.option2 != 0 ? 1 : 0);
  CheckDlgButton(kChkBelowFloor, style.option2 != 0 ? 0 : 1);
}

// Tells whether a focus loss should be acted on. When the focus moves to Cancel the typed value is
// about to be dropped, so checking it would only put a warning in the way. An unknown target
// counts as a normal move.
bool CDialogLadderStyle::Listening() const {
  if (!active_) return false;
  const ui::TWinControl* next = FocusGoingTo();
  return next == nullptr || next != GetDlgItem(ui::mfc::IDCANCEL);
}

void CDialogLadderStyle::OnRiseLeft() { OnCoupledLeft(Coupled::kRise); }
void CDialogLadderStyle::OnRunLeft() { OnCoupledLeft(Coupled::kRun); }
void CDialogLadderStyle::OnStepsLeft() { OnCoupledLeft(Coupled::kSteps); }
void CDialogLadderStyle::OnRiserLeft() { OnCoupledLeft(Coupled::kRiser); }
void CDialogLadderStyle::OnTreadLeft() { OnCoupledLeft(Coupled::kTread); }

// Applies a change to one of the five linked sizes. The typed value is compared with the record
// first, then offered to the style's setter; a refusal restores the field, and success refreshes
// everything, because the setter may have moved other sizes too.
void CDialogLadderStyle::OnCoupledLeft(Coupled which) {
  if (!Listening()) return;
  // Taken before the setter runs, since this is the state Rollback has to return to.
  const CLadderStyle copy = style;
  if (!UpdateData(true)) return;
  const int n = style.stepCount == 0 ? 1 : style.stepCount;
  auto& locks = StairLocks();
  bool accepted = false;
  // The changed quantity is held fixed while the rule moves the others.
  const auto held = [&](const char* key, auto&& change) {
    // The user's own lock state is put back afterwards, so the temporary lock doesn't show up as a
    // setting.
    const std::int32_t before = locks[key];
    locks[key] = 1;
    accepted = change();
    locks[key] = before;
  };
  switch (which) {
    case Coupled::kRise:
      // Compares with the rounded value the field displays. A rise of 2999.6 shows as 3000, so
      // just passing through the field neither rounds the record nor adds a rollback step.
      if (rise_ == RoundToInt(style.rise)) return;
      held("Hom", [&] { return style.SetRiseHeight(rise_, true); });
      break;
    case Coupled::kRun:
      if (run_ == RoundToInt(style.run)) return;
      held("Lom", [&] { return style.SetRiseLength(run_, true); });
      break;
    case Coupled::kSteps:
      if (steps_ == style.stepCount) return;
      locks["N"] = 1;
      accepted = style.SetStepCount(steps_, true);
      locks["N"] = 0;
      break;
    case Coupled::kRiser:
      // Riser and tread aren't stored in the record; the comparison uses the quotient per step,
      // rounded as it is displayed.
      if (riser_ == RoundToInt(style.rise / n)) return;
      accepted = style.SetRiser(riser_, true);
      break;
    case Coupled::kTread:
      if (tread_ == RoundToInt(style.run / n)) return;
      accepted = style.SetTread(tread_, true);
      break;
  }
  if (!accepted) {
    PutBack(which);
    return;
  }
  ShowFromStyle(false);
  // Pushed only after acceptance, so refused values never take up a place in the history.
  Push(copy);
  Redraw();
}

// Writes the record's value over the refused one and returns the focus to that edit. Only the
// control's text changes; the member behind it keeps the refused number until the next UpdateData
// reads the edit again.
void CDialogLadderStyle::PutBack(Coupled which) {
  const int n = style.stepCount == 0 ? 1 : style.stepCount;
  int edit = kEdtRise;
  int value = 0;
  switch (which) {
    case Coupled::kRise: value = TruncatedWhole(style.rise); break;
    case Coupled::kRun: edit = kEdtRun, value = TruncatedWhole(style.run); break;
    // The step edit shows one less than the count, as in DoDataExchange.
    case Coupled::kSteps: edit = kEdtSteps, value = n - 1; break;
    case Coupled::kRiser: edit = kEdtRiser, value = TruncatedWhole(style.rise / n); break;
    case Coupled::kTread: edit = kEdtTread, value = TruncatedWhole(style.run / n); break;
  }
  SetDlgItemText(edit, std::to_string(value));
  if (auto* field = dynamic_cast<ui::TWinControl*>(GetDlgItem(edit))) field->SetFocus();
}

// Stores the six sizes that don't affect each other, all at once whichever field was left. No
// rollback step is added, but Rollback replaces the whole record, these sizes included.
void CDialogLadderStyle::OnFreeLeft() {
  if (!Listening() || !UpdateData(true)) return;
  style.landing1 = upper_;
  style.landing2 = lower_;
  style.width = width_;
  style.joint2 = jointA_;
  style.joint3 = jointB_;
  style.joint1 = jointC_;
  Redraw();
}

void CDialogLadderStyle::OnPaceMinLeft() { OnPaceLimitLeft(true); }
void CDialogLadderStyle::OnPaceMaxLeft() { OnPaceLimitLeft(false); }

// Keeps the two limits on either side of the current pace: the minimum must lie between 200 and
// the pace, the maximum between the pace and 10000. With a pace of 583 a minimum of 500 is stored,
// while a minimum of 600 brings the warning and the old value back.
void CDialogLadderStyle::OnPaceLimitLeft(bool minimum) {
  if (!Listening()) return;
  // Read before UpdateData, which overwrites the member with the typed number.
  const int before = minimum ? paceMin_ : paceMax_;
  if (!UpdateData(true)) return;
  const int value = minimum ? paceMin_ : paceMax_;
  const int low = minimum ? kPaceLow : pace_, high = minimum ? pace_ : kPaceHigh;
  if (low <= value && value <= high) {
    (minimum ? style.ruleMin : style.ruleMax) = value;
    return;
  }
  std::string text = LibText(kStrOutOfRange);
  const auto put = [&text](const std::string& mark, const std::string& by) {
    // Replaces only the first match, so the two "%i" calls must come in the order low, then high.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
  };
  put("%s", LibText(minimum ? kStrPaceMin : kStrPaceMax));
  put("%i", std::to_string(low));
  put("%i", std::to_string(high));
  SystemModalWarning(text);
  (minimum ? paceMin_ : paceMax_) = before;
  const int edit = minimum ? kEdtPaceMin : kEdtPaceMax;
  SetDlgItemText(edit, std::to_string(before));
  if (auto* field = dynamic_cast<ui::TWinControl*>(GetDlgItem(edit))) field->SetFocus();
}

// Brings icons and edits in line with the lock table: a locked size can't be typed over until its
// box is released.
void CDialogLadderStyle::ShowLocks() {
  for (const StairLock& lock : kStairLocks) {
    const bool locked = StairLocks()[lock.key] != 0;
    SetButtonIcon(lock.box, locked ? kIconLocked : kIconUnlocked);
    GetDlgItem(lock.edit)->SetEnabled(!locked);
  }
}

void CDialogLadderStyle::OnLock(int /*box*/) {
  // DoDataExchange carries the state of all the lock boxes into the table, so the id of the
  // clicked one isn't needed.
  UpdateData(true);
  ShowLocks();
}

// Handles two pairs of exclusive boxes, each pair backed by one flag of the style: option1 for
// nosing, option2 for the floor level. The first box of a pair stands for 1, the second for 0.
void CDialogLadderStyle::Choose(int box) {
  const bool nosingPair = box == kChkNosing || box == kChkNoNosing;
  std::int32_t& flag = nosingPair ? style.option1 : style.option2;
  const std::int32_t chosen = box == kChkNosing || box == kChkFloorLevel ? 1 : 0;
  const int partner = box == kChkNosing ? kChkNoNosing
                      : box == kChkNoNosing ? kChkNosing
                      : box == kChkFloorLevel ? kChkBelowFloor
                                              : kChkFloorLevel;
  // A click on the box that is already chosen would release it, so it is pressed again before the
  // early return.
  CheckDlgButton(box, 1);
  if (flag == chosen) return;
  flag = chosen;
  CheckDlgButton(partner, 0);
  Redraw();
}

// Adds a state to roll back to. The button is enabled with the first entry, and beyond kRollbacks
// entries the oldest one is dropped.
void CDialogLadderStyle::Push(const CLadderStyle& copy) {
  if (history_.empty()) GetDlgItem(kBtnRollback)->SetEnabled(true);
  history_.push_back(copy);
  if (history_.size() > kRollbacks) history_.erase(history_.begin());
}

void CDialogLadderStyle::Rollback() {
  if (history_.empty()) return;
  style = history_.back();
  history_.pop_back();
  // The record gets its exact former values back, while the fields show them with the fractions
  // cut off, unlike after a normal edit.
  ShowFromStyle(true);
  GetDlgItem(kBtnRollback)->SetEnabled(!history_.empty());
  Redraw();
}

// Does nothing without a preview window or a controller, so the caller must set controller before
// opening the dialog if a preview is wanted.
void CDialogLadderStyle::Redraw() {
  // The preview is drawn in the controller's document, the one the command runs in.
  if (preview_ != 0 && controller) DrawStairStylePreview(controller->Context().Document(), preview_, style);
}

// Lock boxes are looked up in their table first; the remaining ids go through the switch, and an
// unknown one is reported as not handled.
bool CDialogLadderStyle::OnCommand(int id) {
  for (const StairLock& lock : kStairLocks) {
    if (id == lock.box) {
      OnLock(id);
      return true;
    }
  }
  switch (id) {
    case kChkNosing:
    case kChkNoNosing:
    case kChkFloorLevel:
    case kChkBelowFloor: Choose(id); return true;
    case kBtnRollback: Rollback(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogLadderStyle::OnHelpCommand() { ShowRodaHelp(settings_, kHelpLadderStyle); }

// Takes the fields over directly, without the setters, and stays open if the exchange fails. The
// whole numbers shown replace any fractions in the record, so a rise of 2999.6 displayed as 3000
// is stored as 3000. Tread and riser are left out because they follow from run, rise and step
// count.
void CDialogLadderStyle::OnOK() {
  if (!UpdateData(true)) return;
  style.rise = rise_;
  style.run = run_;
  style.stepCount = steps_ == 0 ? 1 : steps_;
  style.landing2 = lower_;
  style.landing1 = upper_;
  style.width = width_;
  style.ruleMin = paceMin_;
  style.ruleMax = paceMax_;
  style.joint2 = jointA_;
  style.joint3 = jointB_;
  style.joint1 = jointC_;
  EndDialog(ui::mfc::IDOK);
}

// Changes already accepted remain in style, so the caller should take the record only when the
// dialog ends with OK.
void CDialogLadderStyle::OnCancel() {
  // Fields that lose the focus while the dialog closes change nothing.
  active_ = false;
  CDialog::OnCancel();
}

// Serves both directions: members to controls when showing, controls to members when saving.
void CDialogLadderStyle::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtStyleName, name);
  ui::mfc::DDX_Check(dx, kChkAddToFile, addToFile);
  // Transfers a number and then checks its range, so a value out of bounds makes UpdateData(true)
  // fail and the calling handler stop.
  const auto ranged = [&dx](int id, int& value, int low, int high) {
    ui::mfc::DDX_Text(dx, id, value);
    ui::mfc::DDV_MinMaxInt(dx, value, low, high);
  };
  ranged(kEdtRise, rise_, 1, kStairMaxSize);
  ranged(kEdtRun, run_, 1, kStairMaxSize);
  ranged(kEdtFlightLength, length_, 1, kStairMaxSize);
  // The edit shows N - 1 steps.
  int shownSteps = steps_ - 1;
  ui::mfc::DDX_Text(dx, kEdtSteps, shownSteps);
  // Undoes the subtraction in both directions: a count of 9 is shown as 8 and stays 9, and a typed
  // 10 becomes a count of 11.
  steps_ = shownSteps + 1;
  ranged(kEdtUpperLanding, upper_, 0, kStairMaxSize);
  ranged(kEdtLowerLanding, lower_, 0, kStairMaxSize);
  ranged(kEdtStairWidth, width_, 1, kStairMaxSize);
  // No fixed range applies to the pace limits here, because their bounds depend on the current
  // pace; OnPaceLimitLeft checks them.
  ui::mfc::DDX_Text(dx, kEdtPaceMin, paceMin_);
  ui::mfc::DDX_Text(dx, kEdtPaceMax, paceMax_);
  ui::mfc::DDX_Text(dx, kEdtPace, pace_);
  ui::mfc::DDX_Text(dx, kEdtTread, tread_);
  ui::mfc::DDX_Text(dx, kEdtRiser, riser_);
  ui::mfc::DDX_Text(dx, kEdtJointA, jointA_);
  ranged(kEdtJointB, jointB_, 1, kStairMaxSize);
  ranged(kEdtJointC, jointC_, 1, kStairMaxSize);
  for (const StairLock& lock : kStairLocks) {
    // The box works on a local copy that is then stored in the shared table; when showing, the
    // same value simply goes back.
    int locked = StairLocks()[lock.key];
    ui::mfc::DDX_Check(dx, lock.box, locked);
    StairLocks()[lock.key] = locked;
  }
}

}  // namespace roda
