#pragma once

#include <array>

#include "manway/axis/axle.h"
#include "boltset/core/assembly.h"

// The hinge axis: split pin, washer, axle, washer, split pin, all drawn inside their owner. The
// washers are Boltset's; when Boltset cannot make one its place stays empty, and layout, drawing and
// the specification pass it by.

namespace manway {

inline constexpr std::int32_t kHingeAxisCommand = 2222;

class TAxisAssm : public boltset::TAssembly {
 public:
  TAxisAssm();

  // Takes the source's block and clamped length; the children are built anew.
  void Assign(const boltset::TabstractThing& source) override;
  std::int32_t Update() override;
  std::int32_t Recalc() override;
  void WriteExtra(std::uint8_t*& cursor) override;
  void ReadExtra(const std::uint8_t*& cursor) override;
  void SetView(std::int16_t view) override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& group) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double bore) override;
  std::int32_t SetLength(double clamped) override;
  bool MakeSpcObjects(dt::reference geometry) override;
  void SetPosition(double x, double y) override;
  void Insert() override;

  // The children by their place (nullptr for an empty place): split pins 0 and 4, washers 1 and 3,
  // the axle 2.
  boltset::TabstractThing* Child(int place) const { return places_[static_cast<std::size_t>(place)]; }
  TAxis* Axle() const { return axle_; }
  double ClampedLength() const { return clamped_; }

 private:
  void ArrangeHingeAxis();

  std::array<boltset::TabstractThing*, 5> places_{};
  TAxis* axle_ = nullptr;
  double clamped_ = 30.0;
};

}  // namespace manway
