#pragma once
// A stamped cache text: the 13 decimal digits of a millisecond stamp followed directly by the data.
#include <cstdint>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tsrn {

class DataTsParse {
public:
    std::int64_t mTs = 0;  // ms since 1970 UTC
    std::string mData;

    DataTsParse() = default;
    DataTsParse(std::int64_t ts, std::string data) : mTs(ts), mData(std::move(data)) {}

    // A stamp of fewer than 13 digits is zero-padded to 13, so parse finds the data where it starts.
    std::string toString() const;
    std::int64_t getTs() const { return mTs; }
    const std::string& getData() const { return mData; }

    // nullopt for a text shorter than 14 characters or whose first 13 are not all digits.
    static std::optional<DataTsParse> parse(std::string_view data);
    template <class S>
        requires std::same_as<std::remove_cvref_t<S>, std::optional<std::string>>
    static std::optional<DataTsParse> parse(const S& data) {
        return data ? parse(std::string_view(*data)) : std::nullopt;
    }
};

}  // namespace Tsrn
