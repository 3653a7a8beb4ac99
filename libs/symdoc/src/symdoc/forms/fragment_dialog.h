#pragma once

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CFragment;

// "Ссылка на фрагмент": the label's texts and numbers, the fragment's options, scale and break sides.
class CDialogFragment final : public CSymbolDialog {
 public:
  CDialogFragment(CFragment& fragment, bool isNew);
  ~CDialogFragment() override;

  int number = 1, sheet = 1;
  int hideSheet = 0;
  int makeFragment = 1, showMarker = 1, linked = 1, rotate = 1;
  int breakTop = 1, breakBottom = 1, breakLeft = 1, breakRight = 1;
  // Set when the fragment's view must be filled again.
  bool replaceView = false;

  void OnDesignationLeft();
  void OnDesignationChosen();
  void OnScaleChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ApplyLinkRule();
  void Closing() override;
  CFragment& fragment_;
  bool isNew_;
  int placementAtOpen_ = 0;
};

// "Символ ссылки на фрагмент": the label placement, sizes A and R, the font and the scale series.
class CDialogFragmentSettings final : public CSymdocDialog {
 public:
  CDialogFragmentSettings(CFragment& fragment, int scaleSeries);

  int placement = 1, gap = 1, radius = 4, series = 1;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ShowChoices();
  CFragment& fragment_;
};

}  // namespace symdoc
