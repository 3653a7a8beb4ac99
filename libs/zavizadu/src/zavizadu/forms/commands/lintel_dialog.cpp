/*
 * Edits a lintel schedule group by group: a mark, a wall thickness, two options and an ordered
 * list of lintels, with a picture of the current group. The controls write straight into the
 * schedule through the current group's index, and most changes end in a redraw of the picture. The
 * mark box, the schedule's groups, the grid rows and the group's lintels are parallel lists, so an
 * insertion, deletion or move has to be made in both partners. The thickness box works with the
 * dialog's delete button, because leaving the box and clicking the button overlap.
 */
#include "zavizadu/forms/commands/lintel_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/dtobject_catalogue.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/lintels/lintel_scheme.h"
#include "zavizadu/lintels/lintel_strings.h"
#include "dtobject/dtobject.h"
#include "appbase/files/host_paths.h"
#include "appbase/host/host_documents.h"
#include "zavizadu/forms/preview_wnd.h"
#include "hostapi/arrays.h"
#include "platform/paths.h"
#include "ui/input.h"
#include "ui/text_metrics.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

constexpr const char* kLintelHelpTopic = "1006";
constexpr const char* kLintelMaxThickness = "100000";
constexpr int kLintelListColumns = 4, kLintelListVisibleRows = 4;
constexpr int kLintelColNumber = 0, kLintelColMark = 1, kLintelColWidth = 2, kLintelColHidden = 3;
// What a cell keeps beside its text, pixels.
constexpr int kHeaderRoom = 6;
constexpr int kLintelIconAdd = 8065, kLintelIconDelete = 8062, kLintelIconUp = 8063, kLintelIconDown = 8064;
constexpr std::int32_t kLintelThicknessValues[] = {10,  15,  20,  25,  40,  50,  75,  80,  100, 120, 125, 150,
                                                   180, 200, 225, 250, 300, 350, 380, 400, 500, 510, 650};

ui::mfc::DialogTemplate LintelLayout() {
  using D = CDlgPerem;
  const auto button = [](int id, int left, int top, const char* text) {
    return ui::mfc::LayoutItem{id, Kind::Button, ui::Rect(left, top, left + 40, top + 24), text, 0};
  };
  return {D::kTemplateId,
          "Перемычка",
          560,
          330,
          {
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 0, 0), kLintelHelpTopic,
               ui::mfc::kHidden},
              {0, Kind::Static, ui::Rect(10, 12, 80, 30), "Группа", 0},
              {D::kMarkBox, Kind::ComboDropDown, ui::Rect(85, 10, 205, 32), "", 0},
              button(D::kAddGroup, 210, 9, "ADD"),
              button(D::kDeleteGroup, 252, 9, "DEL"),
              {0, Kind::Static, ui::Rect(10, 42, 150, 60), "Толщина стены, мм", 0},
              {D::kThicknessBox, Kind::ComboDropDown, ui::Rect(155, 40, 245, 62), "", 0},
              {D::kOffset, Kind::CheckBox, ui::Rect(10, 70, 290, 88), "Со смещением первой перемычки", 0},
              {D::kSpecification, Kind::CheckBox, ui::Rect(10, 92, 290, 110), "Создать объект спецификации", 0},
              {D::kList, Kind::Grid, ui::Rect(10, 118, 250, 260), "", 0},
              button(D::kAddLintel, 255, 118, "ADD"),
              button(D::kDeleteLintel, 255, 146, "DEL"),
              button(D::kUp, 255, 174, "UP"),
              button(D::kDown, 255, 202, "DWN"),
              {D::kPicture, Kind::Picture, ui::Rect(305, 10, 550, 260), "", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(300, 295, 380, 320), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(385, 295, 465, 320), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(470, 295, 550, 320), "Справка", 0},
          }};
}

}  // namespace

// Holds the open dialog or null; the constructor sets it and the destructor clears it if it still
// points to that dialog.
CDlgPerem*& CurrentLintelDialog() {
  static CDlgPerem* dialog = nullptr;
  return dialog;
}

