#include "engine/system/Device.h"

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

/// The bytes of a line such as "VmRSS:  1234 kB" in one of the kernel's tables.
std::int64_t KernelFigure(const char* table, std::string_view label) {
    std::ifstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) return std::atoll(line.c_str() + label.size()) * 1024;
    }
    return 0;
}

std::string ProductName() {
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    return std::string(Utf8::Trim(name));
}

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string language = locales && locales->language ? Utf8::ToLower(locales->language) : "";
    SDL_free(locales);
    return language.size() == 2 ? language : "";
}

/// How each language writes numbers where it differs from the invariant culture, for a locale that names a language
/// the system has no locale for.
struct LanguageNumbers {
    std::string_view language;
    NumberCulture numbers;
};
const LanguageNumbers LanguagesNumbers[] = {
    {"ru", {",", "\u00A0"}}, {"uk", {",", "\u00A0"}}, {"be", {",", "\u00A0"}}, {"kk", {",", "\u00A0"}},
    {"pl", {",", "\u00A0"}}, {"cs", {",", "\u00A0"}}, {"sv", {",", "\u00A0"}}, {"fi", {",", "\u00A0"}},
    {"de", {",", "."}},      {"nl", {",", "."}},      {"es", {",", "."}},      {"it", {",", "."}},
    {"pt", {",", "."}},      {"tr", {",", "."}},
};

/// The locale that decides numbers, in the order that the C library reads the variables.
std::string NumericLocale(const LocaleSources& sources) {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (std::string name = sources.variable(variable); !name.empty()) return name;
    return {};
}

/// "ru" of "ru_RU.UTF-8" or "ru@petr1708".
std::string LanguageOf(std::string_view locale) {
    return Utf8::ToLower(locale.substr(0, locale.find_first_of("_.@")));
}

/// The C locale groups with nothing, which the invariant culture keeps.
std::optional<NumberCulture> InstalledNumbers(const std::string& locale) {
    const locale_t system = newlocale(LC_NUMERIC_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
    if (!system) return std::nullopt;
    NumberCulture numbers;
    if (const char* point = nl_langinfo_l(RADIXCHAR, system); point && *point) numbers.decimalSeparator = point;
    if (const char* group = nl_langinfo_l(THOUSEP, system); group && *group) numbers.groupSeparator = group;
    freelocale(system);
    return numbers;
}

}  // namespace

LocaleSources LocaleSources::System() {
    return {.variable =
                [](const char* variable) {
                    const char* value = std::getenv(variable);
                    return std::string(value ? value : "");
                },
            .installed = InstalledNumbers};
}

NumberCulture Device::SystemNumbers(const LocaleSources& sources) {
    const std::string locale = NumericLocale(sources);
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    if (std::optional<NumberCulture> installed = sources.installed(locale)) return *installed;
    const std::string language = LanguageOf(locale);
    const auto known = std::ranges::find(LanguagesNumbers, language, &LanguageNumbers::language);
    return known != std::end(LanguagesNumbers) ? known->numbers : NumberCulture{};
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every allocation comes from its own heap, which the C library's figures never see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_heap_size();
#endif

MemoryFigures Device::Memory() {
#if defined(__SANITIZE_ADDRESS__)
    const auto heapUsed = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    const auto heapReserved = static_cast<std::int64_t>(__sanitizer_get_heap_size());
#else
    const struct mallinfo2 heap = mallinfo2();
    const auto heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    const auto heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#endif
    return {.resident = KernelFigure("/proc/self/status", "VmRSS:"),
            .heapUsed = heapUsed,
            .heapReserved = heapReserved,
            .available = KernelFigure("/proc/meminfo", "MemAvailable:")};
}

void Device::TrimMemory() {
    malloc_trim(0);
}

void Device::TuneAllocator() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);  // Setting either of the others stops this one from adapting.
}

DeviceFacts Device::Detect() {
    DeviceFacts facts;
    if (const std::string name = ProductName(); !name.empty()) facts.model = name;
    if (utsname system; uname(&system) == 0) {
        facts.operatingSystem = std::string(system.sysname) + ' ' + system.release;
        facts.runtimePlatform = system.sysname;
    }
    facts.language = PreferredLanguage();
    facts.numbers = SystemNumbers();
    facts.ramMb = SDL_GetSystemRAM();
    facts.processorCount = SDL_GetCPUCount();
    return facts;
}

}  // namespace Engine
