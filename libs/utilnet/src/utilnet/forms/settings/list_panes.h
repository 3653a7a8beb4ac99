#pragma once

#include <memory>

#include "utilnet/forms/settings/list_pane.h"
#include "utilnet/forms/settings/prop_dialog.h"
#include "ui/combobox.h"
#include "ui/listview.h"

// The panes that work on lists: the sections of the root or the systems of a section, with add,
// copy and delete (dialog 15013), and the choice of the current section or system (15005).

namespace utilnet {

class CConsistDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15013, kListId = 15051, kAddId = 15047, kCopyId = 15048, kDeleteId = 15049;
  static constexpr int kAddBitmap = 15023, kCopyBitmap = 15024, kDeleteBitmap = 15021;

  // `recordsMoved` tells the other panes to forget their records.
  CConsistDlg(CLibParam& root, SectionTree& tree, std::function<void()> recordsMoved);
  void SetObject(RecordKind kind, void* record);
  int HelpTopic() const override { return list_.HelpTopic(); }
  ui::TListView& List() const { return *Item<ui::TListView>(kListId); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  void OnItemClick();
  void EnableRowButtons(bool enabled);
  ListPane list_;
};

class CCurCaptDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15005, kChoiceId = 15018, kCaptionId = 15072;
  static constexpr int kHelpSections = 1001, kHelpSystems = 1006;

  CCurCaptDlg();
  void SetObject(RecordKind kind, void* record);
  void HidePane(void* record) override;
  int HelpTopic() const override { return sections_ ? kHelpSections : kHelpSystems; }
  ui::TComboBox& Choice() const { return *Item<ui::TComboBox>(kChoiceId); }

 private:
  void Store(RecordKind kind, void* record);
  bool sections_ = true;
  RecordKind kind_ = RecordKind::kRoot;
  void* attached_ = nullptr;
};

}  // namespace utilnet
