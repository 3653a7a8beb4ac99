#pragma once

#include <cstdint>

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CCutLine;
class CCutLineData;

// "Линия обрыва": the kind, fixed step, square to the element and the removal area of a break line.
class CDialogCutLine final : public CSymdocDialog {
 public:
  CDialogCutLine(CCutLine& symbol, bool newSymbol);

  std::int32_t kind = 1;
  int fixedStep = 0;
  int normal = 1;
  int showRemovalArea = 0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  // The kind buttons as the kind is, and the members into the controls.
  void Show();
  CCutLine& symbol_;
  bool newSymbol_;
};

// "Символ линии обрыва": the four sizes of the symbol, or the library's defaults.
class CDialogCutLineSettings final : public CSymdocDialog {
 public:
  explicit CDialogCutLineSettings(CCutLineData& data);

  int sizeA = 0, sizeB = 0, sizeC = 0, sizeD = 0;
  int useDefault = 0;
  int autoSize = 0;

  static constexpr int kMinSize = 1, kMaxSize = 1000;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void EnableSizes(bool enabled);
  CCutLineData& data_;
};

}  // namespace symdoc
