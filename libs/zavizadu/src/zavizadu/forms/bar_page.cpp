/*
 * Runs the page that edits one bar record: class, diameter, step and outlet. Create ties the page
 * to the caller's record and fills the combo boxes from the configuration; the handlers and
 * ReadBackRecord write the choices back into that record. Values typed or saved by the user also
 * join the lists shared through the configuration. The variants at the end add steps kept as
 * multiples of another page's step, and save buttons beside the two value boxes.
 */
#include "zavizadu/forms/bar_page.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/page_tips.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/base/lib_strings.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;
using A = CDlgChSetArm;

// One layout serves all templates. With save buttons the combo boxes shrink from 120 to 100, so
// the right-hand ones end at 300 and leave 304 to 324 for the buttons. The pick-only template uses
// drop lists, where step and outlet cannot be typed.
ui::mfc::DialogTemplate ArmPageLayout(int templateId) {
  const bool save = templateId == A::kTemplateWithSave;
  const Kind values = templateId == A::kTemplatePickOnly ? Kind::ComboDropList : Kind::ComboDropDown;
  const int combo = save ? 100 : 120;
  const int right = 170;
  ui::mfc::DialogTemplate t{templateId, "", 330, 92, {}};
  t.items = {
      {A::kGroup, Kind::GroupBox, ui::Rect(2, 0, 328, 90), "", 0},
      {A::kIconClass, Kind::Static, ui::Rect(10, 22, 34, 46), "", 0},
      {A::kClass, Kind::ComboDropList, ui::Rect(40, 22, 40 + combo, 46), "", 0},
      {A::kIconStep, Kind::Static, ui::Rect(right, 22, right + 24, 46), "", 0},
      {A::kStep, values, ui::Rect(right + 30, 22, right + 30 + combo, 46), "", 0},
      {A::kIconDiameter, Kind::Static, ui::Rect(10, 56, 34, 80), "", 0},
      {A::kDiameter, Kind::ComboDropList, ui::Rect(40, 56, 40 + combo, 80), "", 0},
      {A::kIconOutlet, Kind::Static, ui::Rect(right, 56, right + 24, 80), "", 0},
      {A::kOutlet, values, ui::Rect(right + 30, 56, right + 30 + combo, 80), "", 0},
  };
  if (save) {
    t.items.push_back({A::kSaveStep, Kind::Button, ui::Rect(right + 30 + combo + 4, 22, 324, 46), "", ui::mfc::kDisabled});
    t.items.push_back({A::kSaveOutlet, Kind::Button, ui::Rect(right + 30 + combo + 4, 56, 324, 80), "", ui::mfc::kDisabled});
  }
  return t;
}

// Text that does not start with a number, the empty text included, gives 0, and trailing
// characters are ignored.
int ArmPageNumber(const std::string& text) { return std::atoi(text.c_str()); }

// Keeps the values sorted and rebuilds the text from them, one value to a line, so the two forms
// agree. Adding 150 to 100 and 200 gives 100, 150, 200. A value already present is stored twice,
// so callers that mind must check first.
void ArmPageSortedInsert(CIntList& list, int value) {
  list.values.push_back(value);
  std::sort(list.values.begin(), list.values.end());
  list.text.clear();
  for (const int v : list.values) list.text += std::to_string(v) + "\n";
}

}  // namespace

CDlgChSetArm::CDlgChSetArm(int templateId) : CDlgBase2(ArmPageLayout(templateId)) {
  step_ = Subclass(kStep, new CArmValueComboBox(this));
  outlet_ = Subclass(kOutlet, new CArmValueComboBox(this));
  step_->page = this;
  step_->linked = 1;
  outlet_->page = this;
  if (auto* classes = Item<ui::TComboBox>(kClass)) classes->OnSelect = [this](ui::TObject*) { OnClassChanged(); };
  if (auto* diameters = Item<ui::TComboBox>(kDiameter)) diameters->OnSelect = [this](ui::TObject*) { OnDiameterChanged(); };
}

CDlgChSetArm::~CDlgChSetArm() = default;

