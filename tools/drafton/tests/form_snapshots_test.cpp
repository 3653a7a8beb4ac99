// What the examples' form snapshots show a person, read from the texts each snapshot drew
// (`<picture>.texts` beside it): captions on their lines, no glyph missing, no control's class and name
// printed over a form, no hidden grid column, the group line grids titled.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Drawn {
  std::string text, control;
  double x = 0, y = 0, width = 0;
  int missing = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<Drawn> DrawnIn(const fs::path& file) {
  std::ifstream in(file);
  const json texts = json::parse(in);
  std::vector<Drawn> runs;
  for (const json& t : texts.at("texts")) {
    const json& box = t.at("box");
    Drawn r;
    r.text = t.at("text").get<std::string>();
    r.control = t.at("control").get<std::string>();
    r.x = t.at("x").get<double>(), r.y = t.at("y").get<double>(), r.width = t.at("width").get<double>();
    r.missing = t.at("missing").get<int>();
    r.left = box[0].get<double>(), r.top = box[1].get<double>(), r.right = box[2].get<double>();
    r.bottom = box[3].get<double>();
    runs.push_back(r);
  }
  return runs;
}

fs::path ExampleRunFolder(const std::string& example) { return fs::path(EXAMPLE_RUNS_DIR) / ("example." + example); }

std::vector<Drawn> SnapshotRuns(const std::string& example, const std::string& picture) {
  const fs::path file = ExampleRunFolder(example) / (picture + ".texts");
  if (!fs::exists(file)) {
    ADD_FAILURE() << file << " is missing: the example did not run, or took no such snapshot";
    return {};
  }
  return DrawnIn(file);
}

std::vector<Drawn> ByControl(const std::vector<Drawn>& runs, const std::string& control) {
  std::vector<Drawn> found;
  std::copy_if(runs.begin(), runs.end(), std::back_inserter(found), [&](const Drawn& r) { return r.control == control; });
  return found;
}

std::vector<std::string> DrawnTexts(const std::vector<Drawn>& runs) {
  std::vector<std::string> texts;
  for (const Drawn& r : runs) texts.push_back(r.text);
  return texts;
}

// The lines of a caption drawn one under the other, each a run of its own.
void ExpectCaptionLines(const std::vector<Drawn>& runs, const std::vector<std::string>& lines) {
  ASSERT_EQ(DrawnTexts(runs), lines);
  for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_DOUBLE_EQ(runs[i].y - runs[i - 1].y, 13) << runs[i].text;
}

TEST(FormSnapshots, NoSnapshotOfTheExamplesShowsAMissingGlyphOrAControlsClassAndName) {
  bool any = false;
  for (const auto& entry : fs::recursive_directory_iterator(EXAMPLE_RUNS_DIR)) {
    if (entry.path().extension() != ".texts") continue;
    any = true;
    for (const Drawn& r : DrawnIn(entry.path())) {
      SCOPED_TRACE(entry.path().string() + ": " + r.control + " \"" + r.text + "\"");
      EXPECT_EQ(r.missing, 0) << "characters the font has no glyph for (a line break drawn as one)";
      const std::string kind = r.control.substr(0, r.control.find(' '));
      EXPECT_NE(r.text.rfind(kind + " ", 0), 0u) << "a placeholder naming the control";
    }
    // No control prints two of its texts over each other. Pictures a library paints (a fitting's scheme
    // with its point and side labels) and controls lying wholly off the form are not laid out by the toolkit.
    const std::vector<Drawn> runs = DrawnIn(entry.path());
    const auto laid_out = [](const Drawn& r) {
      const std::string kind = r.control.substr(0, r.control.find(' '));
      const bool painted = kind == "TPanel" || kind == "TPaintBox" || kind == "TImage";
      return !painted && r.right > 0 && r.bottom > 0 && !r.text.empty();
    };
    for (std::size_t i = 0; i < runs.size(); ++i)
      for (std::size_t j = i + 1; j < runs.size(); ++j) {
        const Drawn &a = runs[i], &b = runs[j];
        if (a.control != b.control || !laid_out(a) || !laid_out(b)) continue;
        const bool across = std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + 1;
        const bool down = std::abs(a.y - b.y) < 6;
        EXPECT_FALSE(across && down) << entry.path().string() << ": " << a.control << " \"" << a.text << "\" over \""
                                     << b.text << "\"";
      }
  }
  EXPECT_TRUE(any) << "no example took a snapshot";
}

// Hidden columns of zero width once printed their cells over each other beside the last shown one
// ("0 1", "1 1" beside the manhole's parameter values): the grid shows its captions and values only.
TEST(FormSnapshots, AParameterGridShowsNoCellsOfItsHiddenColumns) {
  const std::vector<Drawn> grid = ByControl(SnapshotRuns("manway-1001", "manway-1001-form.png"), "TColumnGrid paramGrid");
  EXPECT_EQ(DrawnTexts(grid),
            (std::vector<std::string>{"Давление, МПа", "0.3", "Диаметр Dv, мм", "400", "Тип отображения", "Вид"}));
}

// The point form's efficiency-variant column holds a choice of pictures (#BMP("NAME")): each row shows the
// variant's picture, never the markup cut to the cell's width.
TEST(FormSnapshots, ThePointFormsVariantColumnShowsTheVariantsPicture) {
  const std::vector<Drawn> grid = ByControl(
      SnapshotRuns("dadezuvo-104-default-reflectances", "dadezuvo-104-default-reflectances-form.png"), "CGridWndBase #8008");
  const std::vector<std::string> texts = DrawnTexts(grid);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "IDB_KPD1"), 5) << "one picture a luminaire row";
  for (const std::string& text : texts) EXPECT_EQ(text.find("#BMP"), std::string::npos) << text;
}

