/*
 * Lets code without a frame at hand show dictionary texts and question the running command. The
 * message functions and LibText go through Text(), which loads the library's objects when needed.
 * LoadedText and the command questions start from LoadedFrame() instead and load nothing: without
 * a frame the first falls back to the own text and the others answer false or 0.
 */
#include "vediruvavor/base/vent_services.h"

#include "platform/codepage.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

std::string Text(int id) {
  Frame& frame = Frame::Instance();
  frame.EnsureObjects();
  // Texts pass through a 255-character buffer.
  std::string text = frame.Dic().GetString(id);
  return platform::TruncateUtf8ForCp1251(text, 255);
}

RunningCommand* Current() {
  Frame* frame = LoadedFrame();
  return frame ? frame->Command() : nullptr;
}

}  // namespace

std::string LibText(int id) { return Text(id); }

std::string LoadedText(int id) {
  Frame* frame = LoadedFrame();
  // A frame can exist before its objects do, so both are checked before the dictionary is used.
  return frame && frame->HasObjects() ? frame->Dic().GetString(id) : OwnText(id);
}

void ErrorMsg(int id) { Host().Error(Text(id)); }
void InfoMsg(int id) { Host().Info(Text(id)); }
int YesNoMsg(int id) { return Host().YesNo(Text(id)); }
// Compared with 1 because a cancelled question answers -1, which would count as true if converted
// directly.
bool Ask(const std::string& text) { return Host().YesNo(text) == 1; }
bool AskMsg(int id) { return Ask(Text(id)); }

bool GetListFilePath(int n, std::string& path) {
  RunningCommand* c = Current();
  return c && c->GetListFile(n, path);
}

bool ListFileExists(int n) {
  RunningCommand* c = Current();
  return c && c->HasListFile(n);
}

int SystemHasElements() {
  RunningCommand* c = Current();
  if (!c) return 0;
  // A nonzero count is passed on as it is; a zero count with elements present still answers 1, so
  // the result is not always a count.
  if (const int n = c->ElementCount(); n != 0) return n;
  return c->HasElements() ? 1 : 0;
}

bool HasRectDucts() {
  RunningCommand* c = Current();
  return c && c->HasRectDucts();
}

bool HasRoundDucts() {
  RunningCommand* c = Current();
  return c && c->HasRoundDucts();
}

bool HasStraightDucts() {
  RunningCommand* c = Current();
  return c && c->HasStraightDucts();
}

}  // namespace vent
