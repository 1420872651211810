#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// Whether every triangle is wound so that its front is the side of its normals.
inline bool FacesOutward(const MeshData& mesh) {
    for (const MeshData::Indices& indices : mesh.subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                       c = mesh.positions[indices[i + 2]];
            if (Dot(Cross(b - a, c - a), mesh.normals[indices[i]]) <= 0) return false;
        }
    }
    return true;
}

}  // namespace Engine
