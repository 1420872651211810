#pragma once

namespace Engine {

class Mesh;

/// Fair-weather clouds on a dome of radius about 1, made to be seen from its centre only: the mesh has no faces that
/// look away from there, and lists the rest from far to near, so that it needs no depth buffer.
const Mesh& Clouds();

}  // namespace Engine