// Keeps a pointer to the caller's record, not a copy, so the record must outlive the page's use of
// it. Without a parent or a record nothing is created.
bool CDlgChSetArm::Create(const ArmPageArgs& args) {
  if (!args.parent || !args.record) return false;
  EnableOwnTips(!args.standardTips);
  CreateChild(args.parent, ui::TPoint{args.x, args.y});
  SetOwnerDialog(args.parent);
  args.parent->AddChildDialog(this);
  ShowWindow(ui::mfc::SW_SHOWNORMAL);

  CCfgZavizadu& cfg = EnsureCfg();
  const CArmLists& lists = cfg.GetArmLists();
  record_ = args.record;
  // A diameter of 0 marks a record not filled in yet. The defaults go straight into the caller's
  // record, so it changes even if the user touches nothing.
  if (record_->nDiameter == 0) {
    const CArmParam& defaults = args.working ? cfg.GetArmWork() : cfg.GetArmOther();
    record_->strClass = defaults.strClass;
    record_->nDiameter = defaults.nDiameter;
    record_->nStep = defaults.nStep;
    record_->nOutPut = defaults.nOutPut;
  }

  if (auto* classes = Item<ui::TComboBox>(kClass)) {
    classes->Items().Clear();
    for (const CBarClass& c : cfg.BarCatalogue().Classes()) classes->Items().Add(c.name);
    const int at = classes->Items().IndexOf(record_->strClass);
    // A class missing from the catalogue falls back to the first one, and an empty catalogue
    // selects nothing. The diameters are filled by the class now shown, which may differ from the
    // one in the record until it is read back.
    classes->SetItemIndex(at >= 0 ? at : (classes->Items().Count() > 0 ? 0 : -1));
    FillDiameters(classes->Text(), record_->nDiameter);
  }

  for (CArmValueComboBox* box : {step_, outlet_}) {
    box->SetMode(false, false);
    box->SetRange(kValueMin, kValueMax, kStrOutOfRange, false);
  }
  FillSteps(lists, record_->nStep);
  FillValues(*outlet_, lists.lstOutPutArm.values, record_->nOutPut);

  std::string caption = appbase::LoadLibString(kStrParams) + " ";
  if (args.captionWord > 0) caption += appbase::LoadLibString(args.captionWord);
  caption += " " + appbase::LoadLibString(kStrOfBars);
  SetDlgItemText(kGroup, caption);

  SetButtonIcon(kIconClass, kClassIcon);
  SetButtonIcon(kIconDiameter, kDiameterIcon);
  SetButtonIcon(kIconStep, args.iconSet == 1 ? kStepIcon1 : kStepIcon0);
  SetButtonIcon(kIconOutlet, args.iconSet == 1 ? kOutletIcon1 : kOutletIcon0);
  SetButtonTip(kStrTipClass, kClassIcon, kIconClass);
  SetButtonTip(kStrTipDiameter, kDiameterIcon, kIconDiameter);
  if (args.noStepIcons) {
    for (const int id : {kIconStep, kIconOutlet}) {
      if (ui::TControl* c = GetDlgItem(id)) c->SetVisible(false);
    }
  } else {
    // The tips take the icons set just above, so they follow the chosen icon set.
    SetButtonTip(kStrTipStep, ButtonIcon(kIconStep), kIconStep);
    SetButtonTip(kStrTipOutlet, ButtonIcon(kIconOutlet), kIconOutlet);
  }
  return true;
}

// A value that is not in the list is still shown, as plain text: with 100, 150 and 200 listed, 175
// appears in the box but is not added to the list.
void CDlgChSetArm::FillValues(ui::TComboBox& box, const std::vector<std::int32_t>& values, int selected) {
  box.Items().Clear();
  for (const std::int32_t v : values) box.Items().Add(std::to_string(v));
  const int at = box.Items().IndexOf(std::to_string(selected));
  if (at >= 0)
    box.SetItemIndex(at);
  else
    box.SetText(std::to_string(selected));
}

void CDlgChSetArm::FillSteps(const CArmLists& lists, int step) { FillValues(*step_, lists.lstStepArm.values, step); }

