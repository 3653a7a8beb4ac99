#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zavizadu/lintels/lintel_data.h"
#include "appbase/files/qvb_file.h"
#include "appbase/host/spec_objects.h"

namespace zavizadu {

// The specification rows one lintel catalogue file prescribes, read once; while specification objects
// are made it writes the columns of the row in hand.
class CLintelCatalogEntry : public appbase::CSpecObj {
 public:
  std::string key;
  std::vector<appbase::CTextList> rows;

  void FillColumns(dt::automation::ISpecification& specification, dt::automation::IParamStruct& structure,
                   dt::automation::IParamStruct& item, dt::automation::IValueArray& array) override;

  // Makes one specification object per row of the position, linked to the drawn object; how many.
  int CreateRowSpecObjects(const CLintelPosition& position, dt::reference object);

 private:
  const CLintelSpecRow* row_ = nullptr;
};

// The positions' catalogue data of one schedule: the host root (found once, lower-cased) and the
// entries read so far, by key.
class CLintelCatalog {
 public:
  // The path lower-cased with the host root removed from its front.
  void MakeKey(std::string& path);
  // The cached entry of a key, or one read now from the file's data section; null when it cannot be read.
  CLintelCatalogEntry* GetEntry(const std::string& key);
  // Fills the position of the lintel (found or added) from the catalogue object's item texts (empty:
  // the position's own texts) and, once, its specification rows.
  void FillPositionData(CLintelSchedule& schedule, CLintel& lintel, std::vector<std::string> items);
  // After a stored schedule was read: positions take code and mark from their texts and their rows, the
  // lintels their position's data.
  void ReloadPositions(CLintelSchedule& schedule);
  // The specification objects of a drawn lintel (linked to its rectangle); how many were made.
  int CreateLintelSpecObjects(CLintelSchedule& schedule, dt::reference object, const CLintel& lintel);

  const std::string& Root();

 private:
  std::string root_;
  bool rootKnown_ = false;
  std::vector<std::unique_ptr<CLintelCatalogEntry>> entries_;
};

// The "|"-fields of an item text list.
std::vector<std::string> SplitItemTexts(const std::string& texts);
// Catalogue item numbers of a lintel's data.
inline constexpr int kLintelItemWidth = 6, kLintelItemHeight = 7, kLintelItemMark = 8, kLintelItemCode = 11;

}  // namespace zavizadu
