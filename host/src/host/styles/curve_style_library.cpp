#include "host/styles/curve_style_library.h"

#include <cmath>

#include "host/styles/style_file.h"

namespace host {
namespace {

constexpr std::size_t kMaxDashes = 4;  // what a pen carries
constexpr double kMaxLength = 100;     // mm: anything longer is no line style

bool Usable(double v) { return std::isfinite(v) && v > 0 && v <= kMaxLength; }

}  // namespace

std::vector<CurveStyle> ReadCurveStyles(const std::string& path) {
  std::vector<CurveStyle> out;
  try {
    const auto styles = StylesOfFile(path);
    for (const auto& s : *styles) {
      CurveStyle style;
      style.library = path;
      style.libraryNumber = s.value("number", 0);
      style.name = s.value("name", std::string());
      style.width = s.value("width", 0.25);
      for (const auto& d : s.value("dashes", nlohmann::json::array())) style.dashes.push_back(d.get<double>());
      bool usable = Usable(style.width) && style.dashes.size() <= kMaxDashes && style.dashes.size() % 2 == 0;
      for (double d : style.dashes) usable = usable && Usable(d);
      if (usable) out.push_back(std::move(style));
    }
  } catch (const nlohmann::json::exception&) {
    return {};  // a damaged library lends no styles
  }
  return out;
}

}  // namespace host
