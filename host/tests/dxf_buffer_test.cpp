/*
 * Sends one sequence of DXF groups through dxflib's own file writer and through BufferWriter, and
 * requires the same bytes from both. WriteGroups is a template so that both writers receive the
 * same calls in the same order. The file is read back in binary mode and removed before the
 * comparison.
 */
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "dxf/dxf_buffer.h"

namespace host::dxf {
namespace {

namespace fs = std::filesystem;

// The same groups through dxflib's file writer and through ours: the same bytes.
template <typename W>
void WriteGroups(DL_Dxf& dxf, W& dw) {
  dxf.writeHeader(dw);
  dw.sectionEnd();
  dw.sectionEntities();
  const DL_Attributes attributes("0", 256, -1, "CENTER", 1.0);
  // Negative zero, very small and very large magnitudes and endless fractions are where number
  // formatting is likeliest to differ.
  for (const double v : {0.0, -0.0, 1.0, -0.5, 0.1, 1e-7, 1e-17, 123456789.123456789, 1e20, -3.25e15, 2.0 / 3.0})
    dxf.writeLine(dw, DL_LineData(v, -v, 0, v * 3, 7.5, 0), attributes);
  dxf.writeCircle(dw, DL_CircleData(10, 20, 0, 4.25), attributes);
  dxf.writeText(dw, DL_TextData(1, 2, 0, 0, 0, 0, 3.5, 1, 0, 0, 0, "РС1 текст", "Standard", 0), attributes);
  dw.dxfHex(5, 0x1F);
  dw.dxfHex(5, 0);
  dw.dxfInt(1071, -42);
  dw.dxfString(999, std::string("end"));
  dw.sectionEnd();
  dw.dxfEOF();
}

TEST(DxfBuffer, WritesTheBytesDxflibsFileWriterWrites) {
  const fs::path file = fs::temp_directory_path() / ("dxf_buffer_test_" + std::to_string(::getpid()) + ".dxf");
  {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(file.c_str(), DL_Codes::AC1015));
    ASSERT_TRUE(dw);
    WriteGroups(dxf, *dw);
    // Closing flushes the file; reading it earlier could miss its end.
    dw->close();
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream theirs;
  theirs << in.rdbuf();
  fs::remove(file);
  DL_Dxf dxf;
  BufferWriter ours(DL_Codes::AC1015);
  WriteGroups(dxf, ours);
  // Two empty outputs would also compare equal.
  ASSERT_FALSE(theirs.str().empty());
  EXPECT_EQ(ours.Text(), theirs.str());
}

}  // namespace
}  // namespace host::dxf
