/*
 * Inserts fragment files into one document as macro objects. Define wraps a file name in a
 * definition, and Insert later draws that file at a placement inside a macro, whose reference is
 * the result. The insertion object keeps only the document's reference and activates it anew for
 * each insert.
 */
#include "host/automation/fragment_insertion.h"

#include "host/automation/document_calls.h"
#include "host/automation/property_values.h"
#include "hostapi/fragments.h"
#include "hostapi/objects.h"

namespace dt::automation {

IFragmentDefinition::~IFragmentDefinition() = default;
IFragmentInsertion::~IFragmentInsertion() = default;

}  // namespace dt::automation

namespace host {
namespace {

using dt::reference;
using namespace dt::automation;

class FragmentDefinition final : public IFragmentDefinition {
 public:
  explicit FragmentDefinition(std::string file) : file_(std::move(file)) {}
  std::string File() const override { return file_; }

 private:
  std::string file_;
};

class FragmentInsertion final : public IFragmentInsertion {
 public:
  explicit FragmentInsertion(reference document) : document_(document) {}
  // Only an empty name is refused, with a null result; the file is not opened here, so an
  // unreadable one shows up as a failed Insert.
  std::shared_ptr<IFragmentDefinition> Define(const std::string& file, const std::string& /*remark*/,
                                              int /*flag*/) override {
    return file.empty() ? nullptr : std::make_shared<FragmentDefinition>(file);
  }
  reference Insert(const IFragmentDefinition& definition, int /*flag*/, const IParamStruct& placement) override {
    const ActiveFor active(document_);
    if (!active || placement.Type() != param::kFragmentPlacement) return 0;
    dt::Macro(0);
    const bool drawn = dt::InsertFragment(definition.File(), RealOf(placement.Property(1)),
                                          RealOf(placement.Property(2)), RealOf(placement.Property(3)),
                                          RealOf(placement.Property(4)));
    // The macro opened above must be closed whether or not the drawing succeeded, or later objects
    // would go into it. After a failure the closed macro is deleted, so no partial fragment
    // remains.
    const reference macro = dt::EndObj();
    if (!drawn) {
      dt::DeleteObj(macro);
      return 0;
    }
    return macro;
  }

 private:
  reference document_;
};

}  // namespace

std::shared_ptr<IFragmentInsertion> NewFragmentInsertion(dt::reference document) {
  return std::make_shared<FragmentInsertion>(document);
}

}  // namespace host
