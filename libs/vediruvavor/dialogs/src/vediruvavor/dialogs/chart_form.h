#pragma once

#include <string>

#include "vediruvavor/dialogs/chart_scale.h"
#include "vediruvavor/dialogs/dlg.h"
#include "ui/updown.h"

namespace vent::dialogs {

// Chart modes: what a click on the picture does.
enum ChartMode : int {
  kChartIdle = 0, kWaitPoint1 = 1, kWaitPoint2 = 2, kWaitPoint3 = 3, kWaitPoint4 = 4, kChartLimited = 5,
  kChartFree = 6,
};

// The base of every aerodynamic chart form: the picture of a characteristic calibrated by its
// ".aer" file, the values under the mouse, zoom, reference point entry and the working point,
// free or held on the network characteristic between the allowed flow deviations.
class TFormPaint : public TDlg {
 public:
  explicit TFormPaint(ui::TComponent* owner);

  // Finds the picture by name (see the search order in the source), then loads picture and
  // characteristic; false when either is missing or the name is blank.
  bool FindPicture(const std::string& name, int listNumber);
  virtual bool LoadPicture();
  virtual void ReadAeroExtra(std::istream& in) { (void)in; }
  virtual std::string WriteAeroExtra() { return {}; }
  // Writes the characteristic file; false when nothing was written.
  bool SaveAero();
  bool CanSave(bool ask) const;

  virtual void OnComplete(bool complete) { (void)complete; }
  virtual void StartPointEntry(bool clear);
  virtual bool PointsSet() const { return nX1 >= 0 && nY1 >= 0 && nX2 >= 0 && nY2 >= 0; }
  virtual bool IsComplete() const;
  virtual void SetPoint1(int x, int y);
  virtual void SetPoint2(int x, int y);
  virtual void SetWorkPoint(int x, int y);
  virtual bool DrawWorkPoint();

  bool Calibrate();
  void Zoom(int step);
  void SetLimit();
  virtual void ImageClick(int x, int y);
  // Large system fonts make the tool bar taller than 30 pixels: the form is laid out for them.
  virtual void AdjustLayout();
  bool Execute() override;
  void MouseMoved(int x, int y);
  // The point snapped onto the network characteristic (limited mode), pixels at the current zoom.
  void SnapToCurve(int& x, int& y) const;
  void Redraw();
  // The scroll position (percent of the part beyond the picture area) that shows a point.
  void ScrollToPoint(double q, double p);
  void ClearFields(bool all);
  void SetWorkingPoint(double q0, double p0);

  ui::TEdit *pEditWork, *pEditPres, *pEditWorkCur, *pEditPresCur, *pEditWorkInput, *pEditPresInput;
  ui::TEdit *pEditWorkMinPers, *pEditWorkMaxPers, *pEditWorkMin, *pEditWorkMax;
  ui::TUpDown *pUpDown, *UpDown1;
  ui::TSpeedButton *pButtonMoreScale, *pButtonLessScale, *pButton1_1Scale, *pButtonEnter;
  ui::TButton *pButtonSetBase, *pButtonSetLimit;
  ui::TLabel* pLabelScale3;
  ui::TPanel* pPanelPaint;
  ui::TImage* pImage;
  ui::TScrollBar *pScrollBarW, *pScrollBarH;
  ui::TRadioButton *pRadioBtnLin, *pRadioBtnLog;
  ui::TEdit *pEditXc, *pEditYc, *pEditZXc, *pEditZYc;
  ui::TEdit *pEditX1, *pEditY1, *pEditZX1, *pEditZY1, *pEditX2, *pEditY2, *pEditZX2, *pEditZY2;
  ui::TEdit *pEditXv, *pEditYv, *pEditZXv, *pEditZYv;
  ui::TComboBox* cmbScale;

  ChartScale scale;
  int nPicWidth = 0, nPicHeight = 0;
  int nMouseX = -1, nMouseY = -1, nCrossX = -1, nCrossY = -1;
  float fMinDev = -0.2f, fMaxDev = 0.8f;
  bool bOnPicture = true;
  int nWorkX = -1, nWorkY = -1, nX1 = -1, nY1 = -1, nX2 = -1, nY2 = -1;
  bool bScrollSet = false;
  int nScrollXPercent = 0, nScrollYPercent = 0;
  int nListNumber = 0;
  bool bLoaded = false;
  std::string sPicturePath, sAeroPath;
  int nScaleIndex = 1;
  double Q0 = 0, P0 = 0;
  int nChartMode = kChartIdle;
  bool bModified = false;
  bool bCalibrated = false;
  bool bLargeFonts = false;  // the form was laid out for large system fonts
  // The database editor marks the two reference points with red dots whenever the markers are drawn.
  bool bMarkReferencePoints = false;
  // Picture loads and stretches, counted: the cross-hair never causes either.
  int nPictureLoads = 0, nPictureDraws = 0;

 protected:
  int ToScale1(int p) const;
  void UpdateState();
  void SetNumberText(ui::TEdit* edit, double value) const;

  void DrawDot(int x, int y, ui::TColor color);

 private:
  bool laidOut_ = false;
  void DrawCross(int x, int y);
  void PlaceScrolledImage(int stretchedWidth, int stretchedHeight);
  AeroCalibration FieldsCalibration(bool& filled) const;
};

// Shows a real with one decimal when its fractional part is at least 0.09, else whole.
std::string ChartNumberText(double value);

}  // namespace vent::dialogs
