/*
 * Checks the numbered marker symbol from its label arithmetic to its stored form. A CUniMarker is
 * filled in memory, drawn by a click or by BuildGroup and Store, then read back either as raw host
 * objects or through SetObject on a second marker. The damaged-block tests change single items of
 * a stored block between writing and reading. The dialog tests load a script of steps into the UI
 * driver first, because DoModal returns only when the script has closed the form.
 */
#include "symdoc/symbols/uni_marker.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "symdoc/app/layer_views.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/uni_marker_dialog.h"
#include "appbase/files/ini_file.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// Segments and Macros search the whole active document, so a test that counts their results has to
// start from an empty sheet or clear it between cases.
class UniMarkerTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    // Set after the base SetUp, which resets the app object. The dialog test compares against this
    // 1.
    GetSymdocApp().viewScale = 1;
  }
  static std::vector<host::SegmentData> Segments() {
    std::vector<host::SegmentData> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) found.push_back(*s);
    }
    return found;
  }
  static std::vector<dt::reference> Macros() {
    std::vector<dt::reference> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::MacroData>(o.data)) found.push_back(o.ref.value());
    }
    return found;
  }
  // The coordinates are taken by value and passed on by address, so whatever OnCursor writes to
  // them stays in this call. A non-zero dynamic stands for a cursor move, zero for a real click.
  static void Click(CUniMarker& m, double x, double y, int dynamic = 0) { m.OnCursor(kCommandPoint, &x, &y, nullptr, nullptr, dynamic); }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

// Needs no fixture, as both conversions are static. A letter label repeats one letter: the
// remainder picks it and the quotient plus one gives the length. Latin 27 is 1 * 26 + 1, so B
// twice; Cyrillic has 22 letters, so 23 is 1 * 22 + 1, ББ.
TEST(UniMarkerLabelTest, LabelsAndTheirNumbers) {
  struct Case {
    std::int32_t number, kind;
    const char* label;
  } cases[] = {{7, kLabelNumbers, "7"},   {25, kLabelLatin, "Z"},    {26, kLabelLatin, "AA"},
               {27, kLabelLatin, "BB"},   {52, kLabelLatin, "AAA"},  {0, kLabelCyrillic, "А"},
               {23, kLabelCyrillic, "ББ"}, {21, kLabelCyrillic, "Я"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CUniMarker::FormatLabel(c.number, c.kind), c.label) << c.number;
    EXPECT_EQ(CUniMarker::ParseLabel(c.label, c.kind), c.number) << c.label;
  }
  // A negative number and the free text kind have no counted label, so both give an empty text.
  EXPECT_EQ(CUniMarker::FormatLabel(-1, kLabelCyrillic), "");
  EXPECT_EQ(CUniMarker::FormatLabel(3, kLabelFreeText), "");
  // Lower case letters parse as their capitals.
  EXPECT_EQ(CUniMarker::ParseLabel("бб", kLabelCyrillic), 23);
  EXPECT_EQ(CUniMarker::ParseLabel("z", kLabelLatin), 25);
  EXPECT_EQ(CUniMarker::ParseLabel("Ы", kLabelCyrillic), -1);  // not one of the 22 letters
  // An empty text counts as the first label, 0, unlike a foreign letter, which gives -1.
  EXPECT_EQ(CUniMarker::ParseLabel("", kLabelLatin), 0);
  EXPECT_EQ(CUniMarker::ParseLabel("12a", kLabelNumbers), 12);
  // The text is 2^32 + 1, which 32-bit arithmetic would turn into 1.
  EXPECT_EQ(CUniMarker::ParseLabel("4294967297", kLabelNumbers), 2147483647) << "held at the top, not wrapped to 1";
}

