// The leak checker stops every thread and scans what each holds; these make sure that it survives what it meets.
#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace Engine {
namespace {

/// A library loaded at run time keeps each thread's thread-local data in a block that the C library allocates on the
/// thread's first use. A block that starts 16 bytes into a page once sent the check scanning from a wild address.
TEST(LeakCheck, SurvivesALiveThreadWhoseLoadedLibraryDataStartsJustIntoAPage) {
    void* library = dlopen(LOADED_TLS_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto block = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadBlock"));
    ASSERT_NE(block, nullptr);

    // Every thread gets a block of its own: try threads until one lands there, and keep it running for the check.
    enum Placement { Unknown, Elsewhere, JustIntoAPage };
    for (int attempt = 0; attempt < 4096; ++attempt) {
        std::atomic<Placement> placement = Unknown;
        std::atomic<bool> checked = false;
        std::thread thread([&] {
            placement = reinterpret_cast<std::uintptr_t>(block()) % 4096 == 16 ? JustIntoAPage : Elsewhere;
            placement.notify_one();
            if (placement == JustIntoAPage) checked.wait(false);
        });
        placement.wait(Unknown);
        if (placement == JustIntoAPage) {
            __lsan_do_recoverable_leak_check();  // a fatal error in it ends the program here
            checked = true;
            checked.notify_one();
        }
        thread.join();
        if (checked) return;
    }
    FAIL() << "no thread's block started 16 bytes into a page";
}

}  // namespace
}  // namespace Engine

#endif
