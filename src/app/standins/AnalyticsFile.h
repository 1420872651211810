#pragma once

#include "game/core/Analytics.h"

namespace Railway::App {

/// An analytics service that writes one JSON line for each event to "analytics.jsonl" in the data folder. When the
/// file outgrows its cap the older half goes.
class AnalyticsFile final : public Game::AnalyticsSdk {
public:
    std::size_t maxBytes = 1 << 20;

    std::string Name() const override { return "analytics.jsonl"; }
    void Activate(const Configuration&) override;
    void Report(const std::string& name, const std::string& json) override;

private:
    std::string path;
    std::size_t size = 0;
};

}  // namespace Railway::App
