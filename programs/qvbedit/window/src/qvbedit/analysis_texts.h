/*
 * Keeps the wording of the analysis results in one place. The fault lines end in a space so that
 * the number or name can be appended as it is.
 */
#pragma once

// The lines of the structure analysis: each is followed directly by a number or a name.
namespace qvbedit {

inline constexpr const char* kDuplicatedId = "В структуре дерева два или более раз повторяется идентификатор ";
inline constexpr const char* kNoFreeNumber = "Нет свободного номера для повторного идентификатора, номер оставлен: ";
inline constexpr const char* kSelfReference = "В структуре дерева идентификатор ссылается на самого себя ";
inline constexpr const char* kMissingParent = "В структуре дерева есть ссылка на несуществующий идентификатор ";
inline constexpr const char* kLaterParent = "В структуре дерева есть ссылка на объект, который стоит дальше ";
inline constexpr const char* kParentWithDatabase = "В структуре дерева есть родительский объект, который ссылается на базу ";
inline constexpr const char* kWrongViewName = "В структуре дерева есть проекция объекта с неправильным именем ";
// The exception: a complete sentence with nothing appended, which the analysis window shows in a
// message box when no line was produced.
inline constexpr const char* kNoFaults = "Ошибок в структуре базы не обнаружено!";

}  // namespace qvbedit
