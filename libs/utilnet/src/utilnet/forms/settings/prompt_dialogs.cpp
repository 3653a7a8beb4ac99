/*
 * Builds the two prompts and the line style choice on top of the second one. Each prompt copies
 * its public member into the field when it opens, so a caller presets the value before DoModal and
 * reads it afterwards only on IDOK.
 */
#include "utilnet/forms/settings/prompt_dialogs.h"

#include "utilnet/commands/line_style_lookup.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/forms/settings/pane_layout.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;

ui::mfc::DialogTemplate TextPromptLayout() {
  return {ids::kTextPromptDialog,
          "Введите текст",
          300,
          80,
          {{ids::kPromptField, Kind::Edit, Rect(10, 10, 290, 31), "", 0},
           {ui::mfc::IDOK, Kind::Button, Rect(120, 45, 200, 70), "OK", ui::mfc::kDefault},
           {ui::mfc::IDCANCEL, Kind::Button, Rect(210, 45, 290, 70), "Отмена", 0}}};
}

ui::mfc::DialogTemplate StyleNumberLayout() {
  return {ids::kStyleNumberDialog,
          "Номер стиля линии",
          200,
          80,
          {{ids::kStyleNumberField, Kind::Edit, Rect(10, 10, 190, 31), "", 0},
           {ui::mfc::IDOK, Kind::Button, Rect(20, 45, 100, 70), "OK", ui::mfc::kDefault},
           {ui::mfc::IDCANCEL, Kind::Button, Rect(110, 45, 190, 70), "Отмена", 0}}};
}


}  // namespace

CAddCondDialog::CAddCondDialog(ui::TComponent* parent) : CDialog(TextPromptLayout(), parent) {}

bool CAddCondDialog::OnInitDialog() {
  // Replaces the template's title with the one the caller set before DoModal.
  SetCaption(caption);
  UpdateData(false);
  return true;
}

void CAddCondDialog::DoDataExchange(ui::mfc::CDataExchange& dx) { DDX_Text(dx, ids::kPromptField, text); }

CSetStDlg::CSetStDlg(ui::TComponent* parent) : CDialog(StyleNumberLayout(), parent) {
  // Drops typed letters and signs, so a minus cannot be entered from the keyboard.
  DigitsOnly(*this, ids::kStyleNumberField);
}

bool CSetStDlg::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CSetStDlg::DoDataExchange(ui::mfc::CDataExchange& dx) { DDX_Text(dx, ids::kStyleNumberField, number); }

bool ChooseLineStyle(const CLibParam& root, std::int32_t& style, ui::TComponent* parent) {
  CSetStDlg prompt(parent);
  prompt.number = style;
  if (prompt.DoModal() != ui::mfc::IDOK) return false;
  LibStyleRecord record{};
  if (!FillStyleRecord(record, root.libProp.lineStyleFile, prompt.number)) return false;
  // A zero result means the style did not get into the document. `style` is written only after
  // this test, so cancelling or either refusal leaves the caller's number as it was.
  if (ResolveStyle(record, prompt.number) == 0) return false;
  style = prompt.number;
  return true;
}

}  // namespace utilnet
