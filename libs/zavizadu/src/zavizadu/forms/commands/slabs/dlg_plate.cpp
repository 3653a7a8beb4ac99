/*
 * Lays out floor slabs over a section: the user sets the section, series, load, slab length,
 * bearing and joint, and the grid shows the resulting variant. Input is written into the plate
 * record, which the grid and the catalogue work on as well. A change is turned into a code, and
 * ApplyChange recomputes what depends on it in the order series, loads, bearing, slab lengths,
 * variants. Typed numbers wait in a queue until Apply, Fit, OK or a choice from a number list,
 * while list choices act at once. While updating_ is held, the handlers ignore the changes the
 * dialog makes itself.
 */
#include "zavizadu/forms/commands/slabs/dlg_plate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "platform/numtext.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"
#include "zavizadu/forms/commands/slabs/slab_objects.h"
#include "zavizadu/forms/commands/slabs/slab_pictures.h"
#include "zavizadu/slabs/slab_strings.h"
#include "zavizadu/forms/commands/slabs/slab_variant_grid.h"
#include "ui/combobox.h"
#include "ui/groupbox.h"
#include "ui/paintbox.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;
using D = CDlgPlate;

// The limits are text because SetRange takes them in that form. The lists below offer common
// values only; the boxes also accept typed ones.
constexpr const char* kSectionMin = "100";
constexpr const char* kSectionMax = "100000";
constexpr const char* kLevelMin = "-100000";
constexpr const char* kLevelMax = "1000000";
constexpr const char* kBearingMin = "0";
constexpr const char* kBearingMax = "1000";
constexpr const char* kJointMin = "0";
constexpr const char* kJointMax = "500";
constexpr const char* kLevelOpened = "0.000";
// A remainder smaller than this, of either sign, counts as no remainder when the Fit button is
// switched.
constexpr double kFitRemainder = 0.1;
constexpr int kGridRows = 2;
constexpr int kGridColumns = 6;
constexpr int kOk = 1, kCancel = 2, kHelp = 9;

// The dialog's pictures and what each shows.
constexpr std::pair<int, int> kPictures[] = {{D::kLengthPicture, kPictureSectionLength},
                                             {D::kWidthPicture, kPictureSectionWidth},
                                             {D::kLevelPicture, kPictureLevel},
                                             {D::kLevelShownPicture, kPictureLevelShown},
                                             {D::kLoadPicture, kPictureLoad}};

const std::vector<std::int32_t>& SectionList() {
  static const std::vector<std::int32_t> list{300,  600,  900,  1000, 1200, 1500, 1800, 2100, 2400,
                                              3000, 3600, 4200, 4800, 6000, 7200, 9000, 12000};
  return list;
}
const std::vector<std::int32_t>& BearingList() {
  static const std::vector<std::int32_t> list{100, 120, 140, 150, 160, 180, 200, 220, 250, 300, 400, 500};
  return list;
}
// The first entry doubles as the default joint for a record without one, so OnInitDialog relies on
// the list not being empty.
const std::vector<std::int32_t>& JointList() {
  static const std::vector<std::int32_t> list{0, 10, 20, 30, 40, 50};
  return list;
}

