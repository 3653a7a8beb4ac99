// Under the leak checker: the font library keeps its caches for the life of the process.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:FcValueSave\n";
}
