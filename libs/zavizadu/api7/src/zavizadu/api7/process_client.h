#pragma once

#include <cstdint>
#include <vector>

#include "libkit/com_ptr.h"

namespace api7 {

// The base of every process object: the API-7 process with its panel, the pages it builds from its
// page ids, and the hooks the panel's events reach (CEventSink7).
class CProcessClient {
 public:
  CProcessClient() = default;
  virtual ~CProcessClient();
  CProcessClient(const CProcessClient&) = delete;
  CProcessClient& operator=(const CProcessClient&) = delete;

  // Hook 0: a button of the panel was pressed; true asks for the refresh hook.
  virtual bool OnPanelCommand(int id);
  // Hook 1: a control's value changed; true asks for the refresh hook.
  virtual bool OnPanelValue(int id, const dt::app7::Variant& value);
  // Hook 2: the answer to the panel's stop event.
  virtual bool OnPanelStop();
  // Hook 3: called for each page id while the panel is built, the page's controls current.
  virtual void OnPanelPage(int pageId);
  // Hook 4: after hook 0 or 1 answered true.
  virtual void OnPanelRefresh();

  // Makes a new API-7 process with its panel: the caption is the library text of the title id, the
  // option goes to the process, a page for each page id. Title id 0 first ends the process held
  // before. False without API 7; a COM error is shown (ShowComError) and answers false with no
  // process held.
  bool StartProcess(int titleId, int option);

  // Controls of the page built last (for page hooks); each answers the control, empty when there is no
  // page to add to.
  libkit::ComPtr<dt::app7::IListControl> AddListControl(int captionId, int hintId, const int* values, int count, int index,
                                                int minimum, int maximum);
  libkit::ComPtr<dt::app7::IButtonControl> AddButton(int captionId, int bitmapId, bool flagA, bool flagB);
  libkit::ComPtr<dt::app7::ISeparatorControl> AddSeparator();

  const std::vector<std::int32_t>& PageIds() const { return pageIds_; }
  dt::app7::IProcess* Process() const { return process_.get(); }

 protected:
  bool panelHidden_ = false;
  libkit::ComPtr<dt::app7::IProcess> process_;
  libkit::ComPtr<dt::app7::IPanel> panel_;
  libkit::ComPtr<dt::app7::IControls> controls_;
  std::vector<std::int32_t> pageIds_;

 private:
  void BuildPages();
  dt::com::IUnknown* NewControl(std::int32_t kind);
  void SetTexts(dt::app7::IControl& control, int captionId, int hintId, int input, int enabled, int number);
};

}  // namespace api7
