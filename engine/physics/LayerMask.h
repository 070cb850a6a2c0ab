#pragma once
// Physics layers 0..31 by name. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the others start unnamed and can be named with SetLayerName (process-wide, main thread only).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: masks and ints mix freely in game code
    constexpr operator int() const { return value; }

    // The layer of that name, or -1 when no layer has it (the lowest layer wins when two share a name).
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer other than the built-in ones; false (with an error line) for those and for out-of-range layers.
    static bool SetLayerName(int layer, std::string name);
    // Back to the built-in names only (tests).
    static void ResetLayerNames();
};

}  // namespace engine
