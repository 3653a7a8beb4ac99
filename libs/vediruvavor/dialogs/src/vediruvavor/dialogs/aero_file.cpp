/*
 * Reads and writes the one-line text of a chart calibration. The base part has 17 fields: four
 * axis values, four reserved numbers, four pixels, four reserved numbers and the axis kind; a
 * chart with a regulator adds seven more. ReadAeroRegulator must get the stream where ReadAeroBase
 * left it. Reading and writing both give nothing when a field is not a number.
 */
#include "vediruvavor/dialogs/aero_file.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <type_traits>

namespace vent::dialogs {
namespace {

constexpr int kReservedFields = 4;

template <typename T>
bool Next(std::istream& in, T& value) {
  // The whole word must be a number, so "12abc" fails. Pixels are parsed as reals too: "100.7"
  // read into an int gives 100.
  std::string word;
  if (!(in >> word)) return false;
  const char* start = word.c_str();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  if (end == start || *end != '\0' || !std::isfinite(v)) return false;
  if constexpr (std::is_integral_v<T>) {
    // Checked before the cast, because converting a real outside the range of int is undefined.
    if (v < -2147483648.0 || v > 2147483647.0) return false;
    value = static_cast<T>(v);
  } else {
    value = static_cast<T>(v);
  }
  return true;
}

bool SkipReserved(std::istream& in) {
  int scratch = 0;
  for (int i = 0; i < kReservedFields; ++i)
    if (!Next(in, scratch)) return false;
  return true;
}

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  const char* start = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  return end != start && *end == '\0' && std::isfinite(v);
}

}  // namespace

// Positions 0 0 0 give false; 0 45 90 give true, as one difference of 0.1 or more is enough.
bool AeroRegulator::HasPositions() const {
  return !(std::fabs(smin - smid) < 0.1f && std::fabs(smid - smax) < 0.1f && std::fabs(smin - smax) < 0.1f);
}

std::optional<AeroCalibration> ReadAeroBase(std::istream& in) {
  AeroCalibration c;
  int linear = 0;
  // The || chain runs from left to right and stops at the first failure, so its order is the field
  // order of the file.
  if (!Next(in, c.zx1) || !Next(in, c.zy1) || !Next(in, c.zx2) || !Next(in, c.zy2) || !SkipReserved(in) ||
      !Next(in, c.x1) || !Next(in, c.y1) || !Next(in, c.x2) || !Next(in, c.y2) || !SkipReserved(in) ||
      !Next(in, linear))
    return std::nullopt;
  c.linear = linear != 0;
  return c;
}

std::optional<AeroRegulator> ReadAeroRegulator(std::istream& in) {
  AeroRegulator r;
  if (!Next(in, r.x3) || !Next(in, r.y3) || !Next(in, r.x4) || !Next(in, r.y4) || !Next(in, r.smin) ||
      !Next(in, r.smid) || !Next(in, r.smax))
    return std::nullopt;
  // A negative pixel is read as "not set" and does not make the whole part fail.
  for (int* p : {&r.x3, &r.y3, &r.x4, &r.y4}) {
    if (*p < 0) {
      *p = -1;
      r.complete = false;
    }
  }
  return r;
}

std::optional<std::string> AeroLine(const AeroTexts& b, const AeroRegulatorTexts* r) {
  for (const std::string* t : {&b.zx1, &b.zy1, &b.zx2, &b.zy2, &b.x1, &b.y1, &b.x2, &b.y2})
    if (!IsNumber(*t)) return std::nullopt;
  // The edits' own texts are written once they are known to be numbers, so "1.50" keeps its form.
  std::ostringstream out;
  out << b.zx1 << "  " << b.zy1 << "  " << b.zx2 << "  " << b.zy2 << "  0  0  0  0  " << b.x1 << "  " << b.y1
      << "  " << b.x2 << "  " << b.y2 << "  0  0  0  0  " << (b.linear ? "1" : "0");
  if (r) {
    for (const std::string* t : {&r->x3, &r->y3, &r->x4, &r->y4})
      if (!IsNumber(*t)) return std::nullopt;
    out << ' ' << r->x3 << ' ' << r->y3 << ' ' << r->x4 << ' ' << r->y4 << ' ';
    if (r->regulatorOn) {
      const auto pos = [](const std::string& t) -> std::optional<std::string> {
        if (t.empty() || t == "-") return std::string("0");
        if (!IsNumber(t)) return std::nullopt;
        return t;
      };
      const auto a = pos(r->smin), m = pos(r->smid), z = pos(r->smax);
      if (!a || !m || !z) return std::nullopt;
      out << *a << ' ' << *m << ' ' << *z;
    } else {
      out << "0 0 0";
    }
  }
  out << '\n';
  return out.str();
}

}  // namespace vent::dialogs
