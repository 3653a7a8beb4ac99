#pragma once

#include "boltset/core/stored_thing.h"

// The threaded hole of a part into which a joint's stud or bolt is screwed (command 4025), drawn in
// section with break lines and hatching. It has no table of its own: the joint gives it its sizes.

namespace boltset {

enum HoleType : std::uint8_t { kHoleBlind = 0, kHoleThrough = 1 };

class TApperture : public TStoredThing<TabstractThing, HolePart> {
 public:
  TApperture();

  void Create() override;
  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t Recalc() override;
  std::int32_t StoreParams() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& group) override;
  bool SetDiameter(double d) override;
  bool MatchesSize(double diameter, double pitch) override;
  double GetHeight() override;
  bool IsHole() override;

  // The joint's own operations.
  void SetThreadedDepth(double x) { Part().threadedDepth = x; }
  // The thread of the element screwed in: the hole is cut to its pitch from now on (until then, and
  // in a hole no joint has given one, to the coarse pitch of its diameter).
  void SetThreadPitch(double pitch) {
    Part().pitch = pitch;
    pitchGiven_ = true;
  }
  // The end of the screwed-in element moves by x along the axis; the bottom of the hole stays.
  void GrowThreadedDepth(double x);

 private:
  void DrawBlindHalf(int s);
  void DrawThroughHalf(int s);
  double DrawnPitch() const;

  bool pitchGiven_ = false;
};

}  // namespace boltset
