/*
 * Passes before-delete and deleted notices to two separate callbacks and returns true for every
 * notice.
 */
#include "libkit/macro_delete_sink.h"

namespace libkit {

bool MacroDeleteSink::Notify(dt::reference object, const dt::Object2DNotifyResult& result) {
  if (result.type == dt::kObjectBeforeDelete) going_(object);
  else if (result.type == dt::kObjectDeleted) gone_(object);
  return true;
}

}  // namespace libkit
