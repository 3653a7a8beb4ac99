/*
 * Serves the newer application object as a tree of small reference-counted objects: the
 * application leads to the active sheet, the sheet to its views and libraries, and those to one
 * view or one library. Sheets and views keep document and view refs, not pointers; the view
 * objects look them up again at each call, so a call after the document has gone answers E_FAIL.
 * Library commands are only queued in the session, and a stop request only sets a flag there.
 */
#include "host/automation/application7_object.h"

#include <string>
#include <utility>

#include "host/api_model.h"
#include "host/automation/process_panel.h"
#include "host/automation/ref_counted.h"
#include "hostapi/application7.h"
#include "hostapi/types.h"
#include "platform/codepage.h"
#include "ui/driver.h"


namespace host {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;
namespace api = dt::api;

template <typename Interface>
com::HResult AnswerOut(Interface* object, Interface** out) {
  if (!out) return com::E_POINTER;
  object->AddRef();
  *out = object;
  return com::S_OK;
}

// Tells sheets by exclusion: a document that is neither a specification nor a 3D part counts as
// one. Null also when no document is active.
const Document* ActiveSheet() {
  const Document* doc = api::Docs().Active();
  return doc && doc->type != dt::kDocSpecification && doc->type != dt::kDocPart3D ? doc : nullptr;
}

// One object with two interfaces and a single reference count, so a reference taken through either
// keeps both alive.
class View7 final : public app7::IView, public app7::INamedObject, private RefCounted {
 public:
  View7(DocumentRef document, ViewRef view) : document_(document), view_(view) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    // The unknown interface is answered through the IView base whichever interface was asked,
    // since COM callers compare that pointer to tell whether two interfaces belong to one object.
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidView))
      return HandOut(static_cast<app7::IView*>(this), out);
    if (com::SameIid(iid, app7::kIidNamedObject)) return HandOut(static_cast<app7::INamedObject*>(this), out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult SetCurrent(std::int32_t value) override {
    Document* doc = api::Docs().Find(document_);
    if (!doc || !doc->FindView(view_)) return com::E_FAIL;
    // Zero only checks that the view still exists: it does not clear the current view, which
    // changes when another view is made current.
    if (value != 0) doc->currentView = view_;
    return com::S_OK;
  }
  com::HResult Name(std::u16string* name) override {
    const Document* doc = api::Docs().Find(document_);
    const View* view = doc ? doc->FindView(view_) : nullptr;
    if (!name || !view) return com::E_FAIL;
    *name = platform::ToWide(view->name);
    return com::S_OK;
  }
  // IView also serves as the library collection (Libraries7), so a single view has to answer this
  // call; the output is cleared to leave no stale pointer with the caller.
  com::HResult Library(const dt::automation::PropertyValue&, app7::INamedObject** out) override {
    if (out) *out = nullptr;
    return com::E_NOTIMPL;
  }
  com::HResult RunCommand(std::int32_t, std::int32_t, std::int16_t, std::int16_t*) override {
    return com::E_NOTIMPL;
  }

 private:
  DocumentRef document_;
  ViewRef view_;
};

// A live list: the count and the items are read from the document at each call, so a count taken
// earlier may no longer hold when Item is called.
class Views7 final : public app7::IViews, private RefCounted {
 public:
  explicit Views7(DocumentRef document) : document_(document) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidViews)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult Count(std::int32_t* count) override {
    const Document* doc = api::Docs().Find(document_);
    if (!count || !doc) return com::E_FAIL;
    *count = static_cast<std::int32_t>(doc->views.size());
    return com::S_OK;
  }
  com::HResult Item(const dt::automation::PropertyValue& index, com::IUnknown** out) override {
    const Document* doc = api::Docs().Find(document_);
    // Just a 32-bit integer is taken as an index; a text, such as a view's name, or a real number
    // fails.
    if (!out || !doc || !std::holds_alternative<std::int32_t>(index)) return com::E_FAIL;
    const auto i = std::get<std::int32_t>(index);
    // Indexes start at 0: with three views 0 to 2 are good, and 3 or -1 fails.
    if (i < 0 || i >= static_cast<std::int32_t>(doc->views.size())) return com::E_FAIL;
    // The new object holds the view's ref and not its index, so it still means the same view after
    // the list shifts.
    app7::IView* view = new View7(document_, doc->views[static_cast<std::size_t>(i)].ref);
    view->AddRef();
    *out = view;
    return com::S_OK;
  }

 private:
  DocumentRef document_;
};

