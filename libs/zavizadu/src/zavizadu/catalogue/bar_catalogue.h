#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/catalogue/qvb_section_reader.h"
#include "appbase/files/qvb_file.h"

namespace zavizadu {

class CArmItem;

// One class of reinforcing steel: its diameters in first-seen order and the first row of the class.
struct CBarClass {
  std::string name;
  std::vector<std::int32_t> diameters;
  std::string diameterText;
  std::vector<std::string> catalogueRow;
};

// The bar catalogue: the classes and diameters of the library's bar library, read once.
class CBarCatalogue : public CQvbSectionReader {
 public:
  // Fields of a bar row.
  static constexpr int kFieldLength = 5;
  static constexpr int kFieldClass = 16;
  static constexpr int kFieldDiameter = 17;

  void OnRecord(std::vector<std::string> row) override;

  // Loads the bar library of the library folder when no class is known yet, with the specification
  // definitions of its data section.
  void EnsureLoaded();
  // The specification objects of a bar item for an object (catalogue/bar_spec.h): the number made, -1
  // when the item's class is not in the catalogue.
  int CreateBarSpec(const appbase::DocumentDriver& document, dt::reference object, const CArmItem& item,
                    bool deleteOld) const;
  const std::vector<appbase::CTextList>& SpecDefinitions() const { return specDefinitions_; }
  int FindOrAddClass(const std::string& name, bool add);
  int FindClass(const std::string& name, bool add) { return FindOrAddClass(name, add); }
  // The class's diameters, one a line; "0" for a class the catalogue has not.
  std::string GetDiameterText(const std::string& name) const;
  // The class's catalogue row, each field followed by a line break; null for an unknown class.
  const CBarClass* GetCatalogueText(const std::string& name, std::string& text) const;

  const std::vector<CBarClass>& Classes() const { return classes_; }
  const std::string& ClassNames() const { return classNames_; }

 private:
  std::string currentClass_ = "@@&&**###";
  int currentIndex_ = 0;
  std::vector<CBarClass> classes_;
  std::vector<appbase::CTextList> specDefinitions_;
  std::string classNames_;
};

// The bar library, relative to the library folder.
inline constexpr const char* kBarLibrary = "КЖ\\01 Армирование\\Стержни арматурные СНиП 2.03.01-84.lfr";

}  // namespace zavizadu