// Apply starts disabled, since it has work only once a typed number is waiting.
ui::mfc::DialogTemplate PlateLayout() {
  const auto r = [](int l, int t, int rr, int b) { return ui::Rect(l, t, rr, b); };
  return {D::kTemplateId,
          "Раскладка плит",
          660,
          336,
          {
              {D::kLengthPicture, Kind::Picture, r(10, 10, 100, 32), "", 0},
              {D::kSectionLength, Kind::ComboDropDown, r(110, 10, 210, 32), "", 0},
              {D::kWidthPicture, Kind::Picture, r(10, 40, 100, 62), "", 0},
              {D::kSectionWidth, Kind::ComboDropDown, r(110, 40, 210, 62), "", 0},
              {D::kLevelPicture, Kind::Picture, r(10, 70, 100, 92), "", 0},
              {D::kLevel, Kind::ComboDropDown, r(110, 70, 190, 92), "", 0},
              {D::kLevelShownPicture, Kind::Picture, r(194, 70, 226, 92), "", 0},
              {D::kLevelShown, Kind::ComboDropDown, r(230, 70, 300, 92), "", ui::mfc::kDisabled},
              {D::kFromStart, Kind::Radio, r(10, 112, 80, 130), "Слева", 0},
              {D::kFromEnd, Kind::Radio, r(90, 112, 164, 130), "Справа", 0},
              {D::kCentred, Kind::Radio, r(170, 112, 300, 130), "Центрировать", 0},
              {0, Kind::Static, r(320, 12, 430, 30), "ГОСТ/Серия:", 0},
              {D::kSeries, Kind::ComboDropList, r(440, 10, 650, 32), "", 0},
              {0, Kind::Static, r(320, 38, 430, 54), "Расчетная", 0},
              {0, Kind::Static, r(320, 54, 430, 70), "нагрузка, кH/м2", 0},
              {D::kLoad, Kind::ComboDropList, r(440, 44, 560, 66), "", 0},
              {D::kLoadPicture, Kind::Picture, r(566, 40, 650, 70), "", 0},
              {0, Kind::Static, r(320, 82, 430, 100), "Длина плит, мм", 0},
              {D::kSlabLength, Kind::ComboDropList, r(440, 80, 560, 102), "", 0},
              {0, Kind::Static, r(320, 112, 430, 130), "Опирание, мм", 0},
              {D::kBearing, Kind::ComboDropDown, r(440, 110, 510, 132), "", 0},
              {D::kAlign, Kind::CheckBox, r(520, 112, 536, 130), "", 0},
              {D::kAlignLabel1, Kind::Static, r(540, 106, 650, 120), "Выровнять", 0},
              {D::kAlignLabel2, Kind::Static, r(540, 120, 650, 134), "опирание", 0},
              {0, Kind::Static, r(320, 142, 430, 160), "Размер шва, мм", 0},
              {D::kJoint, Kind::ComboDropDown, r(440, 140, 510, 162), "", 0},
              {D::kVariantGroup, Kind::GroupBox, r(10, 175, 650, 288), "Вариант подбора", 0},
              {CSlabVariantGrid::kControlId, Kind::Grid, r(20, 195, 640, 280), "", 0},
              {D::kFit, Kind::Button, r(10, 300, 100, 326), "Подобрать", 0},
              {D::kApply, Kind::Button, r(110, 300, 200, 326), "Применить", ui::mfc::kDisabled},
              {kOk, Kind::Button, r(400, 300, 480, 326), "OK", ui::mfc::kDefault},
              {kCancel, Kind::Button, r(490, 300, 570, 326), "Отмена", 0},
              {kHelp, Kind::Button, r(580, 300, 650, 326), "Справка", 0},
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, r(0, 0, 0, 0), "1001", ui::mfc::kHidden},
          }};
}

void FillIntList(ui::TComboBox& box, const std::vector<std::int32_t>& list) {
  box.Items().Clear();
  for (const std::int32_t v : list) box.Items().Add(std::to_string(v));
}

// Selects the item of the value's text, else types the text.
void ShowInt(ui::TComboBox& box, std::int32_t value) {
  const std::string text = std::to_string(value);
  // With SectionList, 6000 is found as item 13 and selected, while 5850 has no item and is put in
  // as text.
  const int at = box.Items().IndexOf(text);
  if (at >= 0) box.SetItemIndex(at);
  else box.SetText(text);
}

}  // namespace

CPlateNumberCombo::CPlateNumberCombo(ui::TComponent* owner, int code, std::function<void(int, bool)> told)
    : appbase::CNumberComboBox(owner), code_(code), told_(std::move(told)) {
  // The handler the base class installed is kept and called inside the new one. A value reported
  // while it runs is therefore marked as chosen from the list, and a value reported at another
  // time counts as typed.
  const auto chosen = OnSelect;
  OnSelect = [this, chosen](ui::TObject* sender) {
    choosing_ = true;
    if (chosen) chosen(sender);
    choosing_ = false;
  };
}

// The text is not passed on. The dialog gets just the code and reads the box itself when the
// change is applied.
void CPlateNumberCombo::OnValue(const std::string&) {
  if (told_) told_(code_, choosing_);
}

