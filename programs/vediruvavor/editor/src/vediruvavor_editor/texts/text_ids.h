#pragma once

// String numbers of the texts more than one form shows.
namespace vedit::ids {

inline constexpr int kMessageCaption = 9361;    // "Сообщение библиотеки"
inline constexpr int kSaveQuestion = 9362;      // "Сохранить изменения Базы данных?"
inline constexpr int kCloseCaption = 9363;      // the caption of the save question on closing
inline constexpr int kErrorCaption = 9096;      // "Ошибка"
inline constexpr int kVersionText = 9340;       // "Версия 1.03"
inline constexpr int kTypeTitleBase = 9100;     // + element type: the type's title

}  // namespace vedit::ids
