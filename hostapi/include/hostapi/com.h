#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// The few pieces of COM the host's interfaces use: interface ids written as their registry text
// ("{234EBFE0-477B-11D4-A840-00504E05BD01}", compared without regard to case), result codes, the
// reference-counted base, and the error a failing call raises.

namespace dt::com {

using Iid = std::string_view;
using HResult = std::int32_t;

inline constexpr HResult S_OK = 0;
inline constexpr HResult S_FALSE = 1;
inline constexpr HResult E_NOTIMPL = static_cast<HResult>(0x80004001u);
inline constexpr HResult E_NOINTERFACE = static_cast<HResult>(0x80004002u);
inline constexpr HResult E_POINTER = static_cast<HResult>(0x80004003u);
inline constexpr HResult E_FAIL = static_cast<HResult>(0x80004005u);
inline constexpr HResult E_INVALIDARG = static_cast<HResult>(0x80070057u);

inline constexpr Iid kIidUnknown = "{00000000-0000-0000-C000-000000000046}";

constexpr bool SameIid(Iid a, Iid b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

class IUnknown {
 public:
  // Slot 0: the object's interface of that id with a reference added; *out none and E_NOINTERFACE
  // when it has none.
  virtual HResult QueryInterface(Iid iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;   // slot 1
  virtual std::uint32_t Release() = 0;  // slot 2

 protected:
  virtual ~IUnknown() = default;
};

// A failed call through an interface: the interface's id and the result code, with the source and
// description of the error when the object that failed gave them (empty otherwise).
class ComError : public std::runtime_error {
 public:
  ComError(com::Iid iid, HResult code, std::string source = {}, std::string description = {})
      : std::runtime_error("COM error " + Hex(code) + " in interface " + std::string(iid)),
        iid_(iid),
        code_(code),
        source_(std::move(source)),
        description_(std::move(description)) {}
  const std::string& InterfaceId() const { return iid_; }
  HResult Code() const { return code_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }

 private:
  static std::string Hex(HResult code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x00000000";
    auto v = static_cast<std::uint32_t>(code);
    for (int i = 9; i >= 2; --i, v >>= 4) text[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
    return text;
  }
  std::string iid_;
  HResult code_;
  std::string source_;
  std::string description_;
};

// Raises the interface's error when the call failed or answered nothing (an invalid pointer).
inline void Check(Iid iid, HResult code) {
  if (code < 0) throw ComError(iid, code);
}
template <typename T>
T* CheckPointer(Iid iid, T* pointer) {
  if (!pointer) throw ComError(iid, E_POINTER);
  return pointer;
}

}  // namespace dt::com
