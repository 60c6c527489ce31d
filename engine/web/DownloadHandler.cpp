// Download handlers: the buffer keeps every byte and hands them out once the request is done.
#include "engine/web/DownloadHandler.h"

namespace Engine {

namespace {
const std::vector<uint8_t>& NoBytes() {
    static const std::vector<uint8_t> empty;
    return empty;
}
}  // namespace

const std::vector<uint8_t>& DownloadHandler::data() const { return NoBytes(); }

std::string DownloadHandler::text() const {
    const std::vector<uint8_t>& body = data();
    return std::string(body.begin(), body.end());
}

void DownloadHandler::Finish(bool succeeded) {
    CompleteContent(succeeded);
    done.store(true, std::memory_order_release);
}

const std::vector<uint8_t>& DownloadHandlerBuffer::data() const { return isDone() ? bytes : NoBytes(); }

void DownloadHandlerBuffer::ReceiveContentLength(uint64_t length) {
    // A length we cannot hold is left to fail in ReceiveData rather than here.
    if (length <= bytes.max_size()) bytes.reserve(static_cast<size_t>(length));
}

bool DownloadHandlerBuffer::ReceiveData(const uint8_t* data, size_t count) {
    bytes.insert(bytes.end(), data, data + count);
    return true;
}

void DownloadHandlerBuffer::CompleteContent(bool succeeded) {
    // A failed request offers no partial body.
    if (!succeeded) std::vector<uint8_t>().swap(bytes);
}

}  // namespace Engine
