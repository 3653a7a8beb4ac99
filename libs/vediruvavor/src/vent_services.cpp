#include "vent_services.h"

#include "frame.h"
#include "vent_host.h"

namespace vent {
namespace {

std::string Text(int id) {
  Frame& frame = Frame::Instance();
  frame.EnsureObjects();
  // Texts pass through a 255-character buffer.
  std::string text = frame.Dic().GetString(id);
  if (text.size() > 255) text.resize(255);
  return text;
}

CMainVent* Current() {
  Frame* frame = LoadedFrame();
  return frame ? frame->Current() : nullptr;
}

}  // namespace

void ErrorMsg(int id) { Host().Error(Text(id)); }
void InfoMsg(int id) { Host().Info(Text(id)); }
int YesNoMsg(int id) { return Host().YesNo(Text(id)); }
bool Ask(const std::string& text) { return Host().YesNo(text) == 1; }
bool AskMsg(int id) { return Ask(Text(id)); }

bool GetListFilePath(int n, std::string& path) {
  CMainVent* c = Current();
  return c && c->GetListFile(n, path);
}

bool ListFileExists(int n) {
  CMainVent* c = Current();
  return c && c->HasListFile(n);
}

int SystemHasElements() {
  CMainVent* c = Current();
  if (!c) return 0;
  // The connection array is not built yet: only an object under edit counts as an element.
  return Frame::Instance().documentObject != 0 ? 1 : 0;
}

// The element facts come with the connection array; until then no command has any.
bool HasRectDucts() { return false; }
bool HasRoundDucts() { return false; }
bool HasStraightDucts() { return false; }

}  // namespace vent
