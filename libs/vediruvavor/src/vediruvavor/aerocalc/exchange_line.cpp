/*
 * Turns a section into text: SectionLine for the exchange file, ListingText for a readable
 * listing. Both gather the values in a list that FormatList matches to the conversions by
 * position, so a change to one needs the same change in the other.
 */
#include "vediruvavor/aerocalc/exchange_line.h"

#include <vector>

#include "platform/numtext.h"

namespace vent::aero {
namespace {

using Arg = platform::FormatArg;

// The fields of a packed record are taken by value: a reference to one may be misaligned.
void Links(std::vector<Arg>& args, const std::int32_t (&values)[3]) {
  for (const std::int32_t v : values) args.emplace_back(v);
}

}  // namespace

std::string SectionLine(const Section& s) {
  // Coordinates go in pairs by axis here, X1 X2 Y1 Y2 Z1 Z2, whereas ListingText gives each point
  // whole.
  std::vector<Arg> args{Arg(s.Number), Arg(s.Part), Arg(s.Type), Arg(s.Flow), Arg(s.Material), Arg(s.SizeA),
                        Arg(s.SizeB),  Arg(s.X1),   Arg(s.X2),   Arg(s.Y1),   Arg(s.Y2),       Arg(s.Z1),
                        Arg(s.Z2),     Arg(s.LinkCount1), Arg(s.LinkCount2)};
  // All three slots are written whatever the link counts say, so the line keeps its 15 + 18 + 2 =
  // 35 values.
  Links(args, s.LinkNumber1);
  Links(args, s.LinkNumber2);
  Links(args, s.LinkPart1);
  Links(args, s.LinkPart2);
  Links(args, s.LinkFarEnd1);
  Links(args, s.LinkFarEnd2);
  args.emplace_back(s.View);
  args.emplace_back(s.Object);
  return platform::FormatList(
      "%d  %d   %d   %.0f  %.2f   %d  %d    %.2f  %.2f   %.2f  %.2f   %.2f  %.2f   %d  %d   %d %d %d  %d %d %d  %d %d "
      "%d  %d %d %d  %d %d %d  %d %d %d  %d %ld\r\n",
      args);
}

std::string ListingText(const Section& s) {
  const std::vector<Arg> args{Arg(s.Number), Arg(s.Part), Arg(s.Type), Arg(s.Flow), Arg(s.Material),
                              Arg(s.SizeA),  Arg(s.SizeB), Arg(s.X1),  Arg(s.Y1),   Arg(s.Z1),
                              Arg(s.X2),     Arg(s.Y2),   Arg(s.Z2)};
  return platform::FormatList(
      "Vediruvavor.dtw Принял из дин. массива от Vent_Aerocalc.dll :\n %d %d   %d  \n %.0f  %.2f  \n %d   %d \n %.2lf  "
      "%.2lf  %.2lf \n %.2lf  %.2lf  %.2lf\n",
      args);
}

}  // namespace vent::aero
