#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/device/TextDownload.h"

namespace tilvane {

// Downloads over http and https with libcurl, moving the transfers along a little at each tick of the Clock.
// The program owns it.
class CurlDownload : public TextDownload {
public:
    struct Limits {
        std::size_t maxBytes = 64 * 1024;
        double maxSeconds = 15;
    };

    CurlDownload();
    explicit CurlDownload(Limits limits);
    ~CurlDownload() override;

    Connection fetch(const std::string& url, Completion completion) override;

private:
    class Transfer;

    void onTick();

    Limits mLimits;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
    Connection mTicks;
};

}  // namespace tilvane
