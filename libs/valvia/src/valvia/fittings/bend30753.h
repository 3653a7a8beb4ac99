/*
 * Specialises the shared steep bend template for one record type: drawing goes to the free view
 * function with the record and axis flag, and the overrides supply editing, mass text, row
 * condition and row choice.
 */
#pragma once

#include <memory>
#include <string>

#include "valvia/fittings/bend30753_records.h"
#include "valvia/fittings/steep_bend01.h"

namespace valvia {

// The steep bend of type 2D to the 2001 standard: command 41.
class COtvod30753_01 : public TSteepBend01<Otvod30753Params> {
 public:
  COtvod30753_01();
  bool Edit() override;
  void Draw(int view) override { DrawOtvod30753View(rec_, view, GetAxis()); }
  void SetMassText(int angle, const Otvod30753Params& row) override;

 protected:
  std::string RowCondition() const override;
  bool TakesNearer(const Otvod30753Params& row, float dy, float s, Nearest& nearest) const override;
};

std::unique_ptr<CElement> NewOtvod30753();

}  // namespace valvia
