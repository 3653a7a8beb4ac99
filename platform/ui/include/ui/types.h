#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/export.h"

namespace ui {

class TObject;

using WORD = std::uint16_t;
// A typed character: one Unicode code point (strings stay UTF-8).
using TChar = char32_t;
// Colour as the VCL keeps it: 0x00BBGGRR, or 0x80000000 | index of a system colour.
using TColor = std::int32_t;
using TModalResult = int;

inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                              mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

// The VCL's set of modifier keys and mouse buttons.
class TShiftState {
 public:
  TShiftState() = default;
  TShiftState(TShiftFlag flag) : bits_(flag) {}
  bool Contains(TShiftFlag flag) const { return (bits_ & flag) != 0; }
  bool Empty() const { return bits_ == 0; }
  TShiftState& operator<<(TShiftFlag flag) { bits_ |= flag; return *this; }
  TShiftState& operator>>(TShiftFlag flag) { bits_ &= ~unsigned(flag); return *this; }
  unsigned Bits() const { return bits_; }
  friend bool operator==(TShiftState a, TShiftState b) { return a.bits_ == b.bits_; }

 private:
  unsigned bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(TPoint, TPoint) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  friend bool operator==(TRect, TRect) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

// Events take the Sender first, as the VCL's do, so a form's handler binds with Bind().
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, TChar& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// A member function as an event handler: pButtonOk->OnClick = Bind(this, &TMyDlg::pButtonOkClick).
template <class C, class R, class... A>
auto Bind(C* object, R (C::*method)(A...)) {
  return [object, method](A... args) { return (object->*method)(args...); };
}

// Windows virtual key codes.
inline constexpr WORD VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                      VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
                      VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
                      VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114,
                      VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F8 = 119, VK_F9 = 120,
                      VK_F10 = 121, VK_F11 = 122, VK_F12 = 123, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188,
                      VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190;

// Colours.
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                        clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                        clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
inline constexpr TColor clScrollBar = std::int32_t(0x80000000), clBackground = std::int32_t(0x80000001),
                        clActiveCaption = std::int32_t(0x80000002), clWindow = std::int32_t(0x80000005),
                        clWindowText = std::int32_t(0x80000008), clHighlight = std::int32_t(0x8000000D),
                        clHighlightText = std::int32_t(0x8000000E), clBtnFace = std::int32_t(0x8000000F),
                        clBtnShadow = std::int32_t(0x80000010), clGrayText = std::int32_t(0x80000011),
                        clBtnText = std::int32_t(0x80000012), clBtnHighlight = std::int32_t(0x80000014),
                        clInfoBk = std::int32_t(0x80000018), clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// 0x00BBGGRR of a colour; system colours take the classic Windows scheme.
UI_API std::uint32_t ColorToRGB(TColor color);

}  // namespace ui
