/*
 * Reads and changes the state, colour and name of views, and creates, selects and counts the views
 * of the active document. Lookups by reference search for the document that holds the view, so
 * that one need not be active. Creating a view also makes it current.
 */
#include <algorithm>
#include <string>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "hostapi/view_params.h"
#include "platform/codepage.h"
#include "ui/driver.h"

namespace dt {
namespace {

host::View* FindView(reference view) {
  host::Document* doc = api::Docs().HolderOf(api::ViewRef(view));
  return doc ? doc->FindView(api::ViewRef(view)) : nullptr;
}

}  // namespace

bool GetViewStateParam(reference view, ViewStateParam& param) {
  const host::View* v = FindView(view);
  if (!v) return false;
  // Resets all fields first, so nothing the caller had in the record remains.
  param = ViewStateParam{};
  param.state = static_cast<std::int16_t>(v->state);
  param.colour = v->colour;
  platform::PutFixedCp1251(param.name, sizeof param.name, v->name);
  return true;
}

bool SetViewStateParam(reference view, const ViewStateParam& param) {
  host::View* v = FindView(view);
  if (!v) return false;
  v->state = param.state;
  v->colour = param.colour;
  v->name = platform::GetFixedCp1251(param.name, sizeof param.name);
  return true;
}

reference CreateViewNumbered(int number, const char* name) {
  host::Document* doc = api::Docs().Active();
  if (!doc || (doc->type != kDocSheetStandard && doc->type != kDocSheetUser) || number < 1) return 0;
  // View numbers are unique within a document; a number in use gives 0 and leaves the current view
  // unchanged.
  if (std::any_of(doc->views.begin(), doc->views.end(), [&](const host::View& e) { return e.number == number; }))
    return 0;
  host::View v;
  v.number = number;
  v.name = name ? name : "";
  v.ref = api::Model().refs.New<host::ViewRef>();
  const host::View& added = api::Docs().AddView(*doc, std::move(v));
  doc->currentView = added.ref;
  // Transforms set up for the previous view must not carry over to the new one.
  api::Context()->transforms.clear();
  return added.ref.value();
}

reference MakeViewNumberCurrent(int number) {
  // A view is created only if the number is free. If an existing one cannot be made current, the
  // result is 0.
  if (const reference view = ViewByNumber(number)) return MakeViewCurrent(view) ? view : 0;
  return CreateViewNumbered(number, std::to_string(number).c_str());
}

int ViewCount() {
  const host::Document* doc = api::Docs().Active();
  return doc ? static_cast<int>(doc->views.size()) : 0;
}

int ViewNumberAt(int index) {
  const host::Document* doc = api::Docs().Active();
  // Indexes start at 0, and -1 reports one out of range or no active document.
  if (!doc || index < 0 || index >= static_cast<int>(doc->views.size())) return -1;
  return doc->views[static_cast<std::size_t>(index)].number;
}

void RefreshDocument() { ui::TheDriver().Trace("refresh document"); }

}  // namespace dt
