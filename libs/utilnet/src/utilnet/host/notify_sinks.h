#pragma once

#include <cstdint>

#include "hostapi/types.h"

// The library's sinks of the host's notification interfaces: the application sink, and for every open
// 2D document its file, 2D document and 2D object sinks. Connected once the host hands the library its
// application object (LibInterfaceNotifyEntry) and for each document opened or made afterwards; the
// sinks of a document go when it closes.

namespace utilnet {

// The application sink and the sinks of every open 2D document (the application sink once: a second
// call connects nothing); false when the host refused the application sink.
bool AdviseNotifySinks();
// Disconnects and releases every sink.
void UnadviseNotifySinks();

// The sinks of one 2D document (sheets and fragments); nothing for another document or when its file
// sink is connected already.
void ConnectDocumentSinks(dt::reference document);
// Disconnects the sinks matching kind (0 any), container (0 any) and object type (-1 any), last
// connected first; how many went.
int DisconnectSinks(std::int32_t kind, dt::reference container, std::int32_t objectType);
// How many connected sinks match, as DisconnectSinks matches them.
int CountSinks(std::int32_t kind, dt::reference container, std::int32_t objectType);

}  // namespace utilnet
