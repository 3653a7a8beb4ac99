/*
 * Turns Windows-style flags, or a dialog type with a set of button bits, into a MessageRequest and
 * passes it to the current backend, whose answer is returned as the button's id. The request
 * carries the buttons in display order and the one that is the default. Names and ids of buttons
 * are converted through one table; ShowMessage ignores the answer.
 */
#include "ui/messagebox.h"

#include <algorithm>
#include <utility>

#include "ui/types.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/component.h"

namespace ui {

namespace {

// The position is the button's id, so entries must not be reordered; slot 0 means no button.
const char* const kButtonNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "All", "NoToAll", "YesToAll"};

std::string IconOf(unsigned flags) {
  // The icon sits in bits 4 to 7: MB_YESNO | MB_ICONWARNING is 0x34, and the mask leaves 0x30.
  switch (flags & 0xF0u) {
    case MB_ICONERROR:
      return "error";
    case MB_ICONQUESTION:
      return "question";
    case MB_ICONWARNING:
      return "warning";
    case MB_ICONINFORMATION:
      return "information";
    default:
      return "";
  }
}

}  // namespace

const char* ButtonName(int id) {
  return id > 0 && id < static_cast<int>(sizeof(kButtonNames) / sizeof(kButtonNames[0])) ? kButtonNames[id] : "";
}

int ButtonId(const std::string& name) {
  for (int id = 1; id < static_cast<int>(sizeof(kButtonNames) / sizeof(kButtonNames[0])); ++id)
    if (SameText(name, kButtonNames[id])) return id;
  // 0 is no button's id, so it reports an unknown name.
  return 0;
}

int MessageBox(int, const std::string& text, const std::string& caption, unsigned flags) {
  MessageRequest request;
  request.text = text;
  request.caption = caption;
  request.icon = IconOf(flags);
  // The low four bits choose the button set; a value not listed gets a lone OK.
  switch (flags & 0x0Fu) {
    case MB_OKCANCEL:
      request.buttons = {IDOK, IDCANCEL};
      break;
    case MB_ABORTRETRYIGNORE:
      request.buttons = {IDABORT, IDRETRY, IDIGNORE};
      break;
    case MB_YESNOCANCEL:
      request.buttons = {IDYES, IDNO, IDCANCEL};
      break;
    case MB_YESNO:
      request.buttons = {IDYES, IDNO};
      break;
    case MB_RETRYCANCEL:
      request.buttons = {IDRETRY, IDCANCEL};
      break;
    default:
      request.buttons = {IDOK};
      break;
  }
  // MB_DEFBUTTONn past the last button means the first, as Windows takes it.
  const unsigned index = (flags >> 8) & 0x0Fu;
  // MB_YESNO | MB_DEFBUTTON2 gives index 1, which is IDNO; with MB_DEFBUTTON3 the index 2 is past
  // the end and IDYES is taken.
  request.defaultButton = request.buttons[index < request.buttons.size() ? index : 0];
  return CurrentBackend().ShowMessage(request);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return MessageBox(Application().Handle(), text, caption, flags);
}

int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int) {
  // Both tables are indexed by the dialog type and must follow the order of TMsgDlgType.
  static const char* const captions[] = {"Предупреждение", "Ошибка", "Информация", "Подтверждение", ""};
  static const char* const icons[] = {"warning", "error", "information", "question", ""};
  // This table sets the display order, whatever the order of the bits: mbCancel | mbYes shows Yes,
  // then Cancel.
  static const std::pair<TMsgDlgBtn, int> order[] = {{mbYes, mrYes},     {mbNo, mrNo},           {mbOK, mrOk},
                                                     {mbCancel, mrCancel}, {mbAbort, mrAbort},   {mbRetry, mrRetry},
                                                     {mbIgnore, mrIgnore}, {mbAll, mrAll},       {mbNoToAll, mrNoToAll},
                                                     {mbYesToAll, mrYesToAll}};
  MessageRequest request;
  request.text = text;
  request.caption = type == mtCustom ? Application().Title() : captions[type];
  request.icon = icons[type];
  for (const auto& [bit, result] : order)
    if (buttons & bit) request.buttons.push_back(result);
  // An empty set becomes OK, which also keeps front() below valid.
  if (request.buttons.empty()) request.buttons.push_back(mrOk);
  request.defaultButton = request.buttons.front();
  // OK is preferred to Yes, and Yes to the first button: Yes with OK defaults to OK, Abort with
  // Retry to Abort.
  for (int preferred : {mrOk, mrYes})
    if (std::find(request.buttons.begin(), request.buttons.end(), preferred) != request.buttons.end()) {
      request.defaultButton = preferred;
      break;
    }
  return CurrentBackend().ShowMessage(request);
}

void ShowMessage(const std::string& text) {
  MessageRequest request;
  request.text = text;
  request.caption = Application().Title();
  request.buttons = {IDOK};
  request.defaultButton = IDOK;
  CurrentBackend().ShowMessage(request);
}

}  // namespace ui