CDlgPlate::CDlgPlate(CPlateParamBase& record) : CDlgBase2(PlateLayout()), record_(record) {
  const auto told = [this](int code, bool chosen) { OnNumber(code, chosen); };
  length_ = Subclass(kSectionLength, new CPlateNumberCombo(this, kChangeSectionLength, told));
  width_ = Subclass(kSectionWidth, new CPlateNumberCombo(this, kChangeSectionWidth, told));
  level_ = Subclass(kLevel, new CPlateNumberCombo(this, kChangeLevel, told));
  bearing_ = Subclass(kBearing, new CPlateNumberCombo(this, kChangeBearing, told));
  joint_ = Subclass(kJoint, new CPlateNumberCombo(this, kChangeJoint, told));
  grid_ = new CSlabVariantGrid(this, record_);
  // If the grid cannot be attached, the dialog goes on without it, which is why grid_ is tested
  // before use elsewhere.
  if (!grid_->Attach(CSlabVariantGrid::kControlId, this, kGridRows, kGridColumns, 0)) grid_ = nullptr;
  // The grid stands inside the frame of its group, so the two are laid out as one.
  if (auto* frame = Item<ui::TGroupBox>(kVariantGroup); frame && grid_) {
    // The offsets are taken before SetParent, while both positions still refer to the dialog. With
    // the template's figures the grid at (20, 195) and the frame at (10, 175) give (10, 20) inside
    // the frame.
    const int left = grid_->Left() - frame->Left(), top = grid_->Top() - frame->Top();
    grid_->SetParent(frame);
    grid_->SetBounds(left, top, grid_->Width(), grid_->Height());
  }
  for (const auto& entry : kPictures)
    if (auto* box = Item<ui::TPaintBox>(entry.first))
      box->OnPaint = [box, picture = entry.second](ui::TObject*) {
        DrawSlabPicture(box->Canvas(), picture, ui::Rect(0, 0, box->Width(), box->Height()));
      };
  if (auto* series = Item<ui::TComboBox>(kSeries)) series->OnSelect = [this](ui::TObject*) { OnSeriesChosen(); };
  if (auto* load = Item<ui::TComboBox>(kLoad)) load->OnSelect = [this](ui::TObject*) { OnLoadChosen(); };
  if (auto* length = Item<ui::TComboBox>(kSlabLength))
    length->OnSelect = [this](ui::TObject*) { OnSlabLengthChosen(); };
}

CDlgPlate::~CDlgPlate() = default;

CSlabCatalogue* CDlgPlate::Catalogue() const { return SlabObjects().catalogue.get(); }

// The value starts at 0, so a text from which the parser sets nothing reads as 0.
double CDlgPlate::NumberOf(int id) const {
  double value = 0;
  platform::ParseLeadingDouble(GetDlgItemText(id), value, true);
  return value;
}

bool CDlgPlate::OnInitDialog() {
  // Held until the function returns, so filling the boxes does not come back through the handlers
  // as user input. ApplyChange does not test it and can still be called directly below.
  const auto quiet = updating_.Hold();
  CDlgBase2::OnInitDialog();
  SetDlgIcon(kIconSlabDialog, false);
  EnsureCfg().LoadSlabLibDir();
  if (grid_) grid_->enableFit = [this](bool on) { EnableItem(kFit, on); };

  for (CPlateNumberCombo* box : {length_, width_}) {
    box->SetMode(false, false);
    box->SetRange(kSectionMin, kSectionMax, kStrOutOfRange, false);
    FillIntList(*box, SectionList());
  }
  // The section is taken as its boxes show it, in whole millimetres, as OK stores it: picked from
  // another corner or the other way, a span differs in its last bits, which chose other slab lengths
  // and a bearing a millimetre off.
  record_.length = static_cast<std::int32_t>(record_.length + 0.5);
  record_.width = static_cast<std::int32_t>(record_.width + 0.5);
  ShowInt(*length_, static_cast<std::int32_t>(record_.length));
  ShowInt(*width_, static_cast<std::int32_t>(record_.width));
  level_->SetMode(true, true);
  level_->SetRange(kLevelMin, kLevelMax, kStrOutOfRange, false);
  level_->SetText(kLevelOpened);

  // With both flags at 0 the checks below could show the layout as running from the right, so such
  // a record is first set to run from the left.
  if (record_.fromStart == 0 && record_.bothEnds == 0) record_.fromStart = 1;
  CheckDlgButton(kCentred, record_.Centred() ? 1 : 0);
  CheckDlgButton(kFromStart, !record_.Centred() && record_.fromStart != 0 ? 1 : 0);
  CheckDlgButton(kFromEnd, !record_.Centred() && record_.fromStart == 0 ? 1 : 0);

  // The grid is set up before the series list, because the ApplyChange call below already fills
  // it.
  if (grid_) grid_->Setup();
  CSlabCatalogue* catalogue = Catalogue();
  auto* series = Item<ui::TComboBox>(kSeries);
  // The count is 0 without a catalogue, without the combo box or with no series found. The series
  // list is then disabled and the grid cleared, and the joint, load, length and bearing boxes are
  // left unfilled.
  const int count = catalogue && series ? catalogue->FillSeriesCombo(*series, record_) : 0;
  if (count > 0) {
    joint_->SetMode(false, false);
    joint_->SetRange(kJointMin, kJointMax, kStrOutOfRange, false);
    FillIntList(*joint_, JointList());
    if (record_.gap <= 0) {
      joint_->SetItemIndex(0);
      record_.gap = JointList().front();
    } else {
      ShowInt(*joint_, record_.gap);
    }
    // The loads, lengths and variants follow the series as when it is chosen.
    ApplyChange(kChangeSeries);
  } else {
    EnableItem(kSeries, false);
    if (grid_) grid_->Clear();
  }
  return true;
}

