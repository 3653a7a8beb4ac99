#pragma once

#include <string>

namespace vent {

// Messages with the text of a string id through the dictionary; they answer what the host answers.
void ErrorMsg(int id);
// The text of a string id through the dictionary.
std::string LibText(int id);
// The same without loading the library's objects: the own text until they are loaded.
std::string LoadedText(int id);
void InfoMsg(int id);
int YesNoMsg(int id);
// Yes/No question with the library's caption; true only for Yes.
bool Ask(const std::string& text);
bool AskMsg(int id);

// List file n of the current catalogue database; the buffer is written only when it exists.
bool GetListFilePath(int n, std::string& path);
bool ListFileExists(int n);

// Questions about the running command's system. Outside a command (the host's edits run without
// one) they answer 0.
int SystemHasElements();
bool HasRectDucts();
bool HasRoundDucts();
bool HasStraightDucts();

}  // namespace vent
