/*
 * Implements the field editors that turn a column's text into control states and back. Bind ties a
 * frame to its type and column and loads the fix flag; ShowValue, GetValue and ClearValue then
 * carry the value, and StoreFixed hands the flag back to the services. Input by the person goes
 * through UserChanged, which marks both the frame and the database, whereas filling a control from
 * code does not call it. Material frames also drive the list of a linked thickness frame, so
 * selection and refilling have to happen in that order.
 */
#include "vediruvavor_editor/frames/field_frames.h"

#include <map>

#include "vediruvavor_editor/data/program_folder.h"

#include "vediruvavor_editor/main/editor_services.h"
#include "vediruvavor_editor/data/materials.h"
#include "platform/codepage.h"

namespace vedit {
namespace {

constexpr int kFrameWidth = 280;
constexpr int kFrameHeight = 22;
constexpr int kButtonFrameWidth = 108;
// The fix toggle and the value buttons share a parent, so separate group numbers keep one from
// releasing the other.
constexpr int kFixGroup = 1;
constexpr int kValueGroup = 2;
constexpr const char* kFixHint = "Фиксировать значение";

// Characters that always pass a key filter: copy, backspace, Enter, paste, cut, undo, Escape.
bool IsPassingControl(ui::TChar key) {
  return key == 3 || key == 8 || key == 13 || key == 22 || key == 24 || key == 26 || key == 27;
}

// Counts characters, so a Cyrillic letter of two UTF-8 bytes uses up one place of MaxLength.
int Length(const std::string& text) { return static_cast<int>(platform::Utf8ToCodePoints(text).size()); }

}  // namespace

TFraBase::TFraBase(ui::TComponent* owner) : ui::TFrame(owner) { SetBounds(0, 0, kFrameWidth, kFrameHeight); }

void TFraBase::Bind(int type, int column) {
  TableType = type;
  // The column is narrowed to 16 bits and must fit them.
  Column = static_cast<std::int16_t>(column);
}

void TFraBase::UserChanged() {
  Changed = 1;
  Services().MarkModified();
}

TFraBase1::TFraBase1(ui::TComponent* owner) : TFraBase(owner) {
  pLblRec = ui::NewControl<ui::TLabel>(this, this, "pLblRec", ui::TPlace{0, 4, 150, 13});
  pSbtRec = ui::NewControl<ui::TSpeedButton>(this, this, "pSbtRec", ui::TPlace{kFrameWidth - 22, 0, 22, 22});
  pSbtRec->SetHint(kFixHint);
  pSbtRec->SetShowHint(true);
  pSbtRec->SetAllowAllUp(true);
  pSbtRec->SetGroupIndex(kFixGroup);
  // A click changes only the glyph; the flag reaches the settings when StoreFixed is called.
  pSbtRec->OnClick = [this](ui::TObject*) { UpdateGlyph(pSbtRec); };
  UpdateGlyph(pSbtRec);
}

void TFraBase1::UpdateGlyph(ui::TSpeedButton* button) {
  const int id = button->Down() ? kGlyphFixDown : kGlyphFixUp;
  // The program's bitmaps lie beside it; read once per file.
  static std::map<std::string, ui::TBitmap> read;
  const std::string path = ProgramFilePath(id == kGlyphFixDown ? "FixDown.bmp" : "FixUp.bmp");
  // Tested before the next line, because operator[] inserts an empty bitmap for a new path.
  const bool fresh = read.find(path) == read.end();
  ui::TBitmap& bitmap = read[path];
  // The resource bitmap replaces a file that cannot be loaded. It stays in the map too, so the
  // file is not tried again.
  if (fresh && !bitmap.LoadFromFile(path)) bitmap.LoadFromResourceID(0, id);
  button->Glyph().Assign(bitmap);
}

void TFraBase1::Bind(int type, int column) {
  TFraBase::Bind(type, column);
  // A disabled frame or one that is not fixable keeps its toggle as it is. TFraBtn0 depends on
  // this, since its toggle holds the value.
  if (Fixable == 0 || !Enabled()) return;
  pSbtRec->SetDown(Services().IsFieldFixed(type, column));
  UpdateGlyph(pSbtRec);
}

void TFraBase1::StoreFixed() {
  if (Fixable != 0) Services().SetFieldFixed(TableType, Column, pSbtRec->Down());
}

TFraEdt::TFraEdt(ui::TComponent* owner) : TFraBase1(owner) {
  pEdtRec = ui::NewControl<ui::TEdit>(this, this, "pEdtRec", ui::TPlace{kFrameWidth - 22 - 2 - 100, 0, 100, 21});
  pEdtRec->OnKeyPress = [this](ui::TObject*, ui::TChar& key) {
    // The cast is valid only for objects derived from TFraEdtStr, so no other edit frame may have
    // ValueKind 1.
    if (ValueKind == 1) static_cast<TFraEdtStr*>(this)->FilterTextKey(key);
    else FilterNumberKey(key);
  };
  // The call is virtual, which lets TFraEdtAer add its picture lookup to the key handling.
  pEdtRec->OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { EditKeyUp(key); };
}

bool TFraEdt::ClearValue(bool keepFixed) {
  // The value survives only if keepFixed is set and the toggle is down; without keepFixed it is
  // emptied whatever the toggle says.
  const bool cleared = !keepFixed || !pSbtRec->Down();
  if (cleared) pEdtRec->SetText(std::string());
  return cleared;
}

void TFraEdt::FilterNumberKey(ui::TChar& key) const {
  if (IsPassingControl(key)) return;
  const std::string& text = pEdtRec->Text();
  const int n = Length(text);
  if (key >= U'0' && key <= U'9') {
    // The length is measured before the key lands: with MaxLength 6 a digit is still taken at 6
    // characters, giving 7.
    if (n > MaxLength) key = 0;
    return;
  }
  if (key == U',' || key == U'.') {
    // A comma is stored as a point, so typing 12,5 gives "12.5". A second separator of either kind
    // is dropped.
    const bool pass = n <= MaxLength && AllowDecimal != 0 && text.find_first_of(".,") == std::string::npos;
    key = pass ? U'.' : 0;
    return;
  }
  if (key == U'-') {
    if (!(n <= MaxLength && AllowMinus != 0 && text.find('-') == std::string::npos)) key = 0;
    return;
  }
  key = 0;
}

// These are virtual key codes, not characters, so the numbers differ in meaning from those in the
// key filters.
bool TFraEdt::CountsAsEdit(ui::WORD key) {
  if (key >= 112 && key <= 121) return false;  // F1..F10
  if (key >= 33 && key <= 40) return false;    // page keys, End, Home, arrows
  if (key >= 16 && key <= 20) return false;    // Shift, Ctrl, Alt, Pause, Caps Lock
  switch (key) {
    // Tab, Clear, Enter, Escape, Print Screen, Insert, Num Lock and Scroll Lock. Backspace (8) and
    // Delete (46) reach the default and count as edits.
    case 9: case 12: case 13: case 27: case 44: case 45: case 144: case 145:
      return false;
    default:
      return true;
  }
}

void TFraEdt::EditKeyUp(ui::WORD key) {
  if (CountsAsEdit(key)) UserChanged();
}

TFraEdtStr::TFraEdtStr(ui::TComponent* owner) : TFraEdt(owner) {
  // Sends typed keys to FilterTextKey and marks the value as text for the file.
  ValueKind = 1;
  MaxLength = 39;
}

void TFraEdtStr::FilterTextKey(ui::TChar& key) const {
  if (IsPassingControl(key)) return;
  // Dropped at any length. Texts are quoted in the file, so a typed quote must not become part of
  // one.
  if (key == U'"' || key == U'*' || key == U'/') {
    key = 0;
    return;
  }
  if (Length(pEdtRec->Text()) > MaxLength) key = 0;
}

TFraEdtDbl::TFraEdtDbl(ui::TComponent* owner) : TFraEdt(owner) { MaxLength = 8; }

// With AllowDecimal 0 the number filter drops both the comma and the point.
TFraEdtInt::TFraEdtInt(ui::TComponent* owner) : TFraEdt(owner) { AllowDecimal = 0; }

TFraEdtInt2::TFraEdtInt2(ui::TComponent* owner) : TFraEdtInt(owner) {
  // The first caption moves up from 4 to 0 to make room for the second one at 11.
  pLblRec->SetTop(0);
  pLblRec2 = ui::NewControl<ui::TLabel>(this, this, "pLblRec2", ui::TPlace{0, 11, 150, 13});
}

TFraEdtIntUD::TFraEdtIntUD(ui::TComponent* owner) : TFraEdtInt(owner) {
  // The edit of 84 and the up-down of 16 together fill the 100 of the other edits.
  pEdtRec->SetWidth(100 - 16);
  pUpDown = ui::NewControl<ui::TUpDown>(this, this, "pUpDown", ui::TPlace{pEdtRec->Left() + pEdtRec->Width(), 0, 16, 21});
  pEditUD = ui::NewControl<ui::TEdit>(this, this, "pEditUD", ui::TPlace{0, 0, 3, 21});
  pEditUD->SetVisible(false);
}

void TFraEdtIntUD::Bind(int type, int column) {
  TFraEdtInt::Bind(type, column);
  // Gives the up-down's 16 back to the edit, 84 to 100. A further Bind would add 16 again, so a
  // frame is to be bound once.
  pEdtRec->SetWidth(pEdtRec->Width() + pUpDown->Width());
  pUpDown->SetEnabled(false);
  pUpDown->SetVisible(false);
  // Binding empties the edit, so a value has to be shown after Bind.
  pEdtRec->SetText(std::string());
}

TFraCmb::TFraCmb(ui::TComponent* owner) : TFraBase1(owner) {
  pCmbRec = ui::NewControl<ui::TComboBox>(this, this, "pCmbRec", ui::TPlace{kFrameWidth - 22 - 2 - 100, 0, 100, 21});
  pCmbRec->SetStyle(ui::csDropDownList);
  pCmbRec->OnClick = [this](ui::TObject*) { ListClicked(); };
}

bool TFraCmb::ClearValue(bool keepFixed) {
  const bool cleared = !keepFixed || !pSbtRec->Down();
  if (cleared) pCmbRec->SetItemIndex(-1);
  return cleared;
}

void TFraCmbInd::ShowValue(const std::string& value) {
  int index = -1;
  // Text that is not a number becomes 0 and selects the first item, while an empty value selects
  // none.
  if (!value.empty()) index = TFraBtn0::ToInt(value);
  pCmbRec->SetItemIndex(index >= 0 && index < pCmbRec->Items().Count() ? index : -1);
}

std::string TFraCmbInd::GetValue() {
  return pCmbRec->ItemIndex() < 0 ? std::string() : std::to_string(pCmbRec->ItemIndex());
}

void TFraCmbVal::ShowValue(const std::string& value) {
  int at = pCmbRec->Items().IndexOf(value);
  // Retries without the last character, so "0.50" finds the item "0.5". The point is required,
  // otherwise "150" would match "15".
  if (at < 0 && value.find('.') != std::string::npos) at = pCmbRec->Items().IndexOf(value.substr(0, value.size() - 1));
  if (at >= 0) {
    pCmbRec->SetItemIndex(at);
  } else if (pCmbRec->Items().Count() == 0) {
    pCmbRec->SetText(value);
  } else {
    pCmbRec->SetItemIndex(0);
    // The first item replaced an unknown value. Only the frame is marked here; the database mark
    // is not set.
    Changed = 1;
  }
}

std::string TFraCmbVal::GetValue() {
  // Reading can change the control: with nothing chosen in a filled list, the first item is
  // selected and returned.
  if (pCmbRec->ItemIndex() < 0 && pCmbRec->Items().Count() > 0) pCmbRec->SetItemIndex(0);
  return pCmbRec->Text();
}

TFraCmbMtr::TFraCmbMtr(ui::TComponent* owner) : TFraCmb(owner) {
  pCmbRec->SetBounds(kFrameWidth - 22 - 2 - 150, 0, 150, 21);
  Materials().FillSheetMaterials(*pCmbRec);
}

void TFraCmbMtr::RefillThicknesses() {
  if (ThicknessFrame != nullptr) Materials().FillThicknesses(pCmbRec->Text(), *ThicknessFrame->pCmbRec);
}

bool TFraCmbMtr::ClearValue(bool keepFixed) {
  const bool cleared = TFraCmb::ClearValue(keepFixed);
  // The thicknesses belong to the cleared material, so they go as well, whatever the thickness
  // frame's own toggle says.
  if (cleared && ThicknessFrame != nullptr) ThicknessFrame->pCmbRec->Items().Clear();
  return cleared;
}

void TFraCmbMtr::ShowValue(const std::string& value) {
  // The material is selected first because RefillThicknesses reads the list's current text.
  Materials().SelectSheetMaterial(*pCmbRec, TFraBtn0::ToInt(value));
  RefillThicknesses();
}

std::string TFraCmbMtr::GetValue() {
  if (pCmbRec->ItemIndex() < 0 && pCmbRec->Items().Count() > 0) {
    pCmbRec->SetItemIndex(0);
    // The material was just chosen by code, without a click, so the thickness list has to be
    // brought in line here.
    RefillThicknesses();
  }
  return std::to_string(Materials().SheetMaterialId(pCmbRec->Text()));
}

void TFraCmbMtr::ListClicked() {
  UserChanged();
  std::string thickness;
  // Saved before the refill, which fills the list for the new material, so that the same thickness
  // can be looked for again.
  if (ThicknessFrame != nullptr && ThicknessFrame->pCmbRec->ItemIndex() >= 0) thickness = ThicknessFrame->pCmbRec->Text();
  RefillThicknesses();
  if (ThicknessFrame == nullptr) return;
  if (!thickness.empty()) CMatr::SelectText(thickness, *ThicknessFrame->pCmbRec);
  else if (ThicknessFrame->pCmbRec->ItemIndex() < 0 && ThicknessFrame->pCmbRec->Items().Count() > 0)
    ThicknessFrame->pCmbRec->SetItemIndex(0);
}

TFraCmbMtrV::TFraCmbMtrV(ui::TComponent* owner) : TFraCmb(owner) {
  pCmbRec->SetBounds(kFrameWidth - 22 - 2 - 150, 0, 150, 21);
  Materials().FillHousingMaterials(*pCmbRec);
}

void TFraCmbMtrV::ShowValue(const std::string& value) {
  Materials().SelectHousingMaterial(*pCmbRec, TFraBtn0::ToInt(value));
  // An id that selects nothing falls back to the first material, without setting Changed as
  // TFraCmbVal does.
  if (pCmbRec->ItemIndex() < 0 && pCmbRec->Items().Count() > 0) pCmbRec->SetItemIndex(0);
}

std::string TFraCmbMtrV::GetValue() { return std::to_string(Materials().HousingMaterialId(pCmbRec->Text())); }

TFraBtn::TFraBtn(ui::TComponent* owner) : TFraBase1(owner) {
  SetWidth(kButtonFrameWidth);
  // The toggle is out of reach, but Fixable stays 1, so Bind and StoreFixed still carry its flag.
  pSbtRec->SetEnabled(false);
  pSbtRec->SetVisible(false);
  pBtnRec = ui::NewControl<ui::TSpeedButton>(this, this, "pBtnRec", ui::TPlace{kButtonFrameWidth - 24, 0, 22, 22});
  pBtnRec->SetAllowAllUp(true);
  pBtnRec->SetGroupIndex(kValueGroup);
  pBtnRec->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    UserChanged();
    SavedDown = pBtnRec->Down() ? 1 : 0;
  };
}

