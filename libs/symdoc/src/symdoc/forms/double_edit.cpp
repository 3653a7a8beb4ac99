#include "symdoc/forms/double_edit.h"

#include <cstdlib>

#include "symdoc/forms/pmn_readers.h"
#include "ui/mfc/dialog.h"

namespace symdoc {
namespace {

constexpr const char* kSeparator = "SEPARATOR";
constexpr const char* kMenuSeparatorCaption = "-";

}  // namespace

std::string ReadyTextCaption(const std::string& text) {
  const std::string shown = text.substr(0, text.find('|'));
  std::string out;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&') continue;
    if (shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == 't') {
      out += "  ";
      ++i;
      continue;
    }
    out += shown[i];
  }
  return out;
}

std::string FindReadyText(const CMenuTextNode& tree, int n) {
  for (const CMenuTextNode& node : tree.children) {
    if (!node.children.empty()) {
      if (std::string found = FindReadyText(node, n); !found.empty()) return found;
      continue;
    }
    const std::size_t bar = node.text.find('|');
    const std::string number = bar == std::string::npos ? std::string() : node.text.substr(0, bar);
    if (std::atoi(number.c_str()) == n) return bar == std::string::npos ? node.text : node.text.substr(bar + 1);
  }
  return {};
}

CDoubleEdit::CDoubleEdit(ui::TComponent* owner) : ui::TEdit(owner) {}

void CDoubleEdit::AppendMenuLevel(ui::TMenuItem& menu, CMenuTextNode& level, int& number) {
  for (CMenuTextNode& node : level.children) {
    const int own = number++;
    auto* item = new ui::TMenuItem(&menu);
    if (!node.children.empty()) {
      item->SetCaption(node.text);
      AppendMenuLevel(*item, node, number);
    } else if (node.text == kSeparator) {
      item->SetCaption(kMenuSeparatorCaption);
    } else {
      const int command = kReadyTextFirstCommand + own;
      item->SetCaption(ReadyTextCaption(node.text));
      item->SetCommand(command);
      item->OnClick = [this, command](ui::TObject*) {
        if (m_pOwner) m_pOwner->Command(command);
      };
      if (const std::size_t bar = node.text.find('|'); bar != std::string::npos) {
        node.text = std::to_string(own) + node.text.substr(bar);
      }
    }
    menu.Add(item);
  }
}

void CDoubleEdit::BuildMenu(CMenuTextNode& root) {
  SetPopupMenu(nullptr);
  delete m_menu;
  m_menu = new ui::TPopupMenu(this);
  int number = 0;
  AppendMenuLevel(m_menu->Items(), root, number);
  // The edit's own popup menu: the toolkit picks the chosen item through it.
  SetPopupMenu(m_menu);
}

void CDoubleEdit::DblClick() {
  CGraphicParser_veska(MenuFilePath()).Load(&m_root, kMenuReadyTexts);
  BuildMenu(m_root);
  m_menu->SetPopupComponent(this);
  m_menu->Popup(Left() + 50, Top() + 155);
  ui::TEdit::DblClick();
}

}  // namespace symdoc
