// Keeps the leak checker's reports to leaks that are ours.
#ifdef __SANITIZE_ADDRESS__

/// Graphics drivers keep memory in their globals, which would read as leaked once the driver was unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// SDL never frees its connection to the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