void CDlgPlate::FillLengthCombo(bool initial) {
  CSlabCatalogue* catalogue = Catalogue();
  auto* lengths = Item<ui::TComboBox>(kSlabLength);
  auto* loads = Item<ui::TComboBox>(kLoad);
  if (!catalogue || !lengths || !loads) return;
  // The catalogue gets the bearing box and a way to enable controls along with the two lists, so
  // filling the lengths can also affect the bearing controls.
  SlabLengthControls controls{bearing_, [this](int id, bool on) { EnableItem(id, on); }};
  catalogue->FillLengthCombo(*lengths, *loads, initial, record_, controls);
}

// Serves both the bearing box and the alignment check box, and tells them apart by comparing the
// check box with the record. If they agree, the number was edited and goes to the offset of the
// current mode. If they differ, the check box was clicked: the mode is switched and the box shows
// that mode's bearing. For example, 120 typed with the check box off goes to supportOffset2;
// ticking it then sets supportMode to 1 and disables the box.
void CDlgPlate::RefreshBearing(bool initial) {
  const bool checked = IsDlgButtonChecked(kAlign) != 0;
  if (initial) {
    bearing_->SetMode(false, false);
    bearing_->SetRange(kBearingMin, kBearingMax, kStrOutOfRange, false);
    FillIntList(*bearing_, BearingList());
    ShowInt(*bearing_, record_.Bearing());
    CheckDlgButton(kAlign, record_.supportMode != 0 ? 1 : 0);
  } else if (checked == (record_.supportMode != 0)) {
    const auto typed = static_cast<std::int32_t>(NumberOf(kBearing));
    if (record_.supportMode != 0) record_.supportOffset1 = typed;
    else record_.supportOffset2 = typed;
  } else {
    record_.supportMode = checked ? 1 : 0;
    ShowInt(*bearing_, record_.Bearing());
  }
  EnableItem(kBearing, record_.supportMode == 0);
}

void CDlgPlate::ReadJoint() { record_.gap = platform::ParseLeadingInt(joint_->Text()); }

// Without reset the grid is only updated. With reset an existing variant is refilled, and a record
// with no first size gets a new one through FitOrFill. A slab span of 0 means no slab length is
// set, so the grid is emptied.
void CDlgPlate::RefreshVariants(bool reset) {
  if (!grid_) return;
  CSlabCatalogue* catalogue = Catalogue();
  if (record_.slabSpan == 0 || !catalogue) {
    grid_->Clear();
    return;
  }
  const std::vector<std::int32_t> widths = catalogue->CurrentWidthValues();
  grid_->SetCandidateWidths(widths, true);
  if (!reset) {
    grid_->Update(0);
  } else if (record_.sizes[0] != 0) {
    grid_->Refill(false);
  } else {
    grid_->SetCandidateWidths(widths, false);
    grid_->FitOrFill();
  }
}

