#pragma once

#include <string>

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

// "Организатор стилей": copies styles between the document and the common style file, deletes and
// renames them, deletes assemblies; OK saves both.
class CDialogOrganizer final : public CSymdocDialog {
 public:
  CDialogOrganizer();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;

 private:
  void FillCombo();
  void FillList(int listId);
  void FocusList(int listId);
  int SourceList() const;
  void Copy();
  void Delete();
  void Rename();
  void DeleteAssembly();
};

// "Переименовать": asks for a style's new name.
class CDialogString final : public CSymdocDialog {
 public:
  CDialogString();
  std::string text;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
};

// Command 3: the organizer on its own.
void RunStyleOrganizer();

}  // namespace symdoc
