#pragma once
// Coloured diagnostic lines at information level, whatever the SDK's logging switch says. Main thread only.
#include <string_view>

class DebugLog {
public:
    static void Red(std::string_view str);
    static void Green(std::string_view str);
    static void Blue(std::string_view str);
    static void Yellow(std::string_view str);
};
