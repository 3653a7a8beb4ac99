#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "utilnet/settings/lib_param.h"
#include "utilnet/forms/settings/library_dialogs.h"
#include "utilnet/forms/settings/list_panes.h"
#include "utilnet/forms/settings/record_panes.h"
#include "utilnet/forms/settings/section_tree.h"
#include "ui/mfc/property_sheet.h"
#include "ui/treeview.h"

// Command 3's sheet: the page "Библиотека" (library-wide properties) and the page "Разделы" (the
// tree of sections and systems); selecting a tree item shows its pane right of the tree. The sheet
// edits the live settings tree; only OK writes the file (the caller saves).

namespace utilnet {

struct PaneDescriptor {
  std::string name;
  int dialogId = 0;
  std::unique_ptr<CPropDialog> pane;  // none until made
};

class CLibPage : public ui::mfc::CPropertyPage {
 public:
  static constexpr int kDialogId = 15000, kTreeId = 15005, kCaptionId = 15071, kPaneGap = 30;
  CLibPage();
  ui::TTreeView& Tree() const { return *Item<ui::TTreeView>(kTreeId); }
  bool AddPaneItem(ui::TTreeNode* parent, PaneDescriptor* descriptor, bool select);
  CLibParam* data = nullptr;
  void ClosePanes();

 private:
  void OnSelChanging();
  void OnSelChanged(ui::TTreeNode* node);
  static std::unique_ptr<CPropDialog> CreatePane(int dialogId, CLibParam& root);
  PaneDescriptor* curPane_ = nullptr;
};

class CPartPage : public ui::mfc::CPropertyPage {
 public:
  static constexpr int kDialogId = 15016, kTreeId = 15060, kCaptionId = 15071;
  explicit CPartPage(CLibParam& root);
  ui::TTreeView& Tree() const { return *Item<ui::TTreeView>(kTreeId); }
  SectionTree& Sections() { return tree_; }
  CPropDialog* CurPane() const { return curPane_; }
  void ClosePanes();
  void OnPageOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ForgetRecords();
  void OnSelChanging();
  void OnSelChanged(ui::TTreeNode* node);
  SectionTree tree_;
  CConsistDlg list_;
  CPartCommonDlg partCommon_;
  CCurCaptDlg curSystem_;
  CSysCommonDlg sysCommon_;
  CSysLayersDlg sysLayers_;
  CSysStylesDlg sysStyles_;
  CPartLibsDlg partLibs_;
  CPropDialog* curPane_ = nullptr;
  // In the order the page makes their windows.
  std::array<CPropDialog*, 7> Panes() {
    return {&list_, &partCommon_, &partLibs_, &sysCommon_, &sysLayers_, &sysStyles_, &curSystem_};
  }
};

class CParSheet : public ui::mfc::CPropertySheet {
 public:
  static constexpr int kHelpTopic = 1000;
  explicit CParSheet(CLibParam& root);
  ~CParSheet() override;
  // The first descriptor with the dialog id, else the first one; none for an empty list.
  PaneDescriptor* FindDescriptor(int dialogId);
  CLibPage& LibPage() { return libPage_; }
  CPartPage& PartPage() { return partPage_; }

 protected:
  bool OnInitDialog() override;
  void OnHelpCommand() override;

 private:
  CLibParam& root_;
  std::vector<PaneDescriptor> descriptors_;
  CLibPage libPage_;
  CPartPage partPage_;
};

// Command 3: the sheet shown with the host's task access off; OK saves the settings.
void RunSettingsSheet(CLibParam& root);

}  // namespace utilnet
