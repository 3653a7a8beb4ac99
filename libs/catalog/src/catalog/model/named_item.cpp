/*
 * Walks from the host's application object to the active sheet, then to its views, and makes the
 * first view with the wanted name current. Each step asks the object in hand for the interface it
 * needs through Query, and a Held keeps the reference until its scope ends. A failing call leaves
 * by exception, so these destructors do the releasing on that way out too.
 */
#include "catalog/model/named_item.h"

#include "catalog/model/lib_context.h"
#include "hostapi/application7.h"
#include "platform/codepage.h"

namespace catalog {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;

// Holds one reference and lets it go on every way out.
template <typename T>
class Held {
 public:
  Held() = default;
  explicit Held(T* p) : p_(p) {}
  ~Held() {
    if (p_) p_->Release();
  }
  // A copy would release the one reference twice.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  // Gives the bare slot for a call to fill; use it on an empty Held only, since a pointer already
  // there would be overwritten without Release.
  T** out() { return &p_; }
  void** out_void() { return reinterpret_cast<void**>(&p_); }

 private:
  T* p_ = nullptr;
};

template <typename T>
void Query(com::IUnknown* from, com::Iid iid, Held<T>& into) {
  com::CheckPointer(iid, from);
  com::Check(iid, from->QueryInterface(iid, into.out_void()));
  com::CheckPointer(iid, into.get());
}

}  // namespace

bool ActivateNamedItem(const std::string& name) {
  const HostDriver& host = GetLibHost();
  Held<com::IUnknown> object(host ? host->Application() : nullptr);
  Held<app7::IApplication> application;
  Query(object.get(), app7::kIidApplication, application);

  Held<com::IUnknown> sheetObject;
  com::Check(app7::kIidApplication, application->ActiveSheet(sheetObject.out()));
  Held<app7::ISheetDocument> sheet;
  Query(sheetObject.get(), app7::kIidSheetDocument, sheet);

  Held<app7::IViews> views;
  com::Check(app7::kIidSheetDocument, sheet->Views(views.out()));
  com::CheckPointer(app7::kIidViews, views.get());
  std::int32_t count = 0;
  com::Check(app7::kIidViews, views->Count(&count));

  for (std::int32_t i = 0; i < count; ++i) {
    Held<com::IUnknown> itemObject;
    com::Check(app7::kIidViews, views->Item(dt::automation::PropertyValue{i}, itemObject.out()));
    Held<app7::INamedObject> named;
    Query(itemObject.get(), app7::kIidNamedObject, named);
    std::u16string wide;
    com::Check(app7::kIidNamedObject, named->Name(&wide));
    // Names are compared in their narrow form, and the search stops at the first match.
    if (platform::FromWide(wide) != name) continue;
    Held<app7::IView> view;
    Query(itemObject.get(), app7::kIidView, view);
    com::Check(app7::kIidView, view->SetCurrent(1));
    return true;
  }
  return false;
}

}  // namespace catalog
