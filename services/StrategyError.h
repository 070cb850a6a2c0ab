#pragma once
// The strategy client's error: a code, a message and the details that the "adStrategy" and "api_exception" events
// carry as "reason".
#include <cstdint>
#include <string>

class StrategyError {
public:
    StrategyError(std::int32_t code, std::string message) : StrategyError(code, std::move(message), "unknown") {}
    StrategyError(std::int32_t code, std::string message, std::string details)
        : mErrorCode(code),
          mErrorMsg(message.empty() ? "unknown err" : std::move(message)),
          mErrorDetails(details.empty() ? "unknown err" : std::move(details)) {}

    static const StrategyError NETWORK_ERROR;
    static const StrategyError SERVER_ERROR;
    static const StrategyError INTERNAL_ERROR;
    static const StrategyError FREQUENCY_ERROR;

    // The code and message of `error` with other details.
    static StrategyError cloneError(const StrategyError& error, std::string errorDetails) {
        return StrategyError(error.mErrorCode, error.mErrorMsg, std::move(errorDetails));
    }

    std::int32_t getErrorCode() const { return mErrorCode; }
    const std::string& getErrorMsg() const { return mErrorMsg; }
    const std::string& getErrorDetails() const { return mErrorDetails; }

private:
    std::int32_t mErrorCode;
    std::string mErrorMsg;
    std::string mErrorDetails;
};

inline const StrategyError StrategyError::NETWORK_ERROR{1000, "Network Error"};
inline const StrategyError StrategyError::SERVER_ERROR{2000, "Server Error"};
inline const StrategyError StrategyError::INTERNAL_ERROR{2001, "Internal Error"};
inline const StrategyError StrategyError::FREQUENCY_ERROR{2002, "request to frequency"};
