#pragma once

#include <string>
#include <vector>

// The layer library (an outside library of the host, "orvane.dtw") as clients call it: its `ov` exports
// by name, with these signatures. The stand-in answers what a test set and records each call:
//   void OrvaneSetAnswer(const char* exportName, double answer)   what the export answers next (0 at first);
//                                                                 "ovGetLayerState:visible" and ":active"
//                                                                 are the flags it writes (1 and 0)
//   void OrvaneSetText(const char* text)                          the text ovGet3DFileName answers
//   void OrvaneSetProjectPath(const char* path)                   the folder ovGetProjectPath answers ("")
//   const std::vector<std::string>* OrvaneCalls()                 "<export>(<arguments>)" per call
// A second build lacks ovIsLayerInGroup, ovGet3DFileName, ovRestoreLayers and ovGetProjectPath.

namespace orvane {

using IsLayerInGroupFn = int (*)(int layer, double group);
using GetLayerStateFn = int (*)(const char* layer, int* visible, int* active);
using GetActiveGroupIdFn = int (*)(double* group);
using GetGroupDataFn = int (*)(double group, void* first, void* second);
using ActivateLayerFn = int (*)(const char* layer);
using RestoreLayersFn = int (*)();
using Get3DModelRefFn = int (*)(int value);
using Get3DFileNameFn = const char* (*)();
using GetProjectPathFn = const char* (*)();
using GetIdFn = int (*)();
using Get2DModelRefFn = int (*)(int value);
using CreateExViewFn = int (*)(int a, int b);
using OnDeleteObjectFn = int (*)(int object);

using SetAnswerFn = void (*)(const char* exportName, double answer);
using SetTextFn = void (*)(const char* text);
using SetProjectPathFn = void (*)(const char* path);
using CallsFn = const std::vector<std::string>* (*)();

}  // namespace orvane
