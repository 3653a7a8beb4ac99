// The choice of laying conditions: sheath, layering, bundle count and laying method taken from the
// settings, each level falling back to the first key that exists when the setting names none.

#include <algorithm>

#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace dadezuvo {

// Only the value asked for is taken from the file: the other cable settings may hold a choice just made.
void CCableTables::RereadBundle() {
  CCableSettings stored;
  settings_.ReadCableSettings(stored);
  settings_.cable.param.nCountLineCable = stored.param.nCountLineCable;
}

void CCableTables::RereadLaying() {
  CCableSettings stored;
  settings_.ReadCableSettings(stored);
  settings_.cable.param.strVarSetCable = stored.param.strVarSetCable;
}

void CCableTables::SelectSheath(bool catalogueOnly) {
  sheath = nullptr;
  commonLayering = specificLayering = nullptr;
  commonBundle = specificBundle = nullptr;
  commonLeaf = specificLeaf = nullptr;
  if (tree_.keys.empty()) return;
  if ((availableSheaths.empty() || catalogueKinds.empty()) && (!loader_ || !loader_())) return;
  std::string& casing = settings_.protectCasing;
  if (casing.empty() || !tree_.Find(casing)) casing = tree_.keys.front();
  sheath = tree_.Find(casing);
  SelectLayering(catalogueOnly);
}

void CCableTables::SelectLayering(bool catalogueOnly) {
  commonLayering = specificLayering = nullptr;
  commonBundle = specificBundle = nullptr;
  commonLeaf = specificLeaf = nullptr;
  if (!sheath) return;
  int& layering = settings_.layering;
  layering = std::clamp(layering, 1, 2);
  for (int attempt = 0; attempt < 2; ++attempt) {
    commonLayering = sheath->Find(0);
    specificLayering = sheath->Find(layering);
    if (commonLayering || specificLayering) {
      SelectBundle(catalogueOnly);
      return;
    }
    const auto nonZero = std::find_if(sheath->keys.begin(), sheath->keys.end(), [](int k) { return k != 0; });
    if (nonZero == sheath->keys.end()) return;
    layering = *nonZero;
  }
}

void CCableTables::SelectBundle(bool catalogueOnly) {
  commonBundle = specificBundle = nullptr;
  commonLeaf = specificLeaf = nullptr;
  if (!commonLayering && !specificLayering) return;
  int& count = settings_.cable.param.nCountLineCable;
  const auto firstKey = [&]() -> const int* {
    if (commonLayering && !commonLayering->keys.empty()) return &commonLayering->keys.front();
    if (specificLayering && !specificLayering->keys.empty()) return &specificLayering->keys.front();
    return nullptr;
  };
  if (count < 0) RereadBundle();
  if (count < 0) {
    const int* first = firstKey();
    if (!first) return;
    count = *first;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    commonBundle = commonLayering ? commonLayering->Find(count) : nullptr;
    specificBundle = specificLayering ? specificLayering->Find(count) : nullptr;
    if (commonBundle || specificBundle) {
      SelectLaying(catalogueOnly);
      return;
    }
    const int* first = firstKey();
    if (!first) return;
    count = *first;
  }
}

void CCableTables::SelectLaying(bool catalogueOnly) {
  commonLeaf = specificLeaf = nullptr;
  if (!commonBundle && !specificBundle) return;
  std::string& laying = settings_.cable.param.strVarSetCable;
  const auto firstKey = [&]() -> const std::string* {
    if (commonBundle && !commonBundle->keys.empty()) return &commonBundle->keys.front();
    if (specificBundle && !specificBundle->keys.empty()) return &specificBundle->keys.front();
    return nullptr;
  };
  if (laying.empty()) RereadLaying();
  if (laying.empty()) {
    if (const std::string* first = firstKey()) laying = *first;
  }
  const auto take = [&](const CLayingNode* node) -> CCableLeaf* {
    CCableLeaf* leaf = node ? node->Find(laying) : nullptr;
    return leaf && (!catalogueOnly || HasCatalogueKind(*leaf)) ? leaf : nullptr;
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    commonLeaf = take(commonBundle);
    specificLeaf = take(specificBundle);
    if (commonLeaf || specificLeaf) return;
    const std::string* first = firstKey();
    if (!first) return;
    laying = *first;
  }
}

void CCableTables::SetLaying(const std::string& text) {
  if (text.empty()) return;
  settings_.cable.param.strVarSetCable = text;
  if (!sheath) SelectSheath(true);
  if (commonBundle || specificBundle) SelectLaying(false);
}

void CCableTables::SetBundle(int count) {
  if (settings_.cable.param.nCountLineCable < 0) RereadBundle();
  settings_.cable.param.nCountLineCable = count;
  if (!sheath) SelectSheath(true);
  if (!sheath) return;
  SelectBundle(true);
}

std::vector<int> CCableTables::BundleChoices() {
  std::vector<int> keys;
  for (const CBundleNode* node : {specificLayering, commonLayering}) {
    if (!node) continue;
    for (std::size_t i = 0; i < node->keys.size(); ++i)
      if (AnyLayingHasKind(*node->children[i]) && std::find(keys.begin(), keys.end(), node->keys[i]) == keys.end())
        keys.push_back(node->keys[i]);
  }
  std::sort(keys.begin(), keys.end());
  int& count = settings_.cable.param.nCountLineCable;
  if (count < 0) RereadBundle();
  if (!keys.empty() && std::find(keys.begin(), keys.end(), count) == keys.end()) count = keys.front();
  return keys;
}

std::vector<std::string> CCableTables::LayingChoices() {
  std::vector<std::string> keys;
  for (const CLayingNode* node : {specificBundle, commonBundle}) {
    if (!node) continue;
    for (std::size_t i = 0; i < node->keys.size(); ++i)
      if (HasCatalogueKind(*node->children[i]) && std::find(keys.begin(), keys.end(), node->keys[i]) == keys.end())
        keys.push_back(node->keys[i]);
  }
  std::string& laying = settings_.cable.param.strVarSetCable;
  if (!keys.empty() && std::find(keys.begin(), keys.end(), laying) == keys.end()) laying = keys.front();
  if (!laying.empty()) {
    if (!sheath) SelectSheath(true);
    if (commonBundle || specificBundle) SelectLaying(false);
  }
  return keys;
}

}  // namespace dadezuvo
