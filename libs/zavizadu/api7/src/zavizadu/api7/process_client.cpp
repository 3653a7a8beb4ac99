/*
 * Builds an API-7 process with its panel and fills the panel's pages with controls. StartProcess
 * makes the process, connects a CEventSink7 to it, applies the settings and then runs BuildPages,
 * which adds a page per id and calls OnPanelPage so that a derived class can add its controls. The
 * Add methods work on controls_, the collection of the page added last, so they belong inside that
 * hook. Later panel events come back through the other hooks.
 */
#include "zavizadu/api7/process_client.h"

#include "zavizadu/api7/com_errors.h"
#include "zavizadu/api7/event_sinks.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "libkit/application7_binding.h"
#include "ui/messagebox.h"

namespace api7 {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;

// The settings a control takes after its texts (whether it takes input, whether it is enabled, the
// number the host keeps), as the library passes them.
constexpr int kListNumber = 0;
constexpr int kButtonNumber = 2;
constexpr std::int32_t kAtTheEnd = -1;
constexpr std::int32_t kProcessSetting18 = -1;

}  // namespace

CProcessClient::~CProcessClient() = default;

// By default commands and value changes answer true, so each is followed by OnPanelRefresh, and a
// stop event is answered with true.
bool CProcessClient::OnPanelCommand(int) { return true; }
bool CProcessClient::OnPanelValue(int, const app7::Variant&) { return true; }
bool CProcessClient::OnPanelStop() { return true; }
void CProcessClient::OnPanelPage(int) {}
void CProcessClient::OnPanelRefresh() {}

// Derived classes fill pageIds_ and set panelHidden_ before this call, since both are read here;
// OnPanelPage runs before it returns.
bool CProcessClient::StartProcess(int titleId, int option) {
  if (titleId == 0) {
    try {
      // Ends every sink on the module's list, including those that serve other clients.
      TerminateEventSinks();
    } catch (const com::ComError&) {
      // Ending the old process's sinks may fail; the new process is made all the same.
    }
    process_.Reset();
  }
  // Nothing new has been made at this point; with a nonzero title id the process held before stays
  // in place.
  if (!libkit::BindApplication7()) return false;
  try {
    app7::IProcess* made = nullptr;
    libkit::Call<app7::IApplication>(libkit::Application7()->NewProcess(&made));
    process_ = libkit::ComPtr<app7::IProcess>::Adopt(made);
    // Connected before the settings and pages, so events raised while the panel is being built
    // already reach the hooks. The sink keeps a plain pointer to this client.
    CEventSink7::Create(process_.get(), this);
    libkit::Call<app7::IProcess>(process_->SetLayout(option));
    libkit::Call<app7::IProcess>(process_->SetCaption(appbase::LoadLibWideString(titleId)));
    libkit::Call<app7::IProcess>(process_->SetPanelVisible(panelHidden_ ? 0 : 1));
    libkit::Call<app7::IProcess>(process_->SetSetting18(kProcessSetting18));
    libkit::Call<app7::IProcess>(process_->Panel(panel_.Out()));
    BuildPages();
    return true;
  } catch (const com::ComError& error) {
    ShowComError(error);
  } catch (const char* text) {
    LibMessageBox(text ? text : "", ui::MB_ICONERROR);
  }
  // A failure may come halfway through the build, so whatever was obtained is dropped, from the
  // controls outward to the process.
  controls_.Reset();
  panel_.Reset();
  process_.Reset();
  return false;
}

void CProcessClient::BuildPages() {
  bool first = true;
  // Id 0 adds no page but still reaches the hook, with the controls of the page before it. With
  // ids 10, 0, 20 there are two pages, the first is active, the hook runs three times, and
  // controls added for 0 land on page 10.
  for (const std::int32_t id : pageIds_) {
    if (id != 0 && panel_) {
      libkit::ComPtr<app7::IPage> page;
      libkit::Call<app7::IPanel>(panel_->AddPage(appbase::LoadLibWideString(id), page.Out()));
      libkit::Call<app7::IPage>(page->Controls(controls_.Out()));
      libkit::Call<app7::IPage>(page->SetActive(first ? 1 : 0));
      first = false;
    }
    OnPanelPage(id);
  }
}

// The caller owns the returned reference and releases it after asking for the typed interface,
// even when the control does not have that interface.
com::IUnknown* CProcessClient::NewControl(std::int32_t kind) {
  if (!controls_) return nullptr;
  com::IUnknown* made = nullptr;
  libkit::Call<app7::IControls>(controls_->Add(kind, &made));
  return made;
}

