/*
 * Two modal dialogs edit one change marker. The main dialog copies the marker's data into its
 * public fields, exchanges those with the controls and writes them back only in OnOK, after the
 * exchange has succeeded. The settings dialog opens from a button of the main one and works on the
 * same data, so its sizes are stored at its own OK, before the main dialog is closed. A click on a
 * ready note travels as a command number through OnCommand, like the buttons.
 */
#include "symdoc/forms/change_marker_dialog.h"

#include <cmath>

#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/forms/pmn_readers.h"
#include "symdoc/symbols/change_marker.h"
#include "ui/edit.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr const char* kChangeMarkerSection = "DlgChangeMarker";
constexpr const char* kChangeMarkerSettingsSection = "DlgCMSettings";
constexpr const char* kNotesMenuName = "ReadyNotes";
constexpr int kMaxNumber = 10000, kMaxSize = 1000;
constexpr double kLeftward = 3.141592653589793;

// The note's edit: a double click offers the ready notes; the chosen one's command goes to the dialog.
class CDblEdit final : public ui::TEdit {
 public:
  explicit CDblEdit(ui::TComponent* owner) : ui::TEdit(owner) {}
  void SetMenu(ui::TPopupMenu* menu) { menu_ = menu; }
  // The menu opens just below the edit, and the base handler still runs afterwards. Without a menu
  // this is an ordinary edit.
  void DblClick() override {
    if (menu_) menu_->Popup(Left(), Top() + Height());
    ui::TEdit::DblClick();
  }

 private:
  ui::TPopupMenu* menu_ = nullptr;
};

