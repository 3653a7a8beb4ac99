#pragma once

#include <string>

namespace ui {
class TComponent;
}

namespace rizizi {

// Message box with the text of a string id and the library title as caption; returns the button.
int MessageById(int id, unsigned flags);

// Passes the captions and hints of a form's controls and popup items through the host's text
// conversion, recursively through every owned component.
void TranslateComponent(ui::TComponent* component);

// A file the library uses: beside the library module first, else in the host's root folder.
// Returns the full path, empty when it exists in neither place.
std::string FindLibFile(const std::string& name);

// Byte 1 of the active document's record: 1 standard sheet, 2 user sheet, 3 fragment; 0 without one.
int GetActiveDocType();

}  // namespace rizizi
