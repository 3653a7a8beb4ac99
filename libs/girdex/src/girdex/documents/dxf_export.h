#pragma once

#include <string>
#include <vector>

// The conversion of the CNC documents into DXF files through the host's converter.
namespace girdex {

// The DXF targets of the documents in order: the path without its extension, "_N" for the N-th
// repeat of a path (case ignored), then ".dxf". A repeat is a document written again under one path.
std::vector<std::string> DxfTargets(const std::vector<std::string>& sources);
// Converts every document; true once the converter was called for one. Without the converter module:
// message 11105 and false.
bool ConvertToDxf(const std::vector<std::string>& sources);

}  // namespace girdex