TEST(FormSnapshots, TheBoltFormShowsItsMakingCaptionOnTwoLines) {
  const std::vector<Drawn> runs = SnapshotRuns("boltset-4002-bolt-form", "boltset-bolt-form.png");
  const auto first = std::find_if(runs.begin(), runs.end(), [](const Drawn& r) { return r.text == "Способ "; });
  ASSERT_NE(first, runs.end());
  ASSERT_NE(first + 1, runs.end());
  const Drawn& second = *(first + 1);
  EXPECT_EQ(second.text, "изготовления");
  EXPECT_EQ(second.control, first->control);
  EXPECT_DOUBLE_EQ(second.y - first->y, 13) << "under the first line";
  EXPECT_DOUBLE_EQ(second.x, first->x);
}

// The six list selectors of the room names dialog are buttons whose two or three lines tell the room
// names, the fire category and the zone classes apart.
TEST(FormSnapshots, TheRoomNamesSelectorsShowTheirLinesCentredInTheirButtons) {
  const std::vector<Drawn> runs = SnapshotRuns("roda-12-room-names", "roda-12-names.png");
  struct Case {
    int id;
    std::vector<std::string> lines;
  };
  const Case cases[] = {{1243, {"Наим.", "помещ"}},         {1244, {"ПО", "НБП", "(АС)"}},
                        {1245, {"ПО", "ПУЭ", "(ЭС)"}},      {1246, {"ВО", "ПУЭ", "(ЭС)"}},
                        {1247, {"Катег.", "ВО", "смеси"}}, {1248, {"Груп.", "ВО", "смеси"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<Drawn> button = ByControl(runs, "TCheckBox #" + std::to_string(c.id));
    ExpectCaptionLines(button, c.lines);
    for (const Drawn& r : button) {
      EXPECT_NEAR(r.x + r.width / 2, (r.left + r.right) / 2, 1) << r.text << " centred";
      EXPECT_LE(r.x + r.width, r.right + 0.5) << r.text << " whole";
    }
  }
}

// The room dialog's label style and content boxes show icons; their texts stand for the icons here,
// each shown whole inside its box.
TEST(FormSnapshots, TheRoomDialogsIconBoxesShowTheirTextsWhole) {
  const std::vector<Drawn> runs = SnapshotRuns("roda-12-room", "roda-12-room-dialog.png");
  struct Case {
    int id;
    const char* text;
  };
  for (const Case& c : {Case{1241, "Стиль БТИ"}, Case{1214, "Стиль АС"}, Case{1242, "Экспликация на листе"},
                        Case{1235, "Наименование"}, Case{1236, "Класс ПО"}, Case{1213, "Площадь"}}) {
    SCOPED_TRACE(c.text);
    // Every letter in order: lines end at spaces or, for a word too wide, between letters.
    const auto letters = [](const std::string& text) {
      std::string kept;
      std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char ch) { return ch != ' '; });
      return kept;
    };
    std::string drawn;
    for (const Drawn& r : ByControl(runs, "TCheckBox #" + std::to_string(c.id))) {
      drawn += letters(r.text);
      EXPECT_GE(r.x, r.left - 0.5);
      EXPECT_LE(r.x + r.width, r.right + 0.5);
    }
    EXPECT_EQ(drawn, letters(c.text));
  }
}

std::string TraceText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The group line dialog titles both grids; the columns it hides show nothing.
TEST(FormSnapshots, TheGroupLineGridsAreTitledAndShowNoHiddenColumn) {
  const std::string trace = TraceText(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-107-grid-titles.trace");
  const std::vector<std::string> groups = {"№", "Наименование ГХН", " ", " ", "L", "Тип АЗКЗ", "Iотс., А",
                                           "Pуст., кВт", "Pp, кВт", "Ip, А"};
  const std::vector<std::string> cables = {"№", " ", "Марка", "Iдоп, А", "Длина, м"};
  for (std::size_t col = 0; col < groups.size(); ++col) {
    const std::string line = "cell #9058 0," + std::to_string(col) + " \"" + groups[col] + "\"";
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  }
  for (std::size_t col = 0; col < cables.size(); ++col) {
    const std::string line = "cell #9084 0," + std::to_string(col) + " \"" + cables[col] + "\"";
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  }
  const std::vector<Drawn> runs = SnapshotRuns("dadezuvo-107-grid-titles", "dadezuvo-107-group-line.png");
  for (const char* grid : {"CGridWndBase #9058", "CGridWndBase #9084"}) {
    SCOPED_TRACE(grid);
    const std::vector<Drawn> cells = ByControl(runs, grid);
    EXPECT_FALSE(cells.empty());
    for (const Drawn& r : cells) {
      EXPECT_LE(r.x + r.width, r.right + 0.5) << "\"" << r.text << "\" runs past the grid";
      EXPECT_EQ(r.text.find(".lfr"), std::string::npos) << "the hidden library path column";
    }
  }
  for (const std::string& title : {std::string("Наименование ГХН"), std::string("Ip, А"), std::string("Длина, м")})
    EXPECT_NE(std::find_if(runs.begin(), runs.end(), [&](const Drawn& r) { return r.text == title; }), runs.end()) << title;
}

}  // namespace
