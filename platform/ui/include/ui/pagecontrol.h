#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

class TPageControl;

// One page of a page control. Its tab can be hidden (TabVisible); only the active page is showing.
class UI_API TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  ~TTabSheet() override;
  TPageControl* PageControl() const { return pageControl_; }
  // Puts the page into a page control (also its parent), as the last page.
  void SetPageControl(TPageControl* control);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  // A disabled tab shows but cannot be chosen by a person.
  bool TabEnabled() const { return tabEnabled_; }
  void SetTabEnabled(bool enabled);
  int PageIndex() const;
  bool Showing() const override;
  std::string DisplayValue() const override { return std::string(); }

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
  bool tabEnabled_ = true;
};

// Pages with tabs.
//   SetActivePage from code fires nothing. When the focus is on a control of the page being left, it
//   moves to the new page first; a control that keeps the focus (an invalid numeric edit) keeps the
//   page from changing.
//   A person's change of tab (not to a disabled tab) fires OnChanging (AllowChange = false vetoes it), then OnChange.
class UI_API TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return activePage_; }
  // Returns false when the focus could not leave the old page.
  bool SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // A person's click on the page's tab; false when it was vetoed.
  bool SelectPageByUser(TTabSheet* page);
  TRect ClientRect() const override;
  std::string DisplayValue() const override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace ui