void CDlgPlate::UpdateFitButton() {
  const bool fresh = grid_ && grid_->fitted;
  // Fit is offered only when there is a variant, it has not just been fitted, and the remainder is
  // worth removing: 0.05 leaves the button off, while -40 turns it on.
  EnableItem(kFit, record_.sizes[0] != 0 && !fresh && std::fabs(record_.remainder) >= kFitRemainder);
}

void CDlgPlate::CloseCellEditing() {
  if (grid_ && grid_->Editing()) grid_->EndEdit();
}

// Each case reads its own input and then runs the steps that depend on it. A new series goes on as
// a new load, and that as a new slab length, so one call refreshes the whole chain. The cases that
// call ApplyChange again return at once, because the inner call has already updated the Fit
// button.
void CDlgPlate::ApplyChange(int code, bool initialLists) {
  if (code == -1) return;
  // Cleared for any real change, because a fit made earlier no longer matches the new input.
  if (grid_) grid_->fitted = false;
  CSlabCatalogue* catalogue = Catalogue();
  switch (code) {
    case kChangeSectionLengthOnly:
    case kChangeSectionLength:
      record_.length = NumberOf(kSectionLength);
      if (code == kChangeSectionLength && grid_ && catalogue) grid_->SetCandidateWidths(catalogue->CurrentWidthValues(), true);
      RefreshVariants(true);
      break;
    case kChangeSectionWidth:
      record_.width = NumberOf(kSectionWidth);
      ApplyChange(kChangeSlabLength, true);
      return;
    case kChangeSeries:
      // The series data is loaded before the load step, which fills its list from the catalogue.
      if (catalogue && catalogue->CurrentSeries()) catalogue->CurrentSeries()->Load(catalogue->Folder());
      ApplyChange(kChangeLoad, true);
      return;
    case kChangeLoad:
      if (catalogue) catalogue->FillLoadCombo(*Item<ui::TComboBox>(kLoad), true, record_);
      RefreshBearing(true);
      ApplyChange(kChangeSlabLength, true);
      return;
    case kChangeBearing:
      RefreshBearing(false);
      ApplyChange(kChangeSlabLength, true);
      return;
    case kChangeSlabLength:
      // The variants come last because they depend on both the slab span and the joint.
      FillLengthCombo(initialLists);
      ReadJoint();
      RefreshVariants(true);
      break;
    case kChangeJointRefresh:
      ReadJoint();
      RefreshVariants(false);
      break;
    case kChangeRefresh:
      RefreshVariants(false);
      break;
    case kChangeJoint:
      ReadJoint();
      if (grid_) grid_->Update(0);
      return;
    default:
      return;
  }
  UpdateFitButton();
}

void CDlgPlate::ApplyPending() {
  // The queue is emptied before the loop, so a code added while the changes are applied waits for
  // the next call and does not disturb the iteration.
  const std::vector<int> codes = std::move(pending_);
  pending_.clear();
  for (const int code : codes) ApplyChange(code);
}

void CDlgPlate::OnNumber(int code, bool chosen) {
  if (updating_) return;
  // No list or variant is recomputed from the level, so it goes straight into the record and does
  // not wait for Apply.
  if (code == kChangeLevel) {
    record_.level = NumberOf(kLevel);
    return;
  }
  if (code == kChangeSectionLength) record_.lengthFixed = 1;
  if (code == kChangeSectionWidth) record_.widthFixed = 1;
  // Only codes are queued, and the numbers are read from the boxes when applied, so one entry is
  // enough however often a box is edited.
  if (std::find(pending_.begin(), pending_.end(), code) == pending_.end()) pending_.push_back(code);
  if (!chosen) {
    EnableItem(kApply, true);
    return;
  }
  // A choice from a list also applies the numbers typed earlier. After typing a length of 5850 and
  // picking a joint of 20, both codes run in that order and Apply is switched off again.
  CloseCellEditing();
  ApplyPending();
  EnableItem(kApply, false);
}

