#pragma once

#include <string>
#include <vector>

#include "ui/mfc/dialog.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Организатор стилей": copies, deletes and renames the styles of the current kind between the
// drawing and the common style file; every change goes into the stores at once.
class CDialogOrganizer final : public ui::mfc::CDialog {
 public:
  explicit CDialogOrganizer(const LibrarySettings& settings);

  CBrowser* controller = nullptr;
  std::vector<std::string>* documentNames = nullptr;
  std::vector<std::string>* commonNames = nullptr;

  // The selected style with the list it is in; -1 when neither list has one.
  int GetSelectedStyle(std::string& name, bool& inDocument) const;

  void OnDocumentFocus();
  void OnCommonFocus();
  void OnDocumentChosen();
  void OnCommonChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void Focused(bool document);
  void Chosen(bool document);
  void Copy();
  void Delete();
  void Rename();

  const LibrarySettings& settings_;
  std::string leftLabel_, rightLabel_;
  std::int32_t preview_ = 0;
};

}  // namespace roda
