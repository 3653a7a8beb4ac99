// The layer library's stand-in: every export answers what the test set for it and records its call.

#include <map>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "orvane/orvane.h"

namespace orvane {
namespace {

// A static inside the function is built on first use, so a setter called before any export finds
// the map ready. An entry stays in force until it is set again.
std::map<std::string, double>& Answers() {
  static std::map<std::string, double> answers;
  return answers;
}

// OrvaneCalls hands out this vector's address, so a held pointer also shows later calls, while
// references to single entries can go stale when the vector grows.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Static because ovGet3DFileName returns a pointer into it; the next OrvaneSetText may invalidate
// that pointer.
std::string& FileName() {
  static std::string text;
  return text;
}

std::string& ProjectPath() {
  static std::string path;
  return path;
}

std::string Number(double v) {
  // std::to_string writes six decimals: 2.5 comes as "2.500000" and leaves as "2.5".
  std::string text = std::to_string(v);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  // The point goes only after the zeros, and it shields those before it: "100.000000" becomes
  // "100." and then "100".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The call is recorded before the lookup, so an export without a set answer is listed too and
// returns 0. The cast cuts toward zero: 2.9 answers 2.
int Answer(const std::string& name, const std::string& arguments) {
  Calls().push_back(name + "(" + arguments + ")");
  const auto it = Answers().find(name);
  return it == Answers().end() ? 0 : static_cast<int>(it->second);
}

}  // namespace
}  // namespace orvane

using orvane::Answer;
using orvane::Number;

DT_LIBRARY_EXPORT int ovGetLayerState(const char* layer, int* visible, int* active) {
  // The two flags a test may set as answers of their own; 1 and 0 unless set.
  const auto flag = [](const char* name, int otherwise) {
    const auto it = orvane::Answers().find(name);
    return it == orvane::Answers().end() ? otherwise : static_cast<int>(it->second);
  };
  // The flags are written whatever the return value will be, so a test that sets a failure code
  // still sees them change.
  if (visible) *visible = flag("ovGetLayerState:visible", 1);
  if (active) *active = flag("ovGetLayerState:active", 0);
  return Answer("ovGetLayerState", layer ? layer : "");
}
DT_LIBRARY_EXPORT int ovGetActiveGroupID(double* group) {
  // The group is fixed at 1.0; a set answer changes only the return value.
  if (group) *group = 1.0;
  return Answer("ovGetActiveGroupID", "");
}
DT_LIBRARY_EXPORT int ovGetGroupData(double group, void*, void*) { return Answer("ovGetGroupData", Number(group)); }
DT_LIBRARY_EXPORT int ovActivateLayer(const char* layer) { return Answer("ovActivateLayer", layer ? layer : ""); }
DT_LIBRARY_EXPORT int ovGet3DModelRef(int value) { return Answer("ovGet3DModelRef", std::to_string(value)); }
DT_LIBRARY_EXPORT int ovGetID() { return Answer("ovGetID", ""); }
DT_LIBRARY_EXPORT int ovGet2DModelRef(int value) { return Answer("ovGet2DModelRef", std::to_string(value)); }
DT_LIBRARY_EXPORT int ovCreateExView(int a, int b) {
  return Answer("ovCreateExView", std::to_string(a) + ", " + std::to_string(b));
}
// The host numbers the macros stored while this library is loaded (attribute 120176724577).
DT_LIBRARY_EXPORT int ovNumbersObjects() { return 1; }
DT_LIBRARY_EXPORT int ovOnDeleteObject(int object) { return Answer("ovOnDeleteObject", std::to_string(object)); }

#ifndef ORVANE_PARTIAL
DT_LIBRARY_EXPORT int ovIsLayerInGroup(int layer, double group) {
  return Answer("ovIsLayerInGroup", std::to_string(layer) + ", " + Number(group));
}
DT_LIBRARY_EXPORT int ovRestoreLayers() { return Answer("ovRestoreLayers", ""); }
DT_LIBRARY_EXPORT const char* ovGetProjectPath() {
  // Called for the record alone: its number is dropped, so OrvaneSetAnswer does not affect the
  // returned path.
  Answer("ovGetProjectPath", "");
  return orvane::ProjectPath().c_str();
}
DT_LIBRARY_EXPORT const char* ovGet3DFileName() {
  Answer("ovGet3DFileName", "");
  return orvane::FileName().c_str();
}
#endif

DT_LIBRARY_EXPORT void OrvaneSetAnswer(const char* exportName, double answer) {
  if (exportName) orvane::Answers()[exportName] = answer;
}
DT_LIBRARY_EXPORT void OrvaneSetText(const char* text) { orvane::FileName() = text ? text : ""; }
DT_LIBRARY_EXPORT void OrvaneSetProjectPath(const char* path) { orvane::ProjectPath() = path ? path : ""; }
DT_LIBRARY_EXPORT const std::vector<std::string>* OrvaneCalls() { return &orvane::Calls(); }