TEST_F(UniMarkerTest, EveryClickStoresAMarkerAndTheLabelMovesOnOnce) {
  CUniMarker m;
  m.Marker().labelNumber = 7;
  Click(m, 10, 10);
  Click(m, 20, 10, 1);  // a move: nothing stored, nothing advanced
  Click(m, 30, 10);
  Click(m, 50, 10);
  EXPECT_EQ(m.Marker().labelNumber, 10);
  const auto macros = Macros();
  std::vector<std::int32_t> labels;
  for (dt::reference r : macros) {
    CUniMarker back;
    // A macro that SetObject refuses adds no label, so the comparison with 7, 8, 9 below fails for
    // it.
    if (back.SetObject(static_cast<std::int32_t>(r))) labels.push_back(back.Marker().labelNumber);
    EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(r), kUniMarkerBlockSize);
  }
  // Sorted so that the check doesn't depend on the order in which the document lists its macros.
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::int32_t>{7, 8, 9}));
  EXPECT_EQ(RebuildAll(kRebuildUniMarkers), 3);
}

// With a frame size of 10 the triangle is 10 high, so its side is 10 * 2 / sqrt(3), about 11.55.
// The rhombus is as high as the square but half as wide.
TEST_F(UniMarkerTest, FramesTakeTheirShapes) {
  struct Case {
    std::int32_t vertices;
    bool rhomb;
    std::size_t sides;
    double width, height;
  } cases[] = {{3, false, 3, 10 * 2 / std::sqrt(3.0), 10}, {4, false, 4, 10, 10}, {4, true, 4, 5, 10}};
  for (const Case& c : cases) {
    // Without this the sides drawn by the previous case would be counted again.
    DeleteAllObjects();
    CUniMarker m;
    m.Marker().vertexCount = c.vertices;
    m.Marker().rhombFrame = c.rhomb;
    m.Marker().labelKind = kLabelFreeText;
    m.skipDraw = 0;
    m.BuildGroup(true, true, 0);
    m.Store(true, true, true);
    const auto s = Segments();
    ASSERT_EQ(s.size(), c.sides) << c.vertices;
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    int flatBottom = 0;
    for (const auto& seg : s) {
      for (const auto& p : {seg.a, seg.b}) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
      }
    }
    // Runs as a second pass because ymin is final only once both ends of each side have been seen.
    // The triangle and the square rest on one side; the rhombus touches ymin with a single corner,
    // so none of its sides count.
    for (const auto& seg : s) flatBottom += std::fabs(seg.a.y - ymin) < 1e-9 && std::fabs(seg.b.y - ymin) < 1e-9;
    EXPECT_NEAR(xmax - xmin, c.width, 1e-9) << c.vertices;
    EXPECT_NEAR(ymax - ymin, c.height, 1e-9) << c.vertices;
    EXPECT_EQ(flatBottom, c.rhomb ? 0 : 1) << c.vertices;
  }
}

TEST_F(UniMarkerTest, AWideLabelIsNarrowedToItsFrame) {
  auto& doc = appbase::GetDocument2D();
  CUniMarker m;
  m.Marker().labelKind = kLabelFreeText;
  m.Marker().labelText = "WWWWWW";
  // Measures the label's natural width with the marker's own font. The probe is deleted before the
  // marker is drawn, so the search below finds only the marker's text.
  const std::int32_t probe = DrawTextLine(0, 0, 0, "WWWWWW", m.Marker().labelFont);
  const double w = doc->TextLength(probe);
  doc->DeleteObject(probe);
  // The label must be wider than the frame with its allowance of 2, or there would be nothing to
  // narrow. A width of 18, say, would give a factor of 10 / 20 = 0.5.
  ASSERT_GT(w + 2, 10.0);
  m.skipDraw = 0;
  m.BuildGroup(true, true, 0);
  m.Store(true, true, true);
  double narrowing = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* t = std::get_if<host::TextData>(&o.data)) narrowing = t->widthFactor;
  }
  EXPECT_NEAR(narrowing, 10 / (2 + w), 1e-9);
}

