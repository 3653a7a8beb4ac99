#include "ui/form_kit.h"

#include "ui/text_metrics.h"

#include <algorithm>

namespace ui {

TButton* NewButton(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption, TPlace place,
                   TModalResult result) {
  auto* b = NewControl<TButton>(owner, parent, name, caption, place);
  b->SetModalResult(result);
  return b;
}

namespace {

constexpr int kLabelHeight = 13;
constexpr int kCheckHeight = 17;

// A check box or radio button: the mark and its caption.
template <class T>
T* NewMarked(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption, TPlace place) {
  if (place.height == 0) place.height = kCheckHeight;
  auto* c = NewControl<T>(owner, parent, name, caption, place);
  if (place.width == 0) c->SetWidth(kCheckMarkRoom + MeasuredTextWidth(c->Font(), c->Caption()));
  return c;
}

}  // namespace

TLabel* NewLabel(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption, TPlace place) {
  if (place.height == 0) {
    const std::string_view text = caption != nullptr ? caption : "";
    place.height = kLabelHeight * (1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
  }
  auto* label = NewControl<TLabel>(owner, parent, name, caption, place);
  if (place.width == 0) label->SetAutoSize(true);
  return label;
}

TCheckBox* NewCheckBox(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                       TPlace place) {
  return NewMarked<TCheckBox>(owner, parent, name, caption, place);
}

TRadioButton* NewRadioButton(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                             TPlace place) {
  return NewMarked<TRadioButton>(owner, parent, name, caption, place);
}

TTabSheet* NewTabSheet(TComponent* owner, TPageControl* pages, std::string_view name, const char* caption) {
  auto* page = NewComponent<TTabSheet>(owner, name);
  page->SetPageControl(pages);
  if (caption != nullptr) page->SetCaption(caption);
  return page;
}

TRadioGroup* NewRadioGroup(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                           std::initializer_list<const char*> items, TPlace place) {
  auto* group = NewControl<TRadioGroup>(owner, parent, name, caption, place);
  for (const char* item : items) group->Items().Add(item);
  return group;
}

TMenuItem* NewMenuItem(TComponent* owner, TMenuItem& menu, std::string_view name, const char* caption) {
  auto* item = NewComponent<TMenuItem>(owner, name);
  if (caption != nullptr) item->SetCaption(caption);
  menu.Add(item);
  return item;
}

}  // namespace ui
