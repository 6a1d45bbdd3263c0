#pragma once

#include <vector>

#include "platform/display/Container.h"

namespace tilvane::test {

// Every object of that class in a display tree, back to front.
template <class T>
std::vector<T*> findAll(DisplayObject& root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    if (const auto* container = dynamic_cast<Container*>(&root)) {
        for (const auto& child : container->children()) {
            const auto below = findAll<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

}  // namespace tilvane::test
