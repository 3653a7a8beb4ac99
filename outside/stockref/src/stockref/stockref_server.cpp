// The stand-in server module: the provider object, its selection window (asked through the toolkit's
// back end as a "stockref" request, answered with the chosen reference "class:object") and the
// objects it reads from materials.txt beside the module.

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/boundary.h"
#include "stockref/materials_file.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "stockref/stockref.h"
#include "ui/backend.h"

namespace stockref {
namespace {

// The function passes its own address, so the path is that of the module holding this code, not of
// the program that loaded it.
std::string ModuleFile() { return platform::ModulePathOf(reinterpret_cast<const void*>(&ModuleFile)); }

class Attributes;

class Attribute final : public IStockrefAttribute {
 public:
  explicit Attribute(std::string value) : value_(std::move(value)) {}
  std::string Value() const override { return value_; }
  const IStockrefAttributes* Attributes() const override;
  // The class name is qualified because the method Attributes hides it inside this class.
  stockref::Attributes& Own();

 private:
  std::string value_;
  std::unique_ptr<stockref::Attributes> own_;
};

class Attributes final : public IStockrefAttributes {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  const IStockrefAttribute* Item(int index) const override {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  // Each item has its own heap block, so the returned reference stays valid when later additions
  // make the vector move its pointers.
  Attribute& Add(std::string value) {
    items_.push_back(std::make_unique<Attribute>(std::move(value)));
    return *items_.back();
  }

 private:
  std::vector<std::unique_ptr<Attribute>> items_;
};

// Answers nullptr until Own() has been called, so an attribute without children has no list at
// all, not an empty one.
const IStockrefAttributes* Attribute::Attributes() const { return own_.get(); }

stockref::Attributes& Attribute::Own() {
  if (!own_) own_ = std::make_unique<stockref::Attributes>();
  return *own_;
}

// A row of a table: its cells, the first holding the row's name.
void AddRow(Attribute& table, const std::string& name, int column, const std::string& value) {
  Attribute& row = table.Own().Add(name);
  row.Own().Add(name);
  // Blank cells pad the row so that the value lands at index `column`: for 4, the name is at 0,
  // blanks at 1 to 3 and the value at 4.
  for (int c = 1; c < column; ++c) row.Own().Add({});
  row.Own().Add(value);
}

// An object as the server lays it out: 0 name, 1 class, 2 properties (density in column 8), 3 standard,
// 4 id, 5 sizes (thickness in metres in column 4), 6 designation.
class Object final : public IStockrefObject {
 public:
  // The order of the Add calls fixes the indexes clients read by, so every attribute is added even
  // when its text is empty.
  explicit Object(const MaterialEntry& e) {
    attributes_.Add(e.name);
    attributes_.Add(e.classId);
    Attribute& properties = attributes_.Add("Свойства");
    AddRow(properties, "плотность", 8, platform::FormatG(e.density, 15));
    attributes_.Add(e.standard);
    attributes_.Add(e.objectId);
    Attribute& sizes = attributes_.Add("Размеры");
    // Without a thickness the sizes attribute stays at its index but gets no row, and its
    // Attributes() is nullptr.
    if (e.thickness > 0) AddRow(sizes, "толщина", 4, platform::FormatG(e.thickness, 15));
    attributes_.Add(e.designation);
  }
  const IStockrefAttributes* Attributes() const override { return &attributes_; }

 private:
  stockref::Attributes attributes_;
};

// Holds one object or none. Set destroys the object before it, so pointers got through Item end
// there.
class Response final : public IStockrefResponse {
 public:
  int Count() const override { return object_ ? 1 : 0; }
  const IStockrefObject* Item(int index) const override { return index == 0 ? object_.get() : nullptr; }
  void Set(std::unique_ptr<Object> object) { object_ = std::move(object); }