// Lists the diameters of the named class and keeps the wanted one if the class has it, else takes
// the first. An unknown class leaves the list empty with no selection.
void CDlgChSetArm::FillDiameters(const std::string& className, int wanted) {
  auto* diameters = Item<ui::TComboBox>(kDiameter);
  if (!diameters) return;
  diameters->Items().Clear();
  const CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
  for (const CBarClass& c : catalogue.Classes()) {
    if (c.name != className) continue;
    for (const std::int32_t d : c.diameters) diameters->Items().Add(std::to_string(d));
    break;
  }
  const int at = diameters->Items().IndexOf(std::to_string(wanted));
  diameters->SetItemIndex(at >= 0 ? at : (diameters->Items().Count() > 0 ? 0 : -1));
}

// The read functions return null until Create has set the record.
CArmParam* CDlgChSetArm::ReadClass() {
  if (!record_) return nullptr;
  record_->strClass = GetDlgItemText(kClass);
  return record_;
}

CArmParam* CDlgChSetArm::ReadDiameter() {
  if (!record_) return nullptr;
  record_->nDiameter = ArmPageNumber(GetDlgItemText(kDiameter));
  return record_;
}

// Step and outlet are stored as typed, without the clamping that GetStep and GetOutlet apply.
CArmParam* CDlgChSetArm::ReadBackRecord() {
  if (!record_) return nullptr;
  ReadClass();
  ReadDiameter();
  record_->nStep = ArmPageNumber(step_->Text());
  record_->nOutPut = ArmPageNumber(outlet_->Text());
  return record_;
}

// Clamps a local copy of the number; the text in the box and the record stay as they are.
int CDlgChSetArm::GetStep() const {
  int v = ArmPageNumber(step_->Text());
  step_->ClampInt(v);
  return v;
}

int CDlgChSetArm::GetOutlet() const {
  int v = ArmPageNumber(outlet_->Text());
  outlet_->ClampInt(v);
  return v;
}

void CDlgChSetArm::EnableCombos(bool on) {
  for (const int id : {kClass, kDiameter, kStep, kOutlet}) EnableItem(id, on);
}

void CDlgChSetArm::OnClassChanged() {
  const std::string name = GetDlgItemText(kClass);
  // The list must be refilled before the record is read: the new class may lack the old diameter,
  // and the record has to take the one then selected. The old text is passed in so that a diameter
  // common to both classes survives the change.
  FillDiameters(name, ArmPageNumber(GetDlgItemText(kDiameter)));
  ReadClass();
  ReadDiameter();
  // The cast gives null when the current page is not this kind of preview, and then there is
  // nothing to mark.
  if (auto* preview = dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage())) preview->SetRebuildNeeded(true);
}

void CDlgChSetArm::OnDiameterChanged() {
  ReadDiameter();
  if (auto* preview = dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage())) preview->SetRebuildNeeded(true);
}

// Adds a value to the shared step or outlet list and sets it in the record. The refill makes it
// appear in the open combo box; without it only the configuration's list and the record change.
void CDlgChSetArm::AddListValue(int value, bool isStep, bool refill) {
  CArmLists& lists = EnsureCfg().GetArmLists();
  CIntList& list = isStep ? lists.lstStepArm : lists.lstOutPutArm;
  if (record_) (isStep ? record_->nStep : record_->nOutPut) = value;
  ArmPageSortedInsert(list, value);
  if (!refill) return;
  if (isStep)
    FillSteps(lists, value);
  else
    FillValues(*outlet_, list.values, value);
}

// Takes over values still marked as pending in the boxes. Clearing the mark keeps a second call
// from inserting the same value again.
void CDlgChSetArm::CommitTypedValues() {
  for (CArmValueComboBox* box : {step_, outlet_}) {
    if (!box->pending) continue;
    AddListValue(ArmPageNumber(box->typedText), box == step_, false);
    box->pending = 0;
  }
}

void CDlgChSetArm::OnSaveValue(int button) {
  CArmValueComboBox* box = button == kSaveStep ? step_ : outlet_;
  // The mark is dropped first, so that CommitTypedValues does not add this value a second time.
  box->ClearPending();
  const int at = box->Items().IndexOf(box->Text());
  // A value already listed is only selected, which keeps the shared list free of a duplicate.
  if (at >= 0)
    box->SetItemIndex(at);
  else
    AddListValue(ArmPageNumber(box->Text()), button == kSaveStep, true);
}

