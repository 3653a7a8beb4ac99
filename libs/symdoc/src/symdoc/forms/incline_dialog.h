#pragma once

#include <string>

#include "symdoc/forms/symdoc_dialog.h"
#include "ui/types.h"

namespace symdoc {

class CIncline;

// "Маркер уклона": view kind, direction, orientation, format, the letter, value and length.
class CDialogIncline final : public CSymbolDialog {
 public:
  CDialogIncline(CIncline& marker, bool isNew);
  ~CDialogIncline() override;

  int hideLetter = 0, measure = 0, hideValue = 0, hideLength = 0, showSymbol = 1, showPerMille = 0;
  bool plan = true, left = true, parallel = true;
  int format = 2;
  double value = 0;
  bool valueEdited = false;

  void OnValueChanged();
  // The value text converted from its format into another one's.
  void ChooseFormat(int newFormat);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ShowChoices();
  void OnPlan();
  void OnSection();
  void OnDirection();
  void OnSymbol();
  void EnableEdits();
  void Closing() override;
  CIncline& marker_;
  bool isNew_;
  bool filling_ = false;
};

// "Символ маркера уклона": sizes A to D (their signs kept) and each format's precision.
class CDialogInclineSettings final : public CSymdocDialog {
 public:
  explicit CDialogInclineSettings(CIncline& marker);

  int sizeA = 10, sizeB = 10, sizeC = 5, sizeD = 3;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CIncline& marker_;
};

// The keys a slope value takes (digits, backspace, ',' and ':'; '.' becomes ','), and a length.
ui::TChar InclineValueKey(ui::TChar key);
ui::TChar InclineLengthKey(ui::TChar key);

}  // namespace symdoc
