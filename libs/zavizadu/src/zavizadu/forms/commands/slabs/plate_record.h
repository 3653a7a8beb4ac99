#pragma once

#include <cstdint>

#include "zavizadu/plate_param.h"

namespace zavizadu {

// The slab layout record with the defaults of a new layout: its EditParams agrees without asking and
// its PlaceSlab places nothing. The backup the dialog restores on cancel is one of these.
class CPlateParamBase : public CPlateParam {
 public:
  CPlateParamBase();
  CPlateParamBase(const CPlateParamBase& other) : CPlateParam() { Assign(other); }
  CPlateParamBase& operator=(const CPlateParamBase& other) {
    Assign(other);
    return *this;
  }
  virtual ~CPlateParamBase() = default;

  void Assign(const CPlateParam& other) override;
  bool EditParams() override { return true; }
  void PlaceSlab(double /*x*/, double /*y*/, std::int32_t /*width*/, std::int32_t* /*slab*/) override {}

  // The bearing in force: derived from the slab length when aligned, else the typed one.
  std::int32_t Bearing() const { return supportMode != 0 ? supportOffset1 : supportOffset2; }
  bool Centred() const { return fromStart != 0 && bothEnds != 0; }
};

// The record command 110 hands the layout helper: its dialog edits the current record, and each slab
// is inserted from the slab catalogue.
class CPlateLayoutParam final : public CPlateParamBase {
 public:
  bool EditParams() override;
  void PlaceSlab(double x, double y, std::int32_t width, std::int32_t* slab) override;
};

}  // namespace zavizadu