 private:
  std::unique_ptr<Object> object_;
};

class Provider final : public IStockrefProvider {
 public:
  // The file is read once, here; a later change to it reaches only providers created afterwards.
  // When reading fails the entries stay empty, Status answers 1 and GetObject finds nothing.
  Provider() {
    std::string text;
    loaded_ = platform::ReadFile(platform::JoinPath(platform::ExtractFileDir(ModuleFile()), "materials.txt"), text);
    if (loaded_) entries_ = ParseMaterials(text);
  }
  long AddRef() override { return ++refs_; }
  long Release() override {
    // The count is kept in a local because no member may be read after `delete this`.
    const long left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  void* QueryInterface(const char* iid) override {
    if (!iid || std::strcmp(iid, kIidProvider) != 0) return nullptr;
    AddRef();
    // The pointer travels as void*, so the caller must cast it back to exactly IStockrefProvider*.
    return static_cast<IStockrefProvider*>(this);
  }
  long Status() override { return loaded_ ? 0 : 1; }
  bool Select(bool, std::string& location, int) override {
    const auto answer = ui::CurrentBackend().AskStockref({"Справочник материалов: " + location, location});
    // No answer leaves `location` as the caller passed it.
    if (!answer) return false;
    location = *answer;
    return true;
  }
  bool SplitLocation(const std::string& location, std::string& classId, std::string& objectId) override {
    const auto parts = SplitReference(location);
    if (!parts) return false;
    classId = parts->first;
    objectId = parts->second;
    return true;
  }
  bool GetObject(const std::string& classId, const std::string& objectId, int) override {
    // Both parts must match exactly, case included; of duplicate entries the first in the file
    // wins.
    for (const auto& e : entries_) {
      if (e.classId == classId && e.objectId == objectId) {
        response_.Set(std::make_unique<Object>(e));
        return true;
      }
    }
    // A failed lookup empties the response, so the client cannot take the previous object for the
    // one it asked for.
    response_.Set(nullptr);
    return false;
  }
  const IStockrefResponse* Response() override { return &response_; }

 private:
  // Private, so that outside code can end a provider only through Release.
  ~Provider() override = default;
  // Starts at 1: the reference StockrefCreateObject hands to its caller.
  std::atomic<long> refs_{1};
  bool loaded_ = false;
  std::vector<MaterialEntry> entries_;
  stockref::Response response_;
};

// The text of the error that ended the last export, for the client to report (as a COM server's
// error info would).
std::string& LastError() {
  static std::string text;
  return text;
}

// Storing the text can itself throw, and this function is noexcept, so the outer try keeps that
// from ending the process.
void KeepError(std::exception_ptr error) noexcept {
  try {
    try {
      std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
      LastError() = e.what();
    } catch (...) {
      LastError() = "an exception of no standard type";
    }
  } catch (...) {
    LastError().clear();  // no memory for the text; the export's answer still says it failed
  }
}

}  // namespace
}  // namespace stockref

extern "C" __attribute__((visibility("default"))) stockref::IUnknown* StockrefCreateObject(const char* progId) {
  // Cleared first, so an unknown ProgID, which answers nullptr without an exception, leaves an
  // empty text and can be told from a failure.
  stockref::LastError().clear();
  return dt::GuardedWith(stockref::KeepError, static_cast<stockref::IUnknown*>(nullptr), [&]() -> stockref::IUnknown* {
    if (!progId || std::strcmp(progId, stockref::kProgId) != 0) return nullptr;
    return new stockref::Provider();
  });
}

// Registers the server with its own path, as regsvr32 would.
extern "C" __attribute__((visibility("default"))) int StockrefRegisterServer() {
  stockref::LastError().clear();
  return dt::GuardedWith(stockref::KeepError, 0, [] {
    const std::string path = stockref::ModuleFile();
    if (path.empty()) return 0;
    const std::string clsid = stockref::kClsid;
    // Writes the two steps a client follows, ProgID to CLSID and CLSID to module path; if the
    // first write fails the second is not tried.
    return platform::RegSetString(std::string("HKEY_CLASSES_ROOT\\") + stockref::kProgId + "\\CLSID", "", clsid) &&
                   platform::RegSetString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\InprocServer32", "", path)
               ? 1
               : 0;
  });
}

// The pointer leads into the shared text, which the next create or register call clears, so a
// client must copy it before then.
extern "C" __attribute__((visibility("default"))) const char* StockrefLastError() {
  return stockref::LastError().c_str();
}
