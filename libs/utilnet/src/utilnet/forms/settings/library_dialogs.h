#pragma once

#include <string>
#include <vector>

#include "utilnet/settings/lib_param.h"
#include "utilnet/forms/settings/library_list.h"
#include "utilnet/forms/settings/prop_dialog.h"
#include "ui/listview.h"

// The list dialog of a section's element libraries of one kind (15018, library mode) and the
// section libraries pane (15014) whose "..." buttons open it.

namespace utilnet {

class CLibWorkDlg : public ui::mfc::CDialog {
 public:
  static constexpr int kDialogId = 15018, kListId = 15063, kAddId = 15064, kDeleteId = 15065, kHelpId = 15075;
  static constexpr int kAddBitmap = 15019, kDeleteBitmap = 15021, kHelpLibraries = 1102;

  static constexpr int kHelpStyles = 1101;

  // Library mode lists files chosen under `libFolder`; style mode (list.styleMode) the styles
  // chosen from the specification-style library `styleLibrary`.
  CLibWorkDlg(const std::string& title, std::string libFolder, ui::TComponent* parent = nullptr,
              std::string styleLibrary = std::string());
  LibraryList list;  // filled by the caller before the run, read back after OK

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  void Refill();
  ui::TListView& Rows() const { return *Item<ui::TListView>(kListId); }
  std::string title_;
  std::string libFolder_;
  std::string styleLibrary_;
};

// The choice of one specification style of the library (15042).
class CSpcLibDlg : public ui::mfc::CDialog {
 public:
  static constexpr int kDialogId = 15042, kListId = 15069;
  CSpcLibDlg(const std::string& library, ui::TComponent* parent = nullptr);
  std::vector<CSpecStyle> styles;
  int chosen = -1;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
};

class CPartLibsDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15014, kHelpTopic = 1005;
  // Per kind, in the order of the lists: box, "..." button, kind, title string.
  struct Row {
    int box, button, kind, title;
    const char* group;
  };
  static const Row kRows[5];

  explicit CPartLibsDlg(const CLibParam& root);
  void ShowPane(void* record) override;
  void HidePane(void* record) override;
  int HelpTopic() const override { return kHelpTopic; }
  const CPartLibs& Copy() const { return copy_; }

 protected:
  bool OnCommand(int id) override;

 private:
  void Fill(const Row& row);
  const CLibParam& root_;
  CPartLibs copy_;
};

}  // namespace utilnet
