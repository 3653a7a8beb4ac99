/*
 * Turns a chosen catalogue element into the parameter and specification maps of an element's
 * block. CatalogValueTexts copies the host array into a row of texts, and CatalogueDatabasePath
 * names the database that describes such a row. ReadCatalogueDatabase pairs the two by position:
 * character i of the TYPES string gives the kind of value i, whose name comes from a fixed table
 * or from the database. Specification columns are templates that BuildColumnText fills from the
 * same row. Nothing here opens a file or shows a message; the caller acts on the returned
 * CatalogueRead.
 */
#include "utilnet/items/catalogue_reading.h"

#include <cstring>

#include "hostapi/arrays.h"
#include "platform/numtext.h"

namespace utilnet {

// The position in this table is the value's index in the row, so reordering entries would attach
// names to the wrong values.
const std::array<const char*, 16> kCatalogFieldNames = {
    "Идентификатор", "Основной комплект", "hpt", "jpg", "pdf", "DN1", "DN2", "L", "Название для выбора",
    "НАИМЕНОВАНИЕ1.1", "Условное буквенное обозначение наименования", "ID", "Признак применяемости",
    "Признак однотипности1", "Признак однотипности2", "Признак наличия узла"};

namespace {

constexpr const char* kCatIdSection = "ID";
constexpr const char* kCatBaseType = "BASE_TYPE";
constexpr const char* kCatSegmentType = "SEGMENT";
constexpr const char* kCatElementType = "ELEMENT";
constexpr const char* kCatDataSection = "DATA_1";
constexpr const char* kCatTypes = "TYPES";
constexpr const char* kCatProperties = "PROPERTIES_1";
constexpr const char* kCatSpecPrefix = "SPECIFICATION_";
// Must equal the length of kCatSpecPrefix, since it cuts the style number out of the section name.
constexpr std::size_t kCatSpecPrefixLength = 14;
constexpr const char* kCatFirstPart = "FIRST_PART";
constexpr const char* kCatSecondPart = "SECOND_PART";
constexpr const char* kCatColumn = "COLUMN_";

// An unknown type letter gives an empty value; the parameter is still entered under its name.
QvbValue CatValueOf(char type, const std::string& text) {
  switch (type) {
    case 'F': return CatalogueReal(text);
    case 'I': return static_cast<std::int32_t>(platform::ParseLeadingInt(text));
    case 'S': return ShortText(text);
    default: return {};
  }
}

}  // namespace

std::string CatalogueDatabasePath(const std::string& elementRef) {
  const auto lfr = elementRef.find(".lfr");
  if (lfr == std::string::npos) return {};
  const std::string library = elementRef.substr(0, lfr);
  const auto slash = library.find_last_of("\\/");
  // A reference without a folder gets the separator added: "L.lfr|name" leads to "L\L.qvb".
  const std::string last = slash == std::string::npos ? "\\" + library : library.substr(slash);
  return library + last + ".qvb";
}

// Consumes its own copy of the template from the left until neither a reference nor a quote
// remains. References count from zero: "A0 A1" over the values "Pipe" and "50" gives "Pipe 50".
std::string BuildColumnText(std::string value, const std::vector<std::string>& values) {
  std::string out;
  const auto append = [&out](const std::string& piece) {
    if (!out.empty()) out += ' ';
    out += piece;
  };
  for (;;) {
    TrimLeft(value);
    const auto a = value.find('A');
    const auto quote = value.find('"');
    if (a == std::string::npos && quote == std::string::npos) break;
    // Whichever comes first is taken, which keeps the pieces in order and keeps an A inside a
    // quoted literal from being read as a reference.
    if (a != std::string::npos && (quote == std::string::npos || a < quote)) {
      const auto open = value.find('[');
      const auto close = value.find(']');
      if (open != std::string::npos && open < a && close != std::string::npos && close > a) {
        // Not a reference: the bracketed part goes, so the scan always moves on.
        value.erase(0, close + 1);
        continue;
      }
      const int index = TakeNumberAfter(value, 'A');
      // An index outside the row is skipped and adds no blank.
      if (index >= 0 && static_cast<std::size_t>(index) < values.size()) append(values[static_cast<std::size_t>(index)]);
    } else {
      append(TakeQuoted(value));
    }
  }
  return out;
}

double CatalogueReal(const std::string& text) {
  // The run-time locale reads a comma: the first point becomes one, a further point ends the number.
  std::string t = text;
  // "1.5.2" first becomes "1,5.2" and is then cut to "1,5", which reads as 1.5.
  if (const auto point = t.find('.'); point != std::string::npos) {
    t[point] = ',';
    if (const auto next = t.find('.', point); next != std::string::npos) t.erase(next);
  }
  double v = 0;
  platform::ParseLeadingDouble(t, v, true);
  return v;
}

// Each check that can reject the database comes before the maps are cleared, so a result other
// than kRead leaves the block's maps as they were.
CatalogueRead ReadCatalogueDatabase(const IniReader& database, bool segment, const std::vector<std::string>* values,
                                    CBasePar& block) {
  std::string baseType;
  try {
    baseType = database.FindSection(kCatIdSection).GetParam(kCatBaseType);
  } catch (const IniLookupError&) {
    return CatalogueRead::kNotEngineering;
  }
  if (baseType != (segment ? kCatSegmentType : kCatElementType)) return CatalogueRead::kWrongType;
  const IniSection* properties = nullptr;
  std::string types;
  try {
    properties = &database.FindSection(kCatProperties);
    types = database.FindSection(kCatDataSection).GetParam(kCatTypes);
  } catch (const IniLookupError&) {
    return CatalogueRead::kUnreadable;
  }
  // One type letter is needed per value: a row of 20 values needs a TYPES string of 20 letters.
  // The loop below relies on this when it indexes types.
  if (!values || values->size() != types.size()) return CatalogueRead::kUnreadable;

  block.paramMap.params.clear();
  for (std::size_t i = 0; i < values->size(); ++i) {
    CQvbParam param;
    std::string name;
    // Values 0 to 15 take the fixed names and later ones the database's caption; without a
    // descriptor, value 17 is named "17".
    if (i < kCatalogFieldNames.size()) {
      name = kCatalogFieldNames[i];
    } else if (const auto it = properties->Descriptors().find(static_cast<std::int32_t>(i));
               it != properties->Descriptors().end()) {
      name = it->second.caption;
      param.propRef = it->second.choices;
      param.markG = it->second.markG;
      param.markL = it->second.markL;
    } else {
      name = std::to_string(i);
    }
    param.value = CatValueOf(types[i], (*values)[i]);
    block.paramMap.params.InsertOrAssign(ShortText(name), std::move(param));
  }

  block.specMap.bySpecStyle.clear();
  for (const IniSection& section : database.CollectSections(kCatSpecPrefix)) {
    // "SPECIFICATION_3" gives style 3.
    const int style = ToInt(section.Name().substr(kCatSpecPrefixLength));
    CSpcColArr columns;
    // The catalogue editor writes every key of a specification, an empty one for a part it has none of.
    if (section.HasParam(kCatFirstPart) && !section.GetParam(kCatFirstPart).empty()) {
      columns.fixedSection = true;
      columns.sectionNumber = ToInt(section.GetParam(kCatFirstPart));
    }
    if (section.HasParam(kCatSecondPart) && !section.GetParam(kCatSecondPart).empty())
      columns.extraNumber = ToInt(section.GetParam(kCatSecondPart));
    // Columns are numbered from 1 without gaps: with COLUMN_1, COLUMN_2 and COLUMN_4 only the
    // first two are read.
    for (int k = 1;; ++k) {
      const std::string key = kCatColumn + std::to_string(k);
      if (!section.HasParam(key)) break;
      columns.texts.push_back(BuildColumnText(section.GetParam(key), *values));
    }
    // A section whose extraNumber is negative is left out, even if its columns were built.
    if (columns.extraNumber >= 0) block.specMap.bySpecStyle[style] = std::move(columns);
  }
  return CatalogueRead::kRead;
}

std::optional<std::vector<std::string>> CatalogValueTexts(dt::reference array) {
  if (array == 0 || dt::ArrayKind(array) == 0) return std::nullopt;
  std::vector<std::string> texts;
  const int count = dt::ArrayCount(array);
  char record[kCatalogValueSize];
  for (int i = 0; i < count; ++i) {
    std::memset(record, 0, sizeof record);
    // One failed item discards the whole row, because a missing text would shift the values after
    // it against their types and names.
    if (!dt::GetArrayItem(array, i, record, static_cast<int>(sizeof record))) return std::nullopt;
    // Guarantees a terminator even for a full record, so a text has at most 265 - 10 - 1 = 254
    // bytes.
    record[kCatalogValueSize - 1] = '\0';
    texts.emplace_back(record + kCatalogValueTextAt);
  }
  return texts;
}

}  // namespace utilnet
