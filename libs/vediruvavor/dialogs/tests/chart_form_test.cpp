#include "chart_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>

#include "dialog_host.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;
using vent::dialogs::TFormPaint;

void WriteJpeg(const fs::path& path, int width, int height) {
  fs::create_directories(path.parent_path());
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  FILE* file = std::fopen(path.string().c_str(), "wb");
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 200);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

struct ChartHost : vent::dialogs::DialogHost {
  explicit ChartHost(fs::path root) : root(std::move(root)) { vent::dialogs::SetDialogHost(this); }
  ~ChartHost() override { vent::dialogs::SetDialogHost(nullptr); }
  std::string Text(int id) override { return id == 6047 ? "Ошибка ввода данных" : std::to_string(id); }
  void Error(const std::string& text) override { errors.push_back(text); }
  std::string FullPath(int kind, const std::string& name) override {
    return (root / ("kind" + std::to_string(kind)) / name).string();
  }
  std::string DatabasePath() override { return (root / "db" / "Sample").string(); }
  std::string ListFilePath(int n) override { return (root / "db" / ("Sample.l" + std::to_string(n))).string(); }
  bool YesNo(const std::string&, const std::string&) override { return replace; }
  fs::path root;
  std::vector<std::string> errors;
  bool replace = true;
};

class ChartFormTest : public ::testing::Test {
 protected:
  ChartFormTest() : root(fs::temp_directory_path() / ("chart_test_" + std::to_string(::getpid()))), host(root) {
    fs::remove_all(root);
    WriteJpeg(root / "charts" / "fan.jpg", 250, 250);
  }
  ~ChartFormTest() override { fs::remove_all(root); }
  std::string Picture() const { return (root / "charts" / "fan.jpg").string(); }
  void WriteAero(const std::string& text) const { std::ofstream(root / "charts" / "fan.aer") << text; }
  fs::path root;
  ChartHost host;
};

TEST_F(ChartFormTest, ALinearChartReadsItsValuesUnderTheMouse) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_TRUE(form.bCalibrated);
  EXPECT_TRUE(form.pButtonOk->Enabled());
  EXPECT_FLOAT_EQ(form.scale.slopeX, 5);
  EXPECT_EQ(form.scale.offY, 40);
  const int draws = form.nPictureDraws;
  form.MouseMoved(110, 140);
  form.MouseMoved(111, 141);
  EXPECT_EQ(form.pEditZXc->Text(), "605");
  form.MouseMoved(110, 140);
  EXPECT_EQ(form.pEditZXc->Text(), "600");
  EXPECT_EQ(form.pEditZYc->Text(), "150");
  // The cross-hair follows the mouse without stretching the picture again.
  EXPECT_EQ(form.nPictureDraws, draws);
  EXPECT_EQ(form.nPictureLoads, 1);
  form.ImageClick(110, 140);
  EXPECT_EQ(form.pEditWorkInput->Text(), "600");
  EXPECT_EQ(form.pEditPresInput->Text(), "150");
}

TEST_F(ChartFormTest, ZoomStepsAndLimits) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_EQ(form.pLabelScale3->Caption(), "1.0");
  for (int i = 0; i < 3; ++i) form.pButtonMoreScale->Click();
  EXPECT_EQ(form.pLabelScale3->Caption(), "1.6");
  for (int i = 0; i < 10; ++i) form.Zoom(1);
  EXPECT_FLOAT_EQ(form.scale.zoom, 3.0f);
  EXPECT_FALSE(form.pButtonMoreScale->Enabled());
  form.pButton1_1Scale->Click();
  EXPECT_EQ(form.nScaleIndex, 10);
}

TEST_F(ChartFormTest, WithoutACharacteristicTheUserEntersTheReferencePoints) {
  TFormPaint form(nullptr);
  EXPECT_FALSE(form.FindPicture("fan.jpg", 3));  // the picture is not where the chart looks
  // Found in the numbered folder of the database's characteristics, without a file beside it.
  WriteJpeg(root / "db" / "Sample_AERO" / "3" / "grille.jpg", 250, 250);
  EXPECT_FALSE(form.FindPicture("grille.jpg", 3));
  EXPECT_EQ(platform::NormalizePath(form.sPicturePath), (root / "db" / "Sample_AERO" / "3" / "grille.jpg").string());
  EXPECT_FALSE(form.FindPicture("   ", 3));
  // LoadPicture alone accepts it and starts point entry.
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_TRUE(form.pButtonEnter->Down());
  EXPECT_FALSE(form.pButtonOk->Enabled());
  form.pRadioBtnLin->SetChecked(true);
  form.scale.linear = true;
  for (auto [edit, text] : {std::pair{form.pEditZX1, "100"}, std::pair{form.pEditZY1, "50"},
                            std::pair{form.pEditZX2, "1100"}, std::pair{form.pEditZY2, "250"}})
    edit->SetText(text);
  form.ImageClick(10, 240);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kWaitPoint2);
  form.ImageClick(210, 40);
  EXPECT_TRUE(form.bCalibrated);
  EXPECT_TRUE(form.pButtonOk->Enabled());
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
  ASSERT_TRUE(form.SaveAero());
  std::ifstream in(root / "charts" / "fan.aer");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1");
}

TEST_F(ChartFormTest, PointsInOneColumnFailWithAMessageAndBadValuesAreNotWritten) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  10  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_FALSE(form.bCalibrated);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Ошибка ввода данных");
  form.pEditZY1->SetText("5O");
  EXPECT_FALSE(form.SaveAero());
  std::ifstream in(root / "charts" / "fan.aer");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "100  50  1100  250  0  0  0  0  10  240  10  40  0  0  0  0  1");
}

TEST_F(ChartFormTest, TheLimitedModeHoldsTheFlowBetweenTheDeviations) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  form.SetWorkingPoint(600, 150);
  form.SetLimit();
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartLimited);
  form.MouseMoved(0, 10);  // left of Qmin = 480
  EXPECT_EQ(form.pEditZXc->Text(), "480");
  form.SetWorkingPoint(600, 0);
  form.SetLimit();
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
}

}  // namespace
