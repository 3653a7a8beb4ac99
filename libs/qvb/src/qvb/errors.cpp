/*
 * Turns an error code into the number and text shown to the user, and frames them as a load or a
 * save message. Both messages take their parts from Describe, so a code reads the same in either
 * one.
 */
#include "qvb/errors.h"

#include "qvb/texts.h"

namespace qvb {

ErrorInfo Describe(ErrorCode code) {
  switch (code) {
    case ErrorCode::FileNotFound:
      return {53, "Файл не найден"};
    case ErrorCode::FileAccess:
      return {75, "Ошибка доступа к файлу"};
    case ErrorCode::OutOfRange:
      return {9, "Индекс вне допустимого диапазона"};
    case ErrorCode::Overflow:
      return {6, "Переполнение"};
    case ErrorCode::BadEditingTime:
      return {13, "Несоответствие типа"};
    case ErrorCode::NoDatabase:
      return {380, "В файле нет внутренних баз или завершающего [END]"};
    case ErrorCode::TreeFull:
      return {7, "Нет свободного номера для объекта 1001"};
    case ErrorCode::NotInCodePage:
      return {5, "Символ, которого нет в кодировке Windows-1251"};
  }
  return {5, "Недопустимый аргумент"};
}

std::string LoadErrorMessage(ErrorCode code) {
  const ErrorInfo info = Describe(code);
  // FileNotFound ends the first line with "53 : Файл не найден"; the advice follows on a line of
  // its own, which the save message does not have.
  return std::string(kLoadErrorPrefix) + std::to_string(info.number) + " : " + info.text + "\r\n" +
         kLoadErrorAdvice;
}

std::string SaveErrorMessage(ErrorCode code) {
  const ErrorInfo info = Describe(code);
  return std::string(kSaveErrorPrefix) + std::to_string(info.number) + " : " + info.text;
}

}  // namespace qvb
