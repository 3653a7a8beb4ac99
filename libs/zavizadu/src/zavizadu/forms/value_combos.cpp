/*
 * Connects two number combo boxes to the dialog's pages. Each constructor wraps the OnSelect
 * handler it finds, so assigning OnSelect later drops these steps unless the new handler calls the
 * old one. Typing marks the preview's parameters as changed, while a list choice is passed on at
 * once.
 */
#include "zavizadu/forms/value_combos.h"

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/preview_page.h"

namespace zavizadu {
namespace {

// Null when no preview page is current or it is of another class, so callers must test the result.
CDlgChShowSld* ValueCombosPreview() { return dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage()); }

// The chosen item becomes the box's text (only when it differs).
void ValueCombosTakeChosen(ui::TComboBox& box) {
  const int i = box.ItemIndex();
  if (i < 0 || i >= box.Items().Count()) return;
  if (box.Text() != box.Items()[i]) box.SetText(box.Items()[i]);
}

}  // namespace

CCoverComboBox::CCoverComboBox(ui::TComponent* owner) : CNumberComboBox(owner) {
  const auto chosen = OnSelect;
  OnSelect = [this, chosen](ui::TObject* sender) {
    if (chosen) chosen(sender);
    ValueCombosTakeChosen(*this);
    if (IFormworkPage* formwork = CurrentFormworkPage()) formwork->OnCoverChanged(index != 0, true);
  };
}

void CCoverComboBox::OnEditChange() {
  CNumberComboBox::OnEditChange();
  if (CDlgChShowSld* preview = ValueCombosPreview()) preview->SetParamsChanged(true);
}

CArmValueComboBox::CArmValueComboBox(ui::TComponent* owner) : CNumberComboBox(owner) {
  const auto chosen = OnSelect;
  OnSelect = [this, chosen](ui::TObject* sender) {
    if (chosen) chosen(sender);
    // The text is set first, so that CommitValue runs with the chosen item already in the box.
    ValueCombosTakeChosen(*this);
    CommitValue(true);
    // CommitValue has just enabled the save button and set pending; a list choice undoes both, and
    // only a typed value stays pending.
    if (saveButton != 0) ClearPending();
  };
}

void CArmValueComboBox::OnEditChange() {
  CNumberComboBox::OnEditChange();
  CommitValue(false);
  if (CDlgChShowSld* preview = ValueCombosPreview()) preview->SetParamsChanged(true);
}

void CArmValueComboBox::CommitValue(bool fromList) {
  if (page) page->ReadBack();
  if (linked && page) page->OnLinkedStepChanged();
  // Typed edits skip this redraw; OnEditChange flags the change instead, which RebuildIfPending
  // can pick up.
  if (fromList) {
    if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
  }
  if (saveButton != 0 && buttonDialog) {
    buttonDialog->EnableItem(saveButton, true);
    if (iconFlag) buttonDialog->SetButtonIcon(saveButton, kIconPending);
    pending = 1;
    typedText = Text();
  }
}

void CArmValueComboBox::ClearPending() {
  if (saveButton != 0 && buttonDialog) {
    buttonDialog->EnableItem(saveButton, false);
    if (iconFlag) buttonDialog->SetButtonIcon(saveButton, kIconSaved);
  }
  pending = 0;
}

}  // namespace zavizadu
