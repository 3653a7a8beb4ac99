#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/frame.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/speedbutton.h"
#include "ui/timer.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace vedit {

// Resource numbers of the fix toggle's glyphs (FixUp.bmp and FixDown.bmp beside the program).
inline constexpr int kGlyphFixUp = 1;
inline constexpr int kGlyphFixDown = 2;

// The base of the field editors: one frame edits one column of the record a table form shows. It
// only turns a column value (text) into the state of its controls and back, filters what is typed
// and reports that the person changed something.
class TFraBase : public ui::TFrame {
 public:
  explicit TFraBase(ui::TComponent* owner);
  // Begins an empty value; with keepFixed a frame whose fix toggle is down keeps its value. True
  // when the value was cleared.
  virtual bool ClearValue(bool keepFixed) { (void)keepFixed; return false; }
  virtual void ShowValue(const std::string& value) { (void)value; }
  void ReadValue(std::string& out) { out = GetValue(); }
  virtual std::string GetValue() { return {}; }
  virtual void Bind(int type, int column);
  virtual void StoreFixed() {}
  // The person changed the value: the frame's and the database's changed marks.
  void UserChanged();

  std::uint8_t Changed = 0;
  std::int16_t Column = 0;
  std::int32_t TableType = 1;
  // 0 a number, 1 a text (quoted in the file), -1 not written to the file.
  std::int16_t ValueKind = 0;
};

// A caption at the left and the fix toggle at the right.
class TFraBase1 : public TFraBase {
 public:
  explicit TFraBase1(ui::TComponent* owner);
  void Bind(int type, int column) override;
  void StoreFixed() override;
  void UpdateGlyph(ui::TSpeedButton* button);
  bool FixedDown() const { return pSbtRec->Down(); }

  ui::TLabel* pLblRec;
  ui::TSpeedButton* pSbtRec;
  std::uint8_t Fixable = 1;
};

// A text edit: numbers unless a subclass says otherwise.
class TFraEdt : public TFraBase1 {
 public:
  explicit TFraEdt(ui::TComponent* owner);
  bool ClearValue(bool keepFixed) override;
  void ShowValue(const std::string& value) override { pEdtRec->SetText(value); }
  std::string GetValue() override { return pEdtRec->Text().empty() ? EmptyValue : pEdtRec->Text(); }
  // The number key filter (a dropped character becomes 0).
  void FilterNumberKey(ui::TChar& key) const;
  static bool CountsAsEdit(ui::WORD key);

  ui::TEdit* pEdtRec;
  std::uint8_t AllowMinus = 0;
  std::uint8_t AllowDecimal = 1;
  std::int32_t MaxLength = 6;
  // What an empty edit reads as (a disabled column that always holds 0 reads "0").
  std::string EmptyValue;

 protected:
  virtual void EditKeyUp(ui::WORD key);
};

class TFraEdtStr : public TFraEdt {
 public:
  explicit TFraEdtStr(ui::TComponent* owner);
  void FilterTextKey(ui::TChar& key) const;
};

class TFraEdtDbl : public TFraEdt {
 public:
  explicit TFraEdtDbl(ui::TComponent* owner);
};

class TFraEdtInt : public TFraEdt {
 public:
  explicit TFraEdtInt(ui::TComponent* owner);
};

class TFraEdtInt2 : public TFraEdtInt {
 public:
  explicit TFraEdtInt2(ui::TComponent* owner);
  ui::TLabel* pLblRec2;
};

// A wide integer edit: its up-down is made unusable when it is bound.
class TFraEdtIntUD : public TFraEdtInt {
 public:
  explicit TFraEdtIntUD(ui::TComponent* owner);
  void Bind(int type, int column) override;
  ui::TUpDown* pUpDown;
  ui::TEdit* pEditUD;
};

class TFraCmb : public TFraBase1 {
 public:
  explicit TFraCmb(ui::TComponent* owner);
  bool ClearValue(bool keepFixed) override;
  ui::TComboBox* pCmbRec;

 protected:
  virtual void ListClicked() { UserChanged(); }
};

// The value is the index of the chosen item.
class TFraCmbInd : public TFraCmb {
 public:
  explicit TFraCmbInd(ui::TComponent* owner) : TFraCmb(owner) {}
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
};

// The value is the text of the chosen item.
class TFraCmbVal : public TFraCmb {
 public:
  explicit TFraCmbVal(ui::TComponent* owner) : TFraCmb(owner) {}
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
};

// The value is the id of a sheet material; the thickness list of ThicknessFrame follows it.
class TFraCmbMtr : public TFraCmb {
 public:
  explicit TFraCmbMtr(ui::TComponent* owner);
  bool ClearValue(bool keepFixed) override;
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
  TFraCmbVal* ThicknessFrame = nullptr;

 protected:
  void ListClicked() override;

 private:
  void RefillThicknesses();
};

// The value is the id of a housing material.
class TFraCmbMtrV : public TFraCmb {
 public:
  explicit TFraCmbMtrV(ui::TComponent* owner);
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
};

// A toggle button: "1" down, "0" up.
class TFraBtn : public TFraBase1 {
 public:
  explicit TFraBtn(ui::TComponent* owner);
  bool ClearValue(bool keepFixed) override;
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
  ui::TSpeedButton* pBtnRec;
  std::uint8_t SavedDown = 0;
  // Run after a value is shown, with this frame as sender (the handler of a linked list).
  std::function<void(ui::TObject* sender)> LinkedCombo;
  std::int32_t LinkedComboIndex = -2;
};

// Four buttons of one group: a shape selector of the form, never written to the file.
class TFraBtn4 : public TFraBase1 {
 public:
  explicit TFraBtn4(ui::TComponent* owner);
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
  ui::TSpeedButton* Button(int n) const { return pBtn[n]; }
  ui::TSpeedButton* pBtn[4];
  // A person's click on one of the buttons, after the group followed.
  std::function<void(int button)> OnShapeClick;
};

// The fix toggle itself is the value.
class TFraBtn0 : public TFraBase1 {
 public:
  explicit TFraBtn0(ui::TComponent* owner);
  void ShowValue(const std::string& value) override { pSbtRec->SetDown(ToInt(value) != 0); }
  std::string GetValue() override { return pSbtRec->Down() ? "1" : "0"; }
  static int ToInt(const std::string& text);
};

class TFraCheck : public TFraBase1 {
 public:
  explicit TFraCheck(ui::TComponent* owner);
  void ShowValue(const std::string& value) override { pCheckRec->SetChecked(TFraBtn0::ToInt(value) != 0); }
  std::string GetValue() override { return pCheckRec->Checked() ? "1" : "0"; }
  ui::TCheckBox* pCheckRec;
  // A person's click, after the frame noted the change.
  ui::TNotifyEvent OnCheckClick;
};

}  // namespace vedit
