#pragma once

#include "valvia/pipe/pipe.h"

namespace valvia {

// For the S-bent pipe: the lengths whose part flags are clear count as 0 while the object lives and
// get their stored values back when it goes. Nothing for an ordinary pipe.
class SPartLengths {
 public:
  explicit SPartLengths(CPipe& pipe) : rec_(pipe.Rec()), kept_(pipe.Rec()), active_(pipe.IsS()) {
    if (!active_) return;
    if (!rec_.part1) rec_.l1 = 0;
    if (!rec_.part2) rec_.l2s = 0;
    if (!rec_.part3) rec_.l3 = 0;
  }
  ~SPartLengths() {
    if (!active_) return;
    rec_.l1 = kept_.l1;
    rec_.l2s = kept_.l2s;
    rec_.l3 = kept_.l3;
  }
  SPartLengths(const SPartLengths&) = delete;
  SPartLengths& operator=(const SPartLengths&) = delete;

 private:
  PipeRecord& rec_;
  PipeRecord kept_;
  bool active_;
};

}  // namespace valvia
