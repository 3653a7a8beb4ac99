#pragma once

#include <istream>
#include <optional>
#include <string>

namespace vent::dialogs {

// The calibration of a characteristic picture as its ".aer" file holds it: two reference points
// with their pixels at scale 1 and their air flow (m³/h) and pressure (Pa), the kind of axes, and
// for the four-point charts two more curve pixels and the regulator positions.
struct AeroCalibration {
  float zx1 = 0, zy1 = 0, zx2 = 0, zy2 = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool linear = false;
};

struct AeroRegulator {
  int x3 = -1, y3 = -1, x4 = -1, y4 = -1;  // -1: not set
  float smin = 0, smid = 0, smax = 0;
  bool complete = true;  // every curve pixel set
  // Positions that differ by less than 0.1 pairwise mean the chart has no regulator.
  bool HasPositions() const;
};

inline constexpr int kUnsetPixel = -60000;

// Reads the base part. Nothing for a short or unreadable file: the chart then starts point entry.
std::optional<AeroCalibration> ReadAeroBase(std::istream& in);
// Reads the four-point extension that follows the base part; nothing when it is missing.
std::optional<AeroRegulator> ReadAeroRegulator(std::istream& in);

// The texts of the edits a chart writes from, in the file's order.
struct AeroTexts {
  std::string zx1, zy1, zx2, zy2, x1, y1, x2, y2;
  bool linear = false;
};
struct AeroRegulatorTexts {
  std::string x3, y3, x4, y4, smin, smid, smax;
  bool regulatorOn = true;
};

// The line of the file, as the charts write it. Nothing when a text does not read as a number
// (an empty regulator text or "-" is written as 0): the file is then left as it was.
std::optional<std::string> AeroLine(const AeroTexts& base, const AeroRegulatorTexts* regulator);

}  // namespace vent::dialogs