// Opens the host's catalogue and returns the chosen object as a list of texts, a '|' separated
// text and a level. The outputs are emptied first, so a false result does not leave values of an
// earlier choice in them.
bool ChooseCatalogueObject(std::vector<std::string>& items, std::string& text, double& level) {
  items.clear();
  text.clear();
  level = 0;
  appbase::EnsureHostDtobjectLoaded();  // the chooser is the host's catalogue library
  const dt::reference array = dt::CreateArray(dt::kArrayUserRecords, dtobject::kCatalogValueSize);
  if (array == 0) return false;
  // The guard owns the host array from here on, so the returns below need no clean-up of their
  // own.
  const dt::ScopedArray guard(array);
  dt::reference given = array;
  if (appbase::CallDtobjectCreate(given, level, text) == 0) return false;
  char record[dtobject::kCatalogValueSize];
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    // Cleared for each item, so a short text is not followed by the rest of the one before it.
    std::memset(record, 0, sizeof record);
    // An unreadable item ends the list; those read so far are kept and the choice still counts.
    if (!dt::GetArrayItem(array, i, record, dtobject::kCatalogValueSize)) break;
    const char* at = record + dtobject::kCatalogValueTextAt;
    // The length is limited to what is left of the record, so a text that fills it without a
    // closing zero is not read past its end.
    items.emplace_back(at, strnlen(at, dtobject::kCatalogValueSize - dtobject::kCatalogValueTextAt));
  }
  return true;
}

void CLintelMarkBox::Change() {
  // Each change of the text goes straight into the group; the box's own list gets it later, in
  // Click or when another group is selected.
  if (CLintelGroup* g = dialog_.CurrentGroup()) g->mark = Text();
  ui::TComboBox::Change();
}

void CLintelMarkBox::Click() {
  ui::TComboBox::Click();
  const int group = dialog_.CurrentGroupIndex();
  const int at = ItemIndex();
  // Tells a picked item from typed text: the text has been typed over when it no longer equals the
  // item at the box's index, or when there is no such index.
  const bool listed = at >= 0 && at < Items().Count() && Items()[at] == Text();
  if (!listed && group >= 0 && group < Items().Count() && Items()[group] != Text()) {
    // Copied before the item is replaced and selected, since selecting sets the box's text.
    const std::string typed = Text();
    Items().SetStrings(group, typed);
    SetItemIndex(group);
  }
}

CLintelThicknessBox::CLintelThicknessBox(ui::TComponent* owner, CDlgPerem& dialog)
    : appbase::CNumberComboBox(owner), dialog_(dialog) {
  // Values reach the group by two ways: one picked from the list through this handler, a typed one
  // through OnValue.
  OnSelect = [this](ui::TObject*) { OnListChoice(); };
}

void CLintelThicknessBox::OnValue(const std::string& value) { dialog_.SetGroupThickness(std::atoi(value.c_str())); }

// The minimum depends on the current group, so the range is set anew at a refused choice. With a
// minimum of 250, picking 200 shows the range error and the group keeps its former thickness.
void CLintelThicknessBox::OnListChoice() {
  const CLintelGroup* group = dialog_.CurrentGroup();
  if (!group || ItemIndex() < 0) return;
  const int value = std::atoi(Items()[ItemIndex()].c_str());
  const int minimum = MinimumThickness(*group);
  if (value < minimum) {
    SetRange(std::to_string(minimum).c_str(), kLintelMaxThickness, 0, false);
    ShowRangeError(Items()[ItemIndex()]);
    return;
  }
  dialog_.SetGroupThickness(value);
}

// Checks the box's text against the current group's minimum and stores it in the group when it
// passes; error_ keeps the outcome. Text that is not a number reads as 0. Without a current group
// there is nothing to check and the answer is true.
bool CLintelThicknessBox::CheckMinimum() {
  const CLintelGroup* group = dialog_.CurrentGroup();
  if (!group) return true;
  const int minimum = MinimumThickness(*group);
  SetRange(std::to_string(minimum).c_str(), kLintelMaxThickness, 0, false);
  const int value = std::atoi(Text().c_str());
  error_ = value < minimum;
  if (!error_) dialog_.SetGroupThickness(value);
  return !error_;
}

