#include "rizizi/forms/form_layout.h"

#include <algorithm>
#include <vector>

#include "rizizi/forms/base_dlg.h"
#include "ui/checkbox.h"
#include "ui/control.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/text_metrics.h"

namespace rizizi {
namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;           // between two controls of a row
constexpr int kRowGap = 3;        // between two rows
constexpr int kRowJoin = 10;      // controls whose tops lie closer than this share a row
constexpr int kEditColumn = 100;  // controls placed this far right form the column of edits
constexpr int kGroupTop = 18;     // a group's first row, under its caption
constexpr int kRadioRow = 16;     // one row of a radio group's items
constexpr int kRadioFrame = 22;   // a radio group's caption and frame
constexpr int kRadioMark = 28;    // an item's mark with its gaps
constexpr int kPictureWidth = 177;
constexpr int kPictureHeight = 225;
constexpr int kPageFrame = 8;     // a page control's frame beside its pages
constexpr int kTabs = 28;         // and its tabs over them
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 75;

bool IsPicture(const ui::TControl* c) {
  return dynamic_cast<const ui::TImage*>(c) != nullptr || dynamic_cast<const ui::TPanel*>(c) != nullptr;
}

bool IsText(const ui::TControl* c) {
  return dynamic_cast<const ui::TLabel*>(c) != nullptr || dynamic_cast<const ui::TCheckBox*>(c) != nullptr ||
         dynamic_cast<const ui::TRadioButton*>(c) != nullptr;
}

struct Extent {
  int right = 0, bottom = 0;
};

// A radio group as large as its items need.
void FitRadioGroup(ui::TRadioGroup& group) {
  const int columns = std::max(1, group.Columns());
  int widest = ui::MeasuredTextWidth(group.Font(), group.Caption()) - kRadioMark;
  for (int i = 0; i < group.Items().Count(); ++i)
    widest = std::max(widest, ui::MeasuredTextWidth(group.Font(), group.Items()[i]));
  const int rows = (group.Items().Count() + columns - 1) / columns;
  group.SetWidth(std::max(group.Width(), columns * (widest + kRadioMark) + kMargin));
  group.SetHeight(std::max(group.Height(), rows * kRadioRow + kRadioFrame));
}

Extent Flow(ui::TWinControl& box, int top);

// A group box around its contents.
void FitGroupBox(ui::TGroupBox& group) {
  const Extent inner = Flow(group, kGroupTop);
  const int caption = ui::MeasuredTextWidth(group.Font(), group.Caption()) + 2 * kMargin;
  group.SetWidth(std::max({group.Width(), inner.right + kMargin, caption}));
  group.SetHeight(std::max(inner.bottom, kGroupTop) + kMargin);
}

// Lays out the children of `box` but its pictures from `top` down; answers how far they reach.
Extent Flow(ui::TWinControl& box, int top) {
  std::vector<ui::TControl*> children;
  for (int i = 0; i < box.ControlCount(); ++i) {
    ui::TControl* c = box.Controls(i);
    if (IsPicture(c) && c->Left() >= kEditColumn) continue;
    children.push_back(c);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const ui::TControl* a, const ui::TControl* b) { return a->Top() < b->Top(); });
  std::vector<std::vector<ui::TControl*>> rows;
  int rowTop = 0;
  for (ui::TControl* c : children) {
    if (rows.empty() || c->Top() >= rowTop + kRowJoin) {
      rows.emplace_back();
      rowTop = c->Top();
    }
    rows.back().push_back(c);
  }
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const ui::TControl* a, const ui::TControl* b) { return a->Left() < b->Left(); });
    for (ui::TControl* c : row) {
      // A text is at least as wide as it shows.
      if (dynamic_cast<ui::TLabel*>(c) != nullptr)
        c->SetWidth(std::max(c->Width(), ui::MeasuredTextWidth(c->Font(), c->Caption())));
      else if (IsText(c))
        c->SetWidth(std::max(c->Width(), ui::kCheckMarkRoom + ui::MeasuredTextWidth(c->Font(), c->Caption())));
      if (auto* radio = dynamic_cast<ui::TRadioGroup*>(c)) FitRadioGroup(*radio);
      if (auto* group = dynamic_cast<ui::TGroupBox*>(c)) FitGroupBox(*group);
    }
  }
  // The column of edits: right of the widest text that starts a row with something beside it.
  int column = kEditColumn;
  for (const auto& row : rows) {
    if (row.size() > 1 && IsText(row.front()) && row[1]->Left() >= kEditColumn)
      column = std::max(column, row.front()->Left() + row.front()->Width() + kGap);
  }
  Extent extent;
  int y = top;
  for (const auto& row : rows) {
    int height = 0;
    int x = 0;
    const ui::TControl* previous = nullptr;
    int stackedTop = 0;
    std::vector<std::pair<ui::TControl*, std::pair<int, int>>> placed;  // control, (x, y offset)
    for (ui::TControl* c : row) {
      int cx = c->Left(), dy = 0;
      if (previous != nullptr && previous->Left() == c->Left() && IsText(previous) && IsText(c)) {
        // A text under a text (a caption in two lines) stays under it.
        cx = placed.back().second.first;
        dy = stackedTop + previous->Height() - 1;
      } else if (previous != nullptr) {
        cx = std::max(c->Left() >= kEditColumn ? column + (c->Left() - 110 > 0 ? c->Left() - 110 : 0) : c->Left(),
                      x + kGap);
      }
      stackedTop = dy;
      placed.push_back({c, {cx, dy}});
      x = std::max(x, cx + c->Width());
      height = std::max(height, dy + c->Height());
      previous = c;
    }
    for (auto& entry : placed) {
      auto* c = entry.first;
      const auto& at = entry.second;
      // Texts stand level with the middle of the row's edits.
      const bool alone = at.second == 0 && IsText(c) && c->Height() < height && placed.size() > 1 &&
                         std::none_of(placed.begin(), placed.end(), [&](const auto& p) {
                           return p.first != c && p.first->Left() == c->Left();
                         });
      const int cy = y + at.second + (alone ? (height - c->Height()) / 2 : 0);
      c->SetBounds(at.first, cy, c->Width(), c->Height());
      extent.right = std::max(extent.right, at.first + c->Width());
    }
    y += height + kRowGap;
    extent.bottom = y;
  }
  // Groups of one column share its width.
  int groups = 0;
  for (ui::TControl* c : children) {
    if ((dynamic_cast<ui::TGroupBox*>(c) || dynamic_cast<ui::TRadioGroup*>(c)) && c->Left() <= kMargin)
      groups = std::max(groups, c->Width());
  }
  for (ui::TControl* c : children) {
    if ((dynamic_cast<ui::TGroupBox*>(c) || dynamic_cast<ui::TRadioGroup*>(c)) && c->Left() <= kMargin &&
        c->Width() < groups)
      c->SetWidth(groups);
  }
  extent.right = std::max(extent.right, groups + kMargin);
  return extent;
}

}  // namespace

