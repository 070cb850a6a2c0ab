#pragma once
// Hands a file and a message to the device's share sheet. On desktop there is none: the request is logged.
#include <functional>
#include <string>

namespace engine {

struct ShareRequest {
    std::string text{};      // message body
    std::string filePath{};  // file to share; may be empty
    std::string url{};
    std::string subject{};
    std::string mimeType = "image/png";
    bool showChooser = true;
    std::string chooserTitle{};
};

class NativeShare {
public:
    using Sharer = std::function<void(const ShareRequest&)>;

    static void Share(const ShareRequest& request);
    // nullptr restores the desktop behaviour (a log line); tests install a recorder.
    static void SetSharer(Sharer sharer);
};

}  // namespace engine
