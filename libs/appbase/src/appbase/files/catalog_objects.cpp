/*
 * Starts the catalogue command, resolves which file and section describe a placed object, and
 * reads an object's parameter values to test them against conditions. CQvbRecord is used in order:
 * add the conditions, call ReadFromObject, which stores the values and validates them, then take
 * fields from the accepted values. Object references and library paths use "|" as their separator,
 * while the fields inside a value use "#".
 */
#include "appbase/files/catalog_objects.h"

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "appbase/files/host_paths.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/macro_param.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace appbase {
namespace {

constexpr const char* kCatalogueLibrary = "plandir\\dtobject.dtw";
constexpr int kCatalogueCommand = 101;
// The twelfth parameter value holds the element's "#"-separated fields.
constexpr int kFieldsValue = 11;

// Exact comparison with the whole text or, for alternatives, with one line of it. For "a\nb" and
// the value "b", the first pass compares "a", start moves to 2, and the second compares the rest,
// "b". An empty line accepts an empty value.
bool Matches(const CTextRef& condition, const std::string& value) {
  if (!condition.alternatives) return value == condition.text;
  std::size_t start = 0;
  for (;;) {
    const auto end = condition.text.find('\n', start);
    if (condition.text.compare(start, end == std::string::npos ? std::string::npos : end - start, value) == 0)
      return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace

void StartCatalogCommand(const std::string& title, const std::string& settingsFile, const std::string& sectionKey) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return;
  const std::string path = host->FullPathInFolder(kCatalogueLibrary, kHostLibsFolder);
  const std::int32_t library = host->LoadLibrary(path);
  const auto params = host->NewParamStruct(dt::automation::param::kUserParams);
  const auto item = host->NewParamStruct(dt::automation::param::kVariant);
  if (!params || !item) return;
  params->Init();
  item->Init();
  const auto values = params->Values();
  if (!values) return;
  // Cleared before the four texts are added, so that no earlier value shifts their positions.
  values->Clear();
  for (const std::string& text : {title, settingsFile, sectionKey, sectionKey}) {
    item->SetProperty(2, text);
    values->Add(-1, *item);
  }
  host->RunLibraryCommand(library, kCatalogueCommand, *params);
}

void ReadObjectLibPath(dt::reference element, const std::string& catalogueFolder, std::string& path) {
  CLibAttr attr(kObjectLibAttrType);
  attr.GetTextOf(path, element, 0);
  if (!platform::IsAbsolutePath(path)) {
    // Relative paths starting with this folder go under "Object Library\", the others under "ЭО\".
    // With "C:\Cat\" as the catalogue folder, "02 Объекты 3D\a.lfr|x" ends as "C:\Cat\Object
    // Library\02 Объекты 3D\a.lfr". The folder must bring its own trailing separator.
    static const std::string k3dObjects = "02 Объекты 3D";
    path = catalogueFolder + (path.rfind(k3dObjects, 0) == 0 ? "Object Library\\" : "ЭО\\") + path;
  }
  if (const auto bar = path.find('|', 1); bar != std::string::npos) path.erase(bar);
}

bool ReadDtobjectSpecs(const DocumentDriver& /*document*/, dt::reference element, const std::string& catalogueFolder,
                       std::string& libraryPath, bool onlyWhenChanged, const std::string& fallbackSection,
                       std::vector<CTextList>& definitions) {
  const int number = GetDtobjectNData(element);
  // Number 3 selects "[DATA_3]"; a negative number selects the caller's fallback section.
  std::string section = number < 0 ? fallbackSection : "[DATA_" + std::to_string(number) + "]";
  std::string path;
  ReadObjectLibPath(element, catalogueFolder, path);
  // The definitions stay as the caller passed them when the path is the same.
  if (onlyWhenChanged && path == libraryPath) return true;
  libraryPath = path;
  return ReadSpecDefs(path, section, definitions, true);
}

// Splits at the first and the last bar, and the middle keeps both: "a|b|c|d" gives "a", "|b|c|"
// and "d". With a single bar, "a|d", the middle is "|". Without a bar the whole reference is the
// last part and the others are emptied.
void SplitObjectRef(const std::string& reference, CObjLibRecord& record, std::string& title, std::string& middle,
                    std::string& last) {
  const auto first = reference.find('|');
  if (first == std::string::npos) {
    record.texts[0].clear();
    middle.clear();
    last = reference;
    title.clear();
    return;
  }
  const auto final = reference.rfind('|');
  record.texts[0] = reference.substr(0, first);
  middle = reference.substr(first, final - first + 1);
  last = reference.substr(final + 1);
  title = platform::ExtractFileName(platform::NormalizePath(record.texts[0]));
}

// The name comes back in lower case with or without the extension: "Table.LFR" becomes "table",
// "Table.txt" becomes "table.txt".
void StripLfrExt(std::string& name) {
  name = platform::ToLowerUtf8(name);
  if (name.find(".lfr") != std::string::npos) name.erase(name.rfind('.'));
}

CQvbRecord::~CQvbRecord() = default;

void CQvbRecord::AddCondition(const std::string& text, int column, bool clearFirst) {
  AddConditionAt(text, column, -1, 0, clearFirst);
}

// Position -1 compares the whole value. Otherwise separator 0 makes the position a character
// offset, and any other separator makes it a field number. A line break in the text marks it as a
// list of alternatives.
void CQvbRecord::AddConditionAt(const std::string& text, int column, int position, char separator, bool clearFirst) {
  if (clearFirst) conditions_.clear();
  adding_ = {text, column, text.find('\n') != std::string::npos, position, separator};
  conditions_.push_back(adding_);
  adding_ = CTextRef{};
}

// The conditions are joined by "and", and the first failure ends the check. Without conditions
// even an empty value list passes; with conditions switched off, the list must still have values.
bool CQvbRecord::Validate() {
  if (conditions_.empty()) return true;
  if (values_.GetCount() == 0) {
    SetError(kNoValues);
    return false;
  }
  if (!UseConditions()) return true;
  for (int i = 0; i < static_cast<int>(conditions_.size()); ++i) {
    const CTextRef& condition = conditions_[static_cast<std::size_t>(i)];
    // Tested before CheckCondition, which indexes the values by column without a check of its own.
    if (condition.column < 0 || condition.column >= values_.GetCount()) {
      SetError(kColumnBeyondValues);
      return false;
    }
    if (!CheckCondition(condition, i)) return false;
  }
  return true;
}

bool CQvbRecord::CheckCondition(const CTextRef& condition, int index) {
  const std::string& value = values_.GetAt(condition.column);
  if (condition.position == -1) return CompareValue(condition, index, value);
  if (condition.separator == 0) {
    // The first occurrence must start exactly at the position: "bc" in "abcd" matches position 1.
    const auto at = value.find(condition.text);
    if (at != std::string::npos && static_cast<int>(at) == condition.position) return true;
    SetError(index);
    return false;
  }
  std::string part;
  // A negative result means the value has no such field, which fails the condition.
  if (fields_.GetField(part, value, condition.position, condition.separator) < 0) {
    SetError(index);
    return false;
  }
  return CompareValue(condition, index, part);
}

bool CQvbRecord::CompareValue(const CTextRef& condition, int index, const std::string& value) {
  if (Matches(condition, value)) return true;
  // The error is the index of the failed condition, so the caller can tell which one rejected the
  // object.
  SetError(index);
  return false;
}

// Also stores the library and object names it reads. The library is matched as a lower-case
// substring, so a folder before the file name does not matter.
bool CQvbRecord::IsCatalogueObject(dt::reference element, const DocumentDriver& document) {
  ReadMacroParams(document, element, library_, objectName_, true);
  return platform::ToLowerUtf8(library_).find(kDtobjectModule) != std::string::npos;
}

bool CQvbRecord::ReadFromObject(dt::reference element, const DocumentDriver& document, bool checkLibraryFirst) {
  // Set first so that the early returns report it; a failed Validate puts its own code in its
  // place.
  SetError(kNotRead);
  if (checkLibraryFirst && !IsCatalogueObject(element, document)) return false;
  std::vector<std::string> values;
  if (GetDtobjectParams(element, &values, &value_, &third_) <= 0 || values.empty()) return false;
  values_.CopyFrom(values);
  if (Validate()) return true;
  // Rejected values are dropped, so GetField then answers with an empty text. The number and the
  // text read along with them stay.
  values_.Clear();
  return false;
}

// The returned reference is to a shared member that the next GetSubField or GetField call
// overwrites; copy it to keep it. A missing field gives an empty text.
const std::string& CQvbRecord::GetSubField(const std::string& text, int n) {
  if (fields_.GetField(field_, text, n, '#') < 0) field_.clear();
  return field_;
}

const std::string& CQvbRecord::GetField(int n) {
  // Index 11 needs at least 12 values; a shorter list gives an empty text.
  if (values_.GetCount() <= kFieldsValue) {
    field_.clear();
    return field_;
  }
  return GetSubField(values_.GetAt(kFieldsValue), n);
}

}  // namespace appbase
