#pragma once

#include "dadezuvo/forms/catalog/choice_view.h"

namespace ui {
class TRadioButton;
}

namespace dadezuvo {

class CLightCurveView;

// The luminaire criteria in their grid order: purpose, mounting, IP, family, lamp kind, lamp count,
// voltage, light distribution, climate, shock protection, explosion protection.
inline constexpr int kLampCriterionColumns[] = {42, 38, 40, 26, 27, 30, 20, 39, 41, 43, 44};

// The choice view of luminaires: the cover of the luminaire catalogue, and the curve in place of the
// picture while the curve radio is chosen.
class CQvbLampView : public CQvbChoiceView {
 public:
  bool ShowCover() override;
  bool ShowRecordPicture(const CatalogRecord& record) override;
  void EnableDocument(bool on) override;
  // The integer and real columns (lamp count, voltage) compare as numbers.
  bool IsTextCriterion(int row) const override;

  ui::TRadioButton* pictureRadio = nullptr;
  ui::TRadioButton* curveRadio = nullptr;
  CLightCurveView* curveView = nullptr;
};

}  // namespace dadezuvo
