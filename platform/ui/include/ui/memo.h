#pragma once

#include <string>
#include <vector>

#include "ui/edit.h"
#include "ui/export.h"

namespace ui {

// A multi-line edit: an edit whose text holds lines joined by CR LF. Enter types a line break while
// WantReturns is set (and is then no dialog key); Tab and Esc stay dialog keys.
class UI_API TMemo : public TEdit {
 public:
  explicit TMemo(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value) { wantReturns_ = value; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style) { scrollBars_ = style; }
  std::vector<std::string> Lines() const;

  void DefaultChar(TChar key) override;
  unsigned WantKeys() const override { return wkArrows | (wantReturns_ ? wkEnterEsc : 0u); }

 protected:
  // A memo takes the clipboard's text whole.
  void WMPaste() override;

 private:
  bool wantReturns_ = true;
  TScrollStyle scrollBars_ = ssNone;
};

}  // namespace ui
