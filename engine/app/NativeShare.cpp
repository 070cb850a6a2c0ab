#include "engine/app/NativeShare.h"

#include <mutex>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::mutex g_mutex;
NativeShare::Sharer g_sharer;

}  // namespace

void NativeShare::Share(const ShareRequest& request) {
    Sharer sharer;
    {
        std::lock_guard lock(g_mutex);
        sharer = g_sharer;
    }
    if (!sharer) {
        Debug::Log("NativeShare: file " + request.filePath + " (" + request.mimeType + ") message: " + request.text);
        return;
    }
    try {
        sharer(request);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void NativeShare::SetSharer(Sharer sharer) {
    std::lock_guard lock(g_mutex);
    g_sharer = std::move(sharer);
}

}  // namespace engine