void CLintelThicknessBox::CMExit(ui::TWinControl* next) {
  // Only a click runs the button: a Tab onto it deletes nothing.
  const bool deleting = next != nullptr && next == dialog_.GetDlgItem(CDlgPerem::kDeleteLintel) &&
                        ui::input::LeftButtonDown();
  // The deletion comes before the check because the minimum is worked out from the group: with a
  // lintel gone, a thickness that was too small may pass.
  if (deleting) dialog_.OnDeleteLintel();
  CheckMinimum();
  appbase::CNumberComboBox::CMExit(next);
  // The click that follows a move the box allowed would delete a second lintel.
  dialog_.DeleteRanOnLeaving(deleting && !OutOfRange());
}

CDlgPerem::CDlgPerem() : appbase::CDlgBase2(LintelLayout()) { CurrentLintelDialog() = this; }

CDlgPerem::~CDlgPerem() {
  // The picture's temporary group goes with the dialog.
  if (picture_ && picture_->object != 0)
    if (const auto& document = appbase::GetDocument2D()) document->DeleteObject(picture_->object);
  if (CurrentLintelDialog() == this) CurrentLintelDialog() = nullptr;
}

// Null when the index fits no group. The pointer goes stale as soon as a group is added or erased,
// so it is fetched anew and not kept.
CLintelGroup* CDlgPerem::CurrentGroup() {
  if (current_ < 0 || static_cast<std::size_t>(current_) >= schedule.groups.size()) return nullptr;
  return &schedule.groups[static_cast<std::size_t>(current_)];
}

double CDlgPerem::LeaderHeight() {
  // Measured on first need and then reused; a result of 0 or less is not kept as final and is
  // measured again on the next call.
  if (leaderHeight_ <= 0) leaderHeight_ = MeasureLeaderHeight(appbase::GetDocument2D());
  return leaderHeight_;
}

dt::reference CDlgPerem::PreviewObject() const { return picture_ ? picture_->object : 0; }

// Builds the controls from the schedule in an order that matters: the schedule gets a group first,
// then the boxes, the grid and the picture are made, and the first group is selected last, when
// everything it fills exists.
bool CDlgPerem::OnInitDialog() {
  CDlgBase2::OnInitDialog();
  SetDlgIcon(kIcon, false);
  // At least one group has to exist: the thickness box below reads the front one, and
  // OnDeleteGroup refuses to remove the last.
  if (schedule.groups.empty()) {
    CLintelGroup first;
    first.mark = appbase::LoadLibString(kStrGroupPrefix) + "1";
    schedule.groups.push_back(first);
  }
  thickness_ = Subclass(kThicknessBox, new CLintelThicknessBox(this, *this));
  if (thickness_) {
    thickness_->SetRange(std::to_string(kLintelMinThickness).c_str(), kLintelMaxThickness, 0, false);
    thickness_->SetMode(false, false);
    for (const std::int32_t v : kLintelThicknessValues) thickness_->Items().Add(std::to_string(v));
    std::string text = std::to_string(schedule.groups.front().thickness);
    thickness_->SelectValue(text, false, true);
  }
  marks_ = Subclass(kMarkBox, new CLintelMarkBox(this, *this));
  if (marks_) {
    for (const CLintelGroup& g : schedule.groups) marks_->Items().Add(g.mark);
    marks_->SetItemIndex(0);
    // current_ still names the group being left at this point; SelectGroup changes it only after
    // the typed mark has been put in the list.
    marks_->OnSelect = [this](ui::TObject*) {
      // The typed mark of the group left goes into the list before another is shown.
      if (const CLintelGroup* g = CurrentGroup(); g && current_ < marks_->Items().Count())
        marks_->Items().SetStrings(current_, g->mark);
      SelectGroup(marks_->ItemIndex());
    };
  }
  current_ = 0;
  SetButtonTip(kStrTipAddGroup, kLintelIconAdd, kAddGroup);
  SetButtonTip(kStrTipDeleteGroup, kLintelIconDelete, kDeleteGroup);
  SetButtonTip(kStrTipAdd, kLintelIconAdd, kAddLintel);
  SetButtonTip(kStrTipDelete, kLintelIconDelete, kDeleteLintel);
  SetButtonTip(kStrTipForward, kLintelIconUp, kUp);
  SetButtonTip(kStrTipBack, kLintelIconDown, kDown);
  UpdateAddGroupButton();
  UpdateDeleteGroupButton();

  list_ = new CLintelGrid(this);
  if (!list_->Attach(kList, this, 0, kLintelListColumns, kLintelListVisibleRows)) {
    // Without a grid the dialog goes on: methods that use it test the pointer first.
    list_ = nullptr;
  } else {
    list_->SetHeader(0, kStrLintelHeader, {0.2, 0.4, 0.4, 0.1});
    list_->HideCols(kLintelColHidden, kLintelColHidden);
    // The position column is made wide enough for its header, the room taken from mark and width.
    const int need = ui::MeasuredTextWidth(list_->Font(), list_->GetValue(0, kLintelColNumber)) + kHeaderRoom;
    // The room is split so that the total width stays the same: if the header needs 60 and the
    // column has 45, then of the missing 15 the mark gives 7 and the width 8.
    if (const int more = need - list_->ColWidth(kLintelColNumber); more > 0) {
      list_->SetColWidth(kLintelColNumber, need);
      list_->SetColWidth(kLintelColMark, list_->ColWidth(kLintelColMark) - more / 2);
      list_->SetColWidth(kLintelColWidth, list_->ColWidth(kLintelColWidth) - (more - more / 2));
    }
    // The qualified name calls the base grid's own version; it makes the four columns read-only,
    // so lintels change only through the buttons.
    list_->ui::mfc::CGridCtrl::SetColumnsEditable(kLintelColNumber, kLintelColHidden, false);
    list_->SetButtons(GetDlgItem(kDeleteLintel), GetDlgItem(kAddLintel), GetDlgItem(kUp), GetDlgItem(kDown));
    list_->OnLClickedRowCol = [this](int row, int) {
      // Row 0 is the header, so a click there selects nothing.
      if (row < 1) return;
      list_->SelectRow(row, false);
      RedrawScheme(row);
    };
  }
  // Made last: RedrawScheme does nothing until the picture exists, and the SelectGroup that
  // follows draws it for the first time.
  picture_ = Subclass(kPicture, new CPreviewWnd(this));
  SelectGroup(0);
  return true;
}

