// Keeps the leak checker working, and its reports to leaks that are ours.
#ifdef __SANITIZE_ADDRESS__

/// Graphics drivers keep memory in their globals, which would read as leaked once the driver was unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// SDL never frees its connection to the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
/// Not hooking `__tls_get_addr` keeps the check at exit alive. Through that hook the runtime sizes the block that the C
/// library allocates for each thread's share of a run-time-loaded library's thread-local data (the GL driver's
/// compiler has some). It knows only the C libraries that put a header before the block; ours allocates it with plain
/// malloc, so the runtime either gives up on the block or, when the block happens to start 16 bytes into a page, takes
/// the allocator's own chunk header for that header and has the check scan from a wild address, which kills it. The
/// blocks need no hook to be scanned: the C library's own per-thread table points at them.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

#endif
