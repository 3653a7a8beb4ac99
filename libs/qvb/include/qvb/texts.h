#pragma once

// Texts the QVB editor shows and writes, in one place.

namespace qvb {

inline constexpr const char* kProgramTitle = "QVBedit";
inline constexpr const char* kWarningTitle = "Внимание!";
inline constexpr const char* kSaveQuestionTitle = "Сохранение";

inline constexpr const char* kEditorName = "Редактор QVB v1.4.4 ";
inline constexpr const char* kMakerName = "ЗАО ВЕЛЬМОРА";
// The main window's caption before the first file was read.
inline constexpr const char* kDesignCaption = "Редактор QVB 1.0 Beta";

// A file whose name holds this is a template: it is never saved in place nor backed up.
inline constexpr const char* kTemplateMark = "Шаблон";
inline constexpr const char* kTemplateFileName = "Шаблон.qvb";
inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kQvbExtension = ".qvb";

inline constexpr const char* kFileFilter = "База QVB (*.qvb)|*.qvb|Все файлы (*.*)|*.*";

inline constexpr const char* kSaveChangesInFile = "Сохранить изменения в файле '";
inline constexpr const char* kSaveChangesEnd = "' ?";
inline constexpr const char* kSaveChangesInNewFile = "Сохранить изменения в новом файле?";

inline constexpr const char* kLoadErrorPrefix = "Ошибка загрузки базы. Ошибка № ";
inline constexpr const char* kLoadErrorAdvice =
    "Проверьте целостность файла или обратитесь в техническую поддержку.";
inline constexpr const char* kSaveErrorPrefix = "Непредвиденная ошибка. Err ";
inline constexpr const char* kTooManyTypeSizes =
    "В данной версии программы нет возможности загружать более 3000 типоразмеров";

inline constexpr const char* kDatabaseEntryPrefix = "База [DATA_";
inline constexpr const char* kSpecificationEntryPrefix = "Спецификация ";

}  // namespace qvb
