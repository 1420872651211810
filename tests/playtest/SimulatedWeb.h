#pragma once

#include <string>
#include <vector>

namespace Railway {

/// Stands in for the network and the browser for as long as it lives. Online, every site answers with nothing but the
/// device's time.
class SimulatedWeb {
public:
    std::vector<std::string> openedLinks;

    explicit SimulatedWeb(bool online);
    ~SimulatedWeb();
    SimulatedWeb(const SimulatedWeb&) = delete;

    void SetOnline(bool online);
};

}  // namespace Railway
