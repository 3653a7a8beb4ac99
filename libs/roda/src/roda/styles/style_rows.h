#pragma once

#include <string>

#include "appbase/host/lib_attr.h"
#include "roda/styles/style_records.h"

namespace roda {

// The row forms of the styles in a drawing's attributes: texts, integers and single reals, one value
// item a column. Index -1 declares the row (the name and zeros); any other index writes it.
inline constexpr int kWallRowColumns = 5, kPoleRowColumns = 6, kLadderRowColumns = 14;
// The longest name a name cell holds, in characters.
inline constexpr std::size_t kStyleNameCell = 255;

void PutWallLayer(int index, const CWallStyle& style, const std::string& name, appbase::CLibAttr& row);
void PutPoleStyle(int index, const CPoleStyle& style, const std::string& name, appbase::CLibAttr& row);
void PutLadderStyle(int index, const CLadderStyle& style, const std::string& name, appbase::CLibAttr& row);

// Read a row just read into the buffer; false (nothing changed) when its items are not the row's.
// The caller sizes the wall style's layers first.
bool GetWallLayer(int index, appbase::CLibAttr& row, CWallStyle& style, std::string& name);
bool GetPoleStyle(appbase::CLibAttr& row, CPoleStyle& style, std::string& name);
bool GetLadderStyle(appbase::CLibAttr& row, CLadderStyle& style, std::string& name);

// A name cut to the cell at a character boundary.
std::string NameForCell(const std::string& name);

}  // namespace roda