// Rectangles are left, top, right, bottom. Labels and frames carry id 0 because no code looks them
// up. With the Win32 auto-buddy style a spin attaches to the control before it, so each spin must
// stay right behind its edit.
ui::mfc::DialogTemplate ChangeMarkerLayout() {
  ui::mfc::DialogTemplate t{kDlgChangeMarker, "Маркер изменений", 420, 214, {}};
  auto& items = t.items;
  items.push_back({kPicCm, Kind::Picture, {10, 10, 150, 150}, "", 0});
  items.push_back({0, Kind::GroupBox, {160, 6, 410, 120}, "Параметры", 0});
  items.push_back({0, Kind::Static, {170, 26, 260, 46}, "Примечание", 0});
  items.push_back({kEdtCmNote, Kind::Edit, {262, 24, 400, 46}, "", 0});
  items.push_back({0, Kind::Static, {170, 58, 260, 78}, "Номер", 0});
  items.push_back({kEdtCmFirst, Kind::Edit, {262, 56, 314, 78}, "", 0});
  items.push_back({kSpnCmFirst, Kind::Spin, {314, 56, 328, 78}, "", ui::mfc::kAutoBuddy});
  items.push_back({kEdtCmSecond, Kind::Edit, {334, 56, 386, 78}, "", 0});
  items.push_back({kSpnCmSecond, Kind::Spin, {386, 56, 400, 78}, "", ui::mfc::kAutoBuddy});
  items.push_back({kIconCmGroup, Kind::Picture, {170, 88, 190, 108}, "", 0});
  items.push_back({kCmbLayer, Kind::ComboDropList, {196, 88, 400, 110}, "", ui::mfc::kOwnerDraw});
  items.push_back({0, Kind::GroupBox, {160, 124, 410, 170}, "Отображение", 0});
  items.push_back({kRadCmAbove, Kind::Radio, {170, 142, 210, 162}, "2", 0});
  items.push_back({kRadCmBelow, Kind::Radio, {214, 142, 254, 162}, "1", 0});
  items.push_back({kChkCmMany, Kind::CheckBox, {300, 138, 326, 164}, "many", ui::mfc::kPushLike});
  items.push_back({kChkCmFix, Kind::CheckBox, {330, 138, 356, 164}, "fix", ui::mfc::kPushLike});
  items.push_back({kBtnCmSettings, Kind::Button, {10, 178, 36, 204}, "", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, {170, 180, 245, 204}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {252, 180, 327, 204}, "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, {334, 180, 409, 204}, "Справка", 0});
  return t;
}

ui::mfc::DialogTemplate ChangeSettingsLayout() {
  ui::mfc::DialogTemplate t{kDlgChangeMarkerSettings, "Символ маркера изменений", 440, 240, {}};
  auto& items = t.items;
  items.push_back({kPicCmSettings, Kind::Picture, {10, 10, 200, 180}, "", 0});
  items.push_back({0, Kind::GroupBox, {210, 6, 432, 80}, "Параметры текста", 0});
  items.push_back({0, Kind::Static, {218, 24, 330, 44}, "Номер", 0});
  items.push_back({kBtnCmNumberFont, Kind::Button, {336, 22, 424, 44}, "Шрифт...", 0});
  items.push_back({0, Kind::Static, {218, 52, 330, 72}, "Примечание", 0});
  items.push_back({kBtnCmNoteFont, Kind::Button, {336, 50, 424, 72}, "Шрифт...", 0});
  items.push_back({0, Kind::GroupBox, {210, 86, 432, 182}, "Параметры символа", 0});
  const std::pair<int, int> rows[] = {{kEdtCmSizeA, kSpnCmSizeA}, {kEdtCmSizeB, kSpnCmSizeB}, {kEdtCmSizeC, kSpnCmSizeC}};
  const char* labels[] = {"Размер (A), мм", "Размер (B), мм", "Размер (C), мм"};
  for (int i = 0; i < 3; ++i) {
    // The rows start at 104, 130 and 156; the last one ends at 178, inside the frame that closes
    // at 182.
    const int top = 104 + 26 * i;
    items.push_back({0, Kind::Static, {218, top + 2, 340, top + 22}, labels[i], 0});
    items.push_back({rows[i].first, Kind::Edit, {346, top, 404, top + 22}, "", 0});
    items.push_back({rows[i].second, Kind::Spin, {404, top, 420, top + 22}, "", ui::mfc::kAutoBuddy});
  }
  items.push_back({ui::mfc::IDOK, Kind::Button, {196, 200, 272, 226}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {276, 200, 352, 226}, "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, {356, 200, 432, 226}, "Справка", 0});
  return t;
}

// A direction code holds both the shelf's side and the frame's side; only the frame's side is
// tested here.
bool FrameIsAbove(std::int32_t direction) {
  return direction == kShelfRightFrameAbove || direction == kShelfLeftFrameAbove;
}

}  // namespace

// The state is static, so it outlives a dialog and is shared by all of them. It is returned by
// reference for OnCommand to write and read back.
int& FixAngleBeforeSeveral() {
  static int state = 1;
  return state;
}

CDialogChangeMarker::CDialogChangeMarker(CChangeMarker& marker, bool newSymbol)
    : CSymdocDialog(ChangeMarkerLayout(), kChangeMarkerSection, kHelpChangeMarker), marker_(marker), newSymbol_(newSymbol) {}

CDialogChangeMarker::~CDialogChangeMarker() = default;

bool CDialogChangeMarker::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkCmMany, kIconCmMany, kStrManyLeaders);
  AddPictureButton(kChkCmFix, kIconCmFix, kStrFixAngle);
  AddPictureButton(kBtnCmSettings, kIconParameters, kStrParameters);
  // These limits belong to the spins. DoDataExchange sets no range of its own, which leaves room
  // for the 0 that stands for an empty second number.
  for (int spin : {kSpnCmFirst, kSpnCmSecond}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kMaxNumber);
  }
  const CChangeMarkerData& d = marker_.Marker();
  // A new marker keeps whatever the public fields hold when the dialog opens and restores only the
  // layer. A placed one shows its own data.
  if (newSymbol_) {
    RestoreLayer();
  } else {
    fixAngle = d.fixAngle ? 1 : 0;
    severalLeaders = d.leaders.size() > 1 ? 1 : 0;
    firstNumber = d.firstNumber;
    secondNumber = d.secondNumber;
    note = d.note;
    frameAbove = FrameIsAbove(d.direction) ? 1 : 0;
  }
  UpdateData(false);
  // This must follow UpdateData, which would otherwise put the 0 back. OnOK does the reverse and
  // turns an empty field into 0.
  if (!newSymbol_ && secondNumber == 0) SetDlgItemText(kEdtCmSecond, "");
  ShowFrameSide();
  if (!newSymbol_) {
    // On a placed marker the choice between one and several leaders is closed. With several
    // leaders the angle is closed too.
    GetDlgItem(kChkCmMany)->SetEnabled(false);
    if (severalLeaders) GetDlgItem(kChkCmFix)->SetEnabled(false);
  }
  // The host's ready notes, each a command of its position.
  CGraphicParserW(MenuFilePath()).Load(&notes_, kMenuChangeNotes);
  auto* edit = Subclass(kEdtCmNote, new CDblEdit(nullptr));
  // Without the edit the dialog still works; it only lacks the menu of ready notes.
  if (!edit) return true;
  // The menu belongs to the edit.
  menu_ = new ui::TPopupMenu(edit);
  menu_->SetName(kNotesMenuName);
  for (int i = 0; i < static_cast<int>(notes_.size()); ++i) {
    auto* item = new ui::TMenuItem(menu_);
    item->SetCaption(notes_[static_cast<std::size_t>(i)]);
    item->SetCommand(kCmdFirstNote + i);
    // The handler captures the position, not the text: the third note sends kCmdFirstNote + 2, and
    // OnCommand looks it up in notes_. The list must therefore keep its order while the dialog is
    // open.
    item->OnClick = [this, i](ui::TObject*) { Command(kCmdFirstNote + i); };
    menu_->Items().Add(item);
  }
  edit->SetMenu(menu_);
  // The toolkit picks a menu's item through the control's popup menu.
  edit->SetPopupMenu(menu_);
  // UpdateData filled the field before it was subclassed, so the note is set once more on the new
  // edit.
  edit->SetText(note);
  return true;
}

