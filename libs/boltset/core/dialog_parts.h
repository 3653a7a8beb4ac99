#pragma once

#include "core/abstract_thing.h"
#include "ui/form.h"
#include "ui/panel.h"

// What every thing dialog of the library shares.

namespace boltset {

// The library's help file beside it, or "Файл справки не найден!".
void OpenLibraryHelp();
// Draws a thing into a preview panel and lets the group go again.
void PaintThingPreview(TabstractThing& thing, ui::TPanel& panel);
// Any end but OK counts as Cancel.
void CloseAsOkOrCancel(ui::TForm& form);
// Runs a thing's dialog on a working copy with the host's windows disabled; true on OK.
bool RunModal(ui::TForm& form);

}  // namespace boltset
