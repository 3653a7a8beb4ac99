#include "symdoc/forms/scale_lists.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/shared_functions.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/pmn_readers.h"

namespace symdoc {
namespace {

constexpr double kScaleTolerance = 0.0001;
constexpr int kViewScaleProp = 4;  // of the view record

}  // namespace

void FillMenuItemCombo(ui::TComboBox* box) {
  if (!box) return;
  box->Items().Clear();
  std::vector<std::string> items;
  const int menu = GetSymdocApp().scaleSeries == 1 ? kMenuScalesMain : kMenuScalesOther;
  CGraphicParserW(MenuFilePath()).Load(&items, menu);
  for (const std::string& item : items) box->Items().Add(item);
}

bool SelectComboByScale(double scale, ui::TComboBox* box) {
  if (!box) return false;
  for (int i = 0; i < box->Items().Count(); ++i) {
    if (std::fabs(ParseScaleRatio(box->Items()[i]) - scale) <= kScaleTolerance) {
      box->SetItemIndex(i);
      return true;
    }
  }
  return false;
}

bool SelectComboText(ui::TComboBox& box, const std::string& text) {
  const int at = box.Items().IndexOf(text);
  if (at >= 0) box.SetItemIndex(at);
  return at >= 0;
}

double ViewScaleOfNumber(int number) {
  const auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const dt::reference view = doc ? doc->ViewOfNumber(number) : 0;
  const auto s = view != 0 && host ? host->NewParamStruct(dt::automation::param::kView) : nullptr;
  if (!s) return 0;
  s->Init();
  if (!doc->ReadParams(view, *s, -1)) return 0;
  const auto v = s->Property(kViewScaleProp);
  return std::holds_alternative<double>(v) ? std::get<double>(v) : 0;
}

}  // namespace symdoc
