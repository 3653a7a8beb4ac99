/*
 * Translates a catalogue row into the object record the group lines work with. CatalogueReaderWord
 * asks the binding for the row of a placed object and falls back to the stored record when there
 * is none. It takes kind and wires through CatalogueObjectRecord, and it may also write a
 * switching row to the object, so reading can change the drawing.
 */
#include "dadezuvo/grouplines/catalogue_word.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/files/catalog_objects.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr std::size_t kClassColumn = 11;
constexpr std::size_t kFirstWireColumn = 16;
constexpr std::size_t kSwitchGroupsColumn = 22;

std::string ClassPart(const std::string& text, int n) {
  // Skips n separators, then takes the text up to the next one or the end: part 1 of "A#002#001"
  // is "002". Too few separators give an empty text.
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = text.find('#', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  return text.substr(start, text.find('#', start) - start);
}

double Column(const std::vector<std::string>& values, std::size_t c) {
  // A row too short for the column reads as 0, the same as a stored zero.
  return c < values.size() ? appbase::StrToReal(values[c]) : 0.0;
}

}  // namespace

double CatalogueKindCode(const std::vector<std::string>& values) {
  if (values.size() <= kClassColumn) return 0;
  const std::string whole = ClassPart(values[kClassColumn], 1), part = ClassPart(values[kClassColumn], 2);
  if (whole.empty()) return 0;
  return appbase::StrToReal(part.empty() ? whole : whole + "." + part);
}

ObjectRecord CatalogueObjectRecord(const std::vector<std::string>& values, double realValue) {
  ObjectRecord record{0, CatalogueKindCode(values), Column(values, kFirstWireColumn), Column(values, kFirstWireColumn + 1),
                      Column(values, kFirstWireColumn + 2), realValue};
  // Column 16 of a switch is its phase count (what the board composition checks); its record counts
  // the wires it switches, one more than its groups, which its marks are read from.
  if (KindOf(record[1]) == LineKind::Switch) record[2] = CatalogueSwitchGroups(values) + 1.0;
  return record;
}

int CatalogueSwitchGroups(const std::vector<std::string>& values) {
  const int groups = static_cast<int>(std::lround(Column(values, kSwitchGroupsColumn)));
  return groups == 0 ? 1 : groups;
}

CCatalogueWord CatalogueReaderWord(dt::reference object, const ObjectRecord* stored) {
  std::vector<std::string> values;
  double value = 0;
  if (appbase::GetDtobjectParams(object, &values, &value, nullptr) <= 0 || values.empty())
    return RecordOnlyReader(object, stored);
  CCatalogueWord word;
  word.recognised = true;
  word.value = value;
  // A stored record wins over the catalogue row, so values already changed on the object survive a
  // new reading.
  word.record = stored ? *stored : CatalogueObjectRecord(values, value);
  if (!stored && word.record[1] == 0) word.recognised = false;  // not an electrical row
  // Written only where the attribute is absent, so an existing switching row is not overwritten.
  if (word.recognised && KindOf(word.record[1]) == LineKind::Switch && !HasAttr(object, attrtype::kSwitch))
    WriteAttrRow(object, attrtype::kSwitch, {double(CatalogueSwitchGroups(values)), 1.0}, false);
  return word;
}

}  // namespace dadezuvo
