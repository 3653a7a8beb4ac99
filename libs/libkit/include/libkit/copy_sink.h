#pragma once

#include <vector>

#include "hostapi/object_notify.h"
#include "hostapi/types.h"
#include "libkit/copy_pairs.h"
#include "libkit/macro_sink.h"

namespace libkit {

// Hears the host's copy tool: each copy of the selection paired with its source (PairCopies), for a
// library that gives its copies identities and groups of their own.
class CopySink : public MacroSink {
 public:
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) final;

 protected:
  // Whether the library can take the copies now (its host bound, its settings read).
  virtual bool Ready() { return true; }
  // Which copies the library pairs with their sources (every one by default).
  virtual bool Kept(dt::reference /*copy*/) { return true; }
  // The pairs of one copy, with the host's notice of it.
  virtual void Copied(const std::vector<CopyPair>& pairs, const dt::Object2DNotifyResult& notice) = 0;
};

}  // namespace libkit
