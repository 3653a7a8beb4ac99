/*
 * Fills a combo box with scale texts read from the menu file and selects an entry by its numeric
 * scale.
 */
#include "dialogs/scale_lists.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/symdoc_app.h"
#include "base/shared_functions.h"
#include "dialogs/pmn_readers.h"

namespace symdoc {
namespace {

constexpr double kScaleTolerance = 0.0001;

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
    // Entries are compared by parsed value, not by text, so a scale within 0.0001 of one picks it.
    // The first match wins; with none the selection stays as it was.
    if (std::fabs(ParseScaleRatio(box->Items()[i]) - scale) <= kScaleTolerance) {
      box->SetItemIndex(i);
      return true;
    }
  }
  return false;
}

}  // namespace symdoc
