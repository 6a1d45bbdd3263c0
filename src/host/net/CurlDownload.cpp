/*
 * Runs each download on its own pair of libcurl handles, driven by the Clock's ticks so that the
 * caller does not wait. fetch stores a Transfer and connects to the ticks if need be. Each tick
 * advances the transfers, keeps those that go on and completes the rest. A transfer whose request
 * is gone ends at the next tick without calling anyone.
 */
#include "host/net/CurlDownload.h"

#include <curl/curl.h>

#include "base/Clock.h"

namespace tilvane {

// One download. It only watches its request, which the caller's handle owns, and ends when that is gone.
class CurlDownload::Transfer {
public:
    struct Request : Connection::Slot {
        Completion completion;
    };

    Transfer(const std::string& url, const Limits& limits, std::weak_ptr<Request> request)
        : mRequest(std::move(request)), mMaxBytes(limits.maxBytes), mDeadline(Clock::i().now() + limits.maxSeconds) {
        curl_easy_setopt(mEasy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, 5L);
        // An HTTP status of 400 or above counts as a failure, so an error page is not delivered as
        // the text.
        curl_easy_setopt(mEasy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a transfer waits for its name lookup to end.
        curl_easy_setopt(mEasy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(mMulti, mEasy);
    }

    // libcurl holds a pointer to this object for onData, so it has to stay at one address. The
    // list therefore keeps transfers by unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
    }

    // Does what can be done without waiting, and answers whether the transfer goes on.
    bool advance() {
        if (mRequest.expired()) return false;
        int running = 0;
        if (curl_multi_perform(mMulti, &running) != CURLM_OK) return false;
        // The deadline counts only while the transfer is running; one that finishes on a late tick
        // can still succeed.
        if (running > 0) return Clock::i().now() < mDeadline;
        int remaining = 0;
        // The multi handle has a single transfer, so the first message is the one about it. The
        // earlier returns leave mSucceeded false, which the caller receives as an empty optional.
        const CURLMsg* message = curl_multi_info_read(mMulti, &remaining);
        mSucceeded = message != nullptr && message->data.result == CURLE_OK;
        return false;
    }

    void complete() const {
        // The lock keeps the completion alive while it runs, even if it drops the caller's handle.
        // Clearing active first means that it runs once at most.
        const auto request = mRequest.lock();
        if (request && std::exchange(request->active, false)) {
            request->completion(mSucceeded ? std::optional(mText) : std::nullopt);
        }
    }

private:
    // Taking less than is offered makes libcurl fail the transfer.
    static std::size_t onData(char* data, std::size_t /*itemSize*/, std::size_t length, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With the default limit of 65536 bytes, 65000 held and 1000 offered would make 66000, so
        // the piece is refused. Exactly 65536 is still accepted.
        if (transfer.mText.size() + length > transfer.mMaxBytes) return 0;
        transfer.mText.append(data, length);
        return length;
    }

    std::weak_ptr<Request> mRequest;
    std::size_t mMaxBytes;
    double mDeadline;
    // These initializers run before the constructor's body, which already needs both handles.
    CURL* mEasy = curl_easy_init();
    CURLM* mMulti = curl_multi_init();
    std::string mText;
    bool mSucceeded = false;
};

CurlDownload::CurlDownload() : CurlDownload(Limits()) {}
CurlDownload::CurlDownload(Limits limits) : mLimits(limits) {}
CurlDownload::~CurlDownload() = default;

Connection CurlDownload::fetch(const std::string& url, Completion completion) {
    auto request = std::make_shared<Transfer::Request>();
    request->completion = std::move(completion);
    mTransfers.push_back(std::make_unique<Transfer>(url, mLimits, request));
    if (!mTicks.isActive()) mTicks = Clock::i().advanced.connect([this](double) { onTick(); });
    return Connection(std::move(request));
}

// The completions come last, since one may start another download.
void CurlDownload::onTick() {
    std::vector<std::unique_ptr<Transfer>> ended;
    // The list is emptied first, so that the transfers that go on can be put back into it during
    // the loop.
    for (auto& transfer : std::exchange(mTransfers, {})) {
        (transfer->advance() ? mTransfers : ended).push_back(std::move(transfer));
    }
    // Comes before the completions, so that a fetch made by one of them finds the ticks inactive
    // and connects again.
    if (mTransfers.empty()) mTicks.cancel();
    for (const auto& transfer : ended) transfer->complete();
}

}  // namespace tilvane