// The boxes' checks are switched off before the base class decides, whether the dialog closes with
// OK or not.
bool CDlgChSetArm::CanClose(bool ok) {
  step_->SetNoCheck(true);
  outlet_->SetNoCheck(true);
  return CDlgBase2::CanClose(ok);
}

// Moving the mouse over this page also puts away the tips of the cover and insert-mode pages.
void CDlgChSetArm::MouseMove(ui::TShiftState shift, int x, int y) {
  CDlgBase2::MouseMove(shift, x, y);
  HideCoverPageTip();
  HideInsertModePageTip();
}

bool CDlgChSetArm::OnCommand(int id) {
  if (id == kSaveStep || id == kSaveOutlet) {
    OnSaveValue(id);
    return true;
  }
  return CDlgBase2::OnCommand(id);
}

void CDlgChSetArmSide::FillSteps(const CArmLists& lists, int step) {
  if (linkedStep)
    FillMultiples(std::to_string(step));  // the record's step, kept when it is a multiple
  else
    CDlgChSetArm::FillSteps(lists, step);
}

// Reads the current text before the list is cleared, so the user's choice can be found again among
// the new multiples.
void CDlgChSetArmSide::FillStepsAsMultiples() { FillMultiples(step_->Text()); }

// Offers the linked step times 1, 2, 3 and so on. With a linked step of 200 a kept 400 stays
// selected, while a kept 300 is no multiple and falls back to 200. Without a linked box the list
// is left alone.
void CDlgChSetArmSide::FillMultiples(std::string kept) {
  if (!linkedStep) return;
  const int s = ArmPageNumber(linkedStep->Text());
  step_->Items().Clear();
  for (int i = 1; i <= kMultiples; ++i) step_->Items().Add(std::to_string(s * i));
  const int at = step_->Items().IndexOf(kept);
  step_->SetItemIndex(at >= 0 ? at : 0);
}

// The decision rests on the kept copy of the setting, not on the live one. Passing copy refreshes
// it first; otherwise a change to nAddArmSide has no effect here.
void CDlgChSetArmSide::EnableBySettings(bool on, bool copy) {
  if (!opening) return;
  if (copy) opening->nAddArmSideKept = opening->nAddArmSide;
  EnableCombos(on && opening->nAddArmSideKept != 0);
}

bool CDlgChSetArmSide::CreateHidden(const ArmPageArgs& args) {
  const bool made = Create(args);
  // Create shows the page itself, so hiding has to come after it.
  if (made) ShowWindow(ui::mfc::SW_HIDE);
  return made;
}

bool CDlgChSetArmBinder::CreateShown(const ArmPageArgs& args) {
  const bool made = Create(args);
  if (made) ShowWindow(ui::mfc::SW_SHOWNORMAL);
  return made;
}

// The side page gets a pointer to this page's step box and reads it at each refill, so this page
// must live as long as the link is used. Linking before the side page fills its steps gives it
// multiples from the start.
void CDlgChSetArmBinder::SetFollower(CDlgChSetArmSide* side) {
  follower_ = side;
  if (side) side->linkedStep = step_;
}

// Passes a change of this page's step on to the follower, whose list depends on it.
void CDlgChSetArmBinder::OnLinkedStepChanged() {
  if (follower_) follower_->FillStepsAsMultiples();
}

// Meant for the template with save buttons, the only layout that contains their two ids. The boxes
// can be wired up only after Create has succeeded.
bool CDlgChSetArmMdl_2::CreateWithSaveButtons(const ArmPageArgs& args) {
  if (!Create(args)) return false;
  for (const int id : {kSaveStep, kSaveOutlet}) {
    SetButtonIcon(id, CArmValueComboBox::kIconSaved);
    SetButtonTip(kStrSaveValue, CArmValueComboBox::kIconSaved, id);
  }
  // Each box learns its dialog and the id of its own button, so step and outlet are handled
  // separately.
  step_->buttonDialog = this;
  step_->saveButton = kSaveStep;
  step_->iconFlag = 1;
  outlet_->buttonDialog = this;
  outlet_->saveButton = kSaveOutlet;
  outlet_->iconFlag = 1;
  return true;
}

}  // namespace zavizadu
