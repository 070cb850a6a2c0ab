#pragma once
// Captures the screen as "screenshot.png" in the temporary cache folder: the whole screen read into a new RGB24
// texture of the screen's size, encoded as PNG and written over an older capture. Call it after the frame's end
// (an end-of-frame routine or the host's after-frame hook), so the picture holds the finished frame with its UI.
#include <string>

namespace engine {

struct CaptureResult {
    bool ok = false;
    std::string path;   // when ok
    std::string error;  // the error line when the picture was not written
};

class ScreenCapture {
public:
    static constexpr const char* kFileName = "screenshot.png";
    // Into `folder` (empty: Application::temporaryCachePath()). Never reports a refused write as done.
    static CaptureResult CaptureToPng(const std::string& folder = {});
};

}  // namespace engine
