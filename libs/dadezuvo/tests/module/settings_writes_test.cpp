// Where and how often drafton run writes the library's settings: never into the installation, whatever
// links lead to its folder, and the settings file replaced once at the session's end.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/host_test.h"

namespace {

namespace fs = std::filesystem;

std::string WritesInstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

std::string LogBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below the folder, links not followed, with its size and time of change.
std::map<std::string, std::string> EntryListing(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = fs::symlink_status(e.path());
    std::string what = std::to_string(static_cast<int>(status.type()));
    if (fs::is_regular_file(status))
      what += " " + std::to_string(fs::file_size(e.path())) + " " +
              std::to_string(fs::last_write_time(e.path()).time_since_epoch().count());
    entries[fs::relative(e.path(), folder).string()] = what;
  }
  return entries;
}

// Runs `drafton run` of the script in the folder, with the host root given (empty: the installed one).
int RunDrafton(const fs::path& in, const std::string& script, const std::string& out, const std::string& root = {}) {
  const std::string env = root.empty() ? std::string() : "DRAFTON_ROOT='" + root + "' ";
  const std::string command = "cd '" + in.string() + "' && " + env + "'" + WritesInstalledRoot() + "/bin/drafton' run '" +
                              script + "' --strict --out '" + out + "' > run.log 2>&1";
  return std::system(command.c_str());
}

class SettingsWritesTest : public libkit::testing::HostTest {
 protected:
  SettingsWritesTest() : HostTest("dadezuvo-settings-writes") {}
  void CopyExample(const char* name) {
    fs::copy_file(std::string(DADEZUVO_EXAMPLES) + "/" + name, folder_ / name);
  }
};

// A host root of its own whose library folders are links into the installation; the lighting
// library's folder is reached through a link as well, to the `store` that the layout gives.
struct LinkedLayout {
  const char* name;
  // Fills `store` (made, empty) from the installed library folder.
  std::function<void(const fs::path& installed, const fs::path& store)> fill;
};

void PrintTo(const LinkedLayout& layout, std::ostream* os) { *os << layout.name; }

class LinkedLibraryFolderTest : public SettingsWritesTest, public ::testing::WithParamInterface<LinkedLayout> {};

TEST_P(LinkedLibraryFolderTest, TheRunWritesNothingIntoTheLibraryFolder) {
  const fs::path installed = fs::path(WritesInstalledRoot());
  const fs::path root = folder_ / "root", store = folder_ / "store" / "Dadezuvo";
  fs::create_directories(root / "libs");
  fs::create_directories(store);
  GetParam().fill(installed / "libs" / "Dadezuvo", store);
  for (const auto& e : fs::directory_iterator(installed / "libs")) {
    const fs::path name = e.path().filename();
    fs::create_directory_symlink(name == "Dadezuvo" ? store : e.path(), root / "libs" / name);
  }
  for (const char* name : {"bin", "outside"}) fs::create_directory_symlink(installed / name, root / name);
  fs::copy(installed / "sys", root / "sys", fs::copy_options::recursive);
  CopyExample("dadezuvo-102-group.json");
  CopyExample("dadezuvo-plan.hdw");
  const auto storeBefore = EntryListing(store);
  const auto installedBefore = EntryListing(installed / "libs" / "Dadezuvo");

  ASSERT_EQ(RunDrafton(folder_, "dadezuvo-102-group.json", "out", root.string()), 0) << LogBytes(folder_ / "run.log");
  EXPECT_EQ(EntryListing(store), storeBefore) << "the linked library folder was written";
  EXPECT_EQ(EntryListing(installed / "libs" / "Dadezuvo"), installedBefore) << "the installation was written";
  const fs::path own = folder_ / "out" / "settings" / "libs" / "Dadezuvo";
  EXPECT_TRUE(fs::is_regular_file(own / "Sys" / "Dadezuvo.ini"));
  EXPECT_TRUE(fs::is_directory(own / "Projects"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LinkedLibraryFolderTest,
    ::testing::Values(
        // The folder a link to a private copy of the installed one (its files hard links where the
        // file system allows, which the library cannot tell from copies).
        LinkedLayout{"folder_linked_to_a_copy",
                     [](const fs::path& installed, const fs::path& store) {
                       std::error_code ec;
                       fs::copy(installed, store, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
                       if (ec) fs::copy(installed, store, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                     }},
        // The installed folders made again, each file a link to the installed one: the module's own
        // path, its links followed, leads into the installation.
        LinkedLayout{"folders_of_links_to_the_files",
                     [](const fs::path& installed, const fs::path& store) {
                       for (const auto& e : fs::recursive_directory_iterator(installed)) {
                         const fs::path at = store / fs::relative(e.path(), installed);
                         if (e.is_directory()) fs::create_directories(at);
                         else fs::create_symlink(e.path(), at);
                       }
                     }}),
    [](const ::testing::TestParamInfo<LinkedLayout>& info) { return std::string(info.param.name); });

// Counts the replacements (a file renamed onto it, or written and closed) of one file of a folder.
class FileReplacements {
 public:
  FileReplacements(const fs::path& folder, std::string name) : name_(std::move(name)) {
    fd_ = ::inotify_init1(IN_NONBLOCK);
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FileReplacements() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;
  bool Watching() const { return fd_ >= 0; }
  int Count() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && name_ == event->name) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count_;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int count_ = 0;
};

// On a settings folder without the settings file, a one-command session writes it for the command and
// once more at its end; an unchanged file is not written again.
TEST_F(SettingsWritesTest, TheSettingsFileIsReplacedOnceAtTheSessionsEnd) {
  CopyExample("dadezuvo-100-settings.json");
  ASSERT_EQ(RunDrafton(folder_, "dadezuvo-100-settings.json", "out"), 0) << LogBytes(folder_ / "run.log");
  const fs::path sys = folder_ / "out" / "settings" / "libs" / "Dadezuvo" / "Sys";
  ASSERT_TRUE(fs::remove(sys / "Dadezuvo.ini"));
  {
    FileReplacements replaced(sys, "Dadezuvo.ini");
    ASSERT_TRUE(replaced.Watching()) << std::strerror(errno);
    ASSERT_EQ(RunDrafton(folder_, "dadezuvo-100-settings.json", "out"), 0) << LogBytes(folder_ / "run.log");
    EXPECT_LE(replaced.Count(), 2) << "one write for the command, one at the end";
    EXPECT_TRUE(fs::is_regular_file(sys / "Dadezuvo.ini"));
  }
  FileReplacements replaced(sys, "Dadezuvo.ini");
  ASSERT_EQ(RunDrafton(folder_, "dadezuvo-100-settings.json", "out"), 0) << LogBytes(folder_ / "run.log");
  EXPECT_EQ(replaced.Count(), 0);
}

}  // namespace
