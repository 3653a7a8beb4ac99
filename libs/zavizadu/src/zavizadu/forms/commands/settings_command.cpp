/*
 * Shows the library defaults in a modal dialog and, on OK, hands them back to the shared
 * configuration object. OnInitDialog copies the two bar records into members, builds a page on
 * each, and gives the options page the configuration's own setup record instead of a copy. The
 * pages are created at run time and stacked around the template's controls. CanClose checks the
 * step first, then gathers and saves the pages, or on Cancel reloads the lists.
 */
#include "zavizadu/forms/commands/settings_command.h"

#include <cstdio>
#include <cstdlib>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "appbase/forms/number_edit.h"

namespace zavizadu {

namespace {

using ui::mfc::Kind;
using S = CDlgSetup;

constexpr int kSetupSmallIcon = 8028;
constexpr int kSetupPageX = 5, kSetupPageY = 5;

// Holds just the fixed controls. The space above the step label is for the two bar pages and the
// space below it for the options page, which OnInitDialog creates and places.
ui::mfc::DialogTemplate SetupDialogLayout() {
  return {S::kTemplateId,
          "Настройка библиотеки",
          344,
          432,
          {
              {S::kMinStepLabel, Kind::Static, ui::Rect(8, 196, 250, 216), "Минимальный шаг от заданного, %", 0},
              {S::kMinStep, Kind::Edit, ui::Rect(256, 194, 330, 216), "", 0},
              {S::kUseDO, Kind::CheckBox, ui::Rect(8, 340, 330, 360), "Создать ДРАФТОН-Объект", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(52, 396, 132, 422), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(140, 396, 220, 422), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(228, 396, 308, 422), "Справка", 0},
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 0, 0), "1000", ui::mfc::kHidden},
          }};
}

PixelRect SetupItemRect(const ui::TControl* c) {
  return c ? PixelRect{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()} : PixelRect{};
}

}  // namespace

CDlgSetup*& CurrentSetupDialog() {
  static CDlgSetup* dialog = nullptr;
  return dialog;
}

CDlgSetup::CDlgSetup() : CDlgBase(SetupDialogLayout()) {
  CurrentSetupDialog() = this;
  minStep_ = Subclass(kMinStep, new appbase::CNumberEdit(this));
}

// The pages were given pointers to workBar_ and otherBar_, so they are released while those
// records still exist. The shared pointer is cleared only if it still names this dialog.
CDlgSetup::~CDlgSetup() {
  work_.reset();
  other_.reset();
  options_.reset();
  if (CurrentSetupDialog() == this) CurrentSetupDialog() = nullptr;
}

bool CDlgSetup::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kSetupSmallIcon, false);
  CCfgZavizadu& cfg = EnsureCfg();
  workBar_ = cfg.GetArmWork();
  otherBar_ = cfg.GetArmOther();

  ArmPageArgs args;
  args.parent = this;
  args.x = kSetupPageX, args.y = kSetupPageY;
  args.record = &workBar_;
  args.working = true;
  args.captionWord = kWordWorking;
  work_ = std::make_unique<CDlgChSetArmMdl_2>();
  work_->CreateWithSaveButtons(args);
  // The same args serve the second page. Its y is just a starting value, because the page is moved
  // below the first one once both sizes are known.
  args.y = 0;
  args.record = &otherBar_;
  args.working = false;
  args.captionWord = kWordOther;
  other_ = std::make_unique<CDlgChSetArmMdl_2>();
  other_->CreateWithSaveButtons(args);
  PixelRect otherRect = PageRect(*other_);
  CPageLayout::PlaceBelowKeepX(PageRect(*work_), otherRect, 5);
  MovePage(*other_, otherRect);

  // The file's drawing options, read before they are shown (the record made here only stands in
  // when the file has none).
  DlgSetupParam& setup = cfg.Setup();
  cfg.LoadSetup();
  options_ = std::make_unique<CDlgChSetupExtra>();
  options_->Create(*this, &setup);
  options_->SetShowFormText(kStrShowExtraGeometry);
  PixelRect optionsRect = PageRect(*options_);
  CPageLayout::PlaceBelow(SetupItemRect(GetDlgItem(kMinStepLabel)), optionsRect, 0, 10);
  MovePage(*options_, optionsRect);

  minStep_->SetMode(false, false);
  minStep_->SetRange(kMinStepLow, kMinStepHigh, kStrOutOfRange, false);
  char text[32];
  // The step is shown as a whole number: a stored 12.6 appears as 13, and OK then stores the 13 it
  // reads from the box.
  std::snprintf(text, sizeof text, "%.0f", cfg.LoadMinPersStep());
  minStep_->SetText(text, false);

  if (ui::TControl* box = GetDlgItem(kUseDO)) {
    PixelRect boxRect = SetupItemRect(box);
    CPageLayout::PlaceBelow(optionsRect, boxRect, 0, 0);
    box->SetBounds(boxRect.left, boxRect.top, boxRect.Width(), boxRect.Height());
  }
  CheckDlgButton(kUseDO, setup.nUseDO != 0);
  return true;
}

bool CDlgSetup::CanClose(bool ok) {
  CCfgZavizadu& cfg = EnsureCfg();
  if (ok) {
    // Checked here too: OK may come without the focus leaving the box.
    const double step = std::atof(minStep_->Text().c_str());
    // Both limits are allowed, so 1 and 99 pass while 0.5 and 100 do not. An empty box reads as 0
    // and is refused too. Returning here keeps the dialog open before anything is stored.
    if (step < std::atof(kMinStepLow) || step > std::atof(kMinStepHigh)) {
      minStep_->ShowRangeError(minStep_->Text());
      return false;
    }
    if (work_) work_->CommitTypedValues();
    if (other_) other_->CommitTypedValues();
    DlgSetupParam& setup = cfg.Setup();
    setup.nUseDO = IsDlgButtonChecked(kUseDO) != 0 ? 1 : 0;
    // A bar is saved only when its page reports a successful read back, otherwise the saved one
    // stays. Typed values must be committed before this.
    if (work_ && work_->ReadBackRecord()) cfg.SaveArmWork(workBar_, true);
    if (other_ && other_->ReadBackRecord()) cfg.SaveArmOther(otherBar_, true);
    setup.dMinPersStep = std::atof(minStep_->Text().c_str());
    cfg.SaveArmLists(true);
  } else {
    // Values the pages added to the lists are forgotten.
    cfg.ReloadArmLists();
  }
  return CDlgBase::CanClose(ok);
}

bool RunSetupDialog() {
  CDlgSetup dialog;
  return dialog.DoModalOk();
}

}  // namespace zavizadu
