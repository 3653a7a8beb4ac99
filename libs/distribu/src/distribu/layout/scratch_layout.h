#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "distribu/slab/slab_area.h"

// The copies of a layout are built in a hidden scratch document, in the layout's own frame (origin at
// the picked object's base point, the object's own angle taken off): a master macro made of the object's
// parts, copies of it placed where the layout wants them, and the two axis lines. What is visible is
// one group there; the drawing sees a copy of it pasted through the host's buffer as the preview group.
namespace distribu {

class ScratchLayout {
 public:
  ScratchLayout() = default;
  ScratchLayout(const ScratchLayout&) = delete;
  ScratchLayout& operator=(const ScratchLayout&) = delete;
  // The preview goes and the scratch document is closed.
  ~ScratchLayout();

  // A new scratch document holding a copy of the picked object brought into the layout's frame and
  // the master made of its parts (hatches and fills left out unless asked). False when the object
  // could not be carried over.
  bool Prepare(dt::reference source, Pt base, double sourceAngle, bool withFills);
  bool Prepared() const { return master_ != 0; }
  // Copies of the master at the positions (layout frame), the master itself the first; the rest of
  // the copies made before are hidden. The axis lines are shown when asked.
  void Show(const std::vector<Pt>& positions, bool axisLines);
  // What is shown goes into the drawing as the new preview group, its macro placed at the base point
  // turned by the layout angle.
  void Publish(Pt base, double angle);
  // The preview's macro placed again (the angle changed).
  void PlacePreview(Pt base, double angle);
  void DropPreview();
  dt::reference Preview() const { return preview_; }
  // The positions of the copies the preview shows, in the layout's frame; the axis lines in it go.
  std::vector<Pt> PreviewPositions(Pt base, double angle);
  // The copy of the picked object goes on the host's buffer, to be pasted once for each fixed copy.
  bool SourceToBuffer();
  // The copies shown (the master counted).
  int Shown() const;

 private:
  struct Copy {
    dt::reference ref = 0;
    bool shown = false;
  };
  void SetShown(Copy& copy, bool shown);
  void Close();

  appbase::DocumentDriver scratch_;
  dt::reference group_ = 0;       // what is shown
  dt::reference sourceCopy_ = 0;  // the picked object, in the layout's frame
  dt::reference master_ = 0;
  std::vector<Copy> copies_;  // the master first
  Copy axisLines_[2];
  dt::reference preview_ = 0;       // in the drawing
  dt::reference previewMacro_ = 0;
};

}  // namespace distribu
