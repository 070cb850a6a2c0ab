/*
 * Reads the screen into a texture, encodes it as PNG and puts the file in place in two steps, a
 * write under a temporary name and a rename. Each failure handled on the way is logged and
 * returned in the result, with `ok` left false.
 */
#include "engine/render/ScreenCapture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace fs = std::filesystem;

CaptureResult ScreenCapture::CaptureToPng(const std::string& folder) {
    CaptureResult result;
    const fs::path dir = folder.empty() ? fs::path(Application::temporaryCachePath()) : fs::path(folder);
    const int width = Screen::width(), height = Screen::height();
    Texture2D shot(width, height, TextureFormat::RGB24, false);
    shot.ReadPixels(Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0, false);
    shot.Apply();
    const std::vector<std::uint8_t> png = shot.EncodeToPNG();
    const fs::path target = dir / kFileName;
    const auto fail = [&](const std::string& why) {
        result.error = "Screenshot not saved to " + target.string() + ": " + why;
        Debug::LogError(result.error);
        return result;
    };
    if (png.empty()) return fail("the picture could not be encoded");
    std::error_code ec;
    // The error code is not checked here: if the folder is still missing, opening the file fails
    // and the stream test below reports it.
    fs::create_directories(dir, ec);
    // Written beside the old capture, then moved over it, so a failed write never leaves half a picture.
    const fs::path partial = dir / (std::string(kFileName) + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffered bytes, so the test after it also catches a write that fails
        // only at the flush.
        out.close();
        if (!out) {
            fs::remove(partial, ec);
            return fail("the folder refused the write");
        }
    }
    // Both names are in the same folder, so this does not have to move data between drives.
    fs::rename(partial, target, ec);
    if (ec) {
        const std::string why = "the file could not be replaced (" + ec.message() + ")";
        fs::remove(partial, ec);
        return fail(why);
    }
    result.ok = true;
    result.path = target.string();
    return result;
}

}  // namespace engine
