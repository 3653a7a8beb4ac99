#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qvbcalc/ports.h"
#include "qvbcalc/state.h"

namespace qvbcalc {

// How a command's text is prepared before its arguments are cut out.
enum class ArgumentForm {
  Plain,       // ',' protected as "','"; ",," keeps an empty argument as a blank
  Colon,       // also ':' protected as "':'" (CASE, SWITCH)
  LineBreaks,  // also every "$" a line break (WRITE, *WRITE, @SAVE)
};

// One command's run: its prepared text, the argument walk and the calculator result.
class CommandRun {
 public:
  CommandRun(CalcState& state, PromptPort& prompt, std::string_view text, ArgumentForm form);

  CalcState& state;
  PromptPort& prompt;

  const std::string& text() const { return text_; }
  // A further argument can be read (the argument cursor is not 0).
  bool More() const { return state.cursor.value != 0; }
  // The token between the delimiters from the argument cursor, which walks on.
  std::string Between(std::string_view left, std::string_view right);
  // The next argument as written; nothing when none is left.
  std::optional<std::string> NextText();
  // The next argument evaluated, protected characters restored; nothing when none is left.
  std::optional<std::string> Next();
  // A text evaluated as an argument is.
  std::string Evaluate(std::string_view text);
  // Protected commas (and colons in the colon form) restored.
  std::string Restore(std::string_view value) const;

  std::string& result() { return state.result; }

 private:
  std::string text_;
  ArgumentForm form_;
};

using Handler = void (*)(CommandRun&);

struct Command {
  const char* latin;
  const char* russian;
  Handler run;
  ArgumentForm form = ArgumentForm::Plain;
  bool sideEffects = false;  // asks the confirmation hook first
  bool readsNamedFile = false;  // reads the file its value names: asked first as well
};

// The 66 commands, 132 words.
std::span<const Command> Commands();
// The command of an upper-cased word; nothing for an unknown word.
const Command* FindCommand(std::string_view upperWord);

std::string TextForm(std::string_view text);

// Dialogs, control flow and the calculator itself.
void Msg(CommandRun&);
void In(CommandRun&);
void If(CommandRun&);
void Case(CommandRun&);
void Switch(CommandRun&);
void Exit(CommandRun&);
void Erase(CommandRun&);
// The line file and whole files.
void Open(CommandRun&);
void Append(CommandRun&);
void Save(CommandRun&);
void Read(CommandRun&);
void Write(CommandRun&);
void WriteQuoted(CommandRun&);
void Eof(CommandRun&);
void Lof(CommandRun&);
void Close(CommandRun&);
void OpenWhole(CommandRun&);
void SaveWhole(CommandRun&);
// Files and folders.
void FileLength(CommandRun&);
void FileDate(CommandRun&);
void Attributes(CommandRun&);
void SetAttributes(CommandRun&);
void Kill(CommandRun&);
void Rename(CommandRun&);
void Copy(CommandRun&);
void MakeDir(CommandRun&);
void RemoveDir(CommandRun&);
void ListDir(CommandRun&);
void ProgramPath(CommandRun&);
// Programs, keys, date and time, registry.
void Shell(CommandRun&);
void Active(CommandRun&);
void Key(CommandRun&);
void Date(CommandRun&);
void Time(CommandRun&);
void SaveReg(CommandRun&);
void GetReg(CommandRun&);
void DelReg(CommandRun&);
// Numbers.
void Rnd(CommandRun&);
void Round(CommandRun&);
void Abs(CommandRun&);
void Atn(CommandRun&);
void Cos(CommandRun&);
void Sin(CommandRun&);
void Tan(CommandRun&);
void Exp(CommandRun&);
void Log(CommandRun&);
void Sqr(CommandRun&);
// Texts.
void Len(CommandRun&);
void Left(CommandRun&);
void Right(CommandRun&);
void Mid(CommandRun&);
void InStr(CommandRun&);
void LCase(CommandRun&);
void UCase(CommandRun&);
void Trim(CommandRun&);
void LTrim(CommandRun&);
void RTrim(CommandRun&);
void Str(CommandRun&);
void Asc(CommandRun&);
void Chr(CommandRun&);
void Lia(CommandRun&);
void ReplaceText(CommandRun&);
void ReplaceCode(CommandRun&);
void Cript(CommandRun&);
void Uncript(CommandRun&);

}  // namespace qvbcalc