TEST_F(UniMarkerTest, AStoredBlockOfTheWrongShapeIsRefused) {
  auto& doc = appbase::GetDocument2D();
  auto& host = appbase::GetDraftonObject();
  CUniMarker m;
  Click(m, 10, 10);
  const dt::reference stored = Macros().back();
  const auto block = host->NewParamStruct(dt::automation::param::kUserParams);
  block->Init();
  ASSERT_NE(doc->ReadUserParams(stored, *block), 0);
  const auto values = block->Values();
  // The narrowing flag stored as a 32-bit integer, then one item short.
  const auto item = host->NewParamStruct(dt::automation::param::kVariant);
  item->Init();
  item->SetProperty(4, std::int32_t{1});
  // The flag is the last item but one. The block keeps its length here, and only the type of that
  // item changes.
  ASSERT_TRUE(values->Replace(values->Count() - 2, *item));
  ASSERT_NE(doc->StoreUserParams(stored, *block, false, true, false), 0);
  CUniMarker wrongKind;
  EXPECT_FALSE(wrongKind.SetObject(static_cast<std::int32_t>(stored)));
  const auto shorter = host->NewArray(dt::automation::kValueItemArray);
  for (int i = 0; i + 1 < values->Count(); ++i) shorter->Add(-1, *values->Item(i));
  block->AttachValues(shorter);
  ASSERT_NE(doc->StoreUserParams(stored, *block, false, true, false), 0);
  CUniMarker shortBlock;
  EXPECT_FALSE(shortBlock.SetObject(static_cast<std::int32_t>(stored)));
  // The refused macro is still on the sheet, but the rebuild doesn't count it.
  EXPECT_EQ(RebuildAll(kRebuildEverything), 0);
}

// A vertex count or a label number of 2^31-1 in a stored block would draw for ever: the block is
// refused as damaged.
TEST_F(UniMarkerTest, AStoredCountBeyondWhatAMarkerHoldsIsRefused) {
  auto& doc = appbase::GetDocument2D();
  auto& host = appbase::GetDraftonObject();
  CUniMarker m;
  Click(m, 10, 10);
  const dt::reference stored = Macros().back();
  // Within the thirteen items these are the zero-based places 5 and 7.
  constexpr int kVerticesFromEnd = 8, kNumberFromEnd = 6;  // of the marker's thirteen items
  for (const int fromEnd : {kVerticesFromEnd, kNumberFromEnd}) {
    // The 4 fits both fields and shows that a rewritten block can still be read. It must also come
    // last: each round stores into the same macro, so the vertex count has to be valid again
    // before the label number is tested.
    for (const std::int32_t value : {std::int32_t{2147483647}, std::int32_t{-2147483647}, std::int32_t{4}}) {
      const auto block = host->NewParamStruct(dt::automation::param::kUserParams);
      block->Init();
      ASSERT_NE(doc->ReadUserParams(stored, *block), 0);
      const auto values = block->Values();
      const auto item = host->NewParamStruct(dt::automation::param::kVariant);
      item->Init();
      item->SetProperty(4, value);
      ASSERT_TRUE(values->Replace(values->Count() - fromEnd, *item));
      ASSERT_NE(doc->StoreUserParams(stored, *block, false, true, false), 0);
      CUniMarker read;
      EXPECT_EQ(read.SetObject(static_cast<std::int32_t>(stored)), value == 4) << fromEnd << " " << value;
    }
  }
}

