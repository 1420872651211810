#include "content/vehicles/RunningGear.h"

#include "content/vehicles/Paints.h"

namespace Railway::Content {
namespace {

using namespace Paints;

// Metres from the track's axis.
constexpr float WheelBack = 0.72f, WheelFace = 0.87f, SideFrame = 1.03f;
// Shared by shank, head and hose, and the same for every vehicle, so that neighbouring heads meet.
constexpr float CouplerHeight = 1;

void Spring(Bodywork& work, float z, float low, float high, Color color) {
    work.trim.Cylinder({SideFrame + 0.03f, low, z}, {SideFrame + 0.03f, high, z}, 0.1f, color, 4, false);
}

// Reaches from the wheel's face out past the side frame, x = 0.87 to 1.17, so it joins the two.
// `cover` colours the outer end.
void AxleBox(Bodywork& work, float y, float z, Color cover) {
    work.trim.Cylinder({WheelFace, y, z}, {SideFrame + 0.14f, y, z}, 0.15f, Underframe, 4, false);
    Disc(work.trim, {SideFrame + 0.14f, y, z}, 0.15f, Axis::Right, cover, 4);
}

void LocomotiveSide(Bodywork& work, const Bogie& bogie) {
    // For `ThreeAxle` the beam is 1.04 m up and reaches 2.37 m each way, beyond the outer wheels,
    // which end at 1.75 + 0.56 = 2.31.
    const float axle = bogie.wheelRadius, beam = axle + 0.48f, reach = bogie.wheelbase / 2 + 0.62f;
    Beam(work.trim, {SideFrame, beam, -reach}, {SideFrame, beam, reach}, {0.2f, 0.24f}, Iron);
    bogie.ForEachAxle([&](float z) {
        AxleBox(work, axle, z, Yellow);
        Tube(work.trim, {{SideFrame, axle - 0.06f, z - 0.46f}, {SideFrame, axle - 0.06f, z + 0.46f}}, Iron, 0.08f);
        for (const float side : {-0.34f, 0.34f}) Spring(work, z + side, axle - 0.05f, beam, Roof);
    });
    // Scaling `end` moves the foot outwards at both ends, whatever its sign. At x = 0.82 it hangs
    // in line with the wheel's tread, just clear of it.
    for (const float end : {-reach, reach})
        Tube(work.trim, {{SideFrame, beam, end}, {0.82f, 0.12f, end * 1.03f}}, Underframe, 0.04f);
}

void CoachSide(Bodywork& work, const Bogie& bogie) {
    const float axle = bogie.wheelRadius, beam = axle + 0.34f, reach = bogie.wheelbase / 2 + 0.35f;
    Beam(work.trim, {SideFrame, beam, -reach}, {SideFrame, beam, reach}, {0.18f, 0.18f}, Iron);
    bogie.ForEachAxle([&](float z) { AxleBox(work, axle + 0.04f, z, Roof); });
    // The low beam that carries the springs, which stand between it and the upper beam.
    Tube(work.trim, {{SideFrame, 0.3f, -0.45f}, {SideFrame, 0.3f, 0.45f}}, Iron, 0.11f);
    for (const float z : {-0.2f, 0.2f}) Spring(work, z, 0.3f, beam, Roof);
}

void FreightSide(Bodywork& work, const Bogie& bogie) {
    const float axle = bogie.wheelRadius, end = bogie.wheelbase / 2;
    // Both bars start and end at the axle boxes and part in the middle, one up and one down, which
    // leaves an opening for the springs.
    for (const float y : {0.82f, 0.24f})
        Tube(work.trim,
             {{SideFrame, axle + 0.1f, -end},
              {SideFrame, y, -0.35f},
              {SideFrame, y, 0.35f},
              {SideFrame, axle + 0.1f, end}},
             Iron, 0.1f);
    bogie.ForEachAxle([&](float z) { AxleBox(work, axle, z, Roof); });
    for (const float z : {-0.14f, 0.14f}) Spring(work, z, 0.26f, 0.8f, Roof);
}

/// The sectors alternate in shade, or nobody would see the wheel turn.
void Wheel(LowPolyMesh& mesh, float radius, bool whiteTyre) {
    const int sides = whiteTyre ? 12 : 10;
    // With a white tyre the centre stops 7 cm short of the rim, and the ring between is filled in
    // ivory.
    const float centre = whiteTyre ? radius - 0.07f : radius;
    // A corner of the rim: the point at height `r` turned about the axle, with x unchanged.
    const auto rim = [&](int corner, float x, float r) {
        return Euler(360.f * static_cast<float>(corner) / sides, 0, 0) * Vec3(x, r, 0);
    };
    std::vector<Vec3> back;
    for (int i = 0; i < sides; ++i) {
        const Vec3 from = rim(i, WheelFace, radius), to = rim(i + 1, WheelFace, radius);
        const Vec3 innerFrom = rim(i, WheelFace, centre), innerTo = rim(i + 1, WheelFace, centre);
        // Must precede the tread face, which takes this corner from `back.back()`. The collected
        // corners close the inner side after the loop.
        back.push_back(rim(i, WheelBack, radius));
        // The sum of two neighbouring spokes points out through the middle of the facet. Its
        // length is not 1.
        mesh.Face({from, to, rim(i + 1, WheelBack, radius), back.back()}, rim(i, 0, 1) + rim(i + 1, 0, 1), Roof);
        // Two neighbouring sectors and the two opposite are lighter: 0, 1, 6 and 7 of 12, or 0, 1,
        // 5 and 6 of 10.
        mesh.Face({{WheelFace, 0, 0}, innerFrom, innerTo}, Axis::Right, i % (sides / 2) < 2 ? Iron : Underframe);
        if (whiteTyre) mesh.Face({from, to, innerTo, innerFrom}, Axis::Right, Ivory);
    }
    Polygon(mesh, back, Axis::Left, Soot);
}

}  // namespace

void DrawBogie(Bodywork& work, const Bogie& bogie) {
    work.BothSides([&] {
        switch (bogie.frame) {
        case Bogie::Frame::Locomotive: return LocomotiveSide(work, bogie);
        case Bogie::Frame::Coach: return CoachSide(work, bogie);
        case Bogie::Frame::Freight: return FreightSide(work, bogie);
        }
    });
    const bool hasMotors = bogie.frame == Bogie::Frame::Locomotive;
    // A motor block runs past the axles, so it has to fit between the wheels: 0.69 against their
    // backs at 0.72. A bolster is wider than that and must stay short to fit between the axles.
    const float bolster = hasMotors ? bogie.wheelbase / 2 + 0.2f : 0.28f, top = bogie.wheelRadius * 2 + 0.3f;
    const float halfWidth = hasMotors ? WheelBack - 0.03f : SideFrame - 0.1f;
    Mound(work.trim, {-halfWidth, top - 0.1f, -bolster}, {halfWidth, 0.32f, bolster}, {}, Soot);
    // The distant box reaches the outer wheels' edges and down to the rail, since the wheel sets
    // draw nothing into that layer.
    const float reach = bogie.wheelbase / 2 + bogie.wheelRadius;
    Mound(work.distant, {-SideFrame, top - 0.1f, -reach}, {SideFrame, 0, reach}, {0.1f, 0.25f}, Underframe);
}

void DrawWheelSet(Bodywork& work, const Bogie& bogie) {
    work.BothSides([&] { Wheel(work.trim, bogie.wheelRadius, bogie.frame == Bogie::Frame::Locomotive); });
    Tube(work.trim, {{-WheelBack, 0, 0}, {WheelBack, 0, 0}}, Underframe, 0.1f);
}

// Expects `to` ahead of `from`. The shank starts 0.5 m inside the body, and the head, 0.28 deep
// round `to` - 0.14, ends exactly on the coupling plane.
void DrawCoupler(Bodywork& work, float from, float to) {
    work.trim.Cylinder({0, CouplerHeight, from - 0.5f}, {0, CouplerHeight, to - 0.2f}, 0.11f, Soot, 4, false);
    work.trim.Box({0, CouplerHeight, to - 0.14f}, {0.34f, 0.32f, 0.28f}, Underframe);
    Tube(work.trim, {{0.4f, CouplerHeight, from}, {0.36f, 0.62f, from + 0.22f}, {0.1f, 0.5f, to}}, Soot, 0.035f);
}

}  // namespace Railway::Content
