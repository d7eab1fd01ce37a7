// glibc's newlocale() loses its copy of LOCPATH on every call while that
// variable is set, which only the comma-locale tests do; the leak is the C
// library's, so the leak checker is told to ignore it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