// The frame's side is absent here: two radio buttons stand for it, so ShowFrameSide and OnCommand
// carry it instead.
void CDialogChangeMarker::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtCmNote, note);
  ui::mfc::DDX_Text(dx, kEdtCmFirst, firstNumber);
  ui::mfc::DDX_Text(dx, kEdtCmSecond, secondNumber);
  ui::mfc::DDX_Check(dx, kChkCmMany, severalLeaders);
  ui::mfc::DDX_Check(dx, kChkCmFix, fixAngle);
}

// Both radio buttons and the picture are derived from frameAbove, so call this after every change
// of that field to keep them in step.
void CDialogChangeMarker::ShowFrameSide() {
  CheckDlgButton(kRadCmAbove, frameAbove ? 1 : 0);
  CheckDlgButton(kRadCmBelow, frameAbove ? 0 : 1);
  SetButtonIcon(kPicCm, frameAbove ? kBmpCmAbove : kBmpCmBelow);
}

bool CDialogChangeMarker::OnCommand(int id) {
  // The number of notes is known only at run time, so their commands are tested as a range before
  // the switch. With three notes the range covers positions 0 to 2, which keeps the index below
  // valid.
  if (id >= kCmdFirstNote && id < kCmdFirstNote + static_cast<int>(notes_.size())) {
    SetDlgItemText(kEdtCmNote, notes_[static_cast<std::size_t>(id - kCmdFirstNote)]);
    return false;
  }
  switch (id) {
    case kRadCmAbove:
    case kRadCmBelow:
      frameAbove = id == kRadCmAbove ? 1 : 0;
      ShowFrameSide();
      return true;
    case kChkCmMany:
      severalLeaders = IsDlgButtonChecked(kChkCmMany);
      fixAngle = IsDlgButtonChecked(kChkCmFix);
      if (severalLeaders) {
        // The user's choice is saved before it is overwritten. With "fix" off, pressing "many"
        // stores 0 and shows a locked 1; releasing "many" brings the 0 back.
        FixAngleBeforeSeveral() = fixAngle;
        fixAngle = 1;
        CheckDlgButton(kChkCmFix, 1);
        GetDlgItem(kChkCmFix)->SetEnabled(false);
      } else {
        GetDlgItem(kChkCmFix)->SetEnabled(true);
        fixAngle = FixAngleBeforeSeveral();
        CheckDlgButton(kChkCmFix, fixAngle);
      }
      return true;
    case kBtnCmSettings: {
      // The settings dialog gets the address of the marker's own data, not a copy.
      CDialogCMSettings settings(&marker_.Marker());
      settings.DoModal();
      return true;
    }
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogChangeMarker::OnOK() {
  // The field is exchanged as a number, so an empty text is replaced by 0 before UpdateData reads
  // it.
  if (GetDlgItemText(kEdtCmSecond).empty()) SetDlgItemText(kEdtCmSecond, "0");
  // When the exchange fails the dialog stays open, and neither the layer nor the marker is
  // touched.
  if (!UpdateData(true)) return;
  StoreLayer();
  CChangeMarkerData& d = marker_.Marker();
  // This has to be worked out before the next line overwrites the old d.fixAngle; after it the two
  // would agree and the switch could not be seen.
  const bool fixSwitchedOn = fixAngle && !d.fixAngle && !severalLeaders;
  d.fixAngle = fixAngle != 0;
  d.severalLeaders = severalLeaders != 0;
  d.firstNumber = firstNumber;
  d.secondNumber = secondNumber;
  d.note = note;
  // The shelf keeps its side; only the frame goes above or below it.
  if (frameAbove) {
    // At most one of the two tests applies, since the value set by the first is not one that the
    // second looks for.
    if (d.direction == kShelfLeftFrameBelow) d.direction = kShelfLeftFrameAbove;
    if (d.direction == kShelfRightFrameBelow) d.direction = kShelfRightFrameAbove;
  } else {
    if (d.direction == kShelfRightFrameAbove) d.direction = kShelfRightFrameBelow;
    if (d.direction == kShelfLeftFrameAbove) d.direction = kShelfLeftFrameBelow;
  }
  // Only the moment of fixing a single leader resets its angle: pi for a shelf to the right, 0 for
  // one to the left. A leader that was already fixed keeps its angle.
  if (fixSwitchedOn && !d.leaders.empty()) {
    const bool right = d.direction == kShelfRightFrameAbove || d.direction == kShelfRightFrameBelow;
    d.leaders[0].angle = right ? kLeftward : 0.0;
  }
  EndDialog(ui::mfc::IDOK);
}

CDialogCMSettings::CDialogCMSettings(CChangeMarkerData* data)
    : CSymdocDialog(ChangeSettingsLayout(), kChangeMarkerSettingsSection, kHelpChangeMarkerSettings), data_(data) {}

bool CDialogCMSettings::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicCmSettings, kBmpCmSettings);
  for (int spin : {kSpnCmSizeA, kSpnCmSizeB, kSpnCmSizeC}) {
    Item<ui::TUpDown>(spin)->SetMin(1);
    Item<ui::TUpDown>(spin)->SetMax(kMaxSize);
  }
  // The pointer may be null; the dialog then shows its initial sizes and OnOK stores nothing.
  if (data_) {
    // The dialog works in whole millimetres: the cast cuts 7.5 to 7, and OK stores the number
    // shown.
    sizeA = static_cast<int>(data_->sizeA);
    sizeB = static_cast<int>(data_->sizeB);
    sizeC = static_cast<int>(data_->sizeC);
  }
  UpdateData(false);
  return true;
}

void CDialogCMSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtCmSizeA, sizeA);
  ui::mfc::DDX_Text(dx, kEdtCmSizeB, sizeB);
  ui::mfc::DDX_Text(dx, kEdtCmSizeC, sizeC);
}

bool CDialogCMSettings::OnCommand(int id) {
  switch (id) {
    case kBtnCmNumberFont:
      // The font is handed over straight from the marker's data, without a field in this dialog.
      // The command counts as handled even when there is no data.
      if (data_) EditFont(data_->numberFont);
      return true;
    case kBtnCmNoteFont:
      if (data_) EditFont(data_->noteFont);
      return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogCMSettings::OnOK() {
  // A failed exchange leaves all three stored sizes as they were.
  if (!UpdateData(true)) return;
  if (data_) {
    data_->sizeA = sizeA;
    data_->sizeB = sizeB;
    data_->sizeC = sizeC;
  }
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
