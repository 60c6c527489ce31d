// Where a web request puts the body it receives; the request's worker writes it, readers look once it is done.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class WebRequest;

// One handler serves one request. Until the request is done only its worker touches the handler; afterwards the
// handler is read-only, so any thread may read it.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // The body kept in memory: empty until the request is done, after a failure, and for handlers that keep none.
    virtual const std::vector<uint8_t>& data() const;
    std::string text() const;  // data() as UTF-8 text, bytes unchanged
    bool isDone() const { return done.load(std::memory_order_acquire); }

protected:
    // Worker side. The expected size when the source knows it, before the first bytes.
    virtual void ReceiveContentLength(uint64_t length) { (void)length; }
    // Worker side. False stops the transfer and fails the request with a data-processing error.
    virtual bool ReceiveData(const uint8_t* bytes, size_t count) = 0;
    // Worker side, once, before the request reports done.
    virtual void CompleteContent(bool succeeded) { (void)succeeded; }

private:
    friend class WebRequest;
    void Finish(bool succeeded);
    std::atomic<bool> done{false};
};

// Keeps the whole body in memory; what `WebRequest::Get` attaches.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    const std::vector<uint8_t>& data() const override;

protected:
    void ReceiveContentLength(uint64_t length) override;
    bool ReceiveData(const uint8_t* bytes, size_t count) override;
    void CompleteContent(bool succeeded) override;

private:
    std::vector<uint8_t> bytes;
};

}  // namespace Engine
