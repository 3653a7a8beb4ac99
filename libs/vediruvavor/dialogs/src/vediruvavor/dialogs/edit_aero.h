#pragma once

#include <string>

#include "vediruvavor/dialogs/chart_form.h"

namespace vent::dialogs {

// The two-point characteristic editor: the chart form showing the picture, the scale and the two
// reference points only; closing with OK writes the calibration (".aer") when it changed.
class TFormEditAero : public TFormPaint {
 public:
  explicit TFormEditAero(ui::TComponent* owner);

  bool LoadPicture() override;
  virtual void FocusFirstValue();
  virtual void LargeFontLayout();
  void AdjustLayout() override;
  // Whether the form may close; with OK on changed, calibrated data the file is written first.
  virtual bool CloseCheck();
  // A change of a point value: the state follows, and the calculation waits for all eight fields.
  virtual void PointValueChanged();
  bool AllPointFieldsSet() const;
  // OK, Cancel and Help moved left and up.
  void MoveButtons(int left, int up);

  ui::TPanel* pPanel1;
  ui::TPanel* pPanel2;
  ui::TPanel* pPanel3;
  ui::TGroupBox* pGroupBox;
};

// The four-point editor: two more points on the curves of other regulator positions and the three
// regulator positions (an air distributor whose pressure loss follows its regulator).
class TFormEditAeroPoint4 : public TFormEditAero {
 public:
  explicit TFormEditAeroPoint4(ui::TComponent* owner);

  void ImageClick(int x, int y) override;
  void AdjustLayout() override;
  void SetRegulatorFields(bool on);
  void StartPointEntry(bool clear) override;
  bool PointsSet() const override;
  bool IsComplete() const override;
  void ReadAeroExtra(std::istream& in) override;
  std::string WriteAeroExtra() override;
  void ClearFields4(bool all);

  ui::TGroupBox* pGroupBox2;
  ui::TEdit *pEditSmin, *pEditSmid, *pEditSmax;
  ui::TLabel *pLabelSmin, *pLabelSmid, *pLabelSmax;
  bool bRegulatorOn = false;
  std::string szSmin = "0", szSmid = "0", szSmax = "0";
  int nX3 = -1, nY3 = -1, nX4 = -1, nY4 = -1;

 private:
  void ReleaseEnter();
  void DrawExtraPoints();
};

}  // namespace vent::dialogs
