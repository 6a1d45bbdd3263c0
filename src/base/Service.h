#pragma once

#include <cassert>
#include <utility>

namespace tilvane {

// Base of a shared service: `T::instance()` (or `T::i()`) finds it for as long as its owner keeps it alive.
// The application object owns the services, so nothing of one application is left for the next. Services of one type
// nest: a second one stands in for the first until it is destroyed.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& instance() {
        assert(sCurrent && "nothing owns this service");
        return *static_cast<T*>(sCurrent);
    }
    static T& i() { return instance(); }

    // For a service that need not exist.
    static T* find() { return static_cast<T*>(sCurrent); }

protected:
    Service() : mOuter(std::exchange(sCurrent, this)) {}

    ~Service() {
        Service** link = &sCurrent;
        while (*link != this) link = &(*link)->mOuter;
        *link = mOuter;
    }

private:
    static inline Service* sCurrent = nullptr;
    Service* mOuter;
};

}  // namespace tilvane
