#pragma once

#include <cstdint>

#include "hostapi/processes.h"

namespace valvia {

class CElement;

// Runs one element command: edits a stored object in place, or runs the element's dialog and lets the
// user place it any number of times with the host's placement process (the phantom follows the
// cursor, the context menu switches views, base points and direction, every click places one element
// with its block, specification objects and, on request, position leaders).
class CElementBuilder {
 public:
  explicit CElementBuilder(CElement* element) : element_(element) {}
  ~CElementBuilder();
  CElementBuilder(const CElementBuilder&) = delete;
  CElementBuilder& operator=(const CElementBuilder&) = delete;

  void Run();
  // The placement callback the host calls at every step; 0 ends the process. Without a current
  // driver it answers 0.
  static int CallBackHandler(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                             void* phantom, int dynamic);
  int HandleCommand(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                    int dynamic);

 private:
  void FillRequest(dt::RequestInfo& request) const;
  std::uint8_t done_ = 0;
  CElement* element_;
};

// The driver whose placement process runs; nullptr between commands.
CElementBuilder* CurrentBuilder();

}  // namespace valvia
