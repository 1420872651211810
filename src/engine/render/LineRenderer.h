#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

enum class LineAlignment {
    View,    ///< turned to the camera
    Object,  ///< across the object's z axis: an object turned 90° about x lays it flat on the ground
};

/// A band through points of the world, with its texture stretched along the whole of it. It casts no shadow.
class LineRenderer final : public Renderer {
public:
    static constexpr bool Cloneable = true;

    Color startColor = Color::White;
    Color endColor = Color::White;
    LineAlignment alignment = LineAlignment::View;
    int capVertices = 0;  ///< rounds both ends with so many more corners

    LineRenderer() { shadows = ShadowCasting::Off; }

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> worldPoints);
    float Width() const { return width; }
    void SetWidth(float metres);

    void Submit(DrawList& list, const Bounds& bounds) const override;

private:
    Bounds ComputeBounds() const override;

    std::vector<Vec3> points;
    float width = 1;
};

}  // namespace Engine
