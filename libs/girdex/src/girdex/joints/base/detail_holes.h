#pragma once

#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"

// The members' holes on a joint's detail documents: the members loaded with the holes this joint
// put on them, and the symbols of those holes drawn onto a plate or along a member.
namespace girdex {

struct DetailProfile {
  ProfileStruct block{};
  dt::reference markingLine = 0;
  std::vector<SizeCircle> holes;  // this joint's holes, drawing positions and along/across
  double length = 0;              // the working length with every joint's end moves
};

class DetailHoles {
 public:
  // Loads the members `lines` (all when i and j are both -1, else only i and j) with the holes of
  // joint `jointId`; an invalid member is skipped. `lengths` (when given) gets the lengths of i, j.
  void Load(const std::vector<dt::reference>& lines, double jointId, int i = -1, int j = -1,
            double* lengths = nullptr);
  // The holes of detail member `index` along its own axis: x its position, y minus the offset of
  // hole 0 (even holes) or hole 1 (odd holes).
  void DrawLocal(std::size_t index);
  // The holes of detail member `index` round the attach point, turned by `angle`.
  void Draw(std::size_t index, double attachX, double attachY, double angle);
  void DrawAll(double attachX, double attachY, double angle);
  void SortDiameters();
  // A new document gets its own hand-drawn diameter label.
  void NewDrawing() { labelDone_ = false; }

  std::vector<DetailProfile> profiles;
  std::vector<float> diameters;  // hole diameters (bolt + 1), each once
  std::string fragmentLibrary;   // girdex.lfr

 private:
  bool labelDone_ = false;  // one hand-drawn diameter label per document
};

}  // namespace girdex
