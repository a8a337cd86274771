// Leaks that are not ours, for builds with the address sanitizer: fontconfig keeps its cache for
// the life of the process, and under an X server the D-Bus library keeps what Qt's platform
// plugin asked of it (there is no session bus in the tests' X server). LeakSanitizer asks the
// program for these at start.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
