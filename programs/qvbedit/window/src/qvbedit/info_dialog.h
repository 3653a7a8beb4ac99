#pragma once

#include <string>

#include "qvbedit/editor_state.h"
#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// The three fields of a file header comment: catalogue, version, full name ("" each when missing).
struct CatalogueInfo {
  std::string catalogue, version, fullName;
};
CatalogueInfo ReadCatalogueInfo(const std::string& comment);
// The four lines the dialog composes, joined by CR LF.
std::string ComposeCatalogueInfo(const CatalogueInfo& info);

// "Информация / комментарии базы": edits the catalogue, version and full name of the file header
// comment; closing stores the comment and marks the catalogue modified. Shown without blocking.
class Info : public ui::frt::Form {
 public:
  Info(ui::TForm* owner, EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document);
  ui::frt::ComboBox* Combo1;
  ui::frt::ComboBox* Combo2;
  ui::frt::TextBox* Text1;
  ui::frt::TextBox* Text;
  ui::frt::CommandButton* Command19;
  ui::frt::CommandButton* Command1;

 private:
  void Compose();
  void CloseDialog();
  EditorState& editor_;
  qvb::Catalogue& model_;
  qvb::DocumentState& document_;
};

}  // namespace qvbedit
