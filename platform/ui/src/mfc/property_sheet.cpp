/*
 * Runs a dialog whose pages sit on tabs above three buttons. Lay builds the tabs and buttons once,
 * and Activate creates a page's window when the page is first shown. The lists of pages, tab
 * sheets and made flags share one index. A page can refuse to be left or confirmed through
 * OnKillActive, while cancelling asks no page.
 */
#include "ui/mfc/property_sheet.h"

#include <algorithm>

#include "ui/button.h"

namespace ui::mfc {

CPropertySheet::CPropertySheet(const std::string& caption, TComponent* owner)
    : CDialog(DialogTemplate{0, caption, 0, 0, {}}, owner) {}

CPropertySheet::~CPropertySheet() = default;

// Null and repeated pages are ignored. Pages need to be added before Lay runs, since it makes the
// tab sheets just once.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  pages_.push_back(page);
  made_.push_back(false);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
  if (tabs_ == nullptr) return -1;
  return tabs_->ActivePageIndex();
}

// Before Lay the index is -1, which GetPage turns into null.
CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

void CPropertySheet::Lay() {
  if (tabs_ != nullptr) return;
  int width = 0, height = 0;
  for (const CPropertyPage* page : pages_) {
    width = std::max(width, page->ClientWidth());
    height = std::max(height, page->ClientHeight());
  }
  tabs_ = new TPageControl(this);
  tabs_->SetId(kTabsId);
  tabs_->SetParent(this);
  for (CPropertyPage* page : pages_) {
    auto* sheet = new TTabSheet(this);
    sheet->SetPageControl(tabs_);
    sheet->SetCaption(page->title);
    sheets_.push_back(sheet);
  }
  // The tabs' own frame: the page's room plus the strip of tabs.
  tabs_->SetBounds(kMargin, kMargin, width + 8, height + 30);
  // The frame's real thickness is known only after a first try, so the difference is added. If a
  // page 200 wide gets 208 and the room measures 196, the tabs become 212 wide.
  const TRect room = tabs_->ClientRect();
  tabs_->SetBounds(kMargin, kMargin, width + 8 + (width - room.Width()), height + 30 + (height - room.Height()));
  const int buttonsTop = tabs_->Top() + tabs_->Height() + kMargin;
  constexpr int kButtonGap = 6;
  // Narrow pages must still leave space for the three buttons, which are aligned to this right
  // edge.
  const int right = std::max(tabs_->Left() + tabs_->Width(), kMargin + 3 * kButtonWidth + 2 * kButtonGap);
  const struct {
    int id;
    const char* caption;
  } buttons[] = {{IDOK, "OK"}, {IDCANCEL, "Отмена"}, {IDHELP, "Справка"}};
  int left = right - 3 * kButtonWidth - 2 * kButtonGap;
  for (const auto& b : buttons) {
    auto* button = new TButton(this);
    button->SetId(b.id);
    button->SetParent(this);
    button->SetCaption(b.caption);
    button->SetBounds(left, buttonsTop, kButtonWidth, kButtonHeight);
    button->SetDefault(b.id == IDOK);
    button->SetCancel(b.id == IDCANCEL);
    const int id = b.id;
    button->OnClick = [this, id](TObject*) { Command(id); };
    left += kButtonWidth + kButtonGap;
  }
  SetClientWidth(right + kMargin);
  SetClientHeight(buttonsTop + kButtonHeight + kMargin);
  // A user's tab click asks the old page here, before the switch; OnChange then shows the new
  // page.
  tabs_->OnChanging = [this](TObject*, bool& allow) {
    if (CPropertyPage* page = GetActivePage()) allow = page->OnKillActive();
  };
  tabs_->OnChange = [this](TObject*) { Activate(GetActiveIndex(), true); };
}

bool CPropertySheet::Activate(int index, bool byUser) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return false;
  const auto at = static_cast<std::size_t>(index);
  // On a user's click the tabs have already switched and the old page has agreed, so both steps
  // are skipped. Otherwise they happen here, and a page whose window was never made is not asked.
  if (!byUser && tabs_->ActivePage() != sheets_[at]) {
    if (CPropertyPage* old = GetActivePage(); old != nullptr && made_[static_cast<std::size_t>(GetActiveIndex())])
      if (!old->OnKillActive()) return false;
    if (!tabs_->SetActivePage(sheets_[at])) return false;
  }
  if (!made_[at]) {
    made_[at] = true;
    page->CreateChild(sheets_[at], TPoint{0, 0});
  }
  page->ShowWindow(SW_SHOW);
  // The one help button serves all pages, so it is set again at each switch.
  if (TButton* help = Item<TButton>(IDHELP)) help->SetEnabled(page->hasHelp);
  page->OnSetActive();
  return true;
}

bool CPropertySheet::SetActivePage(int index) {
  Lay();
  return Activate(index, false);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
  const auto at = std::find(pages_.begin(), pages_.end(), page);
  return at != pages_.end() && SetActivePage(static_cast<int>(at - pages_.begin()));
}

int CPropertySheet::DoModal() {
  Lay();
  const int result = CDialog::DoModal();
  // The pages' windows leave the tabs with the run: each page frees its own with its dialog.
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (made_[i] && pages_[i]->ChildWindow() != nullptr) pages_[i]->ChildWindow()->SetParent(nullptr);
  return result;
}

bool CPropertySheet::OnInitDialog() {
  if (!pages_.empty()) Activate(0, false);
  return true;
}

// Only the active page can refuse, as the others agreed when they were left. Pages never shown
// have no window and are not told.
void CPropertySheet::OnOK() {
  if (CPropertyPage* active = GetActivePage(); active != nullptr && !active->OnKillActive()) return;
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (made_[i]) pages_[i]->OnPageOK();
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (made_[i]) pages_[i]->OnPageCancel();
  EndDialog(IDCANCEL);
}

}  // namespace ui::mfc
