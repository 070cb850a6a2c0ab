// libFuzzer target: arbitrary text into the debug overlay's three settings fields, and arbitrary speeds, ranges and
// step lengths into the press container. Nothing may crash, hang or trip a sanitizer; the stored settings stay in the
// ranges the fields accept, and a container fed finite numbers keeps a finite value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/tools/containers/PressContainer.h"
#include "framework/tools/overlay/DModelUi.h"

namespace {

struct Stepper : engine::MonoBehaviour {
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

struct World {
    World() {
        engine::Debug::SetStderrSink(false);
        overlay = Tsrn::DModelUi::Build();
        stepper = engine::GameObject::Create("stepper")->AddComponent<Stepper>();
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    Tsrn::DModel* overlay = nullptr;
    Stepper* stepper = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

// The next float of the input (0 when it ran out); finite values only when `finite`.
float NextFloat(const std::uint8_t*& data, std::size_t& size, bool finite) {
    float v = 0.0f;
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
        data += sizeof v;
        size -= sizeof v;
    }
    if (finite && !std::isfinite(v)) v = 1.0f;
    return v;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

void FuzzFields(World& w, char which, const std::string& text) {
    if (which % 3 == 0) w.overlay->OnFontSizeEdited(text);
    else if (which % 3 == 1) w.overlay->OnFlashSpeedEdited(text);
    else w.overlay->OnMaxLogCountEdited(text);
    Check(std::isfinite(w.overlay->flashSpeed));
    Check(std::isfinite(engine::Prefs::GetFloat(Tsrn::DModel::kFlashSpeed, 4.0f)));
    Check(w.overlay->maxLogCount >= 0);
    Check(engine::Prefs::GetInt(Tsrn::DModel::kMaxLogCount, 100) >= 0);
    Tsrn::DModel::ColorLog("line");
    Check(static_cast<std::int64_t>(w.overlay->uiObjs.size()) <= w.overlay->maxLogCount);
    if (w.overlay->uiObjs.size() > 200) w.overlay->Clear();  // a long run keeps its lines bounded
}

void FuzzPress(World& w, const std::uint8_t* data, std::size_t size) {
    const bool finite = size > 0 && (data[0] & 1) == 0;
    const std::uint8_t presses = size > 1 ? data[1] : 0;
    data += std::min<std::size_t>(size, 2);
    size -= std::min<std::size_t>(size, 2);
    Tsrn::PressContainer pc;
    const float mC = NextFloat(data, size, finite);
    const float nC = NextFloat(data, size, finite);
    const float up = NextFloat(data, size, finite);
    const float dn = NextFloat(data, size, finite);
    const float cl = NextFloat(data, size, finite);
    const float dt = NextFloat(data, size, true);
    pc.Init(mC, nC, up, dn, cl);
    if (std::isfinite(dt) && dt > 0.0f) w.host.SetFrameSeconds(std::min(static_cast<double>(dt), 1.0));
    w.stepper->step = [&pc] { pc.OnRunning(); };
    for (int k = 0; k < 40; ++k) {
        if (k % 5 == 0) pc.SetPress(((presses >> (k / 5)) & 1) != 0);
        w.host.StepFrame();
        Check(int(pc.Up()) + int(pc.Dn()) + int(pc.Cl()) <= 1);
        if (finite) Check(std::isfinite(pc.Cur()));
    }
    w.stepper->step = nullptr;
    w.host.SetFrameSeconds(0.02);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = TheWorld();
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    if (mode < 192) {
        FuzzFields(w, static_cast<char>(mode), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        FuzzPress(w, data + 1, size - 1);
    }
    return 0;
}
