#pragma once

namespace Railway::App {

/// Gives the game the outside services of its device: on a phone a local stand-in for every one, on the desktop only
/// the placard of rewarded ads. They keep their files in the data folder; the cloud is its folder "cloud", which may
/// be a link to another installation's.
void ConnectStandIns();
void DisconnectStandIns();

}  // namespace Railway::App
