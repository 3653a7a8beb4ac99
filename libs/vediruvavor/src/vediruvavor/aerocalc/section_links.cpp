/*
 * Maintains the three link slots at each section end and checks them against the announced counts.
 * Slots fill from the front, and a zero number marks an empty one.
 */
#include "vediruvavor/aerocalc/section_links.h"

namespace vent::aero {

void AddSectionLink(Section& s, int end, int number, int part, int farEnd) {
  std::int32_t* numbers = detail::FirstSlot(s, end, 0);
  std::int32_t* parts = detail::FirstSlot(s, end, 1);
  std::int32_t* farEnds = detail::FirstSlot(s, end, 2);
  int slot = 0;
  for (; slot < 3 && numbers[slot] != 0; ++slot) {
    // The far end is not compared: a link with the same number and part stays as it is.
    if (numbers[slot] == number && parts[slot] == part) return;
  }
  // With 4, 5 and 6 held, adding 7 leaves 4, 5 and 7 and a count of 3.
  if (slot == 3) slot = 2;
  numbers[slot] = number;
  parts[slot] = part;
  farEnds[slot] = farEnd;
  (end == 1 ? s.LinkCount1 : s.LinkCount2) = slot + 1;
}

bool IsSectionComplete(const Section& s) {
  // The bound of 3 keeps a larger announced count from reading past the slots.
  for (int k = 0; k < s.LinkCount1 && k < 3; ++k)
    if (s.LinkNumber1[k] == 0) return false;
  for (int k = 0; k < s.LinkCount2 && k < 3; ++k)
    if (s.LinkNumber2[k] == 0) return false;
  return true;
}

void LinkByPositionPairwise(std::vector<Section>& sections, double tolerance) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    for (std::size_t j = 0; j < sections.size(); ++j) {
      if (j == i || sections[j].Number == sections[i].Number) continue;
      detail::LinkPair(sections[i], sections[j], tolerance);
    }
  }
}

void LinkByPosition(std::vector<Section>& sections, double tolerance) {
  LinkByPosition(sections, tolerance, [](std::size_t) {});
}

}  // namespace vent::aero
