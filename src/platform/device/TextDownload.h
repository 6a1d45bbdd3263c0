#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Connection.h"
#include "base/Service.h"

namespace tilvane {

// Fetches short texts from the web without holding up a frame.
// The host owns it, if it has one.
class TextDownload : public Service<TextDownload> {
public:
    // Gets the text, or none after any failure.
    using Completion = std::function<void(const std::optional<std::string>& text)>;

    virtual ~TextDownload() = default;

    // Completes once, from the event loop and never from inside this call. Cancelling the handle drops the download.
    virtual Connection fetch(const std::string& url, Completion completion) = 0;
};

}  // namespace tilvane
