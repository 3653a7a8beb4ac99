#pragma once

#include <string>

#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/export.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/message_map.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"

// The OWL flavour's controls: the core controls under OWL's names, so they draw and answer steps as
// the core's. What differs is what code changes tell: a check or radio state set by code (SetCheck)
// sends no click, and a tab chosen by code (SetSel) fires nothing.
namespace ui::owl {

using TButton = ui::TButton;
using TCheckBox = ui::TCheckBox;
using TRadioButton = ui::TRadioButton;
using TComboBox = ui::TComboBox;
using TListBox = ui::TListBox;
using TGroupBox = ui::TGroupBox;
using TStatic = ui::TLabel;

inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

// A check box's or radio button's state set by code, without a click.
inline void SetCheck(ui::TControl& button, int state) { SetCheckQuietly(button, state == BF_CHECKED); }

// Tabs alone, with no pages of controls: the dialog shows what the chosen tab stands for in controls
// of its own beside the strip. A person's choice fires OnChanging (which may refuse) and OnChange.
class UI_API TTabControl : public ui::TPageControl {
 public:
  explicit TTabControl(TComponent* owner);
  int Add(const std::string& text);
  int GetSel() const { return ActivePageIndex(); }
  void SetSel(int index) { SetActivePageIndex(index); }
};

// A push button that shows a bitmap (a file of the library's data folder) in place of a caption.
class UI_API TGlyphButton : public ui::TButton {
 public:
  explicit TGlyphButton(TComponent* owner);
  // False when the file is no readable bitmap (the button then shows no picture).
  bool SetGlyph(const std::string& bitmapFile, int bitmapId);
  const TBitmap& Glyph() const { return glyph_; }
  int GlyphId() const { return glyphId_; }

 private:
  TBitmap glyph_;
  int glyphId_ = 0;
};

}  // namespace ui::owl
