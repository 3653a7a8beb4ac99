#include "ui/font_faces.h"

namespace ui {

const std::vector<std::string>& ScreenFontFaces() {
  static const std::vector<std::string> faces{"Arial",       "Courier New",    "GOST type A",
                                              "GOST type B", "Times New Roman", "Verdana"};
  return faces;
}

}  // namespace ui
