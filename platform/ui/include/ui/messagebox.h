#pragma once

#include <string>

#include "ui/export.h"

namespace ui {

// Message box flags and results with the Windows values.
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                          MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10,
                          MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
                          MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
                          MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
                          MB_DEFBUTTON4 = 0x300, MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000,
                          MB_TASKMODAL = 0x2000, MB_HELP = 0x4000, MB_SETFOREGROUND = 0x10000,
                          MB_TOPMOST = 0x40000;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
                     IDCLOSE = 8, IDHELP = 9;

// Shows a message box; the driver answers it from the script (its default button when the script
// does not, or the run fails in strict mode). Returns the ID of the button.
UI_API int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
UI_API int MessageBox(int ownerWindow, const std::string& text, const std::string& caption, unsigned flags);

// The VCL's message dialog: caption from the type, buttons as a set of TMsgDlgBtn bits; the default
// button is OK when present, else Yes, else the first. Returns the modal result of the button.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32,
                             mbIgnore = 64, mbAll = 128, mbNoToAll = 256, mbYesToAll = 512, mbHelp = 1024 };
UI_API int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int helpContext);
UI_API void ShowMessage(const std::string& text);

// Name of a button ID ("OK", "Cancel", "Yes"...), and the ID of a name (case ignored; 0 when unknown).
UI_API const char* ButtonName(int id);
UI_API int ButtonId(const std::string& name);

}  // namespace ui
