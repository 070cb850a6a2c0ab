#pragma once
// Sign-in hooks that do nothing; the sign-in reward lives elsewhere and nothing calls these.
#include <cstdint>

class SignInTool {
public:
    static void Reset() {}
    static void SignIn() {}
    static void LogOnUpdate() {}
    static void SaveLogOnTime(std::int32_t /*flag*/) {}
};
