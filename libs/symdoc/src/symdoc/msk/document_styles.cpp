// The document's styles as attributes of three keys: the assemblies in one attribute, one attribute
// of styles per assembly that has styles, one attribute of layers per style that has layers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "symdoc/msk/style_store.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
using dt::automation::IAttributeObject;
using dt::automation::IParamStruct;
using dt::automation::PropertyValue;

constexpr int kItemText = 2, kItemFloat = 6;
constexpr const char* kNoPassword = "";

enum class MskColumn { kText, kFloat };

// A row block laid out for one key: one value item per column.
class MskRowBlock {
 public:
  explicit MskRowBlock(std::vector<MskColumn> columns) : columns_(std::move(columns)) {
    auto& host = appbase::GetDraftonObject();
    if (!host) return;
    block_ = host->NewParamStruct(param::kUserParams);
    item_ = host->NewParamStruct(param::kVariant);
    const auto values = host->NewArray(dt::automation::kValueItemArray);
    if (!block_ || !item_ || !values) {
      block_.reset();
      return;
    }
    block_->Init();
    block_->AttachValues(values);
    for (MskColumn c : columns_) {
      item_->Init();
      if (c == MskColumn::kText) item_->SetProperty(kItemText, std::string());
      else item_->SetProperty(kItemFloat, 0.0);
      values->Add(-1, *item_);
      items_.push_back(item_->Clone());
    }
  }
  explicit operator bool() const { return block_ != nullptr; }
  IParamStruct& Block() { return *block_; }

  void Set(int column, const PropertyValue& value) {
    // One ready item a column: only its value changes.
    auto& item = items_[static_cast<std::size_t>(column)];
    item->SetProperty(columns_[static_cast<std::size_t>(column)] == MskColumn::kText ? kItemText : kItemFloat, value);
    block_->Values()->Replace(column, *item);
  }
  std::string Text(int column) {
    const PropertyValue v = Read(column, kItemText);
    const auto* t = std::get_if<std::string>(&v);
    return t ? *t : std::string();
  }
  double Float(int column) {
    const PropertyValue v = Read(column, kItemFloat);
    const auto* d = std::get_if<double>(&v);
    // Held as a 4-byte float by the host: widened as such.
    return d ? static_cast<double>(static_cast<float>(*d)) : 0.0;
  }

 private:
  PropertyValue Read(int column, int property) {
    const auto item = block_->Values()->Item(column);
    return item ? item->Property(property) : PropertyValue{};
  }
  std::vector<MskColumn> columns_;
  std::shared_ptr<IParamStruct> block_;
  std::shared_ptr<IParamStruct> item_;
  std::vector<std::shared_ptr<IParamStruct>> items_;
};

const std::vector<MskColumn> kAssemblyColumns{MskColumn::kText};
const std::vector<MskColumn> kStyleColumns{MskColumn::kText, MskColumn::kText};
const std::vector<MskColumn> kLayerColumns{MskColumn::kText, MskColumn::kFloat, MskColumn::kText, MskColumn::kText,
                                           MskColumn::kText};

// The document's attributes of a key, collected before anything is done with them.
std::vector<dt::reference> MskAttributesOf(double key) {
  std::vector<dt::reference> found;
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto walk = host ? host->NewIterator() : nullptr;
  if (!walk || !doc) return found;
  if (walk->PrepareAttributes(doc->Reference(), 0, 0, 0, 0, key)) {
    for (dt::reference a = walk->StepAttribute("F", nullptr); a != 0; a = walk->StepAttribute("N", nullptr))
      found.push_back(a);
  }
  walk->Delete();
  return found;
}

// Writes rows of one key: the first row makes the attribute, later ones are appended.
class MskAttributeWriter {
 public:
  MskAttributeWriter(IAttributeObject& attrs, MskRowBlock& block, double key, const std::string& typeFile)
      : attrs_(attrs), block_(block), key_(key), typeFile_(typeFile) {}
  void Row() {
    if (attribute_ == 0) {
      auto& host = appbase::GetDraftonObject();
      const auto description = host ? host->NewParamStruct(param::kAttrType) : nullptr;
      if (description) {
        description->Init();
        description->TakeUserParams(block_.Block().Clone());
        attribute_ = attrs_.Create(0, *description, key_, typeFile_);
      }
      failed_ = failed_ || attribute_ == 0;
    } else {
      attrs_.AppendRow(attribute_, -1, block_.Block(), kNoPassword);
    }
  }
  // No attribute could be made (the attribute file missing, say): the rows went nowhere.
  bool Failed() const { return failed_; }

 private:
  IAttributeObject& attrs_;
  MskRowBlock& block_;
  double key_;
  const std::string& typeFile_;
  dt::reference attribute_ = 0;
  bool failed_ = false;
};

