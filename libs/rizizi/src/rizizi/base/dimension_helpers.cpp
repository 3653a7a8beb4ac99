/*
 * Draws linear, angular, radial, diameter and arc dimensions through the host, with their text in
 * the host's dimension format. Each drawing function creates a HostFormat, which reads the
 * settings anew, fills a parameter record and has BuildDimText compose the text. A linear
 * dimension is then read back by FitArrowsToDim, which chooses its arrows from its length on the
 * sheet.
 */
#include "rizizi/base/dimension_helpers.h"

#include <cmath>

#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "rizizi/base/number_helpers.h"
#include "platform/numtext.h"

namespace rizizi {
namespace {

dt::TextItem Item(const std::string& text, const dt::TextItemFont& style, int symbol = 0) {
  dt::TextItem item;
  item.text = text;
  item.symbol = symbol;
  item.font = style;
  return item;
}

// The host's format and style, with a plain one-decimal format when the settings are unreadable.
struct HostFormat {
  std::string format = "%0.1f";
  dt::TextItemFont style{};
  // GetDimFormat leaves both arguments untouched when it fails, so the initial values above remain
  // in use.
  HostFormat() { GetDimFormat(format, style); }
  std::string Text(double v) const { return CheckDecimelPart(platform::Format(format.c_str(), v), true); }
  // The text the options ask for: the host's own value, or `value` where the host does not measure.
  dt::DimText OptionsText(const DimOptions& o, bool hostMeasures, const std::string& value) const {
    // A null value text is the signal to leave the number to the host; the text passed in is then
    // ignored.
    return BuildDimText(style, o.step, o.count, hostMeasures ? nullptr : &value, o.diameterSign, o.suffix, o.prefix,
                        format);
  }
};

dt::RadDimParam CircleParam(dt::MathPoint centre, double radius, double angle, const HostFormat& host) {
  dt::RadDimParam param;
  param.centre = centre;
  param.radius = radius;
  param.angle = angle;
  param.font = host.style;
  return param;
}

}  // namespace

double DimensionSettingLength() {
  dt::DimensionSettings settings{};
  return dt::GetSettings(1, &settings, sizeof settings) ? settings.arrowSize : 0;
}

int GetDimFormat(std::string& format, dt::TextItemFont& style) {
  dt::DimensionSettings settings{};
  if (!dt::GetSettings(1, &settings, sizeof settings)) return 0;
  // Limits the precision to one digit, 0 to 9, for the format string: 12 gives "%0.9f" and -1
  // gives "%0.0f".
  const int precision = settings.precision < 0 ? 0 : settings.precision > 9 ? 9 : settings.precision;
  format = "%0." + std::to_string(precision) + "f";
  dt::GetTextStyle(settings.textStyle, style);
  return settings.textStyle;
}

std::string DimValueText(double value) { return HostFormat().Text(value); }

dt::DimText BuildDimText(const dt::TextItemFont& style, double step, int count, const std::string* valueText,
                         bool diameterSign, bool suffix, bool prefix, const std::string& valueFormat) {
  dt::DimText text;
  text.diameterSign = diameterSign;
  text.userText = valueText != nullptr;
  // The items must be added in reading order: for count 4 and step 25 they are 4, the times sign,
  // the formatted 25 and "=", followed by the value if one is given.
  if (prefix) {
    text.items.push_back(Item(platform::Sprintf("%d", count), style));
    text.items.push_back(Item({}, style, dt::kSymbolTimes));
    text.items.push_back(Item(CheckDecimelPart(platform::Format(valueFormat.c_str(), step), true), style));
    text.items.push_back(Item("=", style));
  }
  if (valueText) text.items.push_back(Item(*valueText, style));
  if (suffix) text.suffix.push_back(Item({}, style, dt::kSymbolRough));
  return text;
}

dt::reference DrawLinearDim(int orientation, dt::MathPoint p1, dt::MathPoint p2, double dx, double dy, int placement,
                            double viewScale, const DimOptions& o) {
  // Callers may rely on 0 meaning that nothing was drawn; DimCurveByStep counts its levels by it.
  if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 0.01) return 0;
  const HostFormat host;
  dt::LinDimParam param;
  param.p1 = p1;
  param.p2 = p2;
  param.orientation = orientation;
  param.dx = dx;
  param.dy = dy;
  param.font = host.style;
  // The given value appears only when hostValue and measured are both false, and hostValue is true
  // by default.
  param.text = host.OptionsText(o, o.hostValue || o.measured, host.Text(o.value));
  const dt::reference dim = dt::LinDimension(param);
  if (dim) FitArrowsToDim(dim, viewScale, placement);
  return dim;
}

