#include "host/model/model.h"

namespace host {

Model& Model::Get() {
  static Model model;
  return model;
}

void Model::Reset() {
  documents.Clear();
  registries.Clear();
  session.Reset();
}

}  // namespace host
