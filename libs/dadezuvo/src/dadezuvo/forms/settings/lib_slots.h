#pragma once

#include <string>

namespace ui {
class TComboBox;
class TControl;
}  // namespace ui

namespace dadezuvo {

class CCfgDovozoze;

// A library's title in the slot combos: its file title in lower case without ".lfr".
std::string LibraryTitle(const std::string& path);

// The slot operations of the library settings and the catalogue choices. `del` is the slot's delete
// button or nullptr.
bool FillLibCombo(CCfgDovozoze& settings, ui::TComboBox* combo, int slot, ui::TControl* del);
int SelectLibByTitle(CCfgDovozoze& settings, ui::TComboBox* combo, int slot);
// Asks for a fragment library until one fits the slot (an .lfr whose database holds `types` followed by
// `typeId`) or the user cancels; an already connected title is refused with a message.
bool AddLibFromFile(CCfgDovozoze& settings, ui::TComboBox* combo, int slot, const std::string& types,
                    const std::string& typeId, ui::TControl* del);
void RemoveSelectedLib(CCfgDovozoze& settings, ui::TComboBox* combo, int slot, ui::TControl* del);

// Adds a library to a slot when its title is new; false (and the message) when it is already there.
bool AddLibrary(CCfgDovozoze& settings, ui::TComboBox* combo, int slot, const std::string& path, ui::TControl* del);

inline constexpr const char* kNoDataSection = "DATA_X";

}  // namespace dadezuvo
