#include "engine/base/Log.h"

#include "engine/base/TypeName.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Log {
namespace {

constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};

struct Sink {
    std::recursive_mutex lock;  // a listener may log
    std::vector<const Listener*> listeners;
    Level printLevel = Level::Info;
};

/// Never destroyed, since destructors of statics log too.
Sink& TheSink() {
    static auto* sink = new Sink;
    return *sink;
}

thread_local std::string rememberedStack;

void Write(const Entry& entry) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.lock);
    if (entry.level >= sink.printLevel)
        std::fputs(fmt::format("{}{}\n{}", Prefixes[static_cast<int>(entry.level)], entry.text, entry.stack).c_str(),
                   stderr);
    for (const Listener* listener : std::vector(sink.listeners)) listener->hear(entry);
}

}  // namespace

void Info(std::string_view text) {
    Write({Level::Info, std::string(text)});
}
void Warning(std::string_view text) {
    Write({Level::Warning, std::string(text)});
}
void Error(std::string_view text) {
    Write({Level::Error, std::string(text)});
}

void Exception(const std::exception& exception) {
    Write({Level::Exception, Describe(exception), std::exchange(rememberedStack, {})});
}

std::string Describe(const std::exception& exception) {
    return TypeName(typeid(exception)) + ": " + exception.what();
}

std::string Caught::ShortType() const {
    std::size_t start = 0;
    int depth = 0;  // of template arguments and "(anonymous namespace)", whose colons are not the type's own
    for (std::size_t at = 0; at + 1 < type.size(); ++at) {
        if (type[at] == '<' || type[at] == '(') ++depth;
        if (type[at] == '>' || type[at] == ')') --depth;
        if (depth == 0 && type.compare(at, 2, "::") == 0) start = at + 2;
    }
    return type.substr(start);
}

// The library's idiom for letting a thread's unwinding through binds a reference to an exception that has no object of
// its own, which the sanitizer's null check would take for a fault.
__attribute__((no_sanitize("null"))) Caught Current() {
    const std::type_info* thrown = abi::__cxa_current_exception_type();
    Caught caught{thrown ? TypeName(*thrown) : "unknown", ""};
    try {
        throw;
    } catch (const abi::__forced_unwind&) {
        throw;  // a thread that is being ended must be let go, or the program is aborted
    } catch (const std::exception& exception) {
        caught.message = exception.what();
    } catch (const std::string& text) {
        caught.message = text;
    } catch (const char* text) {
        caught.message = text;
    } catch (...) {
    }
    return caught;
}

Caught CurrentException() {
    Caught caught = Current();
    Write({Level::Exception, caught.Describe(), std::exchange(rememberedStack, {})});
    return caught;
}

void RememberStack() {
    std::array<void*, 10> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    rememberedStack.clear();
    for (int i = 1; names && i < count; ++i) rememberedStack += fmt::format("    at {}\n", names.get()[i]);
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(TheSink().lock);
    TheSink().printLevel = level;
}

Listener::Listener(std::function<void(const Entry&)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(TheSink().lock);
    TheSink().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheSink().lock);
    std::erase(TheSink().listeners, this);
}

}  // namespace Engine::Log