// A new record starts with the button as it stands: nothing is released and the answer is false
// even without keepFixed.
bool TFraBtn::ClearValue(bool) {
  SavedDown = pBtnRec->Down() ? 1 : 0;
  return false;
}

void TFraBtn::ShowValue(const std::string& value) {
  pBtnRec->SetDown(TFraBtn0::ToInt(value) != 0);
  SavedDown = pBtnRec->Down() ? 1 : 0;
  // Called last, so the handler already finds the new button state and SavedDown.
  if (LinkedCombo) LinkedCombo(this);
}

std::string TFraBtn::GetValue() {
  SavedDown = pBtnRec->Down() ? 1 : 0;
  return SavedDown != 0 ? "1" : "0";
}

TFraBtn4::TFraBtn4(ui::TComponent* owner) : TFraBase1(owner) {
  ValueKind = -1;
  pSbtRec->SetEnabled(false);
  pSbtRec->SetVisible(false);
  for (int i = 0; i < 4; ++i) {
    pBtn[i] = ui::NewControl<ui::TSpeedButton>(this, this, "pBtn_" + std::to_string(i),
                                               ui::TPlace{kFrameWidth - 4 * 24 + i * 24, 0, 22, 22});
    pBtn[i]->SetAllowAllUp(true);
    pBtn[i]->SetGroupIndex(kValueGroup);
    // The index is captured by value, as the loop variable is gone when a button is released.
    pBtn[i]->OnMouseUp = [this, i](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      UserChanged();
      if (OnShapeClick) OnShapeClick(i);
    };
  }
}

