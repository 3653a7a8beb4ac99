#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "example_runs.h"
#include "host/render/render.h"
#include "host/render/title_block.h"

// A steel joint's designation leader as the reader meets it: the spider, butt and gusset nodes built
// as shipped (the spider's leader also pointing down), or mirrored whole with the host in x and in y
// and then every macro edited with OK, then the assembly drawing (9). On the construction drawing,
// mirrored and edited, and on the assembly sheet, the leader's line runs clear of its texts (its
// shelf runs away from it), the texts read from the bottom of the sheet; on the sheet the leader with
// its texts lies inside the frame. Read from the picture as it is drawn (the display list).

// Named, since the unity build puts this file beside other example tests.
namespace girdex_joint_leaders {
namespace {

namespace fs = std::filesystem;
using host::Pt;
using host::render::DisplayItem;
using host::render::DisplayList;
using nlohmann::json;

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kScaleForm = "Коэффициенты  масштабирования";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Node {
  std::string name;   // the test's
  std::string example;
  int macros = 0;     // the library's macros of the construction
  json mirror;        // the host's mirror of the whole drawing; null: none
  std::vector<std::pair<Pt, Pt>> leaderPicks;  // the shelf's start and direction picked anew
};

void PrintTo(const Node& n, std::ostream* out) { *out << n.name; }

// The example's script with the host's mirror of the whole drawing and the OK edits of every macro
// before the assembly drawing; the construction saved mirrored and edited.
json ScriptOf(const Node& n) {
  json s = json::parse(Bytes(fs::path(EXAMPLES_DIR) / (n.example + ".json")));
  json& commands = s["commands"];
  json& input = s["input"];
  if (!n.leaderPicks.empty()) {
    // The joint's leader picks are the two cursor picks before its dialog's first answer.
    const auto dialog = std::find_if(input.begin(), input.end(), [](const json& i) {
      return i.contains("form") && i["form"] != "Профиль" && i["form"] != "Выбор профиля" && i["form"] != "Общие данные проекта";
    });
    const std::ptrdiff_t at = dialog - input.begin();
    const auto [start, direction] = n.leaderPicks.front();
    input[at - 2]["value"]["pick"] = {start.x, start.y};
    input[at - 1]["value"]["pick"] = {direction.x, direction.y};
  }
  json steps = json::array();
  if (!n.mirror.is_null()) {
    steps.push_back({{"select", "all"}});
    steps.push_back({{"mirror", n.mirror}});
    steps.push_back({{"save", "mirrored.hdw"}});
  }
  json edits = json::array();
  for (int k = 1; k <= n.macros && !n.mirror.is_null(); ++k) {
    steps.push_back({{"edit", k}});
    edits.push_back({{"click", "#1"}});
  }
  steps.push_back({{"save", "edited.hdw"}});
  const auto assembly = std::find(commands.begin(), commands.end(), json(9));
  commands.insert(assembly, steps.begin(), steps.end());
  const auto scale = std::find_if(input.begin(), input.end(), [](const json& i) { return i.value("form", "") == kScaleForm; });
  input.insert(scale, edits.begin(), edits.end());
  s.erase("render");
  return s;
}

// A leader as the picture shows it: its lines and its texts.
struct ShownText {
  std::string words;
  Pt p;
  double angle = 0, width = 0, height = 0;
};
struct ShownLeader {
  std::vector<std::pair<Pt, Pt>> lines;
  std::vector<ShownText> texts;
};

std::vector<ShownLeader> Leaders(const host::Document& doc, const DisplayList& list) {
  std::vector<dt::reference> refs;
  for (const host::Object& o : doc.objects)
    if (std::holds_alternative<host::LeaderData>(o.data)) refs.push_back(o.ref.value());
  std::vector<ShownLeader> leaders(refs.size());
  for (const DisplayItem& item : list.items) {
    const auto at = std::find(refs.begin(), refs.end(), item.object);
    if (at == refs.end()) continue;
    ShownLeader& l = leaders[static_cast<std::size_t>(at - refs.begin())];
    if (const auto* s = std::get_if<host::render::Stroke>(&item.shape)) {
      Pt from{};
      for (const host::render::PathOp& op : s->path.ops) {
        if (op.kind == host::render::PathOp::kLine) l.lines.push_back({from, op.p});
        from = op.p;
      }
    } else if (const auto* t = std::get_if<host::render::TextRun>(&item.shape)) {
      l.texts.push_back({t->text, t->p, t->angle, t->width, t->height});
    }
  }
  return leaders;
}

// Whether the segment runs through the text's letters (a tenth of a millimetre left round them).
bool Crosses(const ShownText& t, const std::pair<Pt, Pt>& s) {
  constexpr double kMargin = 0.1;
  const double c = std::cos(t.angle * kPi / 180), sn = std::sin(t.angle * kPi / 180);
  const auto local = [&](Pt q) { return Pt{(q.x - t.p.x) * c + (q.y - t.p.y) * sn, -(q.x - t.p.x) * sn + (q.y - t.p.y) * c}; };
  const Pt a = local(s.first), b = local(s.second);
  const double x0 = kMargin, x1 = t.width - kMargin, y0 = kMargin, y1 = t.height - kMargin;
  if (x1 <= x0 || y1 <= y0) return false;
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (const auto& [p, q] : {std::pair{-dx, a.x - x0}, {dx, x1 - a.x}, {-dy, a.y - y0}, {dy, y1 - a.y}}) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

bool ReadsUpright(const ShownText& t) {
  const double a = std::fmod(std::fmod(t.angle, 360) + 360, 360);
  return a <= 90.5 || a >= 269.5;
}

// Each leader's lines clear of its texts, the texts upright; with `inFrame`, every text inside the frame.
void ExpectReadable(const fs::path& file, bool inFrame) {
  SCOPED_TRACE(file.filename().string());
  std::string error;
  const std::optional<host::Document> doc = host::LoadDocumentFile(file, &error);
  ASSERT_TRUE(doc) << error;
  const DisplayList list = host::render::BuildDisplayList(*doc, {});
  const std::vector<ShownLeader> leaders = Leaders(*doc, list);
  ASSERT_EQ(leaders.size(), 1u);
  for (const ShownLeader& l : leaders) {
    ASSERT_FALSE(l.texts.empty());
    for (const ShownText& t : l.texts) {
      EXPECT_TRUE(ReadsUpright(t)) << t.words << " at " << t.angle << " degrees";
      for (const auto& s : l.lines)
        EXPECT_FALSE(Crosses(t, s)) << "\"" << t.words << "\" struck through by (" << s.first.x << ", " << s.first.y
                                    << ")-(" << s.second.x << ", " << s.second.y << ")";
      if (!inFrame) continue;
      const double c = std::cos(t.angle * kPi / 180), sn = std::sin(t.angle * kPi / 180);
      for (const auto& [u, v] : {std::pair{0.0, 0.0}, {t.width, 0.0}, {0.0, t.height}, {t.width, t.height}}) {
        const Pt q{t.p.x + u * c - v * sn, t.p.y + u * sn + v * c};
        EXPECT_TRUE(q.x >= host::render::kFrameLeft && q.x <= list.x1 - host::render::kFrameMargin &&
                    q.y >= host::render::kFrameMargin && q.y <= list.y1 - host::render::kFrameMargin)
            << "\"" << t.words << "\" reaches (" << q.x << ", " << q.y << ") past the frame";
      }
    }
  }
}

class GirdexJointLeaders : public ::testing::TestWithParam<Node> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-joint-leaders-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  void Run(const json& script) {
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    fs::copy_file(fs::path(EXAMPLES_DIR) / script["document"]["open"].get<std::string>(),
                  work_ / script["document"]["open"].get<std::string>());
    std::ofstream(work_ / "node.json") << script.dump(1);
    const std::string command = std::string("'") + root + "/bin/drafton' run '" + (work_ / "node.json").string() +
                                "' --strict --out '" + work_.string() + "' > '" + (work_ / "run.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(work_ / "run.log");
  }
  fs::path work_;
};

TEST_P(GirdexJointLeaders, ReadOnTheDrawingAndInsideTheAssemblySheetsFrame) {
  const Node& n = GetParam();
  ASSERT_NO_FATAL_FAILURE(Run(ScriptOf(n)));
  if (!n.mirror.is_null()) ExpectReadable(work_ / "mirrored.hdw", false);
  ExpectReadable(work_ / "edited.hdw", false);
  int sheets = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(work_))
    if (e.path().filename().string().ends_with("МС.hdw")) {
      ++sheets;
      ExpectReadable(e.path(), true);
    }
  EXPECT_EQ(sheets, 1);
}

// The mirrors run through the middle of each node's lines.
INSTANTIATE_TEST_SUITE_P(
    Nodes, GirdexJointLeaders,
    ::testing::Values(Node{"spider", "girdex-assembly-spider", 6, nullptr, {}},
                      Node{"spider_leader_down", "girdex-assembly-spider", 6, nullptr, {{{380, 40}, {440, 40}}}},
                      Node{"spider_mirror_x", "girdex-assembly-spider", 6, json{320, 0, 320, 100}, {}},
                      Node{"spider_mirror_y", "girdex-assembly-spider", 6, json{0, 210, 100, 210}, {}},
                      Node{"butt", "girdex-assembly-butt", 3, nullptr, {}},
                      Node{"butt_mirror_x", "girdex-assembly-butt", 3, json{240, 0, 240, 100}, {}},
                      Node{"butt_mirror_y", "girdex-assembly-butt", 3, json{0, 95, 100, 95}, {}},
                      Node{"gusset", "girdex-assembly-gusset", 4, nullptr, {}},
                      Node{"gusset_mirror_x", "girdex-assembly-gusset", 4, json{185, 0, 185, 100}, {}},
                      Node{"gusset_mirror_y", "girdex-assembly-gusset", 4, json{0, 167.5, 100, 167.5}, {}}),
    [](const ::testing::TestParamInfo<Node>& info) { return info.param.name; });

}  // namespace
}  // namespace girdex_joint_leaders
