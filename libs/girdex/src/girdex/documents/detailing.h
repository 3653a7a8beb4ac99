#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

// Commands 8 and 57: one detail document per part marking, with up to three views.
namespace girdex {

class Profile;

inline constexpr std::uint8_t kNoProjection = 255;
inline constexpr std::uint8_t kProjectionIgnore = 3;

struct DataDoc {
  dt::reference document = 0;  // 0 until created
  std::string marking;
  std::uint8_t viewCount = 1;
  std::string path;
  bool smallFormat = false;
  dt::reference viewProfile1 = 0, viewProfile2 = 0;
  std::uint8_t projection1 = 0, projection2 = kNoProjection;
  bool unwritten = false;  // a view could not be saved into the document
};

// The projection of a member (bits 3-5 of its flags): 0 main, 1 top, 2 bottom view, 3 ignore.
std::uint8_t ProjectionOf(std::uint8_t flags);
int FindDataDoc(const std::vector<DataDoc>& list, const std::string& marking);

// A member as a detail view draws it: its sizes scaled across, its length to the view.
struct DetailScale {
  double cross = 1;   // multiplier of every size across the member
  double length = 0;  // true length: the member's, with the joints' end modifications
};
// Detailing: 16 mm across the wider (or the short) flange; CNC: real size. False for a member
// without a size across.
bool ScaleProfileForDetail(const Profile& profile, bool cnc, DetailScale& scale);
// The drawn length of a view: 120 on the small sheet, 330 otherwise, 310 with three views.
double DetailViewLength(bool smallSheet, int views);

void DetailCommand();
void CncCommand();
// The detail documents of a joint's own parts (shoe, gusset, ...), rebuilt from its macro.
void DetailJoint(dt::reference macro, int unitType);
// Runs the engine in the current mode: every member (the flag `processAll`) or the picked ones.
void DetailRun();

}  // namespace girdex
