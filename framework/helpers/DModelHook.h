#pragma once
// The framework's way to the tools' debug overlay. The framework knows no tools, so the overlay installs its
// handlers here while it exists. Without them ColorLog still writes its line to the engine log and ObjLog does
// nothing. Main thread only.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/text/NumberFormat.h"

namespace engine {
class Transform;
}

namespace Tsrn {

class DModelHook {
public:
    // One formatted line ("<color=#RRGGBB>text</color>") for the overlay's log panel.
    using ShowLine = std::function<void(const std::string& message)>;
    // A floating label that follows worldObj on screen for `time` seconds; worldObj may be null.
    using ShowObjLabel =
        std::function<void(const std::string& text, float time, float fontSizeScaler, engine::Transform* worldObj)>;
    struct Overlay {
        ShowLine showLine{};
        ShowObjLabel objLog{};
    };

    // Ends its installation when destroyed (unless a later Install replaced it); move-only.
    class Installation {
    public:
        Installation() = default;
        explicit Installation(std::uint64_t id) : id_(id) {}
        Installation(Installation&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Installation& operator=(Installation&& other) noexcept;
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
        ~Installation() { Reset(); }
        void Reset();
        bool Active() const;

    private:
        std::uint64_t id_ = 0;
    };

    // The latest installation wins; an empty handler leaves that part as if nothing were installed.
    [[nodiscard]] static Installation Install(Overlay overlay);
    static bool Installed();

    // "<color=#RRGGBB>" + value + "</color>".
    static std::string Format(std::string_view value, engine::Color colour);

    // Writes the line to the engine log (information), then to the overlay's panel when one is installed.
    static void ColorLog(std::string_view value) { ColorLog(value, engine::Color::white()); }
    static void ColorLog(std::string_view value, engine::Color colour);
    static void ColorLog(const char* value) { ColorLog(std::string_view(value != nullptr ? value : "")); }
    static void ColorLog(const char* value, engine::Color colour) {
        ColorLog(std::string_view(value != nullptr ? value : ""), colour);
    }
    static void ColorLog(const std::string& value) { ColorLog(std::string_view(value)); }
    static void ColorLog(const std::string& value, engine::Color colour) { ColorLog(std::string_view(value), colour); }
    // Numbers and flags in their en-US text ("True" / "False" for flags).
    template <class T>
        requires std::is_arithmetic_v<T>
    static void ColorLog(T value, engine::Color colour = engine::Color::white()) {
        ColorLog(std::string_view(TextOf(value)), colour);
    }
    // Values with a ToString() of their own.
    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                 requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; })
    static void ColorLog(const T& value, engine::Color colour = engine::Color::white()) {
        ColorLog(std::string_view(std::string(value.ToString())), colour);
    }

    // Hands the label to the overlay; nothing while none is installed.
    static void ObjLog(std::string_view text, float time, float fontSizeScaler, engine::Transform* worldObj);

private:
    template <class T>
    static std::string TextOf(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::text::ToString(value);
        } else if constexpr (std::is_signed_v<T>) {
            return engine::text::ToString(static_cast<std::int64_t>(value));
        } else {
            return engine::text::ToString(static_cast<std::uint64_t>(value));
        }
    }
};

}  // namespace Tsrn
