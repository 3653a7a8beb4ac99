#include "symdoc/forms/level_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/double_edit.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/levels/level_mark.h"
#include "ui/edit.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;
constexpr const char* kLdSection = "DlgVeska";
constexpr int kLdSpinRange = 1000000;
constexpr int kLdMinC = 2, kLdMaxC = 4, kLdMinD = 0, kLdMaxD = 10000;
constexpr char kLdBackspace = 8;
// Copy, paste, cut and undo of an edit.
constexpr char kLdCopy = 3, kLdPaste = 22, kLdCut = 24, kLdUndo = 26;
constexpr int kLdSelectCrossing = 3;
constexpr const char* kLdFirstMarkGroup = "fg";

ui::mfc::DialogTemplate LevelMarksLayout() {
  return {kDlgLevelMarks,
          "Одиночная/массив отметок уровня",
          470,
          330,
          {
              {0, Kind::GroupBox, {14, 14, 300, 200}, "Параметры", 0},
              {kPicLm, Kind::Picture, {24, 36, 180, 190}, "", 0},
              {kChkLmMeasured, Kind::CheckBox, {190, 36, 222, 68}, "", kPushLike},
              {kEdtLmValue, Kind::Edit, {226, 40, 274, 64}, "", 0},
              {kSpnLmValue, Kind::Spin, {274, 40, 290, 64}, "", 0},
              {kChkLmAssigned, Kind::CheckBox, {190, 76, 222, 108}, "", kPushLike},
              {kEdtLmAssigned, Kind::Edit, {226, 80, 274, 104}, "", 0},
              {kSpnLmAssigned, Kind::Spin, {274, 80, 290, 104}, "", 0},
              {kChkLmNewBase, Kind::CheckBox, {190, 116, 222, 148}, "", kPushLike},
              {kChkLmFix, Kind::CheckBox, {226, 116, 258, 148}, "", kPushLike | ui::mfc::kHidden},
              {kEdtLmNote, Kind::Edit, {24, 160, 290, 184}, "", 0},
              {0, Kind::GroupBox, {310, 14, 456, 200}, "Отображение", 0},
              {kChkLmSingle, Kind::CheckBox, {322, 36, 364, 78}, "", kPushLike},
              {kChkLmArray, Kind::CheckBox, {372, 36, 414, 78}, "", kPushLike},
              {kChkLmDown, Kind::CheckBox, {322, 90, 364, 132}, "", kPushLike},
              {kChkLmUp, Kind::CheckBox, {372, 90, 414, 132}, "", kPushLike},
              {kCmbLayer, Kind::ComboDropList, {310, 210, 456, 380}, "", ui::mfc::kOwnerDraw},
              {kBtnLmParameters, Kind::Button, {14, 286, 46, 316}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {140, 288, 240, 316}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {244, 288, 344, 316}, "Отмена", 0},
              {kBtnLmHelp, Kind::Button, {348, 288, 448, 316}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate LevelSymbolLayout() {
  return {kDlgLevelSymbol,
          "Символ Отметки уровня",
          600,
          300,
          {
              {kPicLmSymbol, Kind::Picture, {14, 14, 300, 240}, "", 0},
              {0, Kind::Static, {320, 18, 470, 38}, "Параметры текста:", 0},
              {kBtnLmFont, Kind::Button, {480, 14, 586, 42}, "Шрифт...", 0},
              {0, Kind::GroupBox, {310, 52, 586, 240}, "Параметры символа", 0},
              {0, Kind::Static, {322, 80, 470, 100}, "Размер (А), мм", 0},
              {kEdtLmSizeA, Kind::Edit, {480, 76, 560, 100}, "", 0},
              {kSpnLmSizeA, Kind::Spin, {560, 76, 576, 100}, "", 0},
              {0, Kind::Static, {322, 120, 470, 140}, "Размер (В), мм", 0},
              {kEdtLmSizeB, Kind::Edit, {480, 116, 560, 140}, "", 0},
              {kSpnLmSizeB, Kind::Spin, {560, 116, 576, 140}, "", 0},
              {0, Kind::Static, {322, 160, 470, 180}, "Размер (C), мм", 0},
              {kEdtLmSizeC, Kind::Edit, {480, 156, 560, 180}, "", 0},
              {kSpnLmSizeC, Kind::Spin, {560, 156, 576, 180}, "", ui::mfc::kAutoBuddy},
              {0, Kind::Static, {322, 200, 470, 220}, "Размер (D), мм", 0},
              {kEdtLmSizeD, Kind::Edit, {480, 196, 560, 220}, "", 0},
              {kSpnLmSizeD, Kind::Spin, {560, 196, 576, 220}, "", ui::mfc::kAutoBuddy},
              {ui::mfc::IDOK, Kind::Button, {274, 258, 374, 286}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {378, 258, 478, 286}, "Отмена", 0},
              {kBtnLmSymbolHelp, Kind::Button, {482, 258, 586, 286}, "Справка", 0},
          }};
}

const ui::TMessageMap<CdialAct>& LevelMarksMessageMap() {
  static const ui::TMessageMap<CdialAct> map{
      {kEdtLmValue, ui::TNotify::Change, &CdialAct::OnValueChanged},
      {kEdtLmAssigned, ui::TNotify::Change, &CdialAct::OnAssignedChanged},
      {kEdtLmNote, ui::TNotify::Change, &CdialAct::OnNoteChanged},
  };
  return map;
}

// A value edit takes digits, ',', '-', ':' and backspace; '.' becomes ','.
ui::TChar LevelValueKey(ui::TChar key) {
  if (key == '.') return ',';
  if ((key >= '0' && key <= '9') || key == ',' || key == '-' || key == ':' || key == kLdBackspace) return key;
  return 0;
}

std::string LdFormat(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string KeepSizeDigits(const std::string& text) {
  std::string out;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == kLdCopy || c == kLdPaste || c == kLdCut || c == kLdUndo) out += c;
  return out;
}

CdialAct::CdialAct() : CSymdocDialog(LevelMarksLayout(), kLdSection, kHelpLevelMarks) {
  LevelMarksMessageMap().Connect(*this);
}

void CdialAct::Enable(int id, bool on) {
  if (ui::TControl* c = GetDlgItem(id)) c->SetEnabled(on);
}

bool CdialAct::OnInitDialog() {
  filling_ = true;
  InitCommon(kCmbLayer);
  SetButtonIcon(kChkLmMeasured, kIconLmMeasured);
  SetButtonIcon(kChkLmAssigned, kIconLmAssigned);
  SetButtonIcon(kPicLm, kBmpLevelMarks);
  AddPictureButton(kChkLmSingle, kIconLmSingle, kStrLevelSingle);
  AddPictureButton(kChkLmArray, kIconLmArray, kStrLevelArray);
  AddPictureButton(kChkLmMeasured, kIconLmMeasured, kStrLevelMeasured);
  AddPictureButton(kChkLmAssigned, kIconLmAssigned, kStrLevelAssigned);
  AddPictureButton(kChkLmDown, kIconLmDown, kStrRowDown);
  AddPictureButton(kChkLmUp, kIconLmUp, kStrRowUp);
  AddPictureButton(kChkLmFix, kIconLmFix, kStrLevelFix);
  AddPictureButton(kChkLmNewBase, kIconLmNewBase, kStrLevelNewBase);
  AddPictureButton(kBtnLmParameters, kIconLmParameters, kStrParameters);
  for (int spin : {kSpnLmValue, kSpnLmAssigned}) {
    auto* updown = Item<ui::TUpDown>(spin);
    updown->SetMin(-kLdSpinRange);
    updown->SetMax(kLdSpinRange);
    const int edit = spin == kSpnLmValue ? kEdtLmValue : kEdtLmAssigned;
    updown->OnClick = [this, edit](ui::TObject*, ui::TUDBtnType button) { StepValue(edit, button == ui::btNext ? -1 : 1); };
  }
  for (int edit : {kEdtLmValue, kEdtLmAssigned})
    Item<ui::TEdit>(edit)->OnKeyPress = [](ui::TObject*, ui::TChar& key) { key = LevelValueKey(key); };
  noteEdit_ = Subclass(kEdtLmNote, new CDoubleEdit(nullptr));
  if (noteEdit_) noteEdit_->m_pOwner = this;

  dtOrdDim& model = LevelModel();
  dtOrdDimSettings& c = CurrentLevelSettings();
  hostEditing_ = EditedObject() != 0;
  if (hostEditing_) {
    model.Reset();
    Enable(kCmbLayer, false);
    const double v = ((c.pointY - c.baseY + model.placeY) - LevelSide(c).b) * 0.001 + c.baseValue;
    valueText = assignedText = LevelDialogText(v);
    m_nMode = 0;
    Enable(kChkLmSingle, false), Enable(kChkLmArray, false);
    Check(kChkLmDown, c.pointY < c.shelfY), Check(kChkLmUp, !(c.pointY < c.shelfY));
    Check(kChkLmNewBase, false);
    Enable(kEdtLmValue, false), Enable(kSpnLmValue, false);
    if (c.measured) {
      Enable(kEdtLmAssigned, false), Enable(kSpnLmAssigned, false);
      Check(kChkLmFix, false), Check(kChkLmMeasured, true), Check(kChkLmAssigned, false);
    } else {
      assignedText = LevelDialogText(c.markValue);
      Check(kChkLmFix, true), Check(kChkLmMeasured, false), Check(kChkLmAssigned, true);
    }
  } else {
    for (int id : {kChkLmFix, kChkLmDown, kChkLmUp, kChkLmNewBase, kEdtLmAssigned, kSpnLmAssigned, kChkLmAssigned,
                   kChkLmMeasured})
      Enable(id, false);
    Check(kChkLmArray, true), Check(kChkLmMeasured, true), Check(kChkLmSingle, false), Check(kChkLmAssigned, false);
    model.singleMode = false;
    valueText = LevelDialogText(c.baseValue);
    assignedText = LevelDialogText(c.markValue);
  }
  note = c.markNote;
  UpdateData(false);
  if (noteEdit_) noteEdit_->SetText(note);
  if (!hostEditing_) {
    RestoreLayer();
    if (ui::TControl* value = GetDlgItem(kEdtLmValue); value && value->Enabled()) {
      if (auto* w = dynamic_cast<ui::TWinControl*>(value)) w->SetFocus();
    }
  }
  filling_ = false;
  return true;
}

void CdialAct::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtLmValue, valueText);
  ui::mfc::DDX_Text(dx, kEdtLmAssigned, assignedText);
}

void CdialAct::StepValue(int edit, int delta) {
  const double v = ParseLevelNumber(GetDlgItemText(edit)) - 0.001 * delta;
  SetDlgItemText(edit, LevelDialogText(v));
}

void CdialAct::OnValueChanged() {
  if (filling_) return;
  valueText = GetDlgItemText(kEdtLmValue);
  if (!hostEditing_) CurrentLevelSettings().baseValue = ParseLevelNumber(valueText);
}

void CdialAct::OnAssignedChanged() {
  if (filling_) return;
  assignedText = GetDlgItemText(kEdtLmAssigned);
  CurrentLevelSettings().markValue = ParseLevelNumber(assignedText);
}

void CdialAct::OnNoteChanged() {
  if (filling_ || !noteEdit_) return;
  note = noteEdit_->Text();
  CurrentLevelSettings().markNote = note;
}

bool CdialAct::OnCommand(int id) {
  dtOrdDim& model = LevelModel();
  dtOrdDimSettings& c = CurrentLevelSettings();
  if (id >= kReadyTextFirstCommand && id <= kReadyTextLastCommand && noteEdit_) {
    CMenuTextNode copy = noteEdit_->m_root;
    noteEdit_->SetText(FindReadyText(copy, id - kReadyTextFirstCommand));
    return true;
  }
  switch (id) {
    case kChkLmSingle:
    case kChkLmArray:
      model.singleMode = id == kChkLmSingle;
      Check(kChkLmSingle, model.singleMode), Check(kChkLmArray, !model.singleMode);
      return true;
    case kChkLmDown:
    case kChkLmUp:
      m_nMode = id == kChkLmDown ? 1 : 2;
      Check(kChkLmDown, id == kChkLmDown), Check(kChkLmUp, id == kChkLmUp);
      return true;
    case kChkLmMeasured:
      Check(kChkLmMeasured, true), Check(kChkLmAssigned, false);
      c.measured = true;
      if (hostEditing_) {
        Enable(kEdtLmAssigned, false), Enable(kSpnLmAssigned, false);
        Check(kChkLmFix, false);
      }
      return true;
    case kChkLmAssigned:
      Check(kChkLmMeasured, false), Check(kChkLmAssigned, true);
      Enable(kEdtLmAssigned, true), Enable(kSpnLmAssigned, true);
      c.measured = false;
      Check(kChkLmFix, true);
      return true;
    case kChkLmFix: {
      // The click has turned the box already: its new state tells the way.
      const bool fixed = IsDlgButtonChecked(kChkLmFix) != 0;
      Enable(kEdtLmAssigned, fixed), Enable(kSpnLmAssigned, fixed);
      Check(kChkLmMeasured, !fixed), Check(kChkLmAssigned, fixed);
      if (fixed) Check(kChkLmNewBase, false);
      c.measured = !fixed;
      return true;
    }
    case kChkLmNewBase: {
      const bool on = IsDlgButtonChecked(kChkLmNewBase) != 0;
      if (on) {
        Check(kChkLmMeasured, true), Check(kChkLmAssigned, false), Check(kChkLmFix, false);
        c.measured = true;
        Enable(kEdtLmAssigned, false), Enable(kSpnLmAssigned, false);
        m_nMode = 4;
      } else {
        m_nMode = 0;
      }
      Enable(kEdtLmValue, on), Enable(kSpnLmValue, on);
      Enable(kChkLmAssigned, !on), Enable(kChkLmFix, !on), Enable(kChkLmDown, !on), Enable(kChkLmUp, !on);
      return true;
    }
    case kBtnLmParameters: {
      CDialOtr symbol;
      symbol.DoModal();
      return true;
    }
    case kBtnLmHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CdialAct::OnOK() {
  StoreLayer();
  dtOrdDimSettings& c = CurrentLevelSettings();
  if (!UpdateData(true)) return;
  if (m_nMode == 4 && hostEditing_) c.baseValue = ParseLevelNumber(valueText);
  if (noteEdit_) c.markNote = noteEdit_->Text();
  EndDialog(ui::mfc::IDOK);
}

void CdialAct::AfterOK() {
  dtOrdDim& model = LevelModel();
  dtOrdDimSettings& c = CurrentLevelSettings();
  if (hostEditing_) {
    model.ApplyEdit(m_nMode);
    return;
  }
  // The first mark is drawn again with the dialog's values, then the following marks are asked for.
  if (auto& doc = appbase::GetDocument2D()) {
    const double x = (c.leaderX + c.pointX) / 2;
    doc->SelectByRectangle(0, kLdSelectCrossing, x, c.pointY, x + 1, c.pointY + 1);
    doc->StoreSelection(0, kLdFirstMarkGroup);
    const dt::reference g = doc->NamedGroup(kLdFirstMarkGroup);
    if (g != 0) {
      dt::reference last = 0;
      auto& host = appbase::GetDraftonObject();
      if (const auto it = host ? host->NewIterator() : nullptr; it && it->Prepare(dt::automation::kMacroObjectType, g)) {
        for (dt::reference o = it->Step("F"); o != 0; o = it->Step("N"))
          if (IsLevelMark(static_cast<std::int32_t>(o))) last = o;
        it->Delete();
      }
      if (last != 0) doc->DeleteObject(last);
      doc->DissolveGroup(g, 0);
      doc->DeleteObject(g);
    }
    doc->DissolveGroup(0, 1);
  }
  model.Build();
  c.markNote.clear();
  model.StartMarkProcess();
}

void RunLevelMarkDialog() {
  CdialAct dialog;
  if (dialog.DoModal() == ui::mfc::IDOK) dialog.AfterOK();
}

CDialOtr::CDialOtr() : CSymdocDialog(LevelSymbolLayout(), kLdSection, kHelpLevelSymbol) {}

bool CDialOtr::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicLmSymbol, kBmpLevelSymbol);
  Item<ui::TUpDown>(kSpnLmSizeC)->SetMin(kLdMinC);
  Item<ui::TUpDown>(kSpnLmSizeC)->SetMax(kLdMaxC);
  Item<ui::TUpDown>(kSpnLmSizeD)->SetMin(kLdMinD);
  Item<ui::TUpDown>(kSpnLmSizeD)->SetMax(kLdMaxD);
  for (int spin : {kSpnLmSizeA, kSpnLmSizeB}) {
    auto* updown = Item<ui::TUpDown>(spin);
    updown->SetMin(-kLdSpinRange);
    updown->SetMax(kLdSpinRange);
    const int edit = spin == kSpnLmSizeA ? kEdtLmSizeA : kEdtLmSizeB;
    updown->OnClick = [this, edit](ui::TObject*, ui::TUDBtnType button) { StepSize(edit, button == ui::btNext ? -1 : 1); };
  }
  for (int edit : {kEdtLmSizeA, kEdtLmSizeB}) {
    auto* e = Item<ui::TEdit>(edit);
    e->OnChange = [e](ui::TObject*) {
      const std::string kept = KeepSizeDigits(e->Text());
      if (kept != e->Text()) e->SetText(kept);
    };
  }
  const dtOrdDimSettings& c = CurrentLevelSettings();
  sizeA = LdFormat("%.0f", c.sizeA), sizeB = LdFormat("%.0f", c.sizeB);
  sizeC = static_cast<int>(c.sizeC), sizeD = static_cast<int>(c.sizeD);
  UpdateData(false);
  return true;
}

void CDialOtr::StepSize(int edit, int delta) {
  const int v = std::max(0, std::atoi(GetDlgItemText(edit).c_str()) - delta);
  SetDlgItemText(edit, std::to_string(v));
}

void CDialOtr::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtLmSizeA, sizeA);
  ui::mfc::DDX_Text(dx, kEdtLmSizeB, sizeB);
  ui::mfc::DDX_Text(dx, kEdtLmSizeC, sizeC);
  ui::mfc::DDV_MinMaxInt(dx, sizeC, kLdMinC, kLdMaxC);
  ui::mfc::DDX_Text(dx, kEdtLmSizeD, sizeD);
  ui::mfc::DDV_MinMaxInt(dx, sizeD, kLdMinD, kLdMaxD);
}

bool CDialOtr::OnCommand(int id) {
  if (id == kBtnLmFont) {
    CFontParams font = CurrentLevelSettings().markFont;
    if (EditFont(font)) CurrentLevelSettings().markFont = font;
    return true;
  }
  if (id == kBtnLmSymbolHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialOtr::OnOK() {
  if (!UpdateData(true)) return;
  dtOrdDimSettings& c = CurrentLevelSettings();
  c.sizeA = std::atof(sizeA.c_str()), c.sizeB = std::atof(sizeB.c_str());
  c.sizeC = sizeC, c.sizeD = sizeD;
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
