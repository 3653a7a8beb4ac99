#include "valvia/frame/delete_sink.h"

#include "libkit/macro_delete_sink.h"
#include "valvia/pipeline/pipeline_deletes.h"

namespace valvia {

namespace {

// At namespace scope, so it outlives whatever takes its advice back at unload.
libkit::MacroDeleteSink deleteSink(&PipeLineElementGoing, &PipeLineElementGone);

}  // namespace

bool AdviseDeleteSink() { return deleteSink.Advise(); }

void UnadviseDeleteSink() { deleteSink.Unadvise(); }

}  // namespace valvia
