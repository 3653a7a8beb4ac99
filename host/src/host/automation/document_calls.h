#pragma once

#include "hostapi/automation_params.h"
#include "hostapi/documents.h"
#include "hostapi/types.h"

// What the automation root's 2D document does beyond a single 2D API call: selection by rectangle,
// copies by transform, new documents and views from parameter structures. Each works on the document
// given, made active for the call.

namespace host {

// Makes the document active for one call and puts the one active before back.
class ActiveFor {
 public:
  explicit ActiveFor(dt::reference document) : before_(dt::ActiveDocument()) {
    ok_ = document != 0 && (document == before_ || dt::SetActiveDocument(document));
  }
  ~ActiveFor() {
    if (before_ != 0 && dt::ActiveDocument() != before_) dt::SetActiveDocument(before_);
  }
  ActiveFor(const ActiveFor&) = delete;
  ActiveFor& operator=(const ActiveFor&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  dt::reference before_;
  bool ok_ = false;
};

bool SelectByRectangle(dt::reference document, dt::reference group, int kind, double x1, double y1, double x2,
                       double y2);
dt::reference CopyByTransform(dt::reference document, const dt::automation::IParamStruct& transform);
// A new document from a structure 35; 0 when the structure is no document structure or creation fails.
dt::reference CreateDocumentFrom(const dt::automation::IParamStruct& document);
int FreeViewNumber(dt::reference document);
bool NewViewFrom(dt::reference document, const dt::automation::IParamStruct& view, int& number);

// Selection kinds of the automation document's 67.
inline constexpr int kSelectInside = 1;

}  // namespace host
