#include "appbase/host/spec_objects.h"

#include <cctype>

#include "appbase/files/catalog_objects.h"
#include "appbase/files/qvb_file.h"
#include "appbase/host/param_values.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;
using dt::automation::IParamStruct;

constexpr int kSpecificationKind = 4;
constexpr int kItemOne = 1;
constexpr int kLinkFlag = 1;

std::shared_ptr<IParamStruct> NewInitStruct(std::int16_t type) {
  const HostDriver& host = GetDraftonObject();
  auto made = host ? host->NewParamStruct(type) : nullptr;
  if (made) made->Init();
  return made;
}

}  // namespace

CSpecObj::~CSpecObj() = default;
CFieldSource::~CFieldSource() = default;

bool CSpecObj::GetColumnValue(int /*column*/, IParamStruct& item, int& /*valueKind*/) {
  item.SetProperty(4, std::int32_t{0});
  return true;
}

void CSpecObj::FillColumns(dt::automation::ISpecification& specification, IParamStruct& structure, IParamStruct& item,
                           dt::automation::IValueArray& array) {
  for (int column = 1; column <= columns; ++column) {
    array.Clear();
    // The base writer's values are whole numbers; a derived writer names its own kind.
    int kind = dt::automation::kSpcKindInteger;
    if (!GetColumnValue(column, item, kind)) continue;
    array.Add(-1, item);
    array.Replace(0, item);
    specification.SetColumn(column, kItemOne, structure, kind);
  }
}

dt::reference CSpecObj::CreateInSpec(const SpecificationDriver& specification, dt::reference object, int section1,
                                     int subsection1) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return 0;
  const auto structure = host->NewParamStruct(param::kUserParams);
  const auto item = host->NewParamStruct(param::kVariant);
  const auto array = host->NewArray(dt::automation::kValueItemArray);
  if (!structure || !item || !array) return 0;
  structure->Init();
  item->Init();
  structure->AttachValues(array);
  if (!specification) return 0;
  host->ResetResult();
  if (!specification->BeginObject(library, number, section1 > 0 ? section1 : section,
                                  subsection1 > 0 ? subsection1 : subsection, 0.0, 0)) {
    return 0;
  }
  host->ResetResult();
  FillColumns(*specification, *structure, *item, *array);
  if (object != 0) specification->IncludeReference(object, kLinkFlag);
  return specification->EndObject();
}

dt::reference CSpecObj::CreateInDocSpec(const DocumentDriver& document, dt::reference object, int section1,
                                        int subsection1) {
  return CreateInSpec(document ? document->Specification() : nullptr, object, section1, subsection1);
}

dt::reference CSpecObj::CreateInSpecDocument(const SpecDocumentDriver& document, int section1, int subsection1) {
  return CreateInSpec(document ? document->Specification() : nullptr, 0, section1, subsection1);
}

std::string CRecordFields::Field(int n) {
  CStrVec& values = record_.Values();
  return values.IsValidIndex(n) ? values.GetAt(n) : std::string();
}

CParamFields::CParamFields(std::shared_ptr<dt::automation::IValueArray> array) : array_(std::move(array)) {
  const HostDriver& host = GetDraftonObject();
  item_ = host ? host->NewParamStruct(param::kVariant) : nullptr;
}

std::string CParamFields::Field(int n) {
  if (!array_ || !item_ || !array_->Read(n, *item_)) return {};
  return TextOf(item_->Property(2));
}

std::string& ExpandTemplate(std::string& out, const std::string& formula, CFieldSource& source) {
  std::string copy;
  for (const char c : formula) {
    if (c != '"' && c != '+') copy += c;
  }
  if (copy.find('A') == std::string::npos) {
    out = copy;
    return out;
  }
  out.clear();
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (copy[i] != 'A') {
      out += copy[i];
      continue;
    }
    // The number after "A" names the field (0 without digits); as many characters are skipped as the
    // number has digits written without leading zeros, so "A03" leaves its "3" and "Ax" drops its "x".
    std::size_t j = i + 1;
    long long n = 0;
    while (j < copy.size() && std::isdigit(static_cast<unsigned char>(copy[j])) && n < 100000000) {
      n = n * 10 + (copy[j] - '0');
      ++j;
    }
    out += source.Field(static_cast<int>(n));
    i += std::to_string(n).size();
  }
  return out;
}

std::string& ExpandTemplateFromRecord(std::string& out, const std::string& formula, CQvbRecord& record) {
  CRecordFields fields(record);
  return ExpandTemplate(out, formula, fields);
}

std::string& ExpandTemplateFromParams(std::string& out, const std::string& formula,
                                      std::shared_ptr<dt::automation::IValueArray> params) {
  CParamFields fields(std::move(params));
  return ExpandTemplate(out, formula, fields);
}

void DeleteSpecObjects(const SpecificationDriver& specification, dt::reference element,
                       const std::vector<CTextList>& definitions) {
  const DocumentDriver& document = GetDocument2D();
  if (!specification || !document) return;
  for (const CTextList& definition : definitions) {
    // Each lookup gives the first one left; one that cannot be deleted ends the definition's round.
    dt::reference previous = 0;
    for (;;) {
      const dt::reference found =
          specification->ObjectOfElement(definition.libName, definition.number, element, 0, 1, definition.firstPart, 0.0);
      if (found == 0 || found == previous || !document->DeleteObject(found)) break;
      previous = found;
    }
  }
}

bool CreateSpecDocument(SpecDocumentDriver& document, const std::string& author, const std::string& comment,
                        const std::string& file, bool hidden, bool save, bool close, const std::string& layoutLibrary,
                        int layoutNumber) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  document = host->NewSpecificationDocument();
  const auto structure = NewInitStruct(param::kDocument);
  if (!document || !structure) return false;
  structure->SetProperty(1, file);
  structure->SetProperty(2, comment);
  structure->SetProperty(3, author);
  structure->SetProperty(4, std::int32_t{kSpecificationKind});
  structure->SetProperty(5, std::int32_t{hidden ? 0 : 1});
  structure->SetProperty(8, layoutLibrary);
  structure->SetProperty(9, std::int32_t{layoutNumber});
  host->ResetResult();
  const bool made = document->Create(*structure);
  host->ResetResult();
  if (!made) return false;
  if (save) document->SaveAs(file);
  if (close) document->Close();
  return true;
}

int FindOpenSpecDocument(const std::string& file, bool saveAndClose) {
  const HostDriver& host = GetDraftonObject();
  if (!host || !host->NewSpecificationDocument()) return 0;
  const auto iterator = host->NewIterator();
  const auto structure = NewInitStruct(param::kDocument);
  if (!iterator || !structure || !iterator->Prepare(dt::automation::kOpenSpecificationType, 0)) return 0;
  int result = 0;
  for (dt::reference ref = iterator->Step("F"); ref != 0 && result == 0; ref = iterator->Step("N")) {
    // A fresh object takes the document it reads, so that it can save and close it.
    const auto document = host->NewSpecificationDocument();
    if (!document || !document->ReadParams(ref, *structure, -1) || TextOf(structure->Property(1)) != file) continue;
    result = ref;
    if (saveAndClose) {
      document->SaveAs(file);
      document->Close();
      result = 2;
    }
  }
  iterator->Delete();
  return result;
}

}  // namespace appbase
