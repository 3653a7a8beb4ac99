#pragma once

#include <cstdint>
#include <string>

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CChainLine;
class CCombLine;

// "Линия-выноска цепная": the shelf's texts, the tip and the normal-to-element mode.
class CDialogChainLine final : public CSymdocDialog {
 public:
  CDialogChainLine(CChainLine& line, bool isNew);

  std::string textAbove, textBelow;
  int normal = 0;
  std::int16_t tip = 2;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void SetTip(int code);
  CChainLine& line_;
  bool isNew_;
};

// "Линия-выноска гребенчатая": texts, tip, spine orientation and shelf mode.
class CDialogCombLine final : public CSymdocDialog {
 public:
  CDialogCombLine(CCombLine& comb, bool isNew);

  std::string textAbove, textBelow;
  int shelf = 0, noShelf = 0, horizontal = 0, vertical = 0, any = 0, parallel = 0;
  std::int16_t tip = 2;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void SetTip(int code);
  void ChooseShelf(bool on);
  CCombLine& comb_;
  bool isNew_;
};

// "Символ линии-выноски гребенчатой": the tooth angle, 20 to 160 degrees.
class CDialogCombLineSettings final : public CSymdocDialog {
 public:
  explicit CDialogCombLineSettings(CCombLine& comb);

  int degrees = 30;
  bool teethDiffer = false;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CCombLine& comb_;
};

}  // namespace symdoc