void CProcessClient::SetTexts(app7::IControl& control, int captionId, int hintId, int input, int enabled, int number) {
  libkit::Call<app7::IControl>(control.SetCaption(appbase::LoadLibWideString(captionId)));
  // The caption's text id doubles as the control's id, which is what OnPanelValue receives; two
  // controls with the same caption cannot be told apart there.
  libkit::Call<app7::IControl>(control.SetId(captionId));
  libkit::Call<app7::IControl>(control.SetHint(appbase::LoadLibWideString(hintId)));
  libkit::Call<app7::IControl>(control.SetTip(appbase::LoadLibWideString(hintId)));
  libkit::Call<app7::IControl>(control.SetInput(input));
  libkit::Call<app7::IControl>(control.SetEnabled(enabled));
  libkit::Call<app7::IControl>(control.SetNumber(number));
}

libkit::ComPtr<app7::IListControl> CProcessClient::AddListControl(int captionId, int hintId, const int* values, int count,
                                                          int index, int minimum, int maximum) {
  com::IUnknown* made = NewControl(app7::kControlValueList);
  const auto list = libkit::ComPtr<app7::IListControl>::From(made);
  if (made) made->Release();
  if (!list) return list;
  // Runs from the first value to the last, not from least to greatest, so it spans the list only
  // when the values are sorted: 100, 150, 200 gives 100 to 200. A single value sets no range.
  if (count > 0 && values[0] != values[count - 1])
    libkit::Call<app7::IListControl>(list->SetRange(static_cast<double>(values[0]), static_cast<double>(values[count - 1])));
  libkit::Call<app7::IListControl>(list->SetObject(0));
  SetTexts(*list.get(), captionId, hintId, 1, 1, kListNumber);
  for (int i = 0; i < count; ++i) libkit::Call<app7::IListControl>(list->AddValue(std::int32_t{values[i]}));
  if (count > 0) {
    // An index outside the list selects the first value: index 5 of 3 values becomes 0. An empty
    // list gets no value at all.
    if (index < 0 || index >= count) index = 0;
    libkit::Call<app7::IListControl>(list->SetValue(std::int32_t{values[index]}));
  }
  // Explicit limits are set after the list's own range; equal ones, such as 0 and 0, leave that
  // range as it is.
  if (minimum != maximum) libkit::Call<app7::IListControl>(list->SetRange(std::int32_t{minimum}, std::int32_t{maximum}));
  return list;
}

// Makes a button control with a single item; captionId serves as the control's id, the item's id
// and the source of all its texts.
libkit::ComPtr<app7::IButtonControl> CProcessClient::AddButton(int captionId, int bitmapId, bool flagA, bool flagB) {
  com::IUnknown* made = NewControl(app7::kControlButtons);
  const auto button = libkit::ComPtr<app7::IButtonControl>::From(made);
  if (made) made->Release();
  if (!button) return button;
  libkit::Call<app7::IButtonControl>(button->SetStyle(0));
  libkit::Call<app7::IButtonControl>(button->SetModule(appbase::GetModuleInstance()));
  libkit::Call<app7::IButtonControl>(button->SetInput(1));
  libkit::Call<app7::IButtonControl>(button->SetCaption(appbase::LoadLibWideString(captionId)));
  libkit::Call<app7::IButtonControl>(button->SetId(captionId));
  libkit::Call<app7::IButtonControl>(button->SetHint(appbase::LoadLibWideString(captionId)));
  libkit::Call<app7::IButtonControl>(button->SetTip(appbase::LoadLibWideString(captionId)));
  libkit::Call<app7::IButtonControl>(button->SetInput(1));
  libkit::Call<app7::IButtonControl>(button->SetEnabled(1));
  libkit::Call<app7::IButtonControl>(button->SetNumber(kButtonNumber));
  // The item has to exist before the calls below, which address it by its id.
  libkit::Call<app7::IButtonControl>(button->AddItem(captionId, std::int32_t{bitmapId}, kAtTheEnd));
  libkit::Call<app7::IButtonControl>(button->SetItemEnabled(captionId, flagA ? 1 : 0));
  libkit::Call<app7::IButtonControl>(button->SetItemChecked(captionId, flagB ? 1 : 0));
  libkit::Call<app7::IButtonControl>(button->SetItemText(captionId, appbase::LoadLibWideString(captionId)));
  return button;
}

libkit::ComPtr<app7::ISeparatorControl> CProcessClient::AddSeparator() {
  com::IUnknown* made = NewControl(app7::kControlSeparator);
  const auto separator = libkit::ComPtr<app7::ISeparatorControl>::From(made);
  if (made) made->Release();
  if (separator) libkit::Call<app7::ISeparatorControl>(separator->SetStyle(0));
  return separator;
}

}  // namespace api7
