/*
 * Finds one identifier for the installation and keeps it in a static and in `SpUtils`.
 * `GetDeviceCode` tries the sources in turn, and the bridge getters turn a failure into empty
 * text, which is what lets the search move on. The random identifier is the last resort and needs
 * no device call.
 */
#include "services/IdTool.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "services/SpUtils.h"

namespace {
constexpr const char* kZeroedAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Seeded once from the system's entropy; the game's seeded random source must not make ids that repeat per install.
std::uint64_t RandomWord() {
    // Guards the generator's state between callers. The static's own initialisation is already
    // serialised by the language.
    static std::mutex lock;
    static std::mt19937_64 generator = [] {
        // `seed_seq` cannot be copied or moved, so the lambda must return it as a temporary built
        // in place; returning a named one would not compile.
        std::seed_seq seed = [] {
            std::array<std::uint32_t, 8> words{};
            try {
                std::random_device device;
                for (auto& w : words) w = device();
            } catch (...) {
                // No entropy source: fall back to clocks and addresses, still distinct per run.
                const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
                // If the device threw midway, the words already drawn beyond the fourth are kept;
                // the first four are replaced.
                words[0] = static_cast<std::uint32_t>(now);
                words[1] = static_cast<std::uint32_t>(now >> 32);
                words[2] = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
                words[3] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&words));
            }
            return std::seed_seq(words.begin(), words.end());
        }();
        return std::mt19937_64(seed);
    }();
    std::lock_guard<std::mutex> guard(lock);
    return generator();
}
}  // namespace

std::string IdTool::GetDeviceCode() {
    if (!sDevices.empty()) return sDevices;
    std::string stored = SpUtils::get(DEVICES_KEY, "");
    if (!stored.empty()) {
        sDevices = std::move(stored);
        return sDevices;
    }
    // Each source is asked only when the one before gave nothing.
    std::string code = GetAdvertisingID();
    if (code.empty()) code = GetAndroidID();
    if (code.empty()) code = GetUUID();
    sDevices = code;
    // From now on the stored code wins over all sources, so a later change of the advertising id
    // does not alter it.
    SpUtils::set(DEVICES_KEY, sDevices);
    return sDevices;
}

std::string IdTool::GetAdvertisingID() {
    if (isGetAdvertisingID) return _strAdvertisingID;
    // Set before the bridge is asked, so that the error return below counts as the one attempt
    // too.
    isGetAdvertisingID = true;
    auto answer = engine::GetDeviceBridge().AdvertisingId();
    if (!answer) {
        engine::Debug::LogError("GetAdvertisingID error " + answer.error());
        return _strAdvertisingID;
    }
    _strAdvertisingID = answer.value() == kZeroedAdvertisingId ? std::string() : answer.value();
    return _strAdvertisingID;
}

std::string IdTool::GetAndroidID() {
    if (!_strAndroidID.empty()) return _strAndroidID;
    auto answer = engine::GetDeviceBridge().AndroidId();
    if (!answer) {
        engine::Debug::LogError("GetAndroidID error " + answer.error());
        return {};
    }
    _strAndroidID = answer.value();
    return _strAndroidID;
}

std::string IdTool::GetUUID() {
    std::array<std::uint8_t, 16> bytes{};
    const std::uint64_t high = RandomWord();
    const std::uint64_t low = RandomWord();
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: i = 0 shifts by 56, i = 7 by 0. `high` fills bytes 0 to 7
        // and `low` 8 to 15.
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group starts with "4". Below,
    // 0xFF becomes 0xBF, and the fourth group starts with 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4
        // hyphens, the 36 reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}
