/*
 * Loads and saves the library's global settings: the scale series and the defaults of the break
 * line. The values live in the application object and in the shared cut line defaults; the ini
 * file is their stored form. An empty settings path turns both loading and saving off.
 */
#include "symdoc/app/global_settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "symdoc/app/symdoc_app.h"
#include "appbase/files/ini_file.h"
#include "symdoc/symbols/cut_line.h"

namespace symdoc {
namespace {

constexpr const char* kSection = "GLOBAL";
constexpr const char* kScaleSeriesKey = "ScaleSeries";
constexpr const char* kBreakLineKey = "CLSettings";
constexpr int kBreakLineWords = 5;

// Numbers in the file are written with a point; a comma is read as one as well.
double Decimal(std::string word) {
  for (char& c : word) {
    if (c == ',') c = '.';
  }
  return std::strtod(word.c_str(), nullptr);
}

}  // namespace

void ParseBreakLineSettings(const std::string& text, CSymdocApp& app, CutLineDefaults& defaults) {
  double* sizes[] = {&defaults.sizeA, &defaults.sizeB, &defaults.sizeC, &defaults.sizeD};
  std::size_t start = 0;
  for (int word = 0; word < kBreakLineWords; ++word) {
    // A word counts when a blank ends it. From "1 5 10" the flag becomes 1 and size A 5, while 10
    // is dropped and sizes B to D keep their values.
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string::npos) break;
    const std::string w = text.substr(start, blank - start);
    if (word == 0) {
      app.breakLineDefault = std::atoi(w.c_str()) != 0 ? 1 : 0;
    } else {
      *sizes[word - 1] = Decimal(w);
    }
    start = blank + 1;
  }
}

std::string FormatBreakLineSettings(const CSymdocApp& app, const CutLineDefaults& defaults) {
  char buffer[256];
  // Sizes are written as whole numbers, so 7.6 goes out as 8. The blank after the last word is
  // part of the format, since the parser would skip size D without it.
  std::snprintf(buffer, sizeof buffer, "%i %.0f %.0f %.0f %.0f ", app.breakLineDefault ? 1 : 0, defaults.sizeA,
                defaults.sizeB, defaults.sizeC, defaults.sizeD);
  return buffer;
}

void LoadGlobalSettings(CSymdocApp& app) {
  if (app.settingsPath.empty()) return;
  appbase::CIniFile ini;
  ini.path = app.settingsPath;
  std::string text;
  // The last argument chooses the direction: false reads, true writes. The empty default lets a
  // missing key be told from a stored value, so the value in memory survives.
  ini.ExchangeText(kSection, kScaleSeriesKey, &text, "", false);
  if (!text.empty()) app.scaleSeries = std::atoi(text.c_str());
  text.clear();
  ini.ExchangeText(kSection, kBreakLineKey, &text, "", false);
  if (!text.empty()) ParseBreakLineSettings(text, app, GetCutLineDefaults());
}

void SaveGlobalSettings(const CSymdocApp& app) {
  if (app.settingsPath.empty()) return;
  appbase::CIniFile ini;
  ini.path = app.settingsPath;
  std::string series = std::to_string(app.scaleSeries);
  // The last word ends with a blank: the ini exchange quotes the value so the blank reads back.
  std::string line = FormatBreakLineSettings(app, GetCutLineDefaults());
  // A folder that exists already is no error, and a failure to make one does not stop the save
  // from going on.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(app.settingsPath).parent_path(), ignored);
  ini.ExchangeText(kSection, kScaleSeriesKey, &series, "", true);
  ini.ExchangeText(kSection, kBreakLineKey, &line, "", true);
}

}  // namespace symdoc
