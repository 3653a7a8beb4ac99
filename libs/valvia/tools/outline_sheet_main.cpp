// valvia_outlines: writes the review sheet of the library's fixed outlines (SVG) to the file named, or
// reads outline text files given after it and writes theirs; a damaged file is named with its line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "valvia/outlines/outline_draw.h"
#include "valvia/outlines/outline_sheet.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: valvia_outlines OUT.svg [OUTLINES.outl ...]\n";
    return 2;
  }
  std::vector<valvia::Outline> outlines;
  if (argc == 2) {
    outlines = valvia::LibraryOutlines();
  } else {
    for (int i = 2; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (!in) {
        std::cerr << argv[i] << ": cannot be read\n";
        return 1;
      }
      auto read = valvia::ReadOutlines(text.str());
      if (read.error) {
        std::cerr << argv[i] << ":" << read.error->line << ": " << read.error->message << "\n";
        return 1;
      }
      for (auto& o : read.outlines) outlines.push_back(std::move(o));
    }
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << valvia::OutlineReviewSheet(outlines);
  if (!out) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  std::cout << outlines.size() << " outlines\n";
  return 0;
}
