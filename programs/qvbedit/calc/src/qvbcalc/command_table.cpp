#include <array>

#include "qvbcalc/commands.h"

namespace qvbcalc {
namespace {

constexpr ArgumentForm kPlain = ArgumentForm::Plain;
constexpr ArgumentForm kColon = ArgumentForm::Colon;
constexpr ArgumentForm kLines = ArgumentForm::LineBreaks;
constexpr bool kActs = true;  // a side effect: the confirmation hook is asked first
constexpr bool kNoActs = false;
constexpr bool kReads = true;  // reads a named file's bytes: a stored value could read any file, so asked too

const std::array<Command, 66> kCommands = {{
    {"MSG", "ИНФО", Msg},
    {"IN", "ВВОД", In},
    {"IF", "ЕСЛИ", If},
    {"CASE", "СЛУЧАЙ", Case, kColon},
    {"SWITCH", "УСЛ", Switch, kColon},
    {"EXIT", "ВЫХОД", Exit},
    {"END", "КОНЕЦ", Exit},
    {"ERASE", "ОЧИСТ", Erase},

    {"OPEN", "ОТКР", Open, kPlain, kNoActs, kReads},
    {"APPEND", "ПРОДОЛЖ", Append, kPlain, kActs},
    {"SAVE", "СОХР", Save, kPlain, kActs},
    {"READ", "ЧИТ", Read},
    {"WRITE", "ЗАП", Write, kLines, kActs},
    {"*WRITE", "*ЗАП", WriteQuoted, kLines, kActs},
    {"EOF", "ЧИТКОН", Eof},
    {"LOF", "ФБАЙТ", Lof},
    {"CLOSE", "ЗАКР", Close},
    {"@OPEN", "/ОТКР", OpenWhole, kPlain, kNoActs, kReads},
    {"@SAVE", "/СОХР", SaveWhole, kLines, kActs},
    {"FLEN", "ФДЛ", FileLength},
    {"FDATE", "ФДАТА", FileDate},
    {"ATTR", "АТР", Attributes},
    {"+ATTR", "+АТР", SetAttributes, kPlain, kActs},
    {"KILL", "СТЕР", Kill, kPlain, kActs},
    {"NAME", "ИМЯ", Rename, kPlain, kActs},
    {"COPY", "КОПИЯ", Copy, kPlain, kActs},
    {"DIR", "КАТ", MakeDir, kPlain, kActs},
    {"-DIR", "-КАТ", RemoveDir, kPlain, kActs},
    {"*DIR", "*КАТ", ListDir},
    {"PATH", "ПУТЬ", ProgramPath},
    {"SHELL", "ПУСК", Shell, kPlain, kActs},
    {"ACTIVE", "АКТИВ", Active, kPlain, kActs},
    {"KEY", "КЛАВ", Key, kPlain, kActs},
    {"DATE", "ДАТА", Date},
    {"TIME", "ВРЕМЯ", Time},
    {"SAVEREG", "СОХРРЕГ", SaveReg, kPlain, kActs},
    {"GETREG", "ВЗЯТРЕГ", GetReg},
    {"DELREG", "СТЕРРЕГ", DelReg, kPlain, kActs},

    {"RND", "ЛЮБОЕ", Rnd},
    {"ROUND", "ОКР", Round},
    {"ABS", "МОД", Abs},
    {"ATN", "АТН", Atn},
    {"COS", "КОС", Cos},
    {"SIN", "СИН", Sin},
    {"TAN", "ТАН", Tan},
    {"EXP", "ЭКС", Exp},
    {"LOG", "ЛОГ", Log},
    {"SQR", "КОР", Sqr},
    {"LEN", "ДЛ", Len},
    {"LEFT", "ЛЕВ", Left},
    {"RIGHT", "ПРАВ", Right},
    {"MID", "СЕР", Mid},
    {"INSTR", "ПОИСК", InStr},
    {"LCASE", "НРЕГ", LCase},
    {"UCASE", "ВРЕГ", UCase},
    {"TRIM", "ПРОБ", Trim},
    {"LTRIM", "ЛПРОБ", LTrim},
    {"RTRIM", "ППРОБ", RTrim},
    {"STR", "СТР", Str},
    {"ASC", "СИМ", Asc},
    {"CHR", "КОД", Chr},
    {"@LIA", "/ВЗ", Lia},
    {"@STR", "/СТР", ReplaceText},
    {"@KEY", "/КЛАВ", ReplaceCode},
    {"CRIPT", "ШИФР", Cript},
    {"UNCRIPT", "РАСШИФР", Uncript},
}};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(std::string_view upperWord) {
  for (const Command& c : kCommands) {
    if (upperWord == c.latin || upperWord == c.russian) return &c;
  }
  return nullptr;
}

}  // namespace qvbcalc
