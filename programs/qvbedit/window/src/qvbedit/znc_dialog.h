#pragma once

#include <string>

#include "qvbedit/editor_state.h"
#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// The caption of the database properties dialog for a catalogue file: the file's part within its
// last 50 characters from a folder separator to ".qvb", none for a template.
std::string DatabasePropertiesCaption(const std::string& fileName);

// "Свойства базы": the edit fields, control parameter and marking of the current internal database,
// each stored as it changes. Shown modally; closing it in any way marks the catalogue modified.
class ZnC : public ui::frt::Form {
 public:
  ZnC(EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document);
  ui::frt::TextBox* Ed1;
  ui::frt::TextBox* Ed2;
  ui::frt::TextBox* Ed3;
  ui::frt::ComboBox* CSTyp;
  ui::frt::Label* CP;
  ui::frt::TextBox* Mark1;
  ui::frt::TextBox* Mark2;
  ui::frt::CommandButton* Command19;
  ui::frt::CommandButton* Command1;

 private:
  void LoadProperties();
  void ChooseControlParameter();
  void StoreEditField(int index);
  qvb::Database& Db();
  EditorState& editor_;
  qvb::Catalogue& model_;
  qvb::DocumentState& document_;
};

}  // namespace qvbedit
