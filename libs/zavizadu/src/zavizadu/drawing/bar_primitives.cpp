/*
 * Draws single bars and gives them their specification data. Each shape is drawn at the origin
 * inside an open macro or fill, closed to obtain its reference, and only then moved to its place.
 * The specification comes last because it needs the finished object, and a failure to attach it
 * does not undo the drawing.
 */
#include "zavizadu/drawing/bar_primitives.h"

#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/base/arm_items.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "appbase/host/obj_walkers.h"

namespace zavizadu {
namespace {

constexpr double kBarMinRadius = 0.00001;
constexpr int kMacroArgument = 1;
constexpr std::int32_t kSolidFillColour = 0;

}  // namespace

int BarSpecKind(bool section, int style) {
  if (section) return style == kThickBarStyle ? kSpecThickSection : kSpecSection;
  return style == kThickBarStyle ? kSpecThickLine : kSpecLine;
}

// Diameter 16 gives 8; zero and negative diameters give the fallback.
double BarRadius(int diameter) {
  const double r = diameter / 2.0;
  return r < kBarMinRadius ? kNoDiameterRadius : r;
}

bool AttachBarSpec(const appbase::DocumentDriver& document, dt::reference object, const std::string& barClass,
                   int diameter, int length, int /*kind*/) {
  if (!document || object == 0) return false;
  CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
  catalogue.EnsureLoaded();
  // One drawn object stands for one bar, hence the count of 1; the number of bars in a row comes
  // from the number of objects.
  CArmItem item;
  item.strClass = barClass;
  item.nDiameter = diameter;
  item.nCount = 1;
  item.dLength = length;
  return catalogue.CreateBarSpec(document, object, item, false) > 0;
}

dt::reference DrawBarLine(const appbase::DocumentDriver& document, double x, double y, double angle,
                          const std::string& barClass, int diameter, int length, int style, bool specMode) {
  if (!document) return 0;
  document->BeginMacro(kMacroArgument);
  // The line runs along x from the origin, so the placement's angle alone sets the bar's direction
  // and (x, y) is its starting end.
  document->DrawLine(0, 0, length, 0, style);
  const dt::reference macro = document->EndText();
  if (macro == 0) return 0;
  document->SetMacroPlacement(macro, x, y, angle, appbase::kPlaceAt);
  if (specMode) AttachBarSpec(document, macro, barClass, diameter, length, BarSpecKind(false, style));
  return macro;
}

dt::reference DrawBarSection(const appbase::DocumentDriver& document, double x, double y,
                             const std::string& barClass, int diameter, int length, int style, bool specMode) {
  if (!document) return 0;
  document->BeginColourFill(kSolidFillColour);
  // The circle is drawn while the fill is open, and EndText closes the fill and returns the hatch
  // that is placed and marked.
  document->DrawCircle(0, 0, BarRadius(diameter), style);
  const dt::reference hatch = document->EndText();
  if (hatch == 0) return 0;
  document->SetMacroPlacement(hatch, x, y, 0.0, appbase::kPlaceAt);
  if (specMode) AttachBarSpec(document, hatch, barClass, diameter, length, BarSpecKind(true, style));
  return hatch;
}

}  // namespace zavizadu
