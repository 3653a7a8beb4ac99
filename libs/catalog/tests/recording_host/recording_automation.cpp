// An automation module for tests: hands out the host's root wrapped so that every call a plug-in makes
// through it is written down in order ("<id>" for the root, "<type>.<id>" for a structure, "array.<id>"
// for a value array). RecordedAutomationCalls() reads the list, ClearRecordedAutomationCalls() empties it.

#include <memory>
#include <string>
#include <vector>

#include "hostapi/automation.h"
#include "hostapi/export.h"

namespace {

using namespace dt::automation;

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void Note(const std::string& call) { Calls().push_back(call); }

class RecordingArray final : public IValueArray {
 public:
  explicit RecordingArray(std::shared_ptr<IValueArray> inner) : inner_(std::move(inner)) {}
  void Clear() override {
    Note("array.3");
    inner_->Clear();
  }
  bool Add(int index, const IParamStruct& item) override;
  int Count() const override { return inner_->Count(); }
  std::shared_ptr<const IParamStruct> Item(int index) const override { return inner_->Item(index); }
  bool Read(int index, IParamStruct& into) const override { return inner_->Read(index, into); }
  bool Replace(int index, const IParamStruct& item) override { return inner_->Replace(index, item); }
  const std::shared_ptr<IValueArray>& Inner() const { return inner_; }

 private:
  std::shared_ptr<IValueArray> inner_;
};

class RecordingStruct final : public IParamStruct {
 public:
  explicit RecordingStruct(std::shared_ptr<IParamStruct> inner) : inner_(std::move(inner)) {}
  std::int16_t Type() const override { return inner_->Type(); }
  void Init() override {
    Note(Prefix() + "init");
    inner_->Init();
  }
  PropertyValue Property(int id) const override { return inner_->Property(id); }
  bool SetProperty(int id, const PropertyValue& value) override {
    const auto* text = std::get_if<std::string>(&value);
    Note(Prefix() + "property" + std::to_string(id) + (text ? " " + *text : std::string()));
    return inner_->SetProperty(id, value);
  }
  std::shared_ptr<IValueArray> Values() override {
    Note(Prefix() + "4");
    auto values = inner_->Values();
    return values ? std::make_shared<RecordingArray>(values) : nullptr;
  }
  bool AttachValues(std::shared_ptr<IValueArray> values) override {
    const auto* recorded = dynamic_cast<const RecordingArray*>(values.get());
    return inner_->AttachValues(recorded ? recorded->Inner() : values);
  }
  bool AddItem(const IParamStruct& item) override { return inner_->AddItem(item); }
  std::shared_ptr<const IParamStruct> ItemAt(int index) const override { return inner_->ItemAt(index); }
  std::shared_ptr<IParamStruct> Clone() const override { return inner_->Clone(); }
  IParamStruct& Inner() const { return *inner_; }

 private:
  std::string Prefix() const { return std::to_string(inner_->Type()) + "."; }
  std::shared_ptr<IParamStruct> inner_;
};

bool RecordingArray::Add(int index, const IParamStruct& item) {
  Note("array.7 " + std::to_string(index));
  const auto* recorded = dynamic_cast<const RecordingStruct*>(&item);
  return inner_->Add(index, recorded ? recorded->Inner() : item);
}

class RecordingRoot final : public IDraftonRoot {
 public:
  explicit RecordingRoot(std::shared_ptr<IDraftonRoot> inner) : inner_(std::move(inner)) {}
  std::shared_ptr<IDocument2D> ActiveDocument2D() override {
    Note("5");
    return inner_->ActiveDocument2D();
  }
  std::shared_ptr<IMathematic2D> Mathematic2D() override { return inner_->Mathematic2D(); }
  std::shared_ptr<IDocument2D> NewDocument2D() override { return inner_->NewDocument2D(); }
  std::shared_ptr<IDocument2D> DocumentOf(dt::reference document) override { return inner_->DocumentOf(document); }
  void ResetResult() override {
    Note("16");
    inner_->ResetResult();
  }
  std::string Call20() override { return inner_->Call20(); }
  void Call44() override { inner_->Call44(); }
  std::string FullPathInFolder(const std::string& name, int kind) override {
    Note("47 " + name + " " + std::to_string(kind));
    return inner_->FullPathInFolder(name, kind);
  }
  std::shared_ptr<IValueArray> NewArray(int kind) override { return inner_->NewArray(kind); }
  std::shared_ptr<IIterator> NewIterator() override { return inner_->NewIterator(); }
  std::shared_ptr<dt::automation::IAttributeObject> AttributeObject() override { return inner_->AttributeObject(); }
  std::shared_ptr<dt::automation::ISpecificationDocument> NewSpecificationDocument() override {
    return inner_->NewSpecificationDocument();
  }
  std::shared_ptr<IParamStruct> NewParamStruct(std::int16_t type) override {
    Note("9 " + std::to_string(type));
    auto made = inner_->NewParamStruct(type);
    return made ? std::make_shared<RecordingStruct>(made) : nullptr;
  }
  void ErrorMessage(const std::string& text) override {
    Note("13 " + text);
    inner_->ErrorMessage(text);
  }
  void InfoMessage(const std::string& text) override { inner_->InfoMessage(text); }
  std::int32_t MainWindow() override { return inner_->MainWindow(); }
  int BeginLibraryWindow(const std::string& returnPrompt) override { return inner_->BeginLibraryWindow(returnPrompt); }
  bool EndLibraryWindow() override { return inner_->EndLibraryWindow(); }
  bool ShowHelp(const std::string& file, int command, int context) override {
    return inner_->ShowHelp(file, command, context);
  }
  std::string ReplacementText(const std::string& text) override { return inner_->ReplacementText(text); }
  bool PassWindow(std::int32_t window) override { return inner_->PassWindow(window); }
  int Call15() override { return inner_->Call15(); }
  void Call24() override { inner_->Call24(); }
  void Call69(int value) override {
    Note("69 " + std::to_string(value));
    inner_->Call69(value);
  }
  void EnableTaskAccess(int on) override { inner_->EnableTaskAccess(on); }
  bool TaskAccessEnabled() override { return inner_->TaskAccessEnabled(); }
  std::int32_t LoadLibrary(const std::string& path) override {
    Note("79");
    return inner_->LoadLibrary(path);
  }
  bool RunLibraryCommand(std::int32_t library, int command, IParamStruct& params) override {
    Note("101 " + std::to_string(command));
    auto* recorded = dynamic_cast<RecordingStruct*>(&params);
    return inner_->RunLibraryCommand(library, command, recorded ? recorded->Inner() : params);
  }
  dt::com::IUnknown* Application() override { return inner_->Application(); }

 private:
  std::shared_ptr<IDraftonRoot> inner_;
};

}  // namespace

DT_LIBRARY_EXPORT void CreateDraftonObject(std::shared_ptr<IDraftonRoot>* root) {
  if (root) *root = std::make_shared<RecordingRoot>(dt::automation::CreateDraftonObject());
}

DT_LIBRARY_EXPORT const std::vector<std::string>* RecordedAutomationCalls() { return &Calls(); }

DT_LIBRARY_EXPORT void ClearRecordedAutomationCalls() { Calls().clear(); }
