#pragma once

// Texts of the calculator, in one place.

namespace qvbcalc {

inline constexpr const char* kSyntaxError = "! Ошибка в строке выражения! Позиция:";
inline constexpr const char* kDivisionByZero = "! Деление на ноль!";
inline constexpr const char* kCaseError = "! Ошибка в операнде CASE!";
inline constexpr const char* kSwitchError = "! Ошибка в операнде SWITCH!";
// A "(" whose group can never be replaced (no ")" after it).
inline constexpr const char* kBracketError = "! Ошибка в скобках!";

inline constexpr const char* kEmptyTextForm = "\"\"";
inline constexpr const char* kDone = "1";
inline constexpr const char* kNotDone = "0";
// EOF's truth texts: numbers, so that IF and the operators read them.
inline constexpr const char* kTrue = "1";
inline constexpr const char* kFalse = "0";

inline constexpr const char* kProgramTitle = "QVBedit";
inline constexpr const char* kConfirmStoredCommand =
    "Значение не было набрано в этом сеансе. Выполнить команду?\r\n\r\n";

inline constexpr int kMaxTextLength = 32767;

}  // namespace qvbcalc
