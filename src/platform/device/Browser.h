#pragma once

#include <string>

#include "base/Service.h"

namespace tilvane {

// Hands links to the system's browser or store app. The host owns it.
class Browser : public Service<Browser> {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& url) = 0;
};

}  // namespace tilvane
