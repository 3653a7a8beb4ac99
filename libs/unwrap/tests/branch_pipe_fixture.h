/*
 * Provides a fixture that loads the built library into a fresh host, feeds it scripted form steps
 * and inspects the host state it leaves. A test makes a document, runs a command number or an
 * exported entry, and then queries views, objects and dimensions of the active document. The
 * driver's trace lines collect in the fixture, and the saved settings can be read back byte by
 * byte.
 */
#pragma once

// Runs the branch-pipe commands through the host as a user runs them and reads the drawing back.

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "external_records.h"
#include "host_state.h"
#include "hostapi/api2d.h"
#include "library_loader.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/module.h"
#include "test_support.h"
#include "ui/driver.h"

namespace rizizi::testing {

class BranchPipeTest : public HostTest {
 protected:
  using json = nlohmann::json;

  void SetUp() override {
    HostTest::SetUp();
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    library_ = host::LoadedLibrary::Load("Rizizi");
    // Opened on the path of the library just loaded, so that RunEntry can look up its exported
    // functions by name.
    module_.Open(library_->Path());
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    // The library goes before the base TearDown resets the host state it was running on.
    library_.reset();
    HostTest::TearDown();
  }

  // Runs a command on a new A-size sheet (A3 landscape unless given), answering "Нет" to the document
  // question and then the steps; the form's OK when `ok` is set.
  void RunOnSheet(unsigned command, json steps, bool ok = true, int format = 3) {
    NewSheet(format);
    // The inner braces become one object, {"click": "ButtonNo"}, and json::array keeps the outer
    // level an array. That answer has to come first, ahead of the caller's steps.
    json all = json::array({{{"click", "ButtonNo"}}});
    for (auto& s : steps) all.push_back(s);
    if (ok) all.push_back({{"click", "pButtonOk"}});
    ui::TheDriver().Load(all);
    library_->Run(command);
  }

  template <typename Record>
  void RunEntry(const char* name, Record& record, const json& steps) {
    ui::TheDriver().Load(steps);
    auto entry = module_.Function<void (*)(Record*)>(name);
    // A fatal assertion leaves just this function, so the test body carries on after a missing
    // entry unless it checks for the failure.
    ASSERT_NE(entry, nullptr) << name;
    entry(&record);
  }

  static dt::reference NewSheet(int format = 3) {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {static_cast<std::uint8_t>(format), 1, 1};
    return dt::CreateDocument(r);
  }
  static dt::reference NewFragment() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    return dt::CreateDocument(r);
  }

  bool Traced(const std::string& text) const {
    for (const auto& line : trace_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool Failed() const { return ui::TheDriver().Failed(); }
  std::string Failure() const { return ui::TheDriver().Failure(); }

  // Dereferences the active document, so one has to exist before this or a query built on it is
  // called.
  static host::Document& Doc() { return *host::State::Get().Active(); }
  static const host::View* ViewNamed(const std::string& name) {
    for (const auto& v : Doc().views) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
  // The objects of a view holding a payload of type T (a fragment's objects: view null).
  template <typename T>
  static std::vector<const T*> In(const host::View* view) {
    std::vector<const T*> out;
    // A null view means reference 0, not "no result". Passing on a null from ViewNamed therefore
    // lists the objects outside the views instead of failing, so check the view first. The
    // pointers returned point into the document and last only as long as its objects stay in
    // place.
    const dt::reference ref = view ? view->ref : 0;
    for (const auto& o : Doc().objects) {
      if (o.view == ref && std::holds_alternative<T>(o.data)) out.push_back(&std::get<T>(o.data));
    }
    return out;
  }
  template <typename T>
  static std::vector<const host::Object*> ObjectsIn(const host::View* view) {
    // Selects as In does, but returns the whole object, for tests that need more than its payload.
    std::vector<const host::Object*> out;
    const dt::reference ref = view ? view->ref : 0;
    for (const auto& o : Doc().objects) {
      if (o.view == ref && std::holds_alternative<T>(o.data)) out.push_back(&o);
    }
    return out;
  }
  static std::vector<const host::DimensionData*> Dims(const host::View* view, host::DimKind kind) {
    std::vector<const host::DimensionData*> out;
    for (const auto* d : In<host::DimensionData>(view)) {
      if (d->kind == kind) out.push_back(d);
    }
    return out;
  }

  // A caller's host array of materials.
  static dt::reference Materials(int count, float thickness, float density = 7.81f) {
    const dt::reference array = dt::CreateArray(6, sizeof(MatParam));
    for (int i = 0; i < count; ++i) {
      MatParam m;
      // Clears the fields not set below, and any padding, so that the items hold the same bytes on
      // each run.
      std::memset(&m, 0, sizeof m);
      m.mode = 7;
      platform::PutFixedCp1251(m.designation, sizeof m.designation, "Сталь 3");
      m.density = density;
      m.k = 0.5f;
      m.thickness = thickness;
      dt::AddArrayItem(array, -1, &m, sizeof m);
    }
    return array;
  }

  // The data of a command's record in Rizizi.cfg.
  std::vector<std::uint8_t> StoredRecord(int key) const {
    std::vector<std::uint8_t> file;
    if (!platform::ReadFile(Sys("Rizizi.cfg"), file)) return {};
    // The header has two blocks with 2-byte lengths, then 823 fixed bytes, then a 2-byte record
    // count. With both lengths 0 the count is at 841 and the first record at 843.
    std::size_t pos = 14;
    std::uint16_t n = 0;
    std::memcpy(&n, &file[pos], 2);
    pos += 2 + n;
    std::memcpy(&n, &file[pos], 2);
    pos += 2 + n + 12 + 1 + 20 + 1 + 788 + 1;
    std::uint16_t count = 0;
    std::memcpy(&count, &file[pos], 2);
    pos += 2;
    for (int i = 0; i < count; ++i) {
      std::int32_t k = 0;
      std::uint16_t length = 0;
      // A record is a 4-byte key, a 2-byte length and then its data, so stepping over 6 bytes puts
      // pos on the data.
      std::memcpy(&k, &file[pos], 4);
      std::memcpy(&length, &file[pos + 4], 2);
      pos += 6;
      if (k == key) return {file.begin() + static_cast<long>(pos), file.begin() + static_cast<long>(pos + length)};
      pos += length;
    }
    return {};
  }
  template <typename T>
  static T ValueAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T v{};
    // Copying the bytes avoids a misaligned read, as packed fields can start at any offset. The
    // offset plus the size of T has to stay within the vector.
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
  }

  std::unique_ptr<host::LoadedLibrary> library_;
  platform::Module module_;
  // Grows through the whole test: loading new steps does not clear it, so Traced also matches
  // lines from earlier runs.
  std::vector<std::string> trace_;
};

// Where a development's own fields start in its stored record: the base block and the buildable flag.
inline constexpr std::size_t kOwnFields = 1861 + 1;

}  // namespace rizizi::testing
