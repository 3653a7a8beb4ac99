#pragma once

#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/mfc/dialog.h"
#include "ui/pagecontrol.h"

// Property sheets: pages (child dialogs from layout tables) under tabs, with OK, Cancel and Help
// (no Apply). A page's window is made the first time it becomes active, as the framework does;
// leaving a page asks its OnKillActive, OK asks the active page and then tells every made page.
namespace ui::mfc {

class UI_API CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(const DialogTemplate& layout, TComponent* owner = nullptr) : CDialog(layout, owner) {}
  // The tab's text and whether the page shows the sheet's Help button (PSP_HASHELP).
  std::string title;
  bool hasHelp = true;

  virtual bool OnSetActive() { return true; }
  // False keeps the page (and the sheet) where it is.
  virtual bool OnKillActive() { return UpdateData(true); }
  // The sheet was confirmed; the page takes its controls' data.
  virtual void OnPageOK() {}
  virtual void OnPageCancel() {}

 protected:
  // A page's OK and Cancel are the sheet's.
  void OnOK() override {}
  void OnCancel() override {}
};

class UI_API CPropertySheet : public CDialog {
 public:
  static constexpr int kTabsId = 12320;  // AFX_IDC_TAB_CONTROL
  static constexpr int kMargin = 7, kButtonWidth = 75, kButtonHeight = 23;

  explicit CPropertySheet(const std::string& caption, TComponent* owner = nullptr);
  ~CPropertySheet() override;

  // The sheet does not own its pages; they outlive its run, and their windows leave it when the run ends.
  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Activates a page by code (its window made when it is the first time): false when the active
  // page refused to be left.
  bool SetActivePage(int index);
  bool SetActivePage(CPropertyPage* page);
  // The sheet's run: tabs, pages and buttons laid out, then the modal run.
  int DoModal();
  TPageControl* Tabs() const { return tabs_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void Lay();
  bool Activate(int index, bool byUser);
  std::vector<CPropertyPage*> pages_;
  std::vector<TTabSheet*> sheets_;
  std::vector<bool> made_;
  TPageControl* tabs_ = nullptr;
};

}  // namespace ui::mfc
