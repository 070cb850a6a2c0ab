/*
 * Keeps one overlay slot for the whole process and passes log lines and object labels to its
 * handlers. Install fills the slot under a fresh id, and the Installation it returns clears the
 * slot only while that id is still the current one.
 */
#include "framework/helpers/DModelHook.h"

#include <exception>
#include <utility>

#include "engine/log/Debug.h"
#include "framework/values/stringEX.h"

namespace Tsrn {
namespace {

struct Current {
    DModelHook::Overlay overlay;
    std::uint64_t id = 0;
};

Current& Hook() {
    static Current current;
    return current;
}

// Incremented before use in Install, so the first id is 1 and 0 can mean that nothing is
// installed.
std::uint64_t nextId = 0;

// The overlay is another library's code: its failures are logged here, never passed to the caller.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DModelHook: the overlay's ") + what + " failed; " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string("DModelHook: the overlay's ") + what + " failed");
    }
}

}  // namespace

DModelHook::Installation& DModelHook::Installation::operator=(Installation&& other) noexcept {
    if (this != &other) {
        // Ends the installation held so far before taking the other's id, which is then zeroed so
        // that only one handle can clear the slot.
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void DModelHook::Installation::Reset() {
    // With ids 1 and 2 installed in turn, resetting the handle for 1 leaves overlay 2 in place.
    if (id_ != 0 && Hook().id == id_) Hook() = Current{};
    id_ = 0;
}

bool DModelHook::Installation::Active() const { return id_ != 0 && Hook().id == id_; }

DModelHook::Installation DModelHook::Install(Overlay overlay) {
    Hook() = Current{std::move(overlay), ++nextId};
    return Installation(Hook().id);
}

bool DModelHook::Installed() { return Hook().id != 0; }

std::string DModelHook::Format(std::string_view value, engine::Color colour) {
    return stringEX::SetColor(value, colour);
}

void DModelHook::ColorLog(std::string_view value, engine::Color colour) {
    const std::string message = Format(value, colour);
    // The engine log comes first, so the line is written there even when the overlay's handler
    // throws.
    engine::Debug::Log(message);
    // A copy: the handler may install or remove the overlay while it runs.
    ShowLine show = Hook().overlay.showLine;
    if (show) Guarded("log line", [&] { show(message); });
}

void DModelHook::ObjLog(std::string_view text, float time, float fontSizeScaler, engine::Transform* worldObj) {
    ShowObjLabel show = Hook().overlay.objLog;
    if (!show) return;
    const std::string label(text);
    Guarded("object label", [&] { show(label, time, fontSizeScaler, worldObj); });
}

}  // namespace Tsrn
