#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "girdex/lists/list_rows.h"

// The specification documents of the lists: made in the working folder in a style of girdex.lyt,
// one specification object per row.
namespace girdex {

inline constexpr int kMarksStyle = 1;
inline constexpr int kHardwareStyle = 2;
inline constexpr int kMetalStyle = 3;
inline constexpr const char* kListStyleLibrary = "girdex.lyt";

// The new list document (hidden for mode 1) named after the project and `code`; a document of the
// same file still open is closed first. `path` is the file it is to be saved as. 0 on failure (no
// working folder among them).
dt::reference CreateListDocument(int style, std::string& path, const std::string& code, int mode);

void WriteMarkRow(const DataStruct& row);
void WriteMetalRow(const MetalStruct& row);
// Also counts the bolt in its diameter's entry.
void WriteBoltRow(const DataBolt& bolt, std::vector<DiamData>& diameters);
void WriteNutRow(const DiamData& d);
void WriteWasherRow(const DiamData& d);
void WriteSpringWasherRow(const DiamData& d);

}  // namespace girdex