void FitArrowsToDim(dt::reference dim, double viewScale, int placement) {
  dt::LinDimParam param;
  if (!dt::GetLinDimParam(dim, param)) return;
  // The length is taken along the measured direction: x for orientation 0, y for 1, the true
  // distance for others.
  const double length = param.orientation == 0   ? std::fabs(param.p2.x - param.p1.x)
                        : param.orientation == 1 ? std::fabs(param.p2.y - param.p1.y)
                                                 : std::hypot(param.p2.x - param.p1.x, param.p2.y - param.p1.y);
  // With an arrow size of 5 the threshold is 12.5: at view scale 0.1 a length of 100 takes 10 and
  // gets the outside form, while 200 takes 20 and stays inside. Unreadable settings give a
  // threshold of 0.
  const double threshold = 2.5 * DimensionSettingLength();
  if (viewScale * length >= threshold) {
    param.arrows = {1, 1, false, 0};
  } else {
    // placement matters only in this branch; the inside form ignores it.
    param.arrows = {2, 2, true, placement};
  }
  dt::SetLinDimParam(dim, param);
}

dt::reference DrawAngularDim(dt::MathPoint centre, double radius, dt::MathPoint p1, dt::MathPoint p2, int direction,
                             double angle1, double angle2, double /*viewScale*/, const DimOptions& o) {
  const HostFormat host;
  dt::AngDimParam param;
  param.centre = centre;
  param.radius = radius;
  param.p1 = p1;
  param.p2 = p2;
  param.direction = direction;
  param.ang1 = angle1;
  param.ang2 = angle2;
  param.font = host.style;
  // The absolute difference makes the written angle independent of the order of the two angles.
  param.text = host.OptionsText(o, o.hostValue, host.Text(std::fabs(angle1 - angle2)) + "&1");
  return dt::AngDimension(param);
}

dt::reference DrawRadialDim(dt::MathPoint centre, double radius, double angle, double /*viewScale*/,
                            const DimOptions& o) {
  const HostFormat host;
  dt::RadDimParam param = CircleParam(centre, radius, angle, host);
  // Without hostValue the text is the radius argument; o.value is not consulted.
  param.text = host.OptionsText(o, o.hostValue, "R" + host.Text(radius));
  return dt::RadDimension(param);
}

dt::reference DrawDiameterDim(dt::MathPoint centre, double radius, double angle, double /*viewScale*/,
                              const DimOptions& o) {
  const HostFormat host;
  dt::RadDimParam param = CircleParam(centre, radius, angle, host);
  // A diameter carries no chain prefix.
  DimOptions plain = o;
  plain.step = 0;
  plain.count = 0;
  plain.prefix = false;
  // hostValue takes precedence. Without it, measured writes twice the radius, 100 for a radius of
  // 50, and otherwise o.value is written.
  param.text = host.OptionsText(plain, o.hostValue, host.Text(o.measured ? 2 * radius : o.value));
  return dt::DiamDimension(param);
}

dt::reference DrawArcDim(dt::MathPoint centre, dt::MathPoint p1, dt::MathPoint p2, double value) {
  const HostFormat host;
  dt::ArcDimParam param;
  param.centre = centre;
  param.p1 = p1;
  param.p2 = p2;
  // The radius comes from p1 alone, so p2 is expected to lie on the same circle.
  param.radius = std::hypot(p1.x - centre.x, p1.y - centre.y);
  param.font = host.style;
  const std::string text = host.Text(value);
  // An arc dimension shows the caller's value with the suffix mark, never the host's own
  // measurement.
  param.text = BuildDimText(host.style, 0, 0, &text, false, true, false, host.format);
  return dt::ArcDimension(param);
}

}  // namespace rizizi
