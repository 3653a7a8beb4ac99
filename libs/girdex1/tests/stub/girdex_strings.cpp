// Girdex's string table as Girdex1 reaches it: one text Girdex1's own table lacks.
extern "C" __attribute__((visibility("default"))) const char* LibraryString(int id) {
  return id == 11060 ? "Ст3" : nullptr;
}
