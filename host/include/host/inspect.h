#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/model/document.h"
#include "hostapi/com.h"
#include "hostapi/export.h"
#include "hostapi/types.h"

// A read-only look at the reference host's documents, for tests: what a library drew, where, and what
// it left open. Libraries never include this; they see the host through hostapi alone.

namespace host::inspect {

// The open documents in the order they were opened.
DT_API std::vector<const Document*> OpenDocuments();
DT_API const Document* ActiveDocument();
DT_API const Document* FindDocument(dt::reference document);
// An object wherever it lives: in a document or in a temporary group; nullptr when there is none.
DT_API const Object* FindObject(dt::reference object);
// The groups that exist, stored or temporary.
DT_API std::vector<dt::reference> Groups();
// How many arrays, iterators and text databases exist.
DT_API std::size_t RegistryCount();
// What is open in a document's drawing context: local systems, groups and objects under construction
// (all 0 for an unknown document).
struct OpenState {
  std::size_t transforms = 0;
  std::size_t groups = 0;
  std::size_t objects = 0;
};
DT_API OpenState OpenIn(dt::reference document);

// How often libraries called the automation root's call of that dispatch id whose meaning is the host's
// own (the host records such calls).
DT_API int AutomationCalls(int id);

// The windows libraries handed to the host (automation call 75), in order; whether the host is in its
// library-window state (call 38 until call 37).
DT_API std::vector<std::int32_t> PassedWindows();
DT_API bool LibraryWindowOpen();

// The objects of the group drawn last into a window (document call 159, DrawGroupInWindow), in the
// order they were drawn; empty when none was.
DT_API std::vector<const Object*> WindowDrawing(int window);

// What a library set on an API-7 process's panel: its caption, layout number and 16-bit option; false
// for an object that is no process of the host.
struct PanelOptions {
  std::string caption;
  std::int32_t layout = 0;
  std::int32_t option = 0;
};
DT_API bool PanelOptionsOf(dt::com::IUnknown* process, PanelOptions& out);

// Closes every document and forgets everything libraries made, as at start-up (between tests).
DT_API void Reset();

}  // namespace host::inspect
