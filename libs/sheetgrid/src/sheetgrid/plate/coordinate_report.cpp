/*
 * Turns the plate's hole rows into report text and writes it to a file in code page 1251.
 * WriteCoordinates has FindRows group the holes, then picks one of two layouts by ReportMode: ini
 * entries per row or numbered lines per hole. Both layouts walk the rows from the last index down
 * to 0 and sort each row with ByX. After a successful write the parameter block is stored in the
 * plate's macro.
 */
#include "sheetgrid/plate/coordinate_report.h"

#include <algorithm>

#include "hostapi/api2d.h"
#include "hostapi/messages.h"
#include "sheetgrid/plate/number_text.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

std::string Rounded(double value, int decimals) { return NumberText(RoundTo(value, decimals)); }

// Takes its own copy, so the caller's rows keep their order; holes with equal x stay in the order
// they came.
std::vector<HoleAt> ByX(std::vector<HoleAt> holes) {
  std::stable_sort(holes.begin(), holes.end(), [](const HoleAt& a, const HoleAt& b) { return a.x < b.x; });
  return holes;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RowEntries(const HoleRows& rows) {
  std::vector<std::pair<std::string, std::string>> entries;
  // The number in brackets counts from the top: with last = 3, row 3 gets (0) and row 0 gets (3).
  // A row without holes still gets an entry, with an empty value.
  for (int k = rows.last; k >= 0; --k) {
    std::string value;
    for (const HoleAt& h : ByX(rows.rows[static_cast<std::size_t>(k)])) {
      // Sorting used the plate's axes, so on a turned plate the x values written here need not
      // grow along the row.
      const Point d = rows.axes.ToDocument(h.x, h.y);
      value += " (" + Rounded(d.x, 2) + " , " + Rounded(d.y, 2) + " )";
    }
    entries.emplace_back(RowLabel(k, rows.last) + " ряд (" + std::to_string(rows.last - k) + ")", value);
  }
  return entries;
}

std::string NumberedLines(const HoleRows& rows, const NumberedReport& s) {
  const char* marks[] = {"№", "N", ""};
  const char* separators[] = {" ", ",", ""};
  // An index out of range falls to the nearest entry: 7 gives no mark, -1 gives "№".
  const std::string mark = marks[std::clamp(s.numberMark, 0, 2)];
  const std::string sep = separators[std::clamp(s.separator, 0, 2)];
  // Notation packs two choices: 1 and 3 mean three decimals, 2 and 3 mean axis letters, so 3 has
  // both.
  const int decimals = s.notation == 1 || s.notation == 3 ? 3 : 2;
  const bool letters = s.notation >= 2;
  std::string lines;
  int number = 0;
  for (int k = rows.last; k >= 0; --k) {
    for (const HoleAt& h : ByX(rows.rows[static_cast<std::size_t>(k)])) {
      const Point d = rows.axes.ToDocument(h.x, h.y);
      // The number runs on across rows and ends as the count in the heading.
      lines += mark + std::to_string(++number) + sep + (letters ? "X" : "") + Rounded(d.x, decimals) + sep +
               (letters ? "Y" : "") + Rounded(d.y, decimals);
      // Z is the user's text as it stands, neither parsed nor rounded.
      if (s.writeZ) lines += sep + (letters ? "Z" : "") + s.zText;
      lines += "\r\n";
    }
  }
  // The count stated is that of the holes listed: a hole off every row is in neither.
  return "Количество отверстий=" + std::to_string(number) + "\r\n" + lines;
}

int TSheetgrid::WriteCoordinates(const std::string& fileName) {
  HoleRows rows;
  double bx = 0, by = 0;
  if (!FindRows(rows, bx, by)) return 0;
  const PlateParams& b = Block;
  bool written = false;
  if (b.ReportMode == 0) {
    // A report replaces the file as a whole, never merges into an older one; the older one stays
    // until the new one is written (a full disk keeps it).
    platform::IniFile ini;
    for (const auto& [key, value] : RowEntries(rows)) ini.WriteString(kReportSection, key, value);
    written = platform::WriteFileAtomic(fileName, platform::ToCp1251(ini.Text()));
  } else {
    const NumberedReport settings{b.NumberMark, b.Separator, b.Notation, b.WriteZ == 1, ZText};
    written = platform::WriteFileAtomic(fileName, platform::ToCp1251(NumberedLines(rows, settings)));
  }
  if (!written) {
    dt::Error("Не удалось записать файл " + fileName);
    return 0;
  }
  // Reached only once the file is written; a failed write leaves the macro's stored block as it
  // was.
  const PlateBlockBytes bytes = EncodePlateBlock(Block);
  dt::SetMacroParam(CurrentPlate, bytes.data(), static_cast<int>(bytes.size()), "", "", -1);
  return 1;
}

}  // namespace sheetgrid
