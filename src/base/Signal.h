#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Connection.h"

namespace tilvane {

// An event that others listen to, held as a member by whatever raises it. Listeners run in the order they connected.
// A listener may cancel any listener, connect new ones (they hear the next emission) or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal() {
        for (const auto& watched : mSlots) {
            if (const auto slot = watched.lock()) slot->active = false;
        }
    }

    Connection connect(Listener listener) { return add(std::move(listener), false); }
    Connection connectOnce(Listener listener) { return add(std::move(listener), true); }

    void emit(Args... args) const {
        emitUntil([] { return false; }, args...);
    }

    // Asks `stopped` before each listener.
    template <class Predicate>
    void emitUntil(Predicate stopped, Args... args) const {
        const auto slots = mSlots;
        for (const auto& watched : slots) {
            const auto slot = watched.lock();
            if (!slot || !slot->active) continue;
            if (stopped()) return;
            slot->active = !slot->once;
            slot->listener(args...);
        }
    }

private:
    struct Slot : Connection::Slot {
        Listener listener;
        bool once = false;
    };

    Connection add(Listener listener, bool once) {
        std::erase_if(mSlots, [](const auto& watched) { return watched.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slot->once = once;
        mSlots.push_back(slot);
        return Connection(std::move(slot));
    }

    std::vector<std::weak_ptr<Slot>> mSlots;
};

}  // namespace tilvane
