#pragma once

#include "host/model/object.h"
#include "hostapi/annotation.h"
#include "hostapi/types.h"

// Text items given as byte records (DimTextItemRecord) in a host array of kind kDimItemArray, read
// into one line of the model: the texts follow each other, an item whose argument asks for the
// diameter sign gets the sign before its text.

namespace dt::api {

host::Line LineOfItemRecords(reference items, std::int32_t diameterArgument);

}  // namespace dt::api
