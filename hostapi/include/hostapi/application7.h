#pragma once

#include <cstdint>
#include <string>

#include "hostapi/automation_params.h"
#include "hostapi/com.h"
#include "platform/codepage.h"

// The host's newer application object (dispatch id 103 of the automation root), as far as libraries
// call it: the active sheet's views, each with its name, made current by a call; and the libraries the
// host runs for the sheet, each named by its title, which can be asked to run a command once the
// current one has ended. One interface serves both roles where the host's ids do (the library
// collection answers the view's id, a library entry the named object's). Every method answers a
// result code; the out pointers carry one reference for the caller.

namespace dt::app7 {

inline constexpr com::Iid kIidApplication = "{6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7}";
inline constexpr com::Iid kIidSheetDocument = "{53CDC510-99EA-4736-8542-194F4D8FB32B}";
inline constexpr com::Iid kIidViews = "{901F85DE-FA5A-4314-BD75-066A79AF20A8}";
inline constexpr com::Iid kIidView = "{80F95B5B-DB8A-46B7-8C22-605A0AECD597}";
inline constexpr com::Iid kIidNamedObject = "{9D6E9AE1-7DDF-4354-B8D0-E12023B186FA}";

class IViews;
class IView;
class INamedObject;

class IApplication : public com::IUnknown {
 public:
  // Slot 20: the active sheet (E_FAIL when no sheet or fragment is active).
  virtual com::HResult ActiveSheet(com::IUnknown** out) = 0;
};

class ISheetDocument : public com::IUnknown {
 public:
  // Slot 11: the sheet's views.
  virtual com::HResult Views(IViews** out) = 0;
  // Slot 12: the libraries the host runs for the document (an object of kIidView's interface).
  virtual com::HResult Libraries(IView** out) = 0;
};

class IViews : public com::IUnknown {
 public:
  virtual com::HResult Count(std::int32_t* count) = 0;  // slot 12
  // Slot 13: the view at a 0-based index (an integer variant); E_FAIL past the end.
  virtual com::HResult Item(const automation::PropertyValue& index, com::IUnknown** out) = 0;
};

class IView : public com::IUnknown {
 public:
  // Slot 13: makes the view the current one when the value is non-zero.
  virtual com::HResult SetCurrent(std::int32_t value) = 0;
  // Slot 14, of the library collection: the library whose title is the text variant (E_FAIL for an
  // empty or non-text name); a view answers E_NOTIMPL.
  virtual com::HResult Library(const automation::PropertyValue& title, INamedObject** out) = 0;
};

class INamedObject : public com::IUnknown {
 public:
  // Slot 15: the name, as a wide text.
  virtual com::HResult Name(std::u16string* name) = 0;
  // Slot 16, of a library entry: runs the library's command (with its argument and flag) after the
  // command now running has ended; the 16-bit result is 1 when queued. A view answers E_NOTIMPL.
  virtual com::HResult RunCommand(std::int32_t command, std::int32_t argument, std::int16_t flag,
                                  std::int16_t* result) = 0;
};

// Wide texts of the interface and the UTF-8 texts of memory.
inline std::u16string ToWide(std::string_view utf8) {
  std::u16string wide;
  for (char32_t c : platform::Utf8ToCodePoints(utf8)) {
    if (c < 0x10000) {
      wide += static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      wide += static_cast<char16_t>(0xD800 + (c >> 10));
      wide += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return wide;
}

inline std::string FromWide(std::u16string_view wide) {
  std::u32string points;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char32_t c = wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size()) {
      points += 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(wide[++i]) - 0xDC00);
    } else {
      points += c;
    }
  }
  return platform::CodePointsToUtf8(points);
}

}  // namespace dt::app7
