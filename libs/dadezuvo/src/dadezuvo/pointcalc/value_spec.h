#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dadezuvo {

// The point values of one surface as its result specification lists them: one profile a grid row,
// its coordinate and the (coordinate along the row, value) pairs.
struct ValueProfile {
  double coordinate = 0;
  std::vector<std::pair<double, double>> points;
};

// The file, style and section of one surface's specification, and its profiles.
struct CValueSpec {
  static constexpr int kKind = 4;
  std::string styleLibrary;
  int style = 0;
  std::string file;
  int section = 0;
  std::vector<ValueProfile> profiles;

  // Starts a profile for a row; AddPoint adds to the last one.
  void StartProfile(double coordinate) { profiles.push_back({coordinate, {}}); }
  void AddPoint(double along, double value);
  std::size_t LineCount() const;
};

// The text type of the specification's column texts.
inline constexpr int kSpecTextType = 8;

// Column 2 the row coordinate, 3 the coordinate along the row, 4 the value ("%.2f"); any other
// column, or a profile or point that is not there, has no text (false).
bool GetSpecColumnText(const CValueSpec& spec, std::size_t profile, std::size_t point, int column, std::string& text,
                       int& type);

}  // namespace dadezuvo
