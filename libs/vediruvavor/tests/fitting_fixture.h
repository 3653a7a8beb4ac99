#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/elements/element.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/combobox.h"
#include "ui/control.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/speedbutton.h"
#include "ui/types.h"

// The fitting dialogs on the reference host: a sheet, a running command and a catalogue database of
// the test's own (list files written by the test, in Windows-1251).
class FittingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("vent-fit-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_ / "db");
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    sheet_ = dt::CreateDocument(r);
    ASSERT_NE(sheet_, 0);
    vent::Frame& frame = vent::Frame::Instance();
    frame.EnsureObjects();
    frame.Adopt(std::make_unique<vent::CMainVent>(frame));
    // A database is its project file with its lists beside it.
    const std::string base = (folder_ / "db" / "T").string();
    std::ofstream(base + ".pbd", std::ios::binary) << "";
    auto& field = frame.Config().record.project.database;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, base.data(), std::min(base.size(), sizeof field - 1));
  }
  void TearDown() override {
    vent::Frame::Unload();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  // List file of the type: a header comment as the editor writes one, then the rows (UTF-8 here).
  void Table(int type, const std::string& rows) {
    char name[16];
    std::snprintf(name, sizeof name, "T.l%02d", type);
    std::ofstream(folder_ / "db" / name, std::ios::binary)
        << platform::ToCp1251("/*  | Версия 1.03 |\r\n\r\n  legend\r\n  O  s  h    */\r\n\r\n" + rows);
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  std::string Failure() const { return ui::TheDriver().Failure(); }
  bool Traced(const std::string& text) const {
    for (const auto& line : trace_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static std::vector<std::string> Items(ui::TComboBox& combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo.Items().Count(); ++i) out.push_back(combo.Items()[i]);
    return out;
  }
  // A straight duct of the type among the running command's connections: the system has elements.
  static void AddSystemDuct(int type) {
    vent::CElemData d{};
    std::memset(static_cast<void*>(&d), 0, sizeof d);
    d.conn1.width = d.conn2.width = 400;
    d.conn2.x = 1000;
    vent::CurrentCommand(vent::Frame::Instance())->AddConnections(type, d);
  }
  // The parameters of every placed element of the type, in drawing order.
  static std::vector<vent::CElemData> PlacedOf(int type) {
    std::vector<vent::CElemData> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.type != dt::MACRO_OBJ || o.owner || vent::VentObjectType(o.ref.value()) != type) continue;
      vent::CElemData d = vent::EmptyElemData();
      vent::ElementParamsOfObject(type, o.ref.value(), d, 1);
      out.push_back(d);
    }
    return out;
  }
  // The placed objects of the type, in drawing order.
  static std::vector<dt::reference> ObjectsOf(int type) {
    std::vector<dt::reference> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.type == dt::MACRO_OBJ && !o.owner && vent::VentObjectType(o.ref.value()) == type) out.push_back(o.ref.value());
    }
    return out;
  }
  // The macro record as the object stores it, before any read-back computes it again.
  static vent::CElemMacro StoredMacro(dt::reference object) {
    vent::CElemMacro m{};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(dt::GetMacroParamSize(object)));
    if (bytes.size() >= sizeof m && dt::GetMacroParam(object, bytes.data(), static_cast<int>(bytes.size())) > 0)
      std::memcpy(&m, bytes.data(), sizeof m);
    return m;
  }
  static vent::CElemData Empty() {
    vent::CElemData d{};
    std::memset(static_cast<void*>(&d), 0, sizeof d);
    return d;
  }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;
  dt::reference sheet_ = 0;
};
