#include "host/automation/specification_objects.h"

#include <cmath>
#include <cstdio>

#include "host/api_model.h"
#include "host/automation/document_calls.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"

namespace dt::automation {
ISpecification::~ISpecification() = default;
ISpecificationDocument::~ISpecificationDocument() = default;
}  // namespace dt::automation

namespace host {
namespace {

using dt::automation::IParamStruct;
using dt::automation::PropertyValue;
namespace param = dt::automation::param;

void Record(int id) { ++dt::api::Session().automationCalls[id]; }

std::string SpcText(const PropertyValue& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  char buffer[40];
  if (const auto* d = std::get_if<double>(&v)) {
    std::snprintf(buffer, sizeof buffer, "%.15g", *d);
    return buffer;
  }
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  return {};
}

class Specification final : public dt::automation::ISpecification {
 public:
  explicit Specification(dt::reference document) : document_(document) {}
  bool BeginObject(const std::string& styleLibrary, int style, int section, int subsection, double attrType,
                   int kind) override {
    const ActiveFor active(document_);
    return active && dt::SpcObjectCreate(styleLibrary, style, section, subsection, attrType, kind);
  }
  int SetColumn(int column, int item, const IParamStruct& userParams, int valueKind) override {
    const ActiveFor active(document_);
    const auto values = const_cast<IParamStruct&>(userParams).Values();
    const auto value = values ? values->Item(0) : nullptr;
    if (!active || !value) return 0;
    switch (valueKind) {
      case dt::automation::kSpcKindInteger:
      case dt::automation::kSpcKindLong:
        return dt::SpcColumnValue(column, item, SpcText(value->Property(valueKind)), dt::kSpcValueInteger) ? 1 : 0;
      case dt::automation::kSpcKindFloat:
      case dt::automation::kSpcKindDouble:
        return dt::SpcColumnValue(column, item, SpcText(value->Property(valueKind)), dt::kSpcValueText) ? 1 : 0;
      case dt::automation::kSpcKindText:
        return dt::SpcColumnValue(column, item, SpcText(value->Property(2)), dt::kSpcValueText) ? 1 : 0;
      default: return 0;
    }
  }
  int SetCountText(int item, const std::string& text) override {
    const ActiveFor active(document_);
    return active && dt::SpcChangeValue(dt::kSpcQuantityColumn, item, text, dt::kSpcValueText) ? 1 : 0;
  }
  int IncludeReference(dt::reference object, int /*flag*/) override {
    Record(9);
    const ActiveFor active(document_);
    if (!active) return 0;
    const int kind = dt::ExistObj(object) && dt::ObjectType(object) == dt::POSLEADER_OBJ ? dt::kSpcLeader : dt::kSpcGeometry;
    return dt::SpcIncludeReference(object, kind) ? 1 : 0;
  }
  dt::reference EndObject() override {
    const ActiveFor active(document_);
    return active ? dt::SpcObjectEnd() : 0;
  }
  dt::reference ObjectOfElement(const std::string& styleLibrary, int style, dt::reference element, int kind, int first,
                                int /*part*/, double /*value*/) override {
    Record(11);
    const ActiveFor active(document_);
    return active ? dt::GetSpcObjForGeom(styleLibrary, style, element, kind, first) : 0;
  }

 private:
  dt::reference document_;
};

const Document* SpecificationDocumentOf(dt::reference document) {
  const Document* doc = dt::api::Docs().Find(dt::api::DocumentRef(document));
  return doc && doc->type == dt::kDocSpecification ? doc : nullptr;
}

class SpecificationDocument final : public dt::automation::ISpecificationDocument {
 public:
  std::shared_ptr<dt::automation::ISpecification> Specification() override {
    return SpecificationDocumentOf(document_) ? NewSpecificationOf(document_) : nullptr;
  }
  bool Close() override {
    if (!SpecificationDocumentOf(document_) || !dt::CloseDocument(document_)) return false;
    document_ = 0;
    return true;
  }
  bool SaveAs(const std::string& file) override {
    return SpecificationDocumentOf(document_) && dt::SaveDocument(document_, file);
  }
  bool Create(const IParamStruct& document) override {
    if (document_ != 0 || document.Type() != param::kDocument) return false;
    const auto kind = document.Property(4);
    const auto* k = std::get_if<std::int32_t>(&kind);
    if (!k || *k != dt::kDocSpecification) return false;
    document_ = CreateDocumentFrom(document);
    return document_ != 0;
  }
  bool ReadParams(dt::reference document, IParamStruct& params, int /*kind*/) override {
    const Document* doc = SpecificationDocumentOf(document);
    if (!doc || params.Type() != param::kDocument) return false;
    params.SetProperty(1, doc->path);
    params.SetProperty(4, std::int32_t{dt::kDocSpecification});
    if (document_ == 0) document_ = document;
    return true;
  }
  dt::reference Reference() const override { return document_; }

 private:
  dt::reference document_ = 0;
};

}  // namespace

std::shared_ptr<dt::automation::ISpecification> NewSpecificationOf(dt::reference document) {
  return std::make_shared<Specification>(document);
}

std::shared_ptr<dt::automation::ISpecificationDocument> NewSpecificationDocument() {
  return std::make_shared<SpecificationDocument>();
}

}  // namespace host
