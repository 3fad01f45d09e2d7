// Linked into every program of the sanitize preset.

// The sanitizer takes a loaded library's thread-local block for one of an old C library whenever it happens to start
// 16 bytes into a page, reads its bounds from a header that is not there, and crashes in the leak check. The blocks
// come from malloc, so the check finds them without this hook.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
