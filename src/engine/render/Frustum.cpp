/*
 * Builds a frustum's planes by adding each of the matrix's first three rows to the fourth, or
 * subtracting it.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection, Vec3 eye) : origin(eye) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
        planes[i] = {Vec3(plane), glm::abs(Vec3(plane)), plane.w};
    }
}

}  // namespace Engine
