#pragma once

#include <string>

#include "symdoc/forms/menu_text_node.h"
#include "ui/edit.h"
#include "ui/menu.h"

namespace ui::mfc {
class CDialog;
}

namespace symdoc {

// The commands of the ready-text popup: the first item's, and the last the owner maps.
inline constexpr int kReadyTextFirstCommand = 33455, kReadyTextLastCommand = 33605;

// An edit whose double click pops up the ready texts of menu 37; the chosen item's command goes to
// the owner, which puts FindReadyText of a copy of m_root into the edit.
class CDoubleEdit : public ui::TEdit {
 public:
  explicit CDoubleEdit(ui::TComponent* owner);

  void DblClick() override;
  // Fills the popup from the tree, numbering its entries in order and writing the numbers into the
  // items' texts ("<n>|phrase").
  void BuildMenu(CMenuTextNode& root);
  ui::TPopupMenu* Menu() const { return m_menu; }

  ui::TPopupMenu* m_menu = nullptr;
  CMenuTextNode m_root;
  ui::mfc::CDialog* m_pOwner = nullptr;

 private:
  void AppendMenuLevel(ui::TMenuItem& menu, CMenuTextNode& level, int& number);
};

// The phrase of the item numbered n: the text after its '|' (its whole text without one); "" when none.
std::string FindReadyText(const CMenuTextNode& tree, int n);
// A popup caption: the text before '|', without '&', each "\t" as two blanks.
std::string ReadyTextCaption(const std::string& text);

}  // namespace symdoc
