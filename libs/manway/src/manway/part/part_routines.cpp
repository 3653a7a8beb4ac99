/*
 * Maps a part id to the routines that draw it, through one constant table searched by id. A row
 * holds an entry for the view, the section and the outline, and an entry pairs a routine with the
 * sides it is called with, so a symmetric part is described by one half and drawn by two calls.
 * The caller takes the row, picks the entry and runs its routine for the listed sides until it
 * meets a 0 or the list ends. An empty entry has a null routine, which the caller must test before
 * calling.
 */
#include "manway/part/part_routines.h"

#include <span>

#include "manway/part/part_pen.h"

namespace manway {
namespace {

using namespace parts;

// One call with side +1; the 0 then stops the loop before a second call.
constexpr std::array<int, 2> kWhole{1, 0};
// Both slots hold a side, so there is no 0 and the loop ends with the array: first the -1 half,
// then the +1 half.
constexpr std::array<int, 2> kDownUp{-1, 1};
// The same halves in the opposite order. The order decides which half is drawn first and can
// differ within one part: 1012 draws -1 then +1 but hatches +1 then -1.
constexpr std::array<int, 2> kUpDown{1, -1};

constexpr PartCall Once(PartRoutine r) { return {r, kWhole}; }
constexpr PartCall Sides(PartRoutine r, std::array<int, 2> sides) { return {r, sides}; }

// Draw, DrawSection and DrawOutline of each part id; an id without a row draws nothing.
constexpr PartRoutines kTable[] = {
    {1001, Sides(DrawNozzle2001, kDownUp), Sides(HatchNozzle2001, kDownUp), Sides(DrawNozzle2001, kDownUp)},
    {1002, Once(DrawCoverPlate2001), Once(HatchCoverPlate2001), Once(DrawCoverPlate2001)},
    {1003, Once(DrawHandle2001), {}, Once(DrawHandleOutline2001)},
    {1004, Once(DrawClamp2001), Once(HatchClamp2001), Once(DrawClamp2001)},
    {1005, Once(DrawBracket2001Pos4), Once(HatchBracket2001Pos4), Once(DrawBracket2001Pos4)},
    {1006, Once(DrawBracket2001Pos6), {}, Once(DrawBracket2001Pos6)},
    {1007, Once(DrawStop2001), {}, Once(DrawStop2001)},
    {1008, Once(DrawGasket2001), Once(HatchGasket2001), Once(DrawGasketOutline2001)},
    {1010, Once(DrawBracket2001Pos7), {}, Once(DrawBracketOutline2001Pos7)},
    {1011, Once(DrawSplitPin1011), {}, Once(DrawSplitPin1011)},
    {1012, Sides(DrawFlange1012, kDownUp), Sides(HatchFlange1012, kUpDown), Sides(DrawFlangeOutline1012, kDownUp)},
    {1013, Once(DrawHandle2002), {}, Once(DrawHandle2002)},
    {1014, Once(DrawGasket2002), Once(HatchGasket2002), Once(DrawGasket2002)},
    {1015, Sides(DrawNozzle1015, kUpDown), Sides(HatchNozzle1015, kDownUp), Sides(DrawNozzleOutline1015, kUpDown)},
    {1016, Once(DrawGasket1016), Once(HatchGasket1016), Once(DrawGasket1016)},
    {1017, Once(DrawBolt1017), {}, Once(DrawBoltOutline1017)},
    {1018, Sides(DrawShell2010, kDownUp), Sides(HatchShell2010, kDownUp), Sides(DrawShell2010, kDownUp)},
    {1019, Sides(DrawNozzle2004, kDownUp), Sides(HatchNozzle2004, kUpDown), Sides(DrawNozzle2004, kUpDown)},
    {1020, Sides(DrawFlange1020, kDownUp), Sides(HatchFlange1020, kUpDown), Sides(DrawFlangeOutline1020, kDownUp)},
    {1021, Sides(DrawFlange1021, kDownUp), Sides(HatchFlange1021, kUpDown), Sides(DrawFlangeOutline1021, kDownUp)},
    {1022, Sides(DrawGasket1022, kDownUp), Sides(HatchGasket1022, kDownUp), Sides(DrawGasket1022, kDownUp)},
    {1023, Sides(DrawFlange2004, kDownUp), Sides(HatchFlange2004, kDownUp), Sides(DrawFlangeOutline2004, kUpDown)},
    {1024, Once(DrawGasket1016), Once(HatchGasket1016), Once(DrawGasket1016)},
    {1025, Sides(DrawCover2004, kDownUp), Sides(HatchCover2004, kUpDown), Sides(DrawCover2004, kDownUp)},
    {1026, Once(DrawHalfRing2004), {}, Once(DrawHalfRing2004)},
    {1027, Once(DrawHalfRing2004), {}, Once(DrawHalfRing2004)},
    {1028, Sides(DrawScrew1028, kUpDown), {}, Sides(DrawScrew1028, kUpDown)},
    {1029, Once(DrawPart1029), {}, Once(DrawPart1029)},
    {1030, Once(DrawPart1030), {}, Once(DrawPart1030)},
    {1031, Sides(DrawPart1031, kUpDown), Sides(HatchPart1031, kUpDown), {}},
    {1032, Once(DrawPart1032), {}, {}},
    {1033, Sides(DrawWasher1033, kUpDown), Sides(HatchWasher1033, kUpDown), Sides(DrawWasher1033, kUpDown)},
    {1034, Once(DrawBracket2013), Once(HatchBracket2013), Once(DrawBracket2013)},
    {1035, Once(DrawBolt2013), {}, Once(DrawBolt2013)},
    {1036, Once(DrawLever2013), Once(HatchLever2013), Once(DrawLeverOutline2013)},
    {1037, Sides(DrawBush2013, kUpDown), Sides(HatchBush2013, kUpDown), Sides(DrawBush2013, kUpDown)},
    {1038, Sides(DrawBush2013, kUpDown), Sides(HatchBush2013, kUpDown), Sides(DrawBush2013, kUpDown)},
    {1039, Once(DrawClamp2013), Once(HatchClamp2013), Once(DrawClamp2013)},
    {1040, Once(DrawShackle1040), {}, Once(DrawShackle1040)},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. The first row with the id wins, so ids must stay unique; 1009, for example, has no row
// and gives null.
const PartRoutines* RoutinesOf(int id) {
  for (const PartRoutines& r : kTable) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

}  // namespace manway
