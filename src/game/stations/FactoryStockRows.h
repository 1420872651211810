#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Railway::Game {

struct FactoryDefinition;
struct GoodDefinition;
class FactoryService;

/// A site's stock as lines of text: what it makes, then what it takes.
struct FactoryStockRows {
    struct Row {
        std::string key;
        std::shared_ptr<GoodDefinition> good;
        std::string text;      ///< rich
        bool warning = false;  ///< the good holds up production, which a second line says
    };

    static std::vector<Row> Build(const FactoryService& factories, const FactoryDefinition& site);
};

}  // namespace Railway::Game
