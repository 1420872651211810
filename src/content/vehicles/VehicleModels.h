#pragma once

namespace Railway::Content {

/// Registers every class of rolling stock as the `Prefab` "Vehicles/<id>". Each is modelled when it is first loaded,
/// which makes objects: load them on the main thread.
void RegisterVehicleModels();

}  // namespace Railway::Content
