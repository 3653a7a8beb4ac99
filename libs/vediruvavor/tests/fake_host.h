/*
 * Stands in for the host in tests: it keeps one document's attribute tables in memory, serves
 * folders from a private temporary tree, and records or answers the calls that library code makes
 * through vent::VentHost. Constructing a FakeHost builds the tree first and then installs the
 * object as the current host. Tests steer the answers by setting public fields such as document,
 * answer, chosen and views, and afterwards read what was collected in errors, questions or
 * openedIn. The attribute store is handed out only while document.exists is set, so a test of
 * stored attributes has to set that first.
 */
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "vediruvavor/base/frame.h"
#include "platform/paths.h"
#include "vediruvavor/base/vent_host.h"

// The attributes of one document, in memory.
class FakeAttributes : public vent::DocAttributes {
 public:
  using Rows = std::vector<std::vector<std::uint8_t>>;
  // A table counts as existing even with no rows. RowCount gives 0 for an empty and for an absent
  // table, so this call is what tells them apart.
  bool Exists(const vent::AttributeSpec& spec) const override { return tables.count(spec.typeNumber) != 0; }
  bool Create(const vent::AttributeSpec& spec, const std::string& library) override {
    createdWith = library;
    // Indexing inserts an empty table when the type has none and leaves a filled one as it is: a
    // second Create keeps the rows.
    tables[spec.typeNumber];
    return true;
  }
  int RowCount(const vent::AttributeSpec& spec) const override {
    const auto it = tables.find(spec.typeNumber);
    return it == tables.end() ? 0 : static_cast<int>(it->second.size());
  }
  bool ReadRow(const vent::AttributeSpec& spec, int row, void* buffer) const override {
    const auto it = tables.find(spec.typeNumber);
    if (it == tables.end() || row < 0 || row >= static_cast<int>(it->second.size())) return false;
    // Copies spec.rowSize bytes, not the stored length, so the spec must carry the same row size
    // as the one the row was appended with.
    std::memcpy(buffer, it->second[static_cast<std::size_t>(row)].data(), static_cast<std::size_t>(spec.rowSize));
    return true;
  }
  // Overwrites a row that is already there: with two rows, row 2 is refused, and a third has to
  // come through AppendRow.
  bool WriteRow(const vent::AttributeSpec& spec, int row, const void* buffer) override {
    const auto it = tables.find(spec.typeNumber);
    if (it == tables.end() || row < 0 || row >= static_cast<int>(it->second.size())) return false;
    std::memcpy(it->second[static_cast<std::size_t>(row)].data(), buffer, static_cast<std::size_t>(spec.rowSize));
    return true;
  }
  // Needs Create first: a type without a table is refused rather than given one.
  bool AppendRow(const vent::AttributeSpec& spec, const void* buffer) override {
    const auto it = tables.find(spec.typeNumber);
    if (it == tables.end()) return false;
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    it->second.emplace_back(p, p + spec.rowSize);
    return true;
  }
  std::map<double, Rows> tables;
  std::string createdWith;
};

