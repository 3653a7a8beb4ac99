#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/object_notify.h"

// The host's side of the notification interfaces: what its tools call to tell the advised sinks.

namespace host {

// Each advised 2D object sink (of the object's document and type) is told; the number told.
DT_API int NotifyObject2D(dt::reference object, const dt::Object2DNotifyResult& result);
// The same for an object that is gone (a deletion's notice after it): the sinks of the type it had.
DT_API int NotifyObject2DOfType(dt::reference object, int objectType, const dt::Object2DNotifyResult& result);
// Once for a whole selection (a copy): each sink hears it on the first of the objects of its type
// (one of every type on the first object), none of whose type is among them not at all.
DT_API int NotifyObject2DOnce(const std::vector<dt::reference>& objects, const dt::Object2DNotifyResult& result);
DT_API int NotifyApplication(int type, int value);
DT_API int NotifyDocumentFile(int type, dt::reference document);
DT_API int NotifyDocument2D(int type, dt::reference document);

}  // namespace host
