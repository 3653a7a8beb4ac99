/*
 * Collects a dialog template control by control in one member; the hidden, disabled help-topic
 * control comes first because the constructor adds it before a caller can reach Add.
 */
#include "dadezuvo/forms/dialog_layout.h"

#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

DialogLayout::DialogLayout(int id, std::string caption, int width, int height, const char* helpTopic)
    : layout_{id, std::move(caption), width, height, {}} {
  Add(appbase::CDlgBase::kHelpTopicControl, ui::mfc::Kind::Static, 0, 0, 20, 10, helpTopic,
      ui::mfc::kHidden | ui::mfc::kDisabled);
}

void DialogLayout::Add(int id, ui::mfc::Kind kind, int l, int t, int r, int b, const char* text, unsigned style) {
  layout_.items.push_back({id, kind, ui::Rect(l, t, r, b), text, style});
}

}  // namespace dadezuvo