void TFraBtn4::ShowValue(const std::string& value) {
  const int n = TFraBtn0::ToInt(value);
  // A value outside 0 to 3, such as "7", releases all four buttons, and GetValue then answers "0".
  for (int i = 0; i < 4; ++i) pBtn[i]->SetDown(i == n);
}

std::string TFraBtn4::GetValue() {
  for (int i = 0; i < 4; ++i)
    if (pBtn[i]->Down()) return std::to_string(i);
  return "0";
}

TFraBtn0::TFraBtn0(ui::TComponent* owner) : TFraBase1(owner) {
  SetWidth(kButtonFrameWidth);
  pSbtRec->SetLeft(kButtonFrameWidth - 24);
  // Keeps Bind from overwriting the value with a stored fix flag, and StoreFixed from saving the
  // value as one.
  Fixable = 0;
  // Uses the mouse event because OnClick already holds the glyph update set by TFraBase1.
  pSbtRec->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { UserChanged(); };
}

int TFraBtn0::ToInt(const std::string& text) {
  try {
    // Reads a leading number: "12 mm" gives 12 and "3.7" gives 3. Empty, non-numeric and
    // out-of-range texts throw and end as 0.
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

TFraCheck::TFraCheck(ui::TComponent* owner) : TFraBase1(owner) {
  pCheckRec = ui::NewControl<ui::TCheckBox>(this, this, "pCheckRec", ui::TPlace{0, 2, 17, 17});
  // Shifts the caption clear of the check box, which is 17 wide.
  pLblRec->SetLeft(20);
  pCheckRec->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton, ui::TShiftState, int, int) {
    UserChanged();
    if (OnCheckClick) OnCheckClick(sender);
  };
}

}  // namespace vedit
