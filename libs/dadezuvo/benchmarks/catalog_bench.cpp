// Filtering a catalogue section of 5,000 luminaire records by three criteria and refilling the database
// and project lists, as the luminaire choice does after "Обновить". Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dadezuvo/forms/catalog/lamp_view.h"
#include "platform/codepage.h"

namespace {

constexpr int kRecords = 5000;
constexpr int kProjectRecords = 12;

// Builds one luminaire line whose criterion columns cycle with different periods. Row 57 is the
// first with industrial buildings, IP40 and two lamps (57 % 3 = 0, 57 % 5 = 2, 57 % 4 = 1), and
// this combination returns every 60 rows, so the filter finds few records but not none.
std::string Row(int i) {
  std::string row;
  for (int c = 0; c < dadezuvo::kLampColumns; ++c) {
    std::string v = dadezuvo::kLampTypes[c] == 'S' ? "-" : "0";
    if (c == dadezuvo::lampcol::kName) v = "Светильник " + std::to_string(i);
    if (c == dadezuvo::lampcol::kTypeId) v = "ЭО#003#001";
    if (c == dadezuvo::lampcol::kPurpose) v = i % 3 ? "Общественные здания" : "Производственные здания";
    if (c == dadezuvo::lampcol::kIp) v = "IP" + std::to_string(20 + i % 5 * 10);
    if (c == dadezuvo::lampcol::kLampCount) v = std::to_string(1 + i % 4);
    if (c == dadezuvo::lampcol::kExplosion) v = "Нет";
    row += (c ? " \"" : "\"") + v + "\"";
  }
  return row + "\r\n";
}

void FilterAndRefill(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("dadezuvo-catalog-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Lamps");
  {
    // The second tree line names DATA_1, the section that holds the records below.
    std::string text = "[TREE]\r\n1#0#Group#\r\n2#1#Lamps#S1#S2#DATA_1#\r\n[END]\r\n[DATA_1]\r\nTYPES=";
    text += std::string(dadezuvo::kLampTypes) + "\r\n";
    for (int i = 0; i < kRecords; ++i) text += Row(i);
    text += "[END]\r\n";
    std::ofstream(folder / "Lamps" / "lamps.qvb", std::ios::binary) << platform::ToCp1251(text);
  }
  dadezuvo::CChoiceDbList db(nullptr);
  dadezuvo::CChoiceProjectList project(nullptr);
  dadezuvo::CQvbLampView view;
  // The view and the two lists point at one another, so all three must stay alive together, and
  // they are joined before anything is loaded.
  view.dbList = &db;
  view.projectList = &project;
  db.view = project.view = &view;
  db.SetPartner(&project, 0);
  project.SetPartner(&db, 0);
  view.typeId = "003";
  // Every criterion starts at "any value"; the rounds then narrow three of them.
  for (int column : dadezuvo::kLampCriterionColumns) view.AddCriterion(column, dadezuvo::kAnyValue, false);
  const std::string path = (folder / "Lamps.lfr").string();
  view.Setup(path, "DATA_1", dadezuvo::kLampTypes, dadezuvo::kLampColumns, dadezuvo::lampcol::kName,
             dadezuvo::lampcol::kPicture, dadezuvo::lampcol::kDocument);
  view.LoadTree(nullptr, path, "DATA_1");
  // Besides proving that the file was read, this makes sure there are enough records for the copy
  // below.
  if (!view.SelectSection(1) || view.records.size() != kRecords) {
    state.SkipWithError("catalogue not read");
    return;
  }
  // Copies of the first 12 records, so refilling the project list does not depend on what
  // filtering does to the view's own records.
  std::vector<dadezuvo::CatalogRecord> chosen(view.records.begin(), view.records.begin() + kProjectRecords);
  int round = 0;
  for (auto _ : state) {
    // The purpose changes from round to round, so no round asks for the same selection as the one
    // before it.
    view.SetCriterion(1, round % 2 ? "Общественные здания" : "Производственные здания");
    view.SetCriterion(3, "IP40");
    view.SetCriterion(6, "2");
    // Emptied first, or the project list would grow by 12 records a round.
    project.Empty();
    for (const auto& record : chosen) {
      project.Append(record, view.source);
      project.Items().Add(record[dadezuvo::lampcol::kName]);
    }
    view.ApplyCriteria();
    // An empty or a complete list would mean that the criteria had no proper effect and the time
    // measured something else.
    if (db.Items().Count() == 0 || db.Items().Count() == kRecords) state.SkipWithError("nothing filtered");
    benchmark::DoNotOptimize(db.Items().Count());
    ++round;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(FilterAndRefill)->Unit(benchmark::kMillisecond);

}  // namespace