// The values go into the position, mark and width columns; the hidden column is not written here.
void CDlgPerem::FillRow(int row, const CLintel& lintel) {
  if (!list_) return;
  list_->SetCellInt(row, kLintelColNumber, lintel.position, false);
  list_->SetCellText(row, kLintelColMark, lintel.mark);
  list_->SetCellInt(row, kLintelColWidth, lintel.width, false);
}

// Makes a group current and shows it in all controls. An index outside the schedule, such as the
// -1 of a box without a selection, changes nothing.
void CDlgPerem::SelectGroup(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= schedule.groups.size()) return;
  current_ = index;
  const CLintelGroup& group = schedule.groups[static_cast<std::size_t>(index)];
  if (list_) {
    list_->RemoveAllRows();
    for (const CLintel& l : group.lintels) {
      list_->AddRow(false);
      // The count includes the header, so the row just added is the count less one: with two
      // lintels the count is 3 and the last row is 2.
      const int row = static_cast<int>(list_->RowCountWithHeader()) - 1;
      // Each new row is selected in turn, which leaves the last lintel current for the redraw at
      // the end.
      list_->SelectRow(row, false);
      FillRow(row, l);
    }
  }
  CheckDlgButton(kOffset, group.offsetFirst != 0 ? 1 : 0);
  CheckDlgButton(kSpecification, group.specification != 0 ? 1 : 0);
  if (thickness_) {
    std::string text = std::to_string(group.thickness);
    thickness_->SelectValue(text, false, false);
  }
  RedrawScheme(-1);
}

void CDlgPerem::OnAddLintel() {
  std::vector<std::string> items;
  std::string text;
  double level = 0;
  // The dialog is disabled while the catalogue is open, so the group can't be changed or closed
  // from under the choice; it is enabled again whether or not something was chosen.
  SetEnabled(false);
  const bool chosen = ChooseCatalogueObject(items, text, level);
  SetEnabled(true);
  if (!chosen) return;
  TakeChosenLintel(items, text, level);
}

