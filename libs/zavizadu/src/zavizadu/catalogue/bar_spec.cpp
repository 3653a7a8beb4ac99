/*
 * Turns one reinforcing bar into specification objects linked to a drawing object. CreateBarSpec
 * copies the class's catalogue row, puts the bar's own sizes into it, and expands each
 * definition's column formulas from that copy. The texts wait in a BarSpecObject, which hands them
 * over column by column when CreateInDocSpec builds the object. MakeBarSpecification is the short
 * way in, using the shared catalogue and the current document.
 */
#include "zavizadu/catalogue/bar_spec.h"

#include <string>

#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/base/arm_items.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "appbase/host/spec_objects.h"

namespace zavizadu {
namespace {

// Fields of a catalogue row the bar's sizes go into.
constexpr std::size_t kLengthField = 5;
constexpr std::size_t kDiameterFields[] = {17, 6, 7};
constexpr std::size_t kRowFields = 18;
constexpr double kShortestLength = 1.0;
constexpr int kFirstItem = 1;

class RowFields final : public appbase::CFieldSource {
 public:
  // Keeps a reference, not a copy, so the row has to outlive this object; CreateBarSpec holds both
  // in one scope.
  explicit RowFields(const std::vector<std::string>& row) : row_(row) {}
  std::string Field(int n) override {
    // A formula that names a field outside the row gets an empty text.
    return n >= 0 && static_cast<std::size_t>(n) < row_.size() ? row_[static_cast<std::size_t>(n)] : std::string();
  }

 private:
  const std::vector<std::string>& row_;
};

// One definition's object: its columns' texts.
class BarSpecObject final : public appbase::CSpecObj {
 public:
  std::vector<std::pair<int, std::string>> texts;
  bool GetColumnValue(int column, dt::automation::IParamStruct& item, int& valueKind) override {
    for (const auto& [number, text] : texts) {
      if (number != column) continue;
      item.SetProperty(2, text);
      valueKind = dt::automation::kSpcKindText;
      return true;
    }
    return false;
  }
  // The columns, then the bar count as the quantity.
  void FillColumns(dt::automation::ISpecification& specification, dt::automation::IParamStruct& structure,
                   dt::automation::IParamStruct& item, dt::automation::IValueArray& array) override {
    CSpecObj::FillColumns(specification, structure, item, array);
    specification.SetCountText(kFirstItem, count);
  }
  std::string count;
};

// The search goes by definition and object, not by bar, so entries of other bars on the same
// object are deleted too.
void DeleteEarlier(const appbase::DocumentDriver& document, dt::reference object, const appbase::CTextList& definition) {
  const auto specification = document->Specification();
  if (!specification) return;
  dt::reference previous = 0;
  for (;;) {
    const dt::reference found =
        specification->ObjectOfElement(definition.libName, definition.number, object, 0, kFirstItem, definition.firstPart, 0.0);
    // Getting the same object twice means the deletion had no effect; stopping here prevents an
    // endless loop.
    if (found == 0 || found == previous) return;
    document->DeleteObject(found);
    previous = found;
  }
}

}  // namespace

int CreateBarSpec(const appbase::DocumentDriver& document, dt::reference object, const CArmItem& item, bool deleteOld,
                  const CBarClass& barClass, const std::vector<appbase::CTextList>& definitions) {
  if (!document || item.nCount == 0 || item.dLength <= kShortestLength) return 0;
  std::vector<std::string> row = barClass.catalogueRow;
  // The highest field written below is 17, so 18 fields make room for them all; a shorter row is
  // filled up with empty texts.
  if (row.size() < kRowFields) row.resize(kRowFields);
  for (const std::size_t field : kDiameterFields) row[field] = std::to_string(item.nDiameter);
  // The fraction is cut off, not rounded: a length of 2500.9 is written as "2500".
  row[kLengthField] = std::to_string(static_cast<long long>(item.dLength));
  RowFields fields(row);
  int made = 0;
  for (const appbase::CTextList& definition : definitions) {
    if (object == 0) continue;
    if (deleteOld) DeleteEarlier(document, object, definition);
    BarSpecObject spec;
    spec.library = definition.libName;
    spec.number = definition.number;
    spec.count = std::to_string(item.nCount);
    for (const appbase::CStrIdItem& column : definition.columns) {
      std::string text;
      spec.texts.emplace_back(column.column, appbase::ExpandTemplate(text, column.formula, fields));
      // Raised to the highest column number, not the number of columns: columns 1 and 4 need at
      // least 4.
      spec.columns = std::max(spec.columns, column.column);
    }
    // Failed creations are left out of the count, so the result can be lower than the number of
    // definitions.
    if (spec.CreateInDocSpec(document, object, definition.firstPart, definition.secondPart) != 0) ++made;
  }
  return made;
}

int MakeBarSpecification(const CArmItem& bar, dt::reference object) {
  CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
  catalogue.EnsureLoaded();
  // Earlier entries stay, because deleting them would also remove those of the element's other
  // bars.
  return catalogue.CreateBarSpec(appbase::GetDocument2D(), object, bar, false);
}

}  // namespace zavizadu
