#pragma once

#include <string>
#include <vector>

#include "dadezuvo/forms/catalog/choice_dlg.h"
#include "dadezuvo/catalog/lamp_type_data.h"
#include "dadezuvo/forms/catalog/lamp_view.h"
#include "dadezuvo/catalog/light_curve.h"

namespace dadezuvo {

// "Выбор светильника": the catalogue choice of luminaire types, with the curve view beside the picture.
class CDlgChoiceLamp final : public CDlgChoiceBase {
 public:
  static constexpr int kDialogId = 9036, kPictureRadio = 9083, kCurveRadio = 9018, kCurveView = 9026;

  explicit CDlgChoiceLamp(std::vector<CLampTypeData>* lamps);
  CQvbLampView* LampView() const { return static_cast<CQvbLampView*>(view_.get()); }
  CLightCurveView& CurveView() { return curve_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;
  void FillProjectList() override;

 private:
  void SwitchPicture();
  std::vector<CLampTypeData>* lamps_;
  CLightCurveView curve_;
};

// Runs the choice over the caller's luminaire types placed at (x, y); on OK the array holds the project
// set and the name the chosen one, and the answer is true. Cancel changes neither.
bool ChooseLamps(int x, int y, std::vector<CLampTypeData>& lamps, std::string& chosenName);

}  // namespace dadezuvo
