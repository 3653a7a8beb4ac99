#pragma once

#include <memory>

#include "host/automation/process_panel.h"

namespace ui {
class TForm;
}

namespace host {

// The property panel as a person sees it: a modeless toolkit form of the panel's pages and controls,
// shown (and traced) while the process runs and closed with it. A value the script sets shows in
// its list box.
class PanelForm {
 public:
  explicit PanelForm(const ProcessPanel& panel);
  ~PanelForm();
  PanelForm(const PanelForm&) = delete;
  PanelForm& operator=(const PanelForm&) = delete;
  void ShowValue(const PanelControl& control);

 private:
  std::unique_ptr<ui::TForm> form_;
};

}  // namespace host