// A host whose folders live in a fresh temporary tree: kind K is <tree>/kindK, the current folder
// <tree>/cwd, the library's folder <tree>/module. Installed for its life.
class FakeHost : public vent::VentHost {
 public:
  FakeHost() {
    // The process id separates test programs running side by side, the counter separates hosts
    // within one program.
    root_ = std::filesystem::temp_directory_path() /
            ("vent_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    // A tree left by an earlier process with the same id would otherwise bring its old files into
    // this test.
    std::filesystem::remove_all(root_);
    // FullPath answers for other kinds too, but their folders do not exist until Put creates them.
    for (const char* d : {"kind0", "kind1", "kind3", "cwd", "module"}) std::filesystem::create_directories(root_ / d);
    vent::SetVentHost(this);
  }
  ~FakeHost() override {
    // A frame made during a test (a message fetches the dictionary through it) saves its configuration
    // when it goes: into this tree, not into whatever host comes next.
    vent::Frame::Unload();
    // Uninstalled while the object is still whole, so the library is not left holding a pointer to
    // a destroyed host.
    vent::SetVentHost(nullptr);
    std::filesystem::remove_all(root_);
  }
  std::string FullPath(int kind, std::string_view name) const override {
    return platform::NormalizePath((root_ / ("kind" + std::to_string(kind))).string() + "/" + std::string(name));
  }
  std::string CurrentFolder() const override { return (root_ / "cwd").string(); }
  std::string ModuleFolder() const override { return (root_ / "module").string(); }
  void Error(const std::string& text) override { errors.push_back(text); }
  void Info(const std::string& text) override { infos.push_back(text); }
  std::vector<std::string> infos;
  void EndOfCommand() override { ++endCalls; }
  int YesNo(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  void TaskAccess(bool on) override { taskAccess.push_back(on); }
  int answer = -1;  // the question's answer: cancelled unless a test says otherwise
  std::vector<std::string> questions;
  std::vector<bool> taskAccess;
  vent::ActiveDocument Document() const override { return document; }
  vent::DocAttributes* Attributes() override { return document.exists ? &attributes : nullptr; }
  std::int32_t ObjectUnderEdit() const override { return underEdit; }
  bool OpenFile(int kind, const std::string& subFolder, const std::string& filter, std::string& file) override {
    // Recorded before the check for a cancelled dialog, so a test can see how it was opened even
    // when nothing was chosen; file then keeps the caller's value.
    openedIn = std::to_string(kind) + ":" + subFolder + ":" + filter;
    if (chosen.empty()) return false;
    file = chosen;
    return true;
  }

  bool ReadViewParams(int view, vent::ViewParams& params) const override {
    const auto it = views.find(view);
    if (it == views.end()) return false;
    params = it->second;
    return true;
  }
  bool WriteViewParams(int view, const vent::ViewParams& params) override {
    views[view] = params;
    return true;
  }
  std::int32_t CurrentSheetRef() const override { return sheetRef; }
  std::vector<int> ViewNumbers() const override {
    std::vector<int> numbers;
    // The map is ordered by number, so the list comes out ascending whatever order the views were
    // added in.
    for (const auto& [n, p] : views) numbers.push_back(n);
    return numbers;
  }
  int CurrentView() const override { return current; }
  void SetCurrentView(int view) override { current = view; }
  int current = -1;
  int CreateView(int number) override {
    // A negative number or one already in use answers -1 and changes nothing. A new view does not
    // become the current one.
    if (number < 0 || views.count(number)) return -1;
    AddView(number, ("Вид " + std::to_string(number)).c_str());
    return number;
  }
  void RefreshViews() override { ++refreshes; }
  int refreshes = 0;
  // The name must fit ViewParams::name together with its terminator. A view that already has this
  // number is replaced whole, its other parameters going back to zero.
  void AddView(int number, const char* name) {
    vent::ViewParams p{};
    std::strcpy(p.name, name);
    views[number] = p;
  }

  std::map<int, vent::ViewParams> views;
  std::int32_t sheetRef = 77;
  vent::ActiveDocument document;
  FakeAttributes attributes;
  std::int32_t underEdit = 0;
  std::string chosen;    // what the file dialog answers; empty: cancelled
  std::string openedIn;  // how the file dialog was last opened

  // Writes a file under the tree ("kind1/Vediruvavor/x.dic") and answers its full path.
  std::string Put(const std::string& relative, const std::string& contents = "x") const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary, so pictures and table texts reach the disk byte for byte with the line ends they
    // were given. The temporary stream closes at the end of the statement, so the file is complete
    // when its path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
  }
  std::string Under(const std::string& relative) const { return (root_ / relative).string(); }

  std::vector<std::string> errors;
  int endCalls = 0;

 private:
  std::filesystem::path root_;
  static inline int counter_ = 0;
};
