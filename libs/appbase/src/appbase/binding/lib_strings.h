#pragma once

#include <string>

namespace appbase {

// A user-interface text of the library: its string table's text for the id, or the host's replacement of
// that text (the host's 74, asked every time) when it has one. Without a host, the resource text.
std::string LoadLibString(int id);
// The same text as the newer interface's controls take it; id 0 is no text.
std::u16string LoadLibWideString(int id);
// Shows the text of the id as a host error message (the host's 13); id 0 shows nothing and answers 0,
// any other id answers non-zero.
int ShowHostMessage(int id);
// Shows the text of the id as a host information message (the host's 12).
void ShowHostText(int id);

}  // namespace appbase