// Every row of every attribute of a key, in order.
template <class Handle>
void ForEachMskRow(IAttributeObject& attrs, MskRowBlock& block, double key, Handle handle) {
  for (dt::reference a : MskAttributesOf(key)) {
    int rows = 0, columns = 0;
    attrs.Size(a, rows, columns);
    for (int r = 0; r < rows; ++r)
      if (attrs.ReadRow(a, r, block.Block()) != 0) handle();
  }
}

}  // namespace

bool CMskStyleStore::SaveToDocument() {
  if (!documentChanged) return true;
  auto& host = appbase::GetDraftonObject();
  const auto attrs = host ? host->AttributeObject() : nullptr;
  if (!attrs || !appbase::GetDocument2D()) return false;
  // The newest first: the document keeps its attributes in order, so each goes from the end of the list.
  for (double key : {kMskLayerKey, kMskStyleKey, kMskAssemblyKey}) {
    const std::vector<dt::reference> old = MskAttributesOf(key);
    for (auto a = old.rbegin(); a != old.rend(); ++a) attrs->Delete(0, *a, kNoPassword);
  }
  if (documentList.empty()) {
    documentChanged = false;
    return false;
  }
  MskRowBlock assemblies(kAssemblyColumns);
  if (!assemblies) return false;
  MskAttributeWriter assemblyRows(*attrs, assemblies, kMskAssemblyKey, attributeLibraryPath);
  for (const CMskAssembly& a : documentList) {
    assemblies.Set(0, a.name);
    assemblyRows.Row();
  }
  bool failed = assemblyRows.Failed();
  MskRowBlock styles(kStyleColumns), layers(kLayerColumns);
  if (!styles || !layers) return false;
  for (const CMskAssembly& a : documentList) {
    if (a.styles.empty()) continue;
    MskAttributeWriter styleRows(*attrs, styles, kMskStyleKey, attributeLibraryPath);
    for (const CMskStyle& s : a.styles) {
      styles.Set(0, s.name);
      styles.Set(1, a.name);
      styleRows.Row();
    }
    failed = failed || styleRows.Failed();
  }
  for (const CMskAssembly& a : documentList) {
    for (const CMskStyle& s : a.styles) {
      if (s.layers.empty()) continue;
      MskAttributeWriter layerRows(*attrs, layers, kMskLayerKey, attributeLibraryPath);
      for (const CMaterialEntry& e : s.layers) {
        layers.Set(0, e.material);
        // The attribute holds a 4-byte float.
        layers.Set(1, static_cast<double>(static_cast<float>(e.thickness)));
        layers.Set(2, e.unit);
        layers.Set(3, s.name);
        layers.Set(4, a.name);
        layerRows.Row();
      }
      failed = failed || layerRows.Failed();
    }
  }
  // Styles the document did not take stay pending, so the next save tries again.
  if (failed) return false;
  documentChanged = false;
  return true;
}

bool CMskStyleStore::LoadFromDocument() {
  documentList.clear();
  auto& host = appbase::GetDraftonObject();
  const auto attrs = host ? host->AttributeObject() : nullptr;
  if (attrs && appbase::GetDocument2D()) {
    MskRowBlock assemblies(kAssemblyColumns), styles(kStyleColumns), layers(kLayerColumns);
    if (assemblies && styles && layers) {
      ForEachMskRow(*attrs, assemblies, kMskAssemblyKey,
                    [&] { documentList.push_back({assemblies.Text(0), {}}); });
      // Rows name their assembly and style: the first of each name takes them, found through maps so
      // that a store of many styles reads in linear time.
      std::unordered_map<std::string, CMskAssembly*> assemblyNamed;
      for (CMskAssembly& a : documentList) assemblyNamed.emplace(a.name, &a);
      const auto assemblyOf = [&](const std::string& name) {
        const auto it = assemblyNamed.find(name);
        return it == assemblyNamed.end() ? nullptr : it->second;
      };
      ForEachMskRow(*attrs, styles, kMskStyleKey, [&] {
        if (CMskAssembly* a = assemblyOf(styles.Text(1))) a->styles.push_back({styles.Text(0), {}});
      });
      std::unordered_map<const CMskAssembly*, std::unordered_map<std::string, CMskStyle*>> styleNamed;
      for (CMskAssembly& a : documentList)
        for (CMskStyle& style : a.styles) styleNamed[&a].emplace(style.name, &style);
      ForEachMskRow(*attrs, layers, kMskLayerKey, [&] {
        CMskAssembly* a = assemblyOf(layers.Text(4));
        if (!a) return;
        const auto& named = styleNamed[a];
        const auto it = named.find(layers.Text(3));
        if (it != named.end()) it->second->layers.push_back({layers.Text(0), layers.Float(1), layers.Text(2)});
      });
    }
  }
  // A drawing without styles offers the common ones; they reach it only when a dialog saves.
  if (documentList.empty()) documentList = fileList;
  return true;
}

}  // namespace symdoc