void CDlgPlate::OnSeriesChosen() {
  if (updating_) return;
  CSlabCatalogue* catalogue = Catalogue();
  auto* series = Item<ui::TComboBox>(kSeries);
  if (!catalogue || !series || series->ItemIndex() < 0) return;
  // The list position is used directly as the series index, so the combo box must keep the
  // catalogue's order.
  catalogue->currentSeries = series->ItemIndex();
  record_.seriesName = series->Items()[series->ItemIndex()];
  // The load and length positions belonged to the former series and are dropped before its
  // successor's lists are filled.
  catalogue->currentLoad = catalogue->currentLength = -1;
  ApplyChange(kChangeSeries);
}

// Runs the same steps as the kChangeLoad case, but stores the chosen load first and calls
// FillLoadCombo with false. With no item selected, designLoad keeps its value.
void CDlgPlate::OnLoadChosen() {
  if (updating_) return;
  CSlabCatalogue* catalogue = Catalogue();
  auto* loads = Item<ui::TComboBox>(kLoad);
  if (!catalogue || !loads) return;
  if (loads->ItemIndex() >= 0) {
    double value = 0;
    platform::ParseLeadingDouble(loads->Items()[loads->ItemIndex()], value, true);
    record_.designLoad = value;
  }
  if (grid_) grid_->fitted = false;
  catalogue->FillLoadCombo(*loads, false, record_);
  RefreshBearing(true);
  FillLengthCombo(true);
  ReadJoint();
  RefreshVariants(true);
  UpdateFitButton();
}

void CDlgPlate::OnSlabLengthChosen() {
  if (updating_) return;
  auto* lengths = Item<ui::TComboBox>(kSlabLength);
  if (!lengths || lengths->ItemIndex() < 0) return;
  // The span is the leading number of the item's text. It must be stored before ApplyChange, which
  // refills the lengths and variants from the record.
  record_.slabSpan = platform::ParseLeadingInt(lengths->Items()[lengths->ItemIndex()]);
  ApplyChange(kChangeSlabLength);
}

// The two flags encode three layouts: 1 and 0 run from the left, 0 and 1 from the right, and 1 and
// 1 are centred.
void CDlgPlate::OnDirection() {
  const bool wasCentred = record_.Centred();
  if (IsDlgButtonChecked(kCentred) != 0) {
    record_.fromStart = record_.bothEnds = 1;
  } else {
    record_.fromStart = IsDlgButtonChecked(kFromStart) != 0 ? 1 : 0;
    record_.bothEnds = IsDlgButtonChecked(kFromEnd) != 0 ? 1 : 0;
  }
  // The grid is updated only when centring is switched on or off and the joint is not 0. Going
  // from left to right leaves it as it is.
  if (wasCentred != record_.Centred() && record_.gap != 0 && grid_) {
    CloseCellEditing();
    grid_->Update(0);
  }
}

bool CDlgPlate::OnCommand(int id) {
  // Commands that arrive during an update are reported as handled and dropped.
  if (updating_) return true;
  switch (id) {
    case kApply:
      CloseCellEditing();
      ApplyPending();
      EnableItem(kApply, false);
      return true;
    case kFit:
      CloseCellEditing();
      // Numbers still waiting are applied first, so the fit works with what the boxes show.
      ApplyPending();
      EnableItem(kApply, false);
      if (grid_) grid_->Refill(true);
      return true;
    case kAlign:
      ApplyChange(kChangeBearing);
      return true;
    case kFromStart:
    case kFromEnd:
    case kCentred:
      OnDirection();
      return true;
    default:
      return CDlgBase2::OnCommand(id);
  }
}

bool CDlgPlate::CanClose(bool ok) {
  CDlgBase2::CanClose(ok);
  // Set for OK and Cancel alike, before the dialog goes away.
  for (CPlateNumberCombo* box : {length_, width_, bearing_, joint_}) box->SetNoCheck(true);
  if (!ok) return true;
  CloseCellEditing();
  // OK also takes numbers that were typed but never applied, so the variant is brought up to date
  // before ready is set.
  ApplyPending();
  record_.length = NumberOf(kSectionLength);
  record_.width = NumberOf(kSectionWidth);
  // The record counts as ready only if the variant has a first slab size. Cancel returns earlier
  // and leaves this flag alone.
  record_.ready = record_.sizes[0] != 0 ? 1 : 0;
  return true;
}

}  // namespace zavizadu
