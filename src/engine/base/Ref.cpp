/*
 * Keeps the table of living identities that `Ref` checks, and redirects references during cloning.
 * A `Referent` acquires a slot when constructed and frees it when it expires. During a clone,
 * `Plan` reserves each copy's identity first; the copy constructors of `Referent` and `Ref` then
 * look the plans up by the original's serial.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// Hands out identities and remembers which are alive.
class IdentityTable {
public:
    /// Never destroyed: references in static storage are read and dropped after `main` returns.
    static IdentityTable& Instance() {
        static auto* table = new IdentityTable;
        return *table;
    }

    Identity Acquire() {
        if (freeSlots.empty()) {
            freeSlots.push_back(static_cast<std::uint32_t>(serials.size()));
            serials.push_back(0);
            // Growing the vector may move its storage, so the pointer that `IsAlive` reads must be
            // refreshed.
            Identity::livingSerials = serials.data();
        }
        const Identity identity{++lastSerial, freeSlots.back()};
        freeSlots.pop_back();
        serials[identity.slot] = identity.serial;
        return identity;
    }

    void Release(Identity identity) {
        // An object may expire early and again in its destructor. Without this test its slot would
        // be listed as free twice and shared by two objects.
        if (!identity.IsAlive()) return;
        serials[identity.slot] = 0;
        freeSlots.push_back(identity.slot);
    }

private:
    std::vector<std::uint32_t> serials, freeSlots;
    std::uint32_t lastSerial = 0;
};

namespace {

struct PlannedCopy {
    const char* from;
    char* to;
    Identity identity;
};

std::unordered_map<std::uint32_t, PlannedCopy> plannedCopies;  // by the original's serial number

const PlannedCopy* PlanFor(Identity original) {
    const auto found = plannedCopies.find(original.serial);
    return found == plannedCopies.end() ? nullptr : &found->second;
}

}  // namespace

Referent::Referent() : identity(IdentityTable::Instance().Acquire()) {}

Referent::Referent(const Referent& original) {
    const PlannedCopy* plan = Redirection::active ? PlanFor(original.identity) : nullptr;
    // A planned copy takes the reserved identity, which redirected references may already hold.
    identity = plan ? plan->identity : IdentityTable::Instance().Acquire();
}

void Referent::Expire() {
    IdentityTable::Instance().Release(identity);
}

// Only one may exist at a time, since the flag and the plans are shared and the destructor resets
// both.
Redirection::Redirection() {
    active = true;
}

Redirection::~Redirection() {
    active = false;
    plannedCopies.clear();
}

void Redirection::Plan(const Referent& original, const void* from, void* to) {
    plannedCopies[original.Id().serial] = {static_cast<const char*>(from), static_cast<char*>(to),
                                           IdentityTable::Instance().Acquire()};
}

// References to things outside the plan stay as they are. With `from` at 1000 and `to` at 5000,
// address 1016 becomes 5016.
void Redirection::Apply(void*& address, Identity& identity) {
    const PlannedCopy* plan = PlanFor(identity);
    if (!plan) return;
    // The reference may name a base class, which lies at the same offset in the copy.
    address = plan->to + (static_cast<const char*>(address) - plan->from);
    identity = plan->identity;
}

void ThrowDeadReference() {
    // Must precede the throw, because unwinding discards the stack that shows where the dead
    // reference was used.
    Log::RememberStack();
    throw DeadReference();
}

}  // namespace Engine
