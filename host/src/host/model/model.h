#pragma once

#include "hostapi/export.h"
#include "host/model/document_set.h"
#include "host/model/ref_source.h"
#include "host/model/registries.h"
#include "host/model/session_context.h"

namespace host {

// The reference host's whole state: documents (with their drawing contexts and groups), the
// registries of arrays, iterators and tables, and the session context. One per process, since the
// programming interface is free functions; the hostapi adapters (api_*.cpp) reach it through Get().
class DT_API Model {
 public:
  static Model& Get();
  // Closes every document and forgets everything a library made; references keep counting.
  void Reset();

  RefSource refs;
  Documents documents{refs};
  Registries registries{refs};
  SessionContext session;

 private:
  Model() = default;
};

}  // namespace host
