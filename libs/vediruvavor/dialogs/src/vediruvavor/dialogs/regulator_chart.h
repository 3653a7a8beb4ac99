#pragma once

#include <cstdint>
#include <string>

#include "vediruvavor/dialogs/edit_aero.h"

namespace vent::dialogs {

// Where a chart form's working point is not computed yet.
inline constexpr int kNoWorkPixel = -6000;

// The chart of an air-distribution device, a fire damper or an expansion chamber: a family of
// straight parallel lines in picture coordinates, one per regulator position (through reference
// points 1 and 2 for the minimal position, through points 3 and 4 for the middle and maximal one).
// The slider picks a position; the form shows the pressure loss at the given air flow. The points
// and positions are those the four-point form reads from the characteristic file.
class TFormPaintVR : public TFormEditAeroPoint4 {
 public:
  explicit TFormPaintVR(ui::TComponent* owner, bool modal = true);

  bool LoadChart(int listNumber, const std::string& name, double qmin, double qmax, double q, std::int16_t offset);
  // The slider position of regulator position 0 (50 when the positions do not span 0).
  int ReferencePosition() const;
  void PositionFromSlider();
  void ComputeWorkingPoint();
  bool DrawWorkPoint() override;
  void ImageClick(int x, int y) override;
  // The form only shows: no value edit takes the focus, and closing never writes the file.
  void FocusFirstValue() override {}
  bool CloseCheck() override { return true; }

  ui::TPanel* Panel6;
  ui::TEdit *pEditRashodMin, *pEditRashodMax, *pEditS, *pEditRashod, *pEditPress;
  ui::TGroupBox* pGroupBox1;
  ui::TScrollBar* pScrollBarS;
  ui::TLabel *pLabelMin, *pLabelMax;

  bool bModal = true;
  bool bLoading = true;
  bool bAccepted = false;  // without a dialog the form counts as accepted once loaded
  int nWorkPX = kNoWorkPixel, nWorkPY = kNoWorkPixel;
  int nSmin = 0, nSmid = 0, nSmax = 0;
  std::int16_t nPosOffset = 0;
  int nS = 0;
  float fA1 = 0, fA2 = 0, fB1 = 0, fB2 = 0;
  float fSlope = 0;
  float fIcept1 = 0, fIcept3 = 0, fIcept4 = 0, fIcept = 0;
};

// The grille and ceiling-diffuser chart: the free area and the relative pressure.
class TFormPaintVR2 : public TFormPaintVR {
 public:
  explicit TFormPaintVR2(ui::TComponent* owner, bool modal = true);
  ui::TEdit *pEditArReal, *pEditPressDelta;
  ui::TCheckBox* pCheckBoxRaport;
  float fRelPressure = 0;
};

// The silencer chart: the free area.
class TFormPaintKlap : public TFormPaintVR {
 public:
  explicit TFormPaintKlap(ui::TComponent* owner, bool modal = true);
  ui::TLabel* pLabelAr;
  ui::TEdit* pEditAr;
};

// The pressure loss (Pa) of an item at the air flow q (m³/h), shown as a dialog or only evaluated.
// 1 when a value was delivered, else 0 (message 6010 when the chart was to be shown and is missing).
int ShowAeroChart(const std::string& caption, int listNumber, bool showDialog, const std::string& picture, double qmin,
                  double qmax, double q, double& pressure, std::int16_t& offset, std::uint32_t helpTopic);
int ShowAeroChartVR2(const std::string& caption, int listNumber, bool showDialog, const std::string& picture,
                     double qmin, double qmax, double q, double freeArea, double& pressure, double& relPressure,
                     std::int16_t& offset, std::uint32_t helpTopic);
int ShowAeroChartKlap(const std::string& caption, int listNumber, bool showDialog, const std::string& picture,
                      double qmin, double qmax, double q, double& pressure, float freeArea, std::uint32_t helpTopic);

}  // namespace vent::dialogs
