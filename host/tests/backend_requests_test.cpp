// The host asks every question of the toolkit's back end, whichever it is: a back end other than the
// driver answers the host's dialogs, its processes and its file dialog, with no script at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/dialogs.h"
#include "hostapi/file_dialogs.h"
#include "hostapi/processes.h"
#include "ui/backend.h"

namespace {

// A person at a screen, as a back end with windows would deliver them: fixed answers, and a list of
// what was asked.
class Person : public ui::Backend {
 public:
  // Entries stand in call order, each the kind of question and, for the kinds that carry one, its
  // prompt or title, so one comparison at the end checks both what was asked and when.
  std::vector<std::string> asked;

  void RunModal(ui::TForm&) override { asked.push_back("form"); }
  void FormShown(ui::TForm&, bool) override {}
  void FormHidden(ui::TForm&) override {}
  void Beeped() override {}
  void Notice(const std::string& what) override { asked.push_back("notice: " + what); }
  int ShowMessage(const ui::MessageRequest& r) override {
    asked.push_back("message");
    return r.defaultButton;
  }
  std::optional<std::string> AskText(const ui::TextRequest& r) override {
    asked.push_back("text " + r.prompt);
    return "Сталь 45";
  }
  std::optional<std::string> AskInput(const ui::InputRequest& r) override {
    asked.push_back("input " + r.prompt);
    return r.defaultText;
  }
  std::optional<ui::DensityAnswer> AskDensity(const ui::DensityRequest&) override {
    asked.push_back("density");
    return ui::DensityAnswer{7.85, "Сталь"};
  }
  // Only asText is set, and the test expects MaterialDialog to return -1 for this answer.
  std::optional<ui::MaterialAnswer> AskMaterial(const ui::MaterialRequest&) override {
    asked.push_back("material");
    ui::MaterialAnswer m;
    m.asText = true;
    return m;
  }
  std::optional<ui::SheetFormatAnswer> AskSheetFormat(const ui::SheetFormatRequest&) override {
    asked.push_back("sheet-format");
    ui::SheetFormatAnswer f;
    f.user = true;
    f.width = 500;
    f.height = 300;
    return f;
  }
  // A request of a kind other than kPlacement is recorded as a cursor one. The pick at (3, 4) with
  // angle 15 differs from the zeros the test starts with, so an answer that was not passed on
  // would show.
  ui::PointAnswer AskPoint(const ui::PointRequest& r) override {
    asked.push_back(std::string(r.kind == ui::PointRequest::kPlacement ? "placement " : "cursor ") + r.prompt);
    ui::PointAnswer p;
    p.kind = ui::PointAnswer::kPick;
    p.x = 3;
    p.y = 4;
    p.angle = 15;
    return p;
  }
  // The name offered is recorded too: saving with path "coord.txt" gives "savefile Координаты
  // coord.txt", while the answer replaces that path.
  std::optional<ui::FileAnswer> AskFile(const ui::FileRequest& r) override {
    asked.push_back(std::string(r.save ? "savefile " : "openfile ") + r.title + " " + r.fileName);
    return ui::FileAnswer{"/home/person/coordinates.txt"};
  }
  std::optional<std::string> AskStockref(const ui::StockrefRequest&) override { return std::nullopt; }
  std::optional<std::string> AskDtobject(const ui::DtobjectRequest&) override { return std::nullopt; }
};

TEST(BackendRequests, TheHostsQuestionsReachTheBackEndInUse) {
  host::inspect::Reset();
  Person person;
  ui::SetBackend(&person);
  double density = 0;
  std::string name;
  EXPECT_TRUE(dt::DensityDialog(density, name));
  std::string text;
  EXPECT_TRUE(dt::TextInputDialog("Обозначение", text));
  dt::SortamentSize size;
  std::string reference;
  // The name and density passed in still hold the density dialog's answer, and the check for 7.85
  // below comes after this call, so it also needs the density left alone here.
  EXPECT_EQ(dt::MaterialDialog("", name, density, size, reference), -1);
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  EXPECT_TRUE(dt::SheetFormatDialog(record));
  dt::RequestInfo request;
  request.prompt = "Укажите точку";
  double x = 0, y = 0, angle = 0;
  EXPECT_EQ(dt::Placement(request, x, y, angle, nullptr), dt::kCommandPick);
  std::string path = "coord.txt";
  EXPECT_TRUE(dt::SaveFileDialog("Текст|*.txt", "Координаты", path));
  // The back end was set by the address of a local, so it is taken out before person goes out of
  // scope.
  ui::SetBackend(nullptr);

  EXPECT_EQ(density, 7.85);
  EXPECT_EQ(text, "Сталь 45");
  EXPECT_EQ(record.type, dt::kDocSheetUser);
  // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a packed field,
  // hence the copy.
  const double width = record.sheet.format.user.width;  // a packed field
  EXPECT_EQ(width, 500);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(angle, 15);
  EXPECT_EQ(path, "/home/person/coordinates.txt");
  // One entry for each dialog call above, in the same order; a question asked twice or skipped
  // fails the comparison.
  const std::vector<std::string> expected = {"density",      "text Обозначение",         "material",
                                             "sheet-format", "placement Укажите точку", "savefile Координаты coord.txt"};
  EXPECT_EQ(person.asked, expected);
}

}  // namespace