// Turns a catalogue choice into a lintel of the current group. Both checks, of the object's kind
// and of its width against the wall, come before the catalogue or the schedule is touched, so a
// refused choice leaves no trace.
void CDlgPerem::TakeChosenLintel(const std::vector<std::string>& items, const std::string& text, double level) {
  CLintelGroup* group = CurrentGroup();
  if (!group) return;
  // A missing item reads as an empty text, so a short list gives no code and fails the check
  // below.
  const auto item = [&](int n) {
    return static_cast<std::size_t>(n) < items.size() ? items[static_cast<std::size_t>(n)] : std::string();
  };
  // The first field of the text is the path of the object's library; it must be there and the file
  // must exist.
  const std::string library = LintelField(text, 0, '|');
  if (!IsLintelCode(item(kLintelItemCode)) || library.empty() || !platform::FileExists(library)) {
    appbase::ShowWarningId(kStrNotALintel, kStrLintelCaption);
    return;
  }
  CLintel lintel;
  lintel.width = std::atoi(item(kLintelItemWidth).c_str());
  if (!FitsWall(*group, lintel.width)) {
    appbase::ShowWarningId(kStrTooWide, kStrLintelCaption);
    return;
  }
  lintel.path = library;
  lintel.code = item(kLintelItemCode);
  lintel.mark = item(kLintelItemMark);
  catalog.MakeKey(lintel.path);
  catalog.FillPositionData(schedule, lintel, items);
  // Height and level are set after the position data, so the values of this choice are the ones
  // that stay.
  lintel.height = std::atoi(item(kLintelItemHeight).c_str());
  lintel.level = level;
  // Fetched again because the whole schedule was handed to the catalogue in between.
  group = CurrentGroup();
  group->lintels.push_back(lintel);
  if (list_) {
    list_->AddRow(false);
    const int row = static_cast<int>(list_->RowCountWithHeader()) - 1;
    list_->SelectRow(row, false);
    FillRow(row, lintel);
  }
  RedrawScheme(-1);
  // A group that was empty now has a lintel, which may allow another group to be added.
  UpdateAddGroupButton();
}

void CDlgPerem::OnDeleteLintel() {
  CLintelGroup* group = CurrentGroup();
  if (!list_ || !group) return;
  // Read before the grid deletes its row, because the current row may be another one afterwards.
  const int row = list_->GetCurrentRow();
  list_->DeleteCurrentRow();
  // Grid row 1 is lintel 0. With the header or no row current the index is negative and the group
  // keeps its lintels.
  const int index = row - 1;
  if (index >= 0 && static_cast<std::size_t>(index) < group->lintels.size())
    group->lintels.erase(group->lintels.begin() + index);
  UpdateAddGroupButton();
  RedrawScheme(-1);
}

// Swaps two neighbours in the group and redraws with the moved one marked: index 2 with step -1
// goes to index 1, which is grid row 2. A swap that is refused redraws nothing. The grid's own row
// is moved by the caller.
void CDlgPerem::SwapLintels(int index, int step) {
  CLintelGroup* group = CurrentGroup();
  if (!group || !zavizadu::SwapLintels(*group, index, step)) return;
  RedrawScheme(index + step + 1);
}

void CDlgPerem::OnAddGroup() {
  CLintelGroup group;
  // The mark is worked out from the groups already there, so this comes before the new one is
  // appended.
  group.mark = NextGroupMark(schedule.groups, appbase::LoadLibString(kStrGroupPrefix));
  schedule.groups.push_back(group);
  current_ = static_cast<int>(schedule.groups.size()) - 1;
  if (marks_) {
    marks_->Items().Add(group.mark);
    marks_->SetItemIndex(current_);
  }
  if (list_) list_->RemoveAllRows();
  // The new group is empty, and no further group may be added while one is.
  EnableItem(kAddGroup, false);
  SelectGroup(current_);
  UpdateDeleteGroupButton();
}

