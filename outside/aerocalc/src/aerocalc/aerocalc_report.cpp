/*
 * Turns a call record and its sections into plain text lines without changing either. Three lines
 * always come first (velocities, exchange file, counts), then one per section in the order given,
 * so two sections make five lines. Links writes the connections at one end of a section.
 */
#include "aerocalc/aerocalc_report.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/numtext.h"

namespace aerocalc {
namespace {

// A slot whose number is 0 is skipped. Number 2, part 1, end 2 gives " 2.1/2"; the leading space
// belongs to the result, so the caller's format has none after the colon.
std::string Links(const std::int32_t (&numbers)[3], const std::int32_t (&parts)[3], const std::int32_t (&ends)[3]) {
  std::string out;
  for (int i = 0; i < 3; ++i) {
    if (numbers[i] == 0) continue;
    out += platform::Sprintf(" %d.%d/%d", numbers[i], parts[i], ends[i]);
  }
  return out.empty() ? " -" : out;
}

}  // namespace

std::vector<std::string> Report(const CallAerocalc& record, const std::vector<CVentAerocalc>& sections) {
  std::vector<std::string> lines;
  const double main = record.ViewData[0], branch = record.ViewData[1], effective = record.ViewData[2];
  lines.push_back(platform::Sprintf("aerocalc velocities %.2f %.2f %.2f", main, branch, effective));
  const std::string file = platform::GetFixedCp1251(record.FileName, kFileNameField);
  std::string text;
  if (platform::ReadFile(file, text)) {
    // Counts line feeds, so a last line without one is not included.
    const auto count = std::count(text.begin(), text.end(), '\n');
    lines.push_back(platform::Sprintf("aerocalc file %s: %d lines", file, static_cast<int>(count)));
  } else {
    lines.push_back(platform::Sprintf("aerocalc file %s: not found", file));
  }
  // Packed fields are copied: the counts stand at offsets that are no multiple of 4.
  const int announced = record.SectionCount, fan = record.FanNumber, fanObject = record.FanObject;
  lines.push_back(platform::Sprintf("aerocalc sections %d announced, %d in the array; fan %d object %d", announced,
                                    static_cast<int>(sections.size()), fan, fanObject));
  for (const CVentAerocalc& s : sections) {
    // The record stores X1, X2, Y1, Y2, but the text goes point by point, hence the argument
    // order. Link counts are printed as handed over, so a count of 1 with empty slots reads "1:
    // -".
    lines.push_back(platform::Sprintf(
        "aerocalc section %d.%d type %d flow %.0f material %.2f %dx%d (%.2f %.2f %.2f)-(%.2f %.2f %.2f) view %d "
        "object %d links %d:%s | %d:%s",
        s.Number, s.Part, s.Type, s.Flow, s.Material, s.SizeA, s.SizeB, s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2, s.View,
        s.Object, s.LinkCount1, Links(s.LinkNumber1, s.LinkPart1, s.LinkFarEnd1), s.LinkCount2,
        Links(s.LinkNumber2, s.LinkPart2, s.LinkFarEnd2)));
  }
  return lines;
}

}  // namespace aerocalc
