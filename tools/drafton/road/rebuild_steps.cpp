#include "rebuild_steps.h"

#include <map>

namespace road {
namespace {

constexpr int kRodaRebuild = 1;     // walls, openings and axes drawn again
constexpr int kSymdocRebuild = 4;   // every symbol drawn again
constexpr int kGirdexRebuild = 6;   // the view's members drawn again
constexpr int kUtilnetRebuild = 4;  // the specification objects made again

const std::map<std::string, Rebuild>& Rebuilds() {
  using nlohmann::json;
  // The building plans' form left unticked: walls, columns and stairs drawn again, each in the style
  // it has (a ticked kind takes the form's style, a stair's section becoming its plan).
  static const std::map<std::string, Rebuild> rebuilds{
      {"Roda", {kRodaRebuild, json::array({{{"form", "CDialogWallRebuild"}}, {{"click", "#1"}}}), false}},
      {"Symdoc", {kSymdocRebuild, json::array(), false}},
      {"Girdex", {kGirdexRebuild, json::array(), false}},
      {"Utilnet", {kUtilnetRebuild, json::array({{{"message", "OK"}}}), true}},
  };
  return rebuilds;
}

}  // namespace

const Rebuild* RebuildOf(const std::string& library) {
  const auto it = Rebuilds().find(library);
  return it == Rebuilds().end() ? nullptr : &it->second;
}

}  // namespace road
