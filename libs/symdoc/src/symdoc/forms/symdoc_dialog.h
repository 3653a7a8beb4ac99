#pragma once

#include <memory>
#include <string>

#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace symdoc {

class CLayerComboBox;

// What every symbol dialog shares: the small icon, tooltips fed by the mouse moves, picture buttons,
// the layer box, its section of "sys/Symdoc.ini" and its help topic.
class CSymdocDialog : public ui::mfc::CDialog {
 public:
  CSymdocDialog(const ui::mfc::DialogTemplate& layout, std::string section, int helpTopic);
  ~CSymdocDialog() override;

  // The section's value of a key; "" when the file, the section or the key is missing.
  std::string ReadSetting(const std::string& key) const;
  void WriteSetting(const std::string& key, const std::string& value) const;
  // A key read as a whole number (atoi); `value` stays when the key is missing or empty.
  void ReadSetting(const std::string& key, int& value) const;
  void WriteSetting(const std::string& key, int value) const;

  ui::mfc::CToolTipCtrl* ToolTip() const { return tooltip_.get(); }
  CLayerComboBox* LayerBox() const { return layerBox_; }

 protected:
  // The common opening: icon, tooltips, mouse relays, the layer box of control `layerId` (0 none).
  void InitCommon(int layerId);
  void AddPictureButton(int controlId, int iconId, int tipId);
  // Selects the stored layer name when the list holds it exactly.
  void RestoreLayer();
  void StoreLayer() const;
  void OnHelpCommand() override;

 private:
  std::string section_;
  int helpTopic_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  CLayerComboBox* layerBox_ = nullptr;
};

// A symbol's own dialog, whose closing work (its settings, layer and numbers) runs once: on OK, on
// Cancel or when the dialog goes without either, and only once it was shown. Each such dialog's
// destructor calls Close(), as the work is its own.
class CSymbolDialog : public CSymdocDialog {
 public:
  using CSymdocDialog::CSymdocDialog;

 protected:
  // The dialog is up: from now on its closing work runs.
  void MarkShown() { shown_ = true; }
  void Close();
  // Closes and ends the dialog with `answer`.
  void CloseWith(int answer);
  void OnCancel() override;
  // The closing work itself.
  virtual void Closing() = 0;

 private:
  bool shown_ = false, closed_ = false;
};

// Opens the library's help at a topic; without the help file the host shows string 6.
void ShowSymdocHelp(int topic);
// Full path of the settings file ("" before the library was bound).
std::string SettingsFile();

}  // namespace symdoc
