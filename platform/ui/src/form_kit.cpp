#include "ui/form_kit.h"

namespace ui {

TButton* NewButton(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption, TPlace place,
                   TModalResult result) {
  auto* b = NewControl<TButton>(owner, parent, name, caption, place);
  b->SetModalResult(result);
  return b;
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