TEST_F(UniMarkerTest, TheLabelEditTakesOnlyWhatTheKindAllows) {
  CUniMarker m;
  CDialogUniMarker dialog(m, true);
  Steps(R"([{"form": "CDialogUniMarker"},
            {"choose": "#6002", "item": "А, Б, В, ..."},
            {"type": "#1179", "text": "а", "append": true, "leave": false},
            {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // The typed lower case letter is appended to the first label and comes out as a capital. АА is 1
  // * 22 + 0, hence number 22.
  EXPECT_EQ(m.Marker().labelText, "АА");
  EXPECT_EQ(m.Marker().labelNumber, 22);
  EXPECT_EQ(GetSymdocApp().viewScale, 1.0);

  // A scale other than 1 tells a restored value from one merely reset to 1.
  GetSymdocApp().viewScale = 2;
  CDialogUniMarker numbers(m, false);
  Steps(R"([{"form": "CDialogUniMarker"},
            {"choose": "#6002", "item": "1, 2, 3, ..."},
            {"type": "#1179", "text": "1234x", "leave": false},
            {"click": "#1"}])");
  ASSERT_EQ(numbers.DoModal(), ui::mfc::IDOK);
  // The edit keeps three digits of 1234x; the fourth digit and the letter don't get in.
  EXPECT_EQ(m.Marker().labelNumber, 123);
  EXPECT_EQ(GetSymdocApp().viewScale, 2.0) << "the view's scale comes back";

  CDialogUniMarker latin(m, false);
  Steps(R"([{"form": "CDialogUniMarker"},
            {"choose": "#6002", "item": "A, B, C, ..."},
            {"type": "#1179", "text": "B", "append": true, "leave": false},
            {"click": "#2"}])");
  EXPECT_EQ(latin.DoModal(), ui::mfc::IDCANCEL);
  // AB is no label, since a label repeats a single letter. After the cancel the marker holds the
  // plain A.
  EXPECT_EQ(m.Marker().labelText, "A");
  EXPECT_EQ(GetSymdocApp().viewScale, 2.0);
}

TEST_F(UniMarkerTest, TheSettingsOfANewMarkerAreRememberedAndTheRhombusNeedsFourVertices) {
  CUniMarker m;
  CDialogUniMarkerSettings settings(m.Marker());
  Steps(R"([{"form": "CDialogUniMarkerSettings"}, {"type": "#3004", "text": "5"}, {"type": "#3001", "text": "14"},
            {"click": "#1"}])");
  ASSERT_EQ(settings.DoModal(), ui::mfc::IDOK);
  // Five vertices disable the rhombus box; the second dialog below, with four, enables it again.
  EXPECT_FALSE(settings.GetDlgItem(kChkUmRhomb)->Enabled());
  EXPECT_EQ(m.Marker().vertexCount, 5);
  appbase::CIniFile ini;
  ini.path = GetSymdocApp().settingsPath;
  std::string a;
  ini.ExchangeText("DlgUniMarkerSettings", "UMA", &a, "", false);
  EXPECT_EQ(a, "14");
  // A marker constructed after the OK starts from the remembered values.
  CUniMarker next;
  EXPECT_EQ(next.Marker().frameSize, 14);
  EXPECT_EQ(next.Marker().vertexCount, 5);

  // A stored marker's settings are its own: nothing is written.
  next.Marker().obj = 12;
  CDialogUniMarkerSettings stored(next.Marker());
  Steps(R"([{"form": "CDialogUniMarkerSettings"}, {"type": "#3004", "text": "4"}, {"type": "#3001", "text": "20"},
            {"click": "#1"}])");
  ASSERT_EQ(stored.DoModal(), ui::mfc::IDOK);
  EXPECT_TRUE(stored.GetDlgItem(kChkUmRhomb)->Enabled());
  ini.ExchangeText("DlgUniMarkerSettings", "UMA", &a, "", false);
  // The OK did reach the marker, whose size is now 20, while the settings file keeps 14.
  EXPECT_EQ(a, "14");
  // A value that is no whole number keeps the dialog open with the framework's message.
  CDialogUniMarkerSettings wrong(next.Marker());
  Steps(R"([{"form": "CDialogUniMarkerSettings"}, {"type": "#3001", "text": "1,5"}, {"click": "#1"},
            {"message": "OK"}, {"click": "#2"}])");
  EXPECT_EQ(wrong.DoModal(), ui::mfc::IDCANCEL);
  // The 20 is from the dialog before; the rejected 1,5 leaves it unchanged.
  EXPECT_EQ(next.Marker().frameSize, 20);
}

}  // namespace
}  // namespace symdoc
