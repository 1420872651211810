#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Railway::Game {

/// The first shared record whose field has this value, or none: `FindShared(wagons, &OwnedWagon::uid, 7)`.
template <class Record, class Field, class Value>
std::shared_ptr<Record> FindShared(const std::vector<std::shared_ptr<Record>>& list, Field field, const Value& value) {
    const auto found =
        std::ranges::find_if(list, [&](const auto& record) { return record && std::invoke(field, *record) == value; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace Railway::Game
