#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// Ownership of the objects that SDL hands out, in a form that needs none of its headers.
// A handle is given SDL's own function for freeing its object.
namespace tilvane {

template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

// What could not be done, followed by SDL's reason.
std::runtime_error sdlFailure(const std::string& what);

}  // namespace tilvane
