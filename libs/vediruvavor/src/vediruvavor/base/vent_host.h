#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vediruvavor/base/records.h"

namespace vent {

// The attributes of the active graphic document, one table of fixed-size rows per attribute.
class DocAttributes {
 public:
  virtual ~DocAttributes() = default;
  virtual bool Exists(const AttributeSpec& spec) const = 0;
  // Creates the attribute from the attribute library at `library`; false when the host refuses.
  virtual bool Create(const AttributeSpec& spec, const std::string& library) = 0;
  virtual int RowCount(const AttributeSpec& spec) const = 0;
  virtual bool ReadRow(const AttributeSpec& spec, int row, void* buffer) const = 0;
  // Rows are written with an empty password.
  virtual bool WriteRow(const AttributeSpec& spec, int row, const void* buffer) = 0;
  virtual bool AppendRow(const AttributeSpec& spec, const void* buffer) = 0;
};

// The active document as the checks see it.
struct ActiveDocument {
  bool exists = false;
  bool fragment = false;
};

// The few host and system services the frame reaches, behind one seam so that the frame runs
// against a stand-in in tests and the host calls it still lacks can be added in one place.
class VentHost {
 public:
  virtual ~VentHost() = default;
  // The full path of a name in one of the host's folders (kinds as the host numbers them).
  virtual std::string FullPath(int kind, std::string_view name) const;
  virtual bool FileExists(std::string_view path) const;
  virtual std::string CurrentFolder() const;
  // The folder of the library's own module.
  virtual std::string ModuleFolder() const;
  virtual void Error(const std::string& text);
  virtual void Info(const std::string& text);
  // The host's Yes/No question: 1 yes, 0 no, -1 cancelled.
  virtual int YesNo(const std::string& text);
  // The host's end-of-command call.
  virtual void EndOfCommand();
  // The host's task access, off while a library dialog exists.
  virtual void TaskAccess(bool on);

  virtual ActiveDocument Document() const;
  // The attributes of the active graphic document; none without one.
  virtual DocAttributes* Attributes();
  // The host's object under edit (0: none).
  virtual std::int32_t ObjectUnderEdit() const;
  // The 134-byte parameters of a host view of the active document; false when it has none.
  virtual bool ReadViewParams(int view, ViewParams& params) const;
  virtual bool WriteViewParams(int view, const ViewParams& params);
  // The numbers of the active document's views, in the host's order; the current one.
  virtual std::vector<int> ViewNumbers() const;
  virtual int CurrentView() const;
  virtual void SetCurrentView(int view);
  // Makes a view with the wanted number; -1 when that number is taken or the host refuses.
  virtual int CreateView(int number);
  // The host's refresh of the document after the current view moved to another floor.
  virtual void RefreshViews();
  // The host reference of the current sheet object (kept across saving and loading).
  virtual std::int32_t CurrentSheetRef() const { return 0; }
  // The host's file-open dialog started in a folder kind and sub-folder; false when cancelled. The
  // default shows the dialog the forms installed (`SetFileDialog`); without one it is cancelled.
  virtual bool OpenFile(int kind, const std::string& subFolder, const std::string& filter, std::string& file);
  // Brings a running copy of the database editor to the front; false when none runs.
  virtual bool RaiseRunningEditor();
  // Starts a program file with the given arguments and does not wait for it; false when it could
  // not be started.
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);
};

// The host in use; a default one answers until SetVentHost installs another (nullptr restores it).
VentHost& Host();
void SetVentHost(VentHost* host);
// The file-open dialog the default host shows: the forms' own, which the model cannot reach.
using FileDialog = bool (*)(int kind, const std::string& subFolder, const std::string& filter, std::string& file);
void SetFileDialog(FileDialog dialog);

}  // namespace vent
