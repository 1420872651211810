#pragma once

#include <cstdint>

namespace Engine::Gl {

enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns the name of one GL object.
///
/// It may be destroyed on any thread, since the object is only queued for deletion, and it may outlive its context: it
/// then reads as empty, and its owner uploads again to the next one.
class Handle {
public:
    Handle() = default;
    explicit Handle(Kind objectKind);  ///< makes a new object in the current context
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned Name() const { return name; }

    /// Enters the object's storage in the tally of graphics memory.
    void SetBytes(std::int64_t size);
    std::int64_t Bytes() const { return *this ? bytes : 0; }

    static std::int64_t TotalBytes();
    /// Deletes the objects whose handles have gone.
    static void CollectGarbage();
    /// The context is going, and all its objects with it.
    static void ForgetAll();

private:
    void Swap(Handle& other) noexcept;

    unsigned name = 0;
    std::uint32_t context = 0;
    Kind kind = Kind::Buffer;
    std::int64_t bytes = 0;
};

}  // namespace Engine::Gl
