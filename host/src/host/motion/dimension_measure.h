#pragma once

#include <utility>
#include <vector>

#include "host/model/document_set.h"

namespace host {

// What a dimension's drawing spans in its view: a linear dimension's length along its axis (an aligned
// one's between its points), an angular one's angle, a radial or diametral one's radius, an arc's length.
double DimensionSpan(const DimensionData& d);

// The spans of the dimensions among the objects and their parts whose text no user typed.
std::vector<std::pair<ObjectRef, double>> MeasuredDimensions(const Documents& documents,
                                                             const std::vector<ObjectRef>& roots);
// After the host stretched them, each of those dimensions reads what it now measures: its value in
// the proportion its span took (so a value in a library's own units, a detail drawn at 2:1, stays in
// them); a span that was nothing gives the span.
void RemeasureDimensions(const Documents& documents, const std::vector<std::pair<ObjectRef, double>>& before);

}  // namespace host
