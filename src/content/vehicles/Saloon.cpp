/*
 * Fits out the passenger part of a rail car inside a painted shell. `Saloon::Fit` lines the room,
 * lays floor and ceiling, spreads benches and windows over the bays between the doorways, and then
 * cuts the doorways and hangs the doors. Along the way it fills a `PassengerDoors` component with
 * the seats, entry points and door leaves, so what passengers use comes from the same numbers as
 * what is drawn. The lining has to come before the cuts, as it would close them again.
 */
#include "content/vehicles/Saloon.h"

#include "content/vehicles/Paints.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/render/Mesh.h"
#include "game/stations/PassengerDoors.h"

namespace Railway::Content {
namespace {

using namespace Paints;
using Game::PassengerDoors;

// Metres.
constexpr float DoorTop = 3.22f, DoorwayToSeats = 0.35f, PlugStroke = 0.07f;
constexpr float AisleHalfWidth = 0.34f, Ceiling = 3.5f;
constexpr float SeatHeight = 0.42f, SeatDepth = 0.5f, BackHeight = 1.12f;
// Seats are placed this far from the line where two benches meet, and at these distances either
// side of the car's axis.
constexpr float SitsFromBack = 0.3f, SeatOffsets[] = {0.6f, 1.12f};

constexpr Color Lino = Color::Hex(0x6b6660), CeilingLamp = Color::Hex(0xfff3d2);

// Openings, bays and wall panels all take the width from here, so they stay in step. Any count
// other than 2 gets the narrow doorway.
float DoorwayWidth(const Saloon& saloon) {
    return saloon.leaves == 2 ? 1.3f : 0.9f;
}

/// A leaf for the right side, round the middle of its lower edge; sub-mesh 1 is its glass.
std::shared_ptr<Mesh> MakeLeaf(std::string name, float width, Color color) {
    // The leaf's own y starts at 0, so car heights are lowered by `Floor`: the leaf is 2 m high
    // with glass from 0.88 to 1.78, its sill level with the windows'.
    const float height = DoorTop - Saloon::Floor, half = width / 2;
    const Region pane = SidePane(-half + 0.12f, half - 0.12f, Saloon::WindowSill - Saloon::Floor, height - 0.22f);
    const Region::Pieces pieces = pane.Split({{0, 0, -half}, {0, 0, half}, {0, height, half}, {0, height, -half}});
    Bodywork leaf;
    // Each opaque piece is drawn once for either side, as an open door is seen from inside and
    // outside.
    for (const Outline& piece : pieces.outside)
        for (const Vec3 facing : {Axis::Right, Axis::Left}) Polygon(leaf.trim, piece, facing, color);
    for (const float edge : {-half + 0.012f, half - 0.012f})
        Stroke(leaf.trim, {0.008f, 0, edge}, {0.008f, height, edge}, 0.024f, Axis::Right, Rubber);
    Polygon(leaf.glass, pieces.inside, Axis::Right, Color::White);
    MeshData data = leaf.trim.Data();
    data.Append(leaf.glass.Data(), Mat4(1), 1);
    return Mesh::Create(std::move(name), std::move(data));
}

void FitDoors(RailModel& model, Shell& shell, const Saloon& saloon, PassengerDoors& doors) {
    // A doorway of 1.3 m with two leaves gives 0.65 m each.
    const float doorway = DoorwayWidth(saloon), width = doorway / static_cast<float>(saloon.leaves);
    const float wall = shell.HalfWidth(Saloon::Floor) - 0.005f;
    const auto mesh = MakeLeaf(model.root.name + " door", width, saloon.doors);
    const VehicleMaterials& materials = VehicleMaterials::Shared();
    // Hangs one leaf on each side of the car. Towards +z is to the right for someone facing the
    // right side from outside, but to the left for someone facing the left side, so the two go
    // into opposite lists.
    const auto hang = [&](float z, bool slidesForward) {
        Object& right = model.AddPart("Door", {wall, Saloon::Floor, z}, mesh, {materials.paint, materials.brightGlass});
        Object& left = model.AddPart("Door", {-wall, Saloon::Floor, z}, mesh, {materials.paint, materials.brightGlass});
        // Both sides share a mesh made for the right. Half a turn faces it outwards on the left,
        // and the leaf is symmetrical, so its z needs no change.
        left.SetLocalRotation(Euler(0, 180, 0));
        (slidesForward ? doors.rightSideOpenRight : doors.rightSideOpenLeft).push_back(right);
        (slidesForward ? doors.leftSideOpenLeft : doors.leftSideOpenRight).push_back(left);
    };

    // An open leaf leaves 4 cm of itself in the doorway.
    doors.openDistance = width - 0.04f;
    doors.outwardDistance = PlugStroke;
    for (const float z : {saloon.rearDoor, saloon.frontDoor}) {
        shell.Doorway(SidePane(z - doorway / 2, z + doorway / 2, Saloon::Floor, DoorTop), saloon.doors);
        model.BothSides([&] {
            Mound(model.trim, {wall - 0.1f, Saloon::Floor - 0.1f, z - doorway / 2},
                  {wall + 0.09f, Saloon::Floor - 0.01f, z + doorway / 2}, {}, Yellow);
        });
        doors.entryPoints.push_back(z);
        if (saloon.leaves == 1) {
            // A single leaf slides towards z = 0: forward from a doorway behind it, back from one
            // ahead.
            hang(z, z < 0);
        } else {
            // Two leaves part from the middle, the front one forward and the rear one back.
            hang(z + width / 2, true);
            hang(z - width / 2, false);
        }
    }
}

/// Two seats either side of the aisle, back to back at z; only on the sides of it that lie between `from` and `to`.
void FitBenches(RailModel& model, const Saloon& saloon, PassengerDoors& doors, float z, float from, float to) {
    const float wall = model.chassis.halfWidth - 0.03f, top = Saloon::Floor + SeatHeight;
    // At the first and last z this cuts off the half that would stand in the vestibule.
    const float rear = std::max(z - SeatDepth, from), front = std::min(z + SeatDepth, to);
    model.BothSides([&] {
        Mound(model.interior, {AisleHalfWidth, Saloon::Floor, rear}, {wall, top, front}, {}, saloon.seats);
        Mound(model.interior, {AisleHalfWidth, top, z - 0.12f}, {wall, Saloon::Floor + BackHeight, z + 0.12f},
              {0.02f, 0.07f}, saloon.seats);
    });
    for (const float facing : {1.f, -1.f}) {
        const float seatZ = z + facing * SitsFromBack;
        // Drops the seats of the half that was cut off. An inner z gives 8 seats and each end 4,
        // so n bays hold 8n.
        if (seatZ < from || seatZ > to) continue;
        for (const float x : SeatOffsets)
            for (const float side : {1.f, -1.f})
                doors.seats.push_back({{x * side, top, seatZ}, facing > 0 ? 0.f : 180.f});
    }
}

}  // namespace

void Saloon::Fit(RailModel& model, Shell& shell) const {
    auto& passengers = model.root.Add<PassengerDoors>();
    passengers.aisle = {0, Floor};
    model.brightWindows = true;

    const Region room = Region().Along(rearWall + 0.02f, frontWall - 0.02f);
    // Lines the whole room, so it must run before any window or doorway is cut.
    shell.Line(room.Above(Floor).Below(Ceiling), walls);
    // Floor and ceiling take the shell's own outline at their height, so they meet curved or
    // leaning walls.
    Polygon(model.interior, shell.Deck(Floor, room), Axis::Up, Lino);
    Polygon(model.interior, shell.Deck(Ceiling, room), Axis::Down, walls);
    const Vec2 endWall(model.chassis.halfWidth * 2 - 0.06f, Ceiling - Floor);
    Pane(model.interior, {0, (Floor + Ceiling) / 2, rearWall + 0.02f}, endWall, Axis::Forward, walls);
    Pane(model.interior, {0, (Floor + Ceiling) / 2, frontWall - 0.02f}, endWall, Axis::Back, walls);

    // With two leaves the margin is 0.65 + 0.35 = 1 m. Doors at -7 and 7 with 6 bays then give
    // bays of 2 m from -6 to 6, benches at -6, -4 and so on to 6, and windows halfway between
    // them. `bays` must be set to at least 1, as it divides.
    const float margin = DoorwayWidth(*this) / 2 + DoorwayToSeats;
    const float from = rearDoor + margin, to = frontDoor - margin, bay = (to - from) / static_cast<float>(bays);
    Stroke(model.lights, {0, Ceiling - 0.02f, from}, {0, Ceiling - 0.02f, to}, 0.3f, Axis::Down, CeilingLamp);
    Spread(from, to, bays + 1, [&](float z) { FitBenches(model, *this, passengers, z, from, to); });
    Spread(from + bay / 2, to - bay / 2, bays, [&](float z) {
        shell.Window(SidePane(z - windowWidth / 2, z + windowWidth / 2, WindowSill, WindowTop), windowFrame);
    });
    FitDoors(model, shell, *this, passengers);
}

void Saloon::ForEachPanel(const std::function<void(float, float)>& draw) const {
    // Stops 5 cm short of each opening, to keep clear of its edge.
    const float half = DoorwayWidth(*this) / 2 + 0.05f;
    draw(rearWall, rearDoor - half);
    draw(rearDoor + half, frontDoor - half);
    draw(frontDoor + half, frontWall);
}

}  // namespace Railway::Content