void ArrangeForm(TBaseDlg& form) {
  Extent content;
  std::vector<ui::TTabSheet*> pages;
  for (int i = 0; i < form.pPageControl->PageCount(); ++i) {
    ui::TTabSheet* page = form.pPageControl->Pages(i);
    pages.push_back(page);
    if (page == form.pTabSheet2) continue;
    const Extent e = Flow(*page, kMargin);
    content.right = std::max(content.right, e.right);
    content.bottom = std::max(content.bottom, e.bottom);
  }
  // The pictures right of everything on every page.
  const int pictureLeft = content.right + kMargin;
  const int pageWidth = pictureLeft + kPictureWidth + kMargin;
  const int pageHeight = std::max(content.bottom, kMargin + kPictureHeight) + kMargin;
  for (ui::TTabSheet* page : pages) {
    if (page == form.pTabSheet2) continue;
    for (int i = 0; i < page->ControlCount(); ++i) {
      ui::TControl* c = page->Controls(i);
      if (IsPicture(c) && c->Left() >= kEditColumn) c->SetBounds(pictureLeft, kMargin, kPictureWidth, kPictureHeight);
    }
  }
  // The material page across the page's width.
  const int inner = pageWidth - 2 * kMargin;
  form.pPreviewPanel->SetWidth(inner);
  form.pPreviewBox->SetWidth(inner - 2);
  form.pMaterial->SetWidth(inner);
  form.pGroupBoxMaterial_k->SetWidth(inner);
  for (ui::TRadioButton* r : {form.pRadioButton_k05, form.pRadioButton_k1020, form.pRadioButton_kx})
    r->SetWidth(ui::kCheckMarkRoom + ui::MeasuredTextWidth(r->Font(), r->Caption()));
  form.pEdit_kx->SetLeft(form.pRadioButton_kx->Left() + form.pRadioButton_kx->Width() + kGap);
  form.pMaterialAllDet->SetTop(form.pGroupBoxMaterial_k->Top() + form.pGroupBoxMaterial_k->Height() + kGap);
  form.pMaterialAllDet->SetWidth(ui::kCheckMarkRoom + ui::MeasuredTextWidth(form.pMaterialAllDet->Font(),
                                                                             form.pMaterialAllDet->Caption()));
  const int materialBottom = form.pMaterialAllDet->Top() + form.pMaterialAllDet->Height() + kMargin;
  // The pages, what the form shows under them (a tee's part list), then the buttons.
  const int height = std::max(pageHeight, materialBottom);
  form.pPageControl->SetBounds(kMargin, kMargin, pageWidth + kPageFrame, height + kTabs);
  int below = form.pPageControl->Top() + form.pPageControl->Height() + kMargin;
  std::vector<ui::TControl*> extras;
  int extrasTop = 1 << 30;
  for (int i = 0; i < form.ControlCount(); ++i) {
    ui::TControl* c = form.Controls(i);
    if (c == form.pPageControl || c == form.pButtonOk || c == form.pButtonApply || c == form.pButtonCancel ||
        c == form.pButtonHelp)
      continue;
    extras.push_back(c);
    extrasTop = std::min(extrasTop, c->Top());
  }
  int extrasBottom = below;
  for (ui::TControl* c : extras) {
    c->SetTop(c->Top() - extrasTop + below);
    extrasBottom = std::max(extrasBottom, c->Top() + c->Height() + kMargin);
  }
  const int buttons = extrasBottom;
  const int width = form.pPageControl->Width() + 2 * kMargin;
  form.pButtonOk->SetTop(buttons);
  form.pButtonApply->SetTop(buttons);
  form.pButtonCancel->SetTop(buttons);
  form.pButtonHelp->SetBounds(width - kMargin - kButtonWidth, buttons, kButtonWidth, kButtonHeight);
  form.SetClientWidth(width);
  form.SetClientHeight(buttons + kButtonHeight + kMargin);
}

}  // namespace rizizi
