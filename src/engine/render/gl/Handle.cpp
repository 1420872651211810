/*
 * Makes GL objects and sees to their deletion later, when a context can do it. A handle carries
 * the number of the context it was made in, and ForgetAll raises the current number, which empties
 * all older handles at once. Destructors only queue names; CollectGarbage deletes them and needs
 * the context to be current.
 */
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Gl {
namespace {

// Starts at 1 because a default handle has context 0 and must read as empty.
constinit std::atomic<std::uint32_t> currentContext = 1;
constinit std::atomic<std::int64_t> totalBytes = 0;

struct Garbage {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> objects;
};

/// Never destroyed: assets in other statics may still let go of their handles while the program ends.
Garbage& TheGarbage() {
    static Garbage* garbage = new Garbage;
    return *garbage;
}

GLuint Generate(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace

Handle::Handle(Kind objectKind) : name(Generate(objectKind)), context(currentContext), kind(objectKind) {}

Handle::Handle(Handle&& other) noexcept {
    Swap(other);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The temporary ends up with the old object and queues it as it goes. Moving a handle to
    // itself leaves it as it was.
    Handle(std::move(other)).Swap(*this);
    return *this;
}

Handle::~Handle() {
    if (name == 0) return;
    Garbage& garbage = TheGarbage();
    std::scoped_lock lock(garbage.mutex);
    // Checked under the lock that ForgetAll also holds. Otherwise a name from the old context
    // could enter the queue after it was emptied, and later delete an object of the new context
    // with the same number.
    if (!*this) return;
    totalBytes -= bytes;
    garbage.objects.emplace_back(kind, name);
}

Handle::operator bool() const {
    return context == currentContext;
}

void Handle::Swap(Handle& other) noexcept {
    std::swap(name, other.name);
    std::swap(context, other.context);
    std::swap(kind, other.kind);
    std::swap(bytes, other.bytes);
}

void Handle::SetBytes(std::int64_t size) {
    // Only the difference is added: going from 100 to 160 adds 60.
    totalBytes += size - std::exchange(bytes, size);
}

std::int64_t Handle::TotalBytes() {
    return totalBytes;
}

void Handle::CollectGarbage() {
    Garbage& garbage = TheGarbage();
    std::scoped_lock lock(garbage.mutex);
    for (const auto& [kind, name] : garbage.objects) Delete(kind, name);
    garbage.objects.clear();
}

void Handle::ForgetAll() {
    Garbage& garbage = TheGarbage();
    std::scoped_lock lock(garbage.mutex);
    // These names died with their context. Handles that outlive it take nothing off the tally
    // either, so it can restart at 0.
    garbage.objects.clear();
    totalBytes = 0;
    ++currentContext;
}

}  // namespace Engine::Gl
