#pragma once

#include <string>

#include "hostapi/automation.h"
#include "roda/styles/style_map.h"
#include "roda/styles/style_records.h"

namespace roda {

// The styles kept in the active drawing: one attribute of the kind's type a style, attached to the
// drawing itself, its rows the style's row form.

// The active drawing; 0 when none is open.
dt::reference ActiveDrawing();
// The host's attribute-type folder, a separator and the file's name.
std::string AttributeTypeLibrary(const std::string& typeFile);

// Reads the drawing's attributes of the type in their creation order into `styles` (emptied first;
// a later attribute of a name wins). Rows whose items are not the kind's are skipped.
void LoadDocumentStyles(double type, StyleMap<CWallStyle>& styles);
void LoadDocumentStyles(double type, StyleMap<CPoleStyle>& styles);
void LoadDocumentStyles(double type, StyleMap<CLadderStyle>& styles);

// Replaces the drawing's attributes of the type by the styles, in the map's order. A wall style
// without layers gets none.
void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CWallStyle>& styles);
void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CPoleStyle>& styles);
void SaveDocumentStyles(double type, const std::string& typeLibrary, const StyleMap<CLadderStyle>& styles);

// Deletes every attribute of the type from the drawing (gathered first, deleted after the walk).
void ClearDocumentStyles(double type);

// Message 40: true when the person takes the store's first style in place of the missing one.
bool AskReplaceMissingStyle(const std::string& name, const std::string& first);

}  // namespace roda
