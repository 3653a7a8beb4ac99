#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/combobox.h"
#include "ui/mfc/dialog.h"

namespace ui::mfc {
class CToolTipCtrl;
}

namespace appbase {

class CTipWnd;
class CTipButton;

// The dialog base of every dialog of the libraries that compile the layer in. It reads its help topic
// from hidden control 6 of its layout, runs modal or modeless beside the host's input loop (the host told
// by its 38 and 37), passes OK and Cancel to an owner dialog first, and closes its child pages with it:
// the close work (CanClose) runs once per dialog object.
class CDlgBase : public ui::mfc::CDialog {
 public:
  // The id of the hidden control whose text is the help topic.
  static constexpr int kHelpTopicControl = 6;

  explicit CDlgBase(const ui::mfc::DialogTemplate& layout, ui::TComponent* owner = nullptr);

  bool DoModalOk() { return DoModal() == ui::mfc::IDOK; }
  // Modeless, beside the host's input loop: returns once the host's library-window state has ended.
  virtual bool CreateModeless();
  virtual bool ShowModeless() { return CreateModeless(); }
  // The close work, once: a modeless dialog ends the host's library-window state; child pages are told.
  // Derived dialogs override it (false keeps the dialog open) and call the base at the end.
  virtual bool CanClose(bool ok);
  virtual void OnHelp();
  // Windows help of the application's help file with the dialog's own topic (the caller's data is not
  // used), under the wait cursor; a help that cannot be shown gives the toolkit's prompt 61703.
  virtual void WinHelp(std::uint32_t data, std::uint32_t command);
  static constexpr int kFailedToLaunchHelpPrompt = 61703;

  int HelpContext() const { return helpContext_; }
  bool Modal() const { return modal_; }
  bool Initialised() const { return initialised_; }
  void SetInitialised(bool value) { initialised_ = value; }
  void SetOwnerDialog(CDlgBase* owner) { ownerDialog_ = owner; }
  void AddChildDialog(CDlgBase* child) { children_.push_back(child); }
  std::int32_t HostWindow() const { return hostWindow_; }

  // Helpers of the derived dialogs.
  void RefreshControls();
  ui::TControl* GetDlgItemWnd(int id) const { return GetDlgItem(id); }
  void EnableItem(int id, bool enable);
  void SetDlgIcon(int iconId, bool big) { SetIcon(iconId, big); }
  void AddButtonTip(ui::mfc::CToolTipCtrl* tooltip, int textId, int iconId, int controlId);
  // Minimised around a step in the drawing; with shrink the window's top comes 120 px lower. The
  // placement before the first minimising comes back when the dialog is shown normally again, so a
  // dialog stands as it was after any number of steps.
  void ShowMinimized(bool minimize, bool shrink);
  void ShellOpen(const std::string& path);

  // Combo boxes (by object, or by id in the ById forms).
  static bool GetComboItemText(ui::TComboBox* combo, std::string& text, int index);
  bool GetComboItemTextById(int id, std::string& text, int index) const;
  static int FindComboNumber(ui::TComboBox* combo, std::string& text, double value);
  static int SelectComboValue(ui::TComboBox* combo, std::string& text, bool setText, bool addIfMissing, bool exactOnly);
  int SelectComboValueById(int id, std::string& text, bool setText, bool addIfMissing, bool exactOnly);
  static void GetComboText(ui::TComboBox* combo, std::string& text, bool editText, bool firstIfEmpty);
  void GetComboTextById(int id, std::string& text, bool editText, bool firstIfEmpty);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelpCommand() override { OnHelp(); }

 private:
  std::vector<CDlgBase*> children_;
  int helpContext_ = 0;
  bool closing_ = false;
  std::int32_t hostWindow_ = 0;
  CDlgBase* ownerDialog_ = nullptr;
  bool modal_ = true;
  bool initialised_ = false;
  std::optional<ui::TRect> placementBeforeMinimized_;
};

// The dialog base with button tips: a tooltip control of the toolkit, or the library's own tip window.
class CDlgBase2 : public CDlgBase {
 public:
  // The caption margin the own tip window leaves at the foot of the dialog.
  static constexpr int kTipCaptionMargin = 42;

  explicit CDlgBase2(const ui::mfc::DialogTemplate& layout, ui::TComponent* owner = nullptr);
  ~CDlgBase2() override;

  bool CanClose(bool ok) override { return CDlgBase::CanClose(ok); }
  void SetButtonTip(int textId, int iconId, int controlId);
  void SetButtonOwnTip(int textId, int iconId, int* tipData, CTipButton* button, bool show);
  void EnableOwnTips(bool on);
  void EnsureTipWnd();
  bool RegisterTips(ui::TWinControl* owner);
  // A mouse move over the dialog (client pixels): the own tip of the control under it.
  void OnMouseMoveTip(int x, int y);
  // A message before the dialog sees it: activates the tooltip once, then relays the move.
  void PreTranslateMouseMove(ui::TControl* over);

  bool OwnTips() const { return ownTips_; }
  ui::mfc::CToolTipCtrl* ToolTip() const { return tooltip_.get(); }
  CTipWnd* TipWnd() const { return tipWnd_; }

  void MouseMove(ui::TShiftState shift, int x, int y) override;

 protected:
  bool OnInitDialog() override;

 private:
  bool ownTips_ = false;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  CTipWnd* tipWnd_ = nullptr;  // a child control: the dialog frees it
  bool activatePending_ = false;
};

}  // namespace appbase
