#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/specification.h"
#include "hostapi/types.h"
#include "host/persist/document_json.h"
#include "host/persist/portable_paths.h"
#include "platform/paths.h"

namespace host {
namespace {

namespace fs = std::filesystem;

Object Made(dt::reference ref, int type, Payload data, dt::reference owner = 0) {
  Object o;
  o.ref = ObjectRef{ref};
  o.type = type;
  o.view = ViewRef{2};
  o.owner = ObjectRef{owner};
  o.data = std::move(data);
  return o;
}

Attribute Attr(dt::reference ref, dt::reference owner, std::string typeLibrary) {
  Attribute a;
  a.ref = AttributeRef{ref};
  a.key = 5;
  a.owner = ObjectRef{owner};
  a.typeLibrary = std::move(typeLibrary);
  return a;
}

SpcObjectData Spc(std::vector<ObjectRef> geometry, std::vector<ObjectRef> leaders, int position) {
  SpcObjectData d;
  d.styleLibrary = "graphic.lyt";
  d.style = 1;
  d.geometry = std::move(geometry);
  d.leaders = std::move(leaders);
  d.position = position;
  return d;
}

class ReopenedDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("reopened_document_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (int kind = 0; kind < 4; ++kind) folders_[static_cast<std::size_t>(kind)] = platform::FolderSet(kind);
    inspect::Reset();
  }
  void TearDown() override {
    inspect::Reset();
    for (int kind = 0; kind < 4; ++kind) platform::SetFolder(kind, folders_[static_cast<std::size_t>(kind)]);
    fs::remove_all(dir_);
  }
  // An installation of its own: a root whose libs, settings and templates follow it.
  fs::path Installation(const std::string& name) {
    const fs::path root = dir_ / name;
    fs::create_directories(root / "libs" / "Zavizadu" / "Sys");
    fs::create_directories(root / "sys");
    std::ofstream(root / "libs" / "Zavizadu" / "Sys" / "zavizadu.lat") << "1 1 \"a\"\n";
    for (int kind = 1; kind < 4; ++kind) platform::SetFolder(kind, "");
    platform::SetFolder(dt::kFolderRoot, root.string());
    return root;
  }
  Document Sheet() {
    Document doc;
    doc.ref = DocumentRef{1};
    doc.type = dt::kDocSheetStandard;
    dt::ZeroRecord(doc.sheet);
    doc.views = {View{ViewRef{2}, 0, 0, 0, 1, 0, 1, ""}};
    doc.currentView = ViewRef{2};
    return doc;
  }
  std::string Saved(const Document& doc, const std::string& name) {
    const fs::path file = dir_ / name;
    std::string error;
    EXPECT_TRUE(SaveDocumentFile(doc, file, &error)) << error;
    return file.string();
  }
  static std::string Text(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::array<std::string, 4> folders_;
};

// The file's numbers are not this run's: every link must follow the renumbering.
TEST_F(ReopenedDocument, SpecificationObjectsNameWhatTheyNamedBefore) {
  Document doc = Sheet();
  doc.objects.Append(Made(10, dt::MACRO_OBJ, MacroData{{1, 2}, "Boltset\\Boltset.dtw", "", 4002, {}, 0, 0}));
  doc.objects.Append(Made(11, dt::LINESEG_OBJ, SegmentData{{0, 0}, {10, 0}}, 10));
  doc.objects.Append(Made(12, dt::POSLEADER_OBJ, LeaderData{}));
  doc.objects.Append(Made(13, dt::SPECIFICATION_OBJ, Spc({ObjectRef{10}}, {ObjectRef{12}}, 1)));
  // A part named, and a number the file does not hold (its object was deleted before the save).
  doc.objects.Append(Made(14, dt::SPECIFICATION_OBJ, Spc({ObjectRef{11}, ObjectRef{99}}, {ObjectRef{98}}, 2)));
  doc.attributes = {Attr(20, 13, "")};
  doc.groups = {Document::StoredGroup{GroupRef{21}, {ObjectRef{10}, ObjectRef{99}}, ""}};
  const std::string file = Saved(doc, "links.hdw");

  ASSERT_NE(dt::OpenDocument(file, false), 0);
  const Document* open = inspect::ActiveDocument();
  ASSERT_EQ(open->objects.size(), 5u);
  const ObjectRef macro = open->objects[0].ref, part = open->objects[1].ref, leader = open->objects[2].ref;
  const ObjectRef spc1 = open->objects[3].ref, spc2 = open->objects[4].ref;
  EXPECT_EQ(open->objects[1].owner, macro);
  const auto& first = std::get<SpcObjectData>(open->objects[3].data);
  EXPECT_EQ(first.geometry, std::vector<ObjectRef>{macro});
  EXPECT_EQ(first.leaders, std::vector<ObjectRef>{leader});
  const auto& second = std::get<SpcObjectData>(open->objects[4].data);
  EXPECT_EQ(second.geometry, std::vector<ObjectRef>{part});
  EXPECT_TRUE(second.leaders.empty());
  ASSERT_EQ(open->attributes.size(), 1u);
  EXPECT_EQ(open->attributes[0].owner, spc1);

  // The index by geometry knows the read objects.
  EXPECT_EQ(dt::GetSpcObjForGeom("graphic.lyt", 1, macro.value(), 0, 1), spc1.value());
  EXPECT_EQ(dt::GetSpcObjForGeom("graphic.lyt", 1, part.value(), 0, 1), spc2.value());
  // The index by position too: a new object of their style numbers on after the read ones.
  ASSERT_TRUE(dt::SpcObjectCreate("graphic.lyt", 1, 1, 0, 0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(macro.value(), dt::kSpcGeometry));
  const dt::reference made = dt::SpcObjectEnd();
  ASSERT_NE(made, 0);
  EXPECT_EQ(std::get<SpcObjectData>(inspect::FindObject(made)->data).position, 3);
}

// Paths inside the installation come back as the path they were where the file was written, and
// as the same place in another installation that opens it.
TEST_F(ReopenedDocument, PathsInsideTheInstallationFollowIt) {
  const fs::path a = Installation("first");
  const std::string lat = a.string() + "/libs/Zavizadu/Sys\\zavizadu.lat";
  const std::string lyt = a.string() + "/sys/graphic.lyt";
  Document doc = Sheet();
  std::memcpy(doc.sheet.styleLibrary, lyt.data(), lyt.size());
  doc.objects.Append(Made(10, dt::MACRO_OBJ, MacroData{{}, a.string() + "/libs/Boltset/Boltset.dtw", "", 4002, {}, 0, 0}));
  doc.objects.Append(Made(11, dt::SPECIFICATION_OBJ, Spc({ObjectRef{10}}, {}, 1)));
  std::get<SpcObjectData>(doc.objects[1].data).styleLibrary = lyt;
  doc.attributes = {Attr(20, 10, lat),
                    Attr(21, 10, "Roda.lat"),
                    Attr(22, 10, "/elsewhere/own.lat")};
  doc.curveStyles = {CurveStyle{1000, a.string() + "/sys/Graphic.lcs", 1, "", 0.25, {}}};
  const std::string file = Saved(doc, "paths.hdw");

  const std::string text = Text(file);
  EXPECT_EQ(text.find(a.string()), std::string::npos) << text;
  EXPECT_NE(text.find(R"("typeLibrary": "libs/Zavizadu/Sys\\zavizadu.lat")"), std::string::npos);
  EXPECT_NE(text.find(R"("library": "Boltset\\Boltset.dtw")"), std::string::npos);
  EXPECT_NE(text.find(R"("styleLibrary": "sys/graphic.lyt")"), std::string::npos);
  EXPECT_NE(text.find(R"("library": "sys/Graphic.lcs")"), std::string::npos);

  std::string error;
  auto same = LoadDocumentFile(file, &error);
  ASSERT_TRUE(same) << error;
  EXPECT_EQ(same->attributes[0].typeLibrary, lat);
  EXPECT_EQ(same->attributes[1].typeLibrary, "Roda.lat");
  EXPECT_EQ(same->attributes[2].typeLibrary, "/elsewhere/own.lat");
  EXPECT_EQ(std::get<SpcObjectData>(same->objects[1].data).styleLibrary, lyt);
  EXPECT_EQ(same->curveStyles[0].library, a.string() + "/sys/Graphic.lcs");
  EXPECT_EQ(std::string(same->sheet.styleLibrary), lyt);

  const fs::path b = Installation("second");
  auto moved = LoadDocumentFile(file, &error);
  ASSERT_TRUE(moved) << error;
  EXPECT_EQ(moved->attributes[0].typeLibrary, b.string() + "/libs/Zavizadu/Sys\\zavizadu.lat");
  EXPECT_EQ(std::get<SpcObjectData>(moved->objects[1].data).styleLibrary, b.string() + "/sys/graphic.lyt");
  EXPECT_EQ(std::string(moved->sheet.styleLibrary), b.string() + "/sys/graphic.lyt");
  EXPECT_EQ(std::get<MacroData>(moved->objects[0].data).library, "Boltset\\Boltset.dtw");
  // Written again there, it is the same file.
  EXPECT_EQ(Text(Saved(*moved, "paths-again.hdw")), text);
}

// Documents written before kept absolute paths: one into another installation's libs folder is
// taken in this one's (the libs folder whose rest exists here, where a path passes through several).
TEST_F(ReopenedDocument, OldAbsolutePathsIntoAnotherInstallationAreTakenHere) {
  const fs::path here = Installation("here");
  const std::string libs = here.string() + "/libs";
  struct Case {
    const char* kept;
    std::string file;
    std::string library;
  };
  const Case cases[] = {
      {"/old/drafton/libs/Zavizadu/Sys\\zavizadu.lat", libs + "/Zavizadu/Sys\\zavizadu.lat", "Zavizadu\\Sys\\zavizadu.lat"},
      {"/opt/libs/drafton/libs/Zavizadu/Sys/zavizadu.lat", libs + "/Zavizadu/Sys/zavizadu.lat", "Zavizadu\\Sys\\zavizadu.lat"},
      {"C:\\Drafton\\Libs\\Boltset\\Boltset.dtw", libs + "\\Boltset\\Boltset.dtw", "Boltset\\Boltset.dtw"},
      {"/old/drafton/sys/graphic.lyt", "/old/drafton/sys/graphic.lyt", "/old/drafton/sys/graphic.lyt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(persist::InstalledFile(c.kept), c.file) << c.kept;
    EXPECT_EQ(persist::InstalledLibrary(c.kept), c.library) << c.kept;
  }
  // A path of this installation stays as it is.
  const std::string own = libs + "/Zavizadu/Sys\\zavizadu.lat";
  EXPECT_EQ(persist::InstalledFile(own), own);
}

// A run's settings folder lies in its output folder, often named relative to where the run starts:
// a path into it is kept relative to the settings folder, and the drawing edited by a run whose
// settings folder lies elsewhere names that run's file.
TEST_F(ReopenedDocument, PathsIntoARelativeSettingsFolderFollowTheRun) {
  Installation("installed");
  const auto settingsOf = [&](const std::string& run) {
    fs::create_directories(dir_ / run / "settings");
    std::ofstream(dir_ / run / "settings" / "graphic.lyt") << "{}";
    const std::string relative = fs::relative(dir_ / run / "settings", fs::current_path()).string();
    platform::SetFolder(dt::kFolderSettings, relative);
    return relative;
  };
  const std::string placed = settingsOf("place");
  ASSERT_FALSE(fs::path(placed).is_absolute());
  Document doc = Sheet();
  doc.objects.Append(Made(11, dt::SPECIFICATION_OBJ, Spc({}, {}, 1)));
  std::get<SpcObjectData>(doc.objects[0].data).styleLibrary = placed + "/graphic.lyt";
  const std::string file = Saved(doc, "relative.hdw");
  EXPECT_NE(Text(file).find(R"("styleLibrary": "sys/graphic.lyt")"), std::string::npos) << Text(file);

  const std::string edited = settingsOf("edit");
  std::string error;
  auto reopened = LoadDocumentFile(file, &error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(std::get<SpcObjectData>(reopened->objects[0].data).styleLibrary, edited + "/graphic.lyt");
}

// Documents written before kept the settings folder of the run that placed them, relative or
// absolute: a file there that this settings folder holds too is taken here; others stay.
TEST_F(ReopenedDocument, OldPathsIntoAnotherSettingsFolderAreTakenHere) {
  const fs::path here = Installation("here");
  const std::string settings = (here / "sys").string();
  std::ofstream(here / "sys" / "graphic.lyt") << "{}";
  struct Case {
    const char* kept;
    std::string file;
  };
  const Case cases[] = {
      {"place/settings/graphic.lyt", settings + "/graphic.lyt"},
      {"/home/user/out/settings/graphic.lyt", settings + "/graphic.lyt"},
      {"C:\\Drafton\\Sys\\graphic.lyt", settings + "\\graphic.lyt"},
      {"/settings/old/run/sys/graphic.lyt", settings + "/graphic.lyt"},
      {"/home/user/out/settings/missing.lyt", "/home/user/out/settings/missing.lyt"},
      {"/home/user/styles/graphic.lyt", "/home/user/styles/graphic.lyt"},
      {"graphic.lyt", "graphic.lyt"},
  };
  for (const Case& c : cases) EXPECT_EQ(persist::InstalledFile(c.kept), c.file) << c.kept;
}

}  // namespace
}  // namespace host
