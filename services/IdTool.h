#pragma once
// Device identifiers and the persistent device code that names this installation to the analytics and mediation
// SDKs, the SDK's requests and every upload. Main thread only.
#include <string>

class IdTool {
public:
    inline static std::string sDevices;  // the device code, once known
    inline static const std::string DEVICES_KEY = "DEVICES_KEY";
    inline static std::string _strAdvertisingID;
    inline static bool isGetAdvertisingID = false;
    inline static std::string _strAndroidID;

    // The cached code, else the stored one, else the first non-empty of the advertising id, the Android ID and a new
    // random identifier, which is then stored: the code stays the same for the life of the installation.
    static std::string GetDeviceCode();
    // Asked once per process, even when that attempt fails; a zeroed id (limited ad tracking) reads as empty.
    static std::string GetAdvertisingID();
    // Asked again on every call while empty; empty on failure.
    static std::string GetAndroidID();
    // A new random identifier: 36 characters, lower-case hex with hyphens (version 4 layout).
    static std::string GetUUID();
};
