#pragma once
// Country and language of the device, asked through the device bridge on every call. A failing query logs the
// operation's name, "error" and the platform's message; country and language fall back to "CN". Main thread only.
#include <string>

class Utils {
public:
    // Upper case; empty without a SIM or on failure.
    static std::string GetSimCountry();
    // The SIM's country, else the locale's, upper case; "CN" when neither is known.
    static std::string GetCountry();
    // The locale's language in lower case; "CN" when it is not known.
    static std::string GetLauguage();
};
