#pragma once
// HTTP over one libcurl multi handle; each request owns its easy handle, header list, buffers and result.
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Start(HttpRequest request, std::shared_ptr<HttpOperation> operation) override;
    void Poll() override;
    std::size_t InFlight() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
