/// Asked for by the leak sanitizer. Fontconfig keeps a few hundred bytes of its configuration for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
