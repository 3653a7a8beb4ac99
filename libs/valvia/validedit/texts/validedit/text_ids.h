#pragma once

// Ids of the validating edit's texts in a library's string table. Apart from the edit, so that a
// library's model can fill its table without linking the edit.
namespace valvia::validedit_texts {

constexpr int kCaptionText = 60001;  // "Сообщение библиотеки"
constexpr int kRangeText = 60002;    // "Значение выходит за границы диапазона"
constexpr int kSyntaxText = 60003;   // "Синтаксическая ошибка в выражении"

}  // namespace valvia::validedit_texts
