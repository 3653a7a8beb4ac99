#pragma once

#include <memory>
#include <utility>

#include "appbase/binding/host_binding.h"
#include "roda/app/library_settings.h"

namespace roda {

class CBrowser;
class CDrawElement;

// What a command's code takes from the library: the document the entry bound, the settings kept between
// entries, the style stores with the controller that keeps them, the entry's number and the running
// element. The frame owns it for the library's life and hands it down from each entry; the model
// reaches it, and the document, no other way.
class RodaContext {
 public:
  RodaContext();
  ~RodaContext();
  RodaContext(const RodaContext&) = delete;
  RodaContext& operator=(const RodaContext&) = delete;

  // The host's 2D document the running entry bound (unbound when the entry found none): what every
  // command of the entry, and the callbacks and hot points that follow it, read and draw into.
  const appbase::DocumentDriver& Document() const { return document_; }
  // Set by the entry at each binding.
  void SetDocument(appbase::DocumentDriver document) { document_ = std::move(document); }
  // The style controller, made and loaded on first use and kept for the library's life.
  CBrowser& Styles();
  // The element of the command that runs or waits for the host's callbacks; none between commands.
  CDrawElement* CurrentElement() const { return currentElement.get(); }
  // Forgets everything, as a fresh load of the library (the settings of the first entry excepted).
  void Reset();

  LibrarySettings settings;
  // Counts the entries: the wall rebuild keeps its lists within one.
  int entryCount = 0;
  std::unique_ptr<CDrawElement> currentElement;
  std::unique_ptr<CBrowser> browser;

 private:
  appbase::DocumentDriver document_;
};

}  // namespace roda
