/*
 * Builds a complete working model for benchmarks and tears it down again. The constructor prepares
 * a temporary folder with the style files, resets the host, creates a sheet document, points the
 * frame's settings at the folder and hands the frame a document command. It then creates the
 * views, writes a system record into each and draws the ducts there. A benchmark uses the public
 * model handle and command pointer, both meant for the lifetime of this object. Folder, host and
 * frame are process-wide state, so two such models must not exist at once.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

// A model of 2000 straight ducts in 20 system views with the document command object running, its
// project and settings in a folder of its own; the document builders' benchmarks run on it.
class LargeModel {
 public:
  static constexpr int kViews = 20;
  static constexpr int kDuctsPerView = 100;

  // systemOf(view) gives the system (kind, number) a view shows.
  template <class SystemOf>
  LargeModel(const char* name, SystemOf systemOf) {
    // Without this default the variable could be unset, and the copy below would build a path from
    // a null pointer.
    if (!std::getenv("DRAFTON_ROOT")) ::setenv("DRAFTON_ROOT", DRAFTON_ROOT_DEFAULT, 0);
    // The process id keeps benchmarks running at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "project");
    for (const char* lyt : {"symdoc_gr.lyt", "ventilation.lyt"})
      std::filesystem::copy_file(std::filesystem::path(std::getenv("DRAFTON_ROOT")) / "sys" / lyt, folder_ / lyt,
                                 std::filesystem::copy_options::overwrite_existing);
    // Folder kind 3 is redirected for the whole process until the destructor clears it.
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    model = dt::CreateDocument(r);
    vent::Frame& frame = vent::Frame::Instance();
    frame.EnsureObjects();
    Put(frame.Config().record.project.projectsFolder, (folder_ / "project").string());
    Put(frame.Config().record.styleLibrary, "symdoc_gr.lyt");
    frame.Config().record.switches[1] = 0;  // built unseen and closed after saving
    auto command = std::make_unique<vent::CDocVent>(frame);
    // The pointer is taken before the move, since the frame owns the command afterwards; it
    // dangles once the frame is unloaded.
    doc = command.get();
    frame.Adopt(std::move(command));
    for (int v = 1; v <= kViews; ++v) {
      const int view = vent::Host().CreateView(v);
      vent::ViewRecord record{};
      const auto [kind, number] = systemOf(v);
      record.systemKind = kind;
      record.systemNumber = number;
      vent::WriteViewRecord(view, vent::kWithSystem, record, frame.Dic());
      // The drawing call below takes no view, so the new view is made current first.
      vent::Host().SetCurrentView(view);
      for (int i = 0; i < kDuctsPerView; ++i) {
        vent::CConstRect duct;
        vent::CElemData d = vent::EmptyElemData();
        // Widths cycle through 200 ... 600 and heights through 100 ... 200, giving 15 different
        // sections. Lengths run from 1000 to 1099, so no two ducts of a view are identical.
        d.conn1.width = d.conn2.width = 200 + 100 * (i % 5);
        d.conn1.height = d.conn2.height = 100 + 50 * (i % 3);
        d.length = 1000 + i, d.anchor = 1;
        d.x = i * 2000.0, d.y = v * 2000.0;
        d.density = 7.85f, d.thickness = 0.7f;
        duct.DrawFromRecord(d);
      }
    }
  }
  ~LargeModel() {
    // The frame goes first, while the host it works with is still in place; the folder is deleted
    // last.
    vent::Frame::Unload();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  // A copy would unload the frame and delete the folder a second time.
  LargeModel(const LargeModel&) = delete;
  LargeModel& operator=(const LargeModel&) = delete;

  dt::reference model = 0;
  vent::CDocVent* doc = nullptr;

 private:
  static void Put(char* field, const std::string& text) {
    // Clearing the field and copying at most kTextField - 1 bytes keeps a closing zero; a longer
    // text is cut.
    std::memset(field, 0, vent::kTextField);
    std::memcpy(field, text.data(), std::min(text.size(), std::size_t{vent::kTextField - 1}));
  }
  std::filesystem::path folder_;
};
