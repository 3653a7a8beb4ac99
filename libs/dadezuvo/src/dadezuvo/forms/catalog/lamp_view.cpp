#include "dadezuvo/forms/catalog/lamp_view.h"

#include "dadezuvo/catalog/light_curve.h"
#include "appbase/forms/picture_wnd.h"
#include "ui/radiobutton.h"

namespace dadezuvo {

namespace {

constexpr const char* kLampCover = "Dovozoze_Cover.jpg";

}  // namespace

bool CQvbLampView::ShowCover() { return pictureRadio && curveRadio ? ShowSysPicture(kLampCover) : false; }

bool CQvbLampView::ShowRecordPicture(const CatalogRecord& record) {
  if (!curveRadio || !curveRadio->Checked()) return CQvbChoiceView::ShowRecordPicture(record);
  if (!curveView) return false;
  curveView->SetCurve(record);
  if (curveView->Prepare()) curveView->Paint();
  return true;
}

void CQvbLampView::EnableDocument(bool on) {
  CQvbChoiceView::EnableDocument(on);
  if (pictureRadio) pictureRadio->SetEnabled(on);
  if (curveRadio) curveRadio->SetEnabled(on);
  if (on) return;
  if (pictureRadio) pictureRadio->SetChecked(true);
  ShowCover();
  if (picture) picture->SetVisible(true);
  if (curveView) curveView->visible = false;
  if (curveRadio) curveRadio->SetChecked(false);
}

bool CQvbLampView::IsTextCriterion(int row) const {
  if (row < 1 || row > static_cast<int>(criterionColumns_.size())) return true;
  const int column = criterionColumns_[static_cast<std::size_t>(row - 1)];
  return column < 0 || column >= static_cast<int>(typeString_.size()) || typeString_[static_cast<std::size_t>(column)] == 'S';
}

}  // namespace dadezuvo
