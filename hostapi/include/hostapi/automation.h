#pragma once

#include <memory>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's automation object as libraries bind it late, by dispatch id: one named method per id,
// the id beside it. CreateDraftonObject gives the root; what it hands out lives as long as its holder
// keeps it (a library keeps them in its module state and lets them go when it unloads).

namespace dt::automation {

// The 2D mathematics object.
class DT_API IMathematic2D {
 public:
  virtual ~IMathematic2D();
  // Dispatch id 26: turns the point (x, y) about (cx, cy) by `angle` degrees.
  virtual bool RotatePoint(double x, double y, double cx, double cy, double angle, double& outX, double& outY) = 0;
};

// A 2D document (drawing sheet or fragment).
class DT_API IDocument2D {
 public:
  virtual ~IDocument2D();
  virtual reference Reference() const = 0;
  // Dispatch id 158: places a macro object, with its parts: mode 0 at (x, y) turned by `angle`, mode 1
  // moved by (x, y) in its own frame and turned by `angle` about its insertion point.
  virtual bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode) = 0;
};

// The root.
class DT_API IDraftonRoot {
 public:
  virtual ~IDraftonRoot();
  // Dispatch id 5: the active 2D document; empty when none is active (or the active one is no
  // drawing: a specification, a 3D part).
  virtual std::shared_ptr<IDocument2D> ActiveDocument2D() = 0;
  // Dispatch id 8: the 2D mathematics object.
  virtual std::shared_ptr<IMathematic2D> Mathematic2D() = 0;
  // Dispatch id 16: clears the result code of the host's last operation.
  virtual void ResetResult() = 0;
  // Dispatch id 20: a text the callers do not use; the host records the call and answers "".
  virtual std::string Call20() = 0;
  // Dispatch id 44: called before a dialog or a process; the host records the call.
  virtual void Call44() = 0;
  // Dispatch id 47: the full path of `name` in a host folder. Kind 0: the host's system folder (its
  // attribute types and style libraries; an empty name gives the folder itself, ending in a
  // separator); 1 the libraries; 2 the templates; 3 the configuration folder. "" for another kind.
  virtual std::string FullPathInFolder(const std::string& name, int kind) = 0;
};

// The root of the host's automation object.
DT_API std::shared_ptr<IDraftonRoot> CreateDraftonObject();

}  // namespace dt::automation
