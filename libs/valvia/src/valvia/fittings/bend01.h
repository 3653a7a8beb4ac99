/*
 * Declares the bend that adds its own row choice, mass text and drawing to the shared TSteepBend01
 * behaviour; NewOtvod01 hands it out as an owned CElement.
 */
#pragma once

#include <memory>
#include <string>

#include "valvia/fittings/bend01_records.h"
#include "valvia/fittings/steep_bend01.h"

namespace valvia {

// The steep bend of type 3D to the 2001 standard: command 36.
class COtvod_01 : public TSteepBend01<Otvod01Params> {
 public:
  COtvod_01();
  bool Edit() override;
  void Draw(int view) override { DrawOtvod01View(rec_, view, GetAxis()); }
  void SetMassText(int angle, const Otvod01Params& row) override;

 protected:
  std::string RowCondition() const override;
  bool TakesNearer(const Otvod01Params& row, float dy, float s, Nearest& nearest) const override;
};

std::unique_ptr<CElement> NewOtvod01();

}  // namespace valvia
