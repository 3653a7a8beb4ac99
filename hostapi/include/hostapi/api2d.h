#pragma once

// The host's 2D programming interface as one include.
#include "hostapi/annotation.h"
#include "hostapi/arrays.h"
#include "hostapi/attributes.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"
