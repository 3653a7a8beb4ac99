#pragma once

#include <vector>

#include "boltset/core/abstract_thing.h"
#include "manway/assembly/hatch_apart.h"

// How an assembly's section hatches its parts apart. Before the section is drawn, each part is drawn
// once as given and once at the finer spacing, its view and its section together, with the hatches it
// draws logged where it stands; then each part takes its choice for the whole drawing, view and section
// alike, so a part is never hatched two ways. A part's hatch is its hatch angle and step; a fastener of
// Boltset keeps its own in its block, where the assembly sets it too.

namespace manway {

// The choice of each part (the things in drawing order; null ones take kAsGiven).
std::vector<HatchChoice> ChooseSectionHatches(const std::vector<boltset::TabstractThing*>& parts);

// The parts drawn with their choices while it lives; their own hatches come back after.
class SectionHatches {
 public:
  SectionHatches(const std::vector<boltset::TabstractThing*>& parts, const std::vector<HatchChoice>& choices);
  ~SectionHatches();
  SectionHatches(const SectionHatches&) = delete;
  SectionHatches& operator=(const SectionHatches&) = delete;

 private:
  struct Given {
    boltset::TabstractThing* part;
    double angle, step;
  };
  std::vector<Given> given_;
};

}  // namespace manway
