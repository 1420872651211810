#pragma once

#include <memory>
#include <string>

namespace Engine {

class Material;
class Mesh;
class MeshRenderer;
class Object;

/// All are centred on their origin and 1 m across; the cylinder and the capsule stand 2 m tall, and the quad faces -z.
enum class Primitive { Cube, Sphere, Cylinder, Capsule, Quad };

/// The stock shapes.
class Primitives {
public:
    /// Shared, readable, and safe to ask for on any thread.
    static const std::shared_ptr<Mesh>& Get(Primitive shape);

    /// A new object that shows the shape, light grey unless it is given a material. It has no collider.
    static MeshRenderer& Create(Primitive shape, std::string name, Object* parent = nullptr,
                                std::shared_ptr<Material> material = nullptr);
};

}  // namespace Engine
