#pragma once

#include <memory>
#include <vector>

namespace tilvane {

// The handle of a listener, a timer or a delayed call. It owns the callback: destroying or replacing the handle cancels
// it. That is safe from inside the callback, which stays alive until it returns.
class [[nodiscard]] Connection {
public:
    // What a source of callbacks watches through a weak pointer.
    struct Slot {
        bool active = true;
    };

    Connection() = default;
    explicit Connection(std::shared_ptr<Slot> slot) : mSlot(std::move(slot)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        Connection previous(std::move(other));
        mSlot.swap(previous.mSlot);
        return *this;
    }
    ~Connection() { cancel(); }

    void cancel() {
        if (const auto slot = std::move(mSlot)) slot->active = false;
    }

    // False once cancelled, once a one-shot callback has run, and once the source is gone.
    bool isActive() const { return mSlot && mSlot->active; }

private:
    std::shared_ptr<Slot> mSlot;
};

// Handles that share their owner's lifetime.
class Connections {
public:
    void operator+=(Connection connection) {
        std::erase_if(mConnections, [](const Connection& held) { return !held.isActive(); });
        mConnections.push_back(std::move(connection));
    }

    void clear() { mConnections.clear(); }

private:
    std::vector<Connection> mConnections;
};

}  // namespace tilvane