// A library the host runs for the sheet, named by its title: its commands are queued to run after
// the command now running (the session runs them, tracing each).
class Library7 final : public app7::INamedObject, private RefCounted {
 public:
  explicit Library7(std::string title) : title_(std::move(title)) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidNamedObject)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult Name(std::u16string* name) override {
    if (!name) return com::E_POINTER;
    *name = platform::ToWide(title_);
    return com::S_OK;
  }
  com::HResult RunCommand(std::int32_t command, std::int32_t argument, std::int16_t flag,
                          std::int16_t* result) override {
    // The title is not looked up here, but there must be an active document for the command to be
    // queued.
    if (!api::Docs().Active()) return com::E_FAIL;
    api::Session().postedCommands.push_back({title_, command, argument, flag != 0});
    ui::TheDriver().Trace("post: command " + std::to_string(command) + " of " + title_ + " (" +
                          std::to_string(argument) + ", " + std::to_string(flag) + ")");
    // 1 says that the command was queued; it has not run yet, so its own outcome is not known
    // here.
    if (result) *result = 1;
    return com::S_OK;
  }

 private:
  std::string title_;
};

// Reuses the IView interface just for its Library call; there is no view behind it, hence
// SetCurrent is not implemented.
class Libraries7 final : public app7::IView, private RefCounted {
 public:
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidView)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult SetCurrent(std::int32_t) override { return com::E_NOTIMPL; }
  com::HResult Library(const dt::automation::PropertyValue& title, app7::INamedObject** out) override {
    if (!out) return com::E_POINTER;
    *out = nullptr;
    const auto* text = std::get_if<std::string>(&title);
    // A title must be a non-empty text. It is not checked against a list of libraries, so getting
    // an object does not prove that such a library exists.
    if (!text || text->empty()) return com::E_FAIL;
    *out = new Library7(*text);
    (*out)->AddRef();
    return com::S_OK;
  }
};

// Bound to the document that was active when it was made; activating another document later does
// not redirect it. Views succeeds even when that document has gone, and the failure shows at the
// first call on the views.
class Sheet7 final : public app7::ISheetDocument, private RefCounted {
 public:
  explicit Sheet7(DocumentRef document) : document_(document) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidSheetDocument)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult Views(app7::IViews** out) override {
    if (!out) return com::E_POINTER;
    *out = new Views7(document_);
    (*out)->AddRef();
    return com::S_OK;
  }
  com::HResult Libraries(app7::IView** out) override {
    if (!out) return com::E_POINTER;
    *out = new Libraries7();
    (*out)->AddRef();
    return com::S_OK;
  }

 private:
  DocumentRef document_;
};

class Application7 final : public app7::IApplication, private RefCounted {
 public:
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidApplication)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult NewProcess(app7::IProcess** out) override {
    if (!out) return com::E_POINTER;
    *out = NewProcess7();
    return com::S_OK;
  }
  com::HResult ActiveSheet(com::IUnknown** out) override {
    if (!out) return com::E_POINTER;
    *out = nullptr;
    // The host:: prefix is needed: inside the class the plain name finds this method, which hides
    // the function above.
    const Document* doc = host::ActiveSheet();
    if (!doc) return com::E_FAIL;
    app7::ISheetDocument* sheet = new Sheet7(doc->ref);
    sheet->AddRef();
    *out = sheet;
    return com::S_OK;
  }
  com::HResult StopCurrentProcess() override {
    auto& session = Model::Get().session;
    // With no process running the flag stays untouched, so that a late request cannot stop the
    // next process. S_FALSE is a success code in COM: a caller who wants to know must compare with
    // it.
    if (session.processDepth == 0) return com::S_FALSE;
    session.processStopAsked = true;
    return com::S_OK;
  }
};

}  // namespace

// Each call makes a separate object. Application7 has no fields, so all of them act on the same
// session and documents.
com::IUnknown* NewApplication7() {
  app7::IApplication* application = new Application7();
  application->AddRef();
  return application;
}

}  // namespace host