void CDlgPerem::OnDeleteGroup() {
  // The last group is not deleted, so there is still a current one to show.
  if (schedule.groups.size() > 1 && CurrentGroup()) {
    schedule.groups.erase(schedule.groups.begin() + current_);
    // The box's item goes with the group at the same index; otherwise later choices would show the
    // wrong group.
    if (marks_ && current_ < marks_->Items().Count()) marks_->Items().Delete(current_);
    // The group before the deleted one is shown: deleting index 2 shows 1, and deleting index 0
    // shows the new first.
    current_ = std::max(current_ - 1, 0);
    if (marks_) marks_->SetItemIndex(current_);
    SelectGroup(current_);
    UpdateAddGroupButton();
  }
  UpdateDeleteGroupButton();
}

// A thickness the group does not allow is ignored here without a message; telling the user is left
// to the thickness box.
void CDlgPerem::SetGroupThickness(int value) {
  CLintelGroup* group = CurrentGroup();
  if (!group || !ThicknessAllowed(*group, value)) return;
  group->thickness = value;
  RedrawScheme(-1);
}

void CDlgPerem::UpdateAddGroupButton() {
  // A new group is offered only when each existing one has a lintel, so at most one empty group is
  // added at a time.
  const bool all = std::all_of(schedule.groups.begin(), schedule.groups.end(),
                               [](const CLintelGroup& g) { return !g.lintels.empty(); });
  EnableItem(kAddGroup, all);
}

// Counts the box's items and not the groups, so it has to run after the box has been brought up to
// date.
void CDlgPerem::UpdateDeleteGroupButton() { EnableItem(kDeleteGroup, marks_ && marks_->Items().Count() > 1); }

// Takes a grid row, with -1 standing for the current one, and passes the lintel index, one less,
// to the drawing. The former picture object is handed in and the result takes its place, so
// picture_ keeps the only reference to it.
void CDlgPerem::RedrawScheme(int row) {
  if (!picture_) return;
  const int r = row == -1 ? (list_ ? list_->GetCurrentRow() : -1) : row;
  const CLintelGroup* group = CurrentGroup();
  // An empty group passes 0, so nothing is measured until there is a lintel to draw.
  const double leader = group && !group->lintels.empty() ? LeaderHeight() : 0;
  picture_->object = DrawLintelPicture(appbase::GetDocument2D(), group, r - 1, leader, picture_->object);
  picture_->Invalidate();
}

bool CDlgPerem::OnCommand(int id) {
  switch (id) {
    case kAddLintel: OnAddLintel(); return true;
    case kDeleteLintel:
      // The flag is read and cleared in one step: the click that follows a deletion made on
      // leaving the thickness box is swallowed once, and the next click deletes again.
      if (!std::exchange(deleteRan_, false)) OnDeleteLintel();
      return true;
    case kUp:
      if (list_) {
        // The lintels are swapped first, while the grid's current row is still the one to be
        // moved; moving the row may change it.
        SwapLintels(list_->GetCurrentRow() - 1, -1);
        list_->MoveRowUp(kLintelColNumber);
      }
      return true;
    case kDown:
      if (list_) {
        SwapLintels(list_->GetCurrentRow() - 1, 1);
        list_->MoveRowDown(kLintelColNumber);
      }
      return true;
    case kAddGroup: OnAddGroup(); return true;
    case kDeleteGroup: OnDeleteGroup(); return true;
    case kOffset:
      // The first lintel's offset shows in the picture, hence the redraw; the specification option
      // below only sets its flag.
      if (CLintelGroup* g = CurrentGroup()) g->offsetFirst = IsDlgButtonChecked(kOffset) != 0 ? 1 : 0;
      RedrawScheme(-1);
      return true;
    case kSpecification:
      if (CLintelGroup* g = CurrentGroup()) g->specification = IsDlgButtonChecked(kSpecification) != 0 ? 1 : 0;
      return true;
    default: return CDlgBase2::OnCommand(id);
  }
}

void CDlgPerem::OnOK() {
  // The thickness is checked once more against the current group; when it is too small the error
  // is shown and the dialog stays open.
  if (thickness_ && !thickness_->CheckMinimum()) {
    thickness_->ShowRangeError(thickness_->Text());
    return;
  }
  // The value has just passed, so the box's own checking is switched off before the dialog closes.
  if (thickness_) thickness_->SetNoCheck(true);
  CDlgBase2::OnOK();
}

}  // namespace zavizadu
