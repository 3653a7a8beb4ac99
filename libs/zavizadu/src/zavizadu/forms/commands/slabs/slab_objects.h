#pragma once

#include <memory>

namespace zavizadu {

class CPlateLayoutParam;
class CDlgPlate;
class CSlabCatalogue;
class CSlabPlacer;

// The slab layout's library-wide objects: all empty between commands; command 110 makes the record and
// frees everything, the dialog, catalogue and placer being made on first use within it.
struct SlabLayoutObjects {
  SlabLayoutObjects();
  ~SlabLayoutObjects();
  std::unique_ptr<CPlateLayoutParam> record;
  CDlgPlate* dialog = nullptr;  // lives on the stack of EditParams
  std::unique_ptr<CSlabCatalogue> catalogue;
  std::unique_ptr<CSlabPlacer> placer;
};

SlabLayoutObjects& SlabObjects();
// Frees the record, the catalogue with its series and the placer.
void ReleaseSlabObjects();

}  // namespace zavizadu
