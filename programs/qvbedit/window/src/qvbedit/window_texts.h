/*
 * Holds the window's Russian captions and messages, together with the registry names, help topics
 * and file names that go with them. Many messages are pieces: a start ending in an open quote or
 * bracket, a value added where it is used, and an end piece or closing sign. A change to one piece
 * must keep the join intact, its blanks included.
 */
#pragma once

// The main window's own texts: captions, labels, tooltips and messages.
namespace qvbedit {

inline constexpr const char* kMainCaption = "Редактор QVB 1.0 Beta";
inline constexpr const char* kAttentionError = "Внимание, ошибка!";

// Registration of the file type.
inline constexpr const char* kClassesRoot = "HKEY_CLASSES_ROOT";
// In the Windows registry a file class is a key with a descriptive name, and its verbs are the
// commands offered for such files. The class and verb are identifiers, while the two Russian texts
// are what the user reads.
inline constexpr const char* kFileClass = "QVBfile";
inline constexpr const char* kFileClassName = "Управляющий файл базы ДРАФТОН-Объекта";
inline constexpr const char* kOpenVerb = "Open";
inline constexpr const char* kOpenVerbName = "Открыть в Редакторе QVB";

// Exit.
inline constexpr const char* kSaveBeforeExit = "Сохранить изменения в файле '";
// Closes the quote opened in kSaveBeforeExit, with the file name between them.
inline constexpr const char* kSaveBeforeExitEnd = "' ?";

// Object tree.
inline constexpr const char* kTreeLabelStart = "Дерево базы (объектов: 0)";
// Needs the count and a closing bracket after it, unlike kTreeLabelStart, which is a complete
// label for an empty tree.
inline constexpr const char* kTreeLabel = "Дерево базы (Объектов: ";
inline constexpr const char* kBadNameStart = "Имя строки дерева ";
// Begins with a blank because the row's name stands directly before it.
inline constexpr const char* kBadNameMiddle = " задано неверно!";
inline constexpr const char* kBadNameAdvice =
    "В начале каждой строки следует указывать уникальный порядковый номер, например '0302 Окна'.";
// Ends in an open quote, so the new name and a closing quote have to follow.
inline constexpr const char* kBadNameRenamed = "Строка была автоматически переименована в '";
// The number in the text has to agree with kMaxObjects, the last slot that the row commands use.
inline constexpr const char* kTableFull = "В этой версии нельзя создавать более 1000 объектов в структуре!";
inline constexpr const char* kCannotDelete = "Объект нельзя удалять!";
inline constexpr const char* kRootEntry = "<Не определено>";

// Row fields.
inline constexpr const char* kNumberTaken = "Такой порядковый номер уже есть для строки: ";
inline constexpr const char* kNumberMustBeUnique = "Номер должен быть уникальным!";
inline constexpr const char* kParentIsSelf =
    "Вы указали номер ссылки, который совпадает с номером объекта! Укажите другой номер.";
// Puts into words the rule that a parent's record number may not be greater than its child's,
// which AnalyseStructure also checks.
inline constexpr const char* kParentAfter = "Родительский объект должен стоять первее текущего объекта!";
inline constexpr const char* kParentMissing =
    "Вы указали номер ссылки, которой не существует! Следует сперва создать родительский объект.";
inline constexpr const char* kParentNotFound = "Каталог объектов с порядковым номером ";
inline constexpr const char* kParentNotFoundEnd = " в дереве базы не найден!";
inline constexpr const char* kBadViewName = "Неправильное имя вида: ";
inline constexpr const char* kObjectTypeSizes = "Типоразмеры объекта (";
inline constexpr const char* kObjectTypeSizesEnd = ") :";

// A text holding the delimiter of its field in the file.
inline constexpr const char* kRefusedText = "Текст нельзя сохранить: в этом поле не допускается ";

// Internal databases and type sizes.
inline constexpr const char* kDatabaseEntry = "База [DATA_";
// A complete message, while kDatabaseEntry above it is a prefix whose bracket is still open.
inline constexpr const char* kCannotDeleteFirstDatabase = "Нельзя удалять первую базу";
inline constexpr const char* kAttentionShort = "Внимание";
inline constexpr const char* kKeepOneTypeSize = "В базе должен остаться хотя бы один типоразмер!";
inline constexpr const char* kChooseTypeSize = "Выберите типоразмер базы (Типоразмеров: ";

// Parameters, groups, specifications.
inline constexpr const char* kCannotDeleteSystem = "Нельзя удалять системные свойства, когда их меньше 15!";
inline constexpr const char* kSpreadStart = "Строка '";
// Follows kSpreadStart and closes its quote around the inserted text.
inline constexpr const char* kSpreadEnd = "' была скопирована по всем объектам внутренней базы";
inline constexpr const char* kTooManyGroups = "Количество групп свойств не должно превышать 10!";
inline constexpr const char* kTooManySpecifications = "Количество спецификаций не должно превышать 10!";
inline constexpr const char* kSpecificationEntry = "Спецификация ";

// Help topics.
inline constexpr const char* kHelpViewer = "hh";
// The topics below are page names inside this help file, so their spelling must match the pages
// and cannot be changed here alone.
inline constexpr const char* kHelpFile = "Help.chm";
inline constexpr const char* kTopicMain = "main.htm";
inline constexpr const char* kTopicBases = "bases.htm";
inline constexpr const char* kTopicTree = "tree.htm";
inline constexpr const char* kTopicData = "data.htm";
inline constexpr const char* kTopicProperties = "propertity.htm";
inline constexpr const char* kTopicSpecification = "specification.htm";
inline constexpr const char* kTopicTemplates = "maindlg.htm";
inline constexpr const char* kTopicInfo = "info.htm";
// Opened from the database properties window, by its "?" button and by F1.
inline constexpr const char* kTopicDatabaseProperties = "prbase.htm";

// Files of the program's folder.
inline constexpr const char* kIdListFile = "IDBase.txt";
// Its entries end at the first empty line, as ReadSpecificationWords reads them, and no more than
// kSpecWordEntries are kept.
inline constexpr const char* kSpecWordsFile = "specification.txt";
inline constexpr const char* kTextEditor = "notepad.exe";
inline constexpr const char* kCodeWord = "Korvex";

}  // namespace qvbedit
