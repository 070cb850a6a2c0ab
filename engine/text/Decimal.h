#pragma once
// A 28-digit decimal number: a 96-bit unsigned integer, a sign and a scale (0..28 digits after the point). It keeps its
// scale the way money amounts expect ("12.50" stays "12.50"); equality and order compare values, not scales.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// How a value exactly half-way between two results rounds.
enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

// Raised by Decimal arithmetic and conversions whose result does not fit (as the runtime the game was designed on
// does); parsing never raises, it reports failure.
class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};
class DecimalDivideByZero : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    constexpr Decimal(std::int32_t v) noexcept  // NOLINT(google-explicit-constructor): widening, exact
        : lo_(static_cast<std::uint32_t>(v < 0 ? -static_cast<std::int64_t>(v) : v)), flags_(v < 0 ? kSignMask : 0u) {}
    constexpr Decimal(std::int64_t v) noexcept  // NOLINT(google-explicit-constructor): widening, exact
        : lo_(static_cast<std::uint32_t>(Magnitude(v))), mid_(static_cast<std::uint32_t>(Magnitude(v) >> 32)),
          flags_(v < 0 ? kSignMask : 0u) {}
    constexpr Decimal(std::uint32_t v) noexcept : lo_(v) {}  // NOLINT(google-explicit-constructor)
    constexpr Decimal(std::uint64_t v) noexcept  // NOLINT(google-explicit-constructor): widening, exact
        : lo_(static_cast<std::uint32_t>(v)), mid_(static_cast<std::uint32_t>(v >> 32)) {}

    // From the three 32-bit words of the integer (low first), a sign and a scale; nullopt when scale > 28.
    static std::optional<Decimal> FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative,
                                            int scale) noexcept;
    // The runtime's four-word form: lo, mid, hi, flags (sign in bit 31, scale in bits 16..23); nullopt when malformed.
    static std::optional<Decimal> FromBits(const std::array<std::int32_t, 4>& bits) noexcept;
    std::array<std::int32_t, 4> GetBits() const noexcept;

    // (decimal)double: the double rounded to 15 significant digits. Throws DecimalOverflow for NaN, infinities and
    // magnitudes of 2^96 and beyond; TryFromDouble reports them as nullopt.
    static Decimal FromDouble(double v);
    static std::optional<Decimal> TryFromDouble(double v) noexcept;
    // (decimal)float: the float rounded to 7 significant digits.
    static Decimal FromFloat(float v);
    static std::optional<Decimal> TryFromFloat(float v) noexcept;

    double ToDouble() const noexcept;
    float ToFloat() const noexcept;
    // Toward zero; throws DecimalOverflow when the whole part does not fit.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;

    // en-US text: the default form keeps the scale ("12.50", "-0.001", "0"), and accepts the same formats as a
    // double ("F2", "N0", "0.###", ...), rounding half away from zero under a format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // en-US parse: surrounding spaces, a leading sign, digits with optional "," groups, one ".", no exponent.
    // More than 28 digits after the point round half to even; a value beyond the range fails.
    static bool TryParse(std::string_view text, Decimal& out) noexcept;
    static std::optional<Decimal> Parse(std::string_view text) noexcept;

    int Scale() const noexcept { return static_cast<int>((flags_ >> 16) & 0xFFu); }
    bool IsNegative() const noexcept { return (flags_ & kSignMask) != 0; }
    bool IsZero() const noexcept { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
    int Sign() const noexcept { return IsZero() ? 0 : (IsNegative() ? -1 : 1); }

    // Math.Round(d, decimals[, mode]): decimals in 0..28 (clamped); half to even unless told otherwise. The result's
    // scale is at most `decimals` (a value with fewer digits keeps its own).
    static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Truncate(const Decimal& d);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Abs(const Decimal& d) noexcept;
    static Decimal Negate(const Decimal& d) noexcept { return -d; }

    // Arithmetic as the runtime does it: exact when the result fits 96 bits at some scale, otherwise rounded half to
    // even at the largest scale that fits; a whole part beyond range throws DecimalOverflow, x / 0 and x % 0 throw
    // DecimalDivideByZero.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a) noexcept;
    friend Decimal operator+(const Decimal& a) noexcept { return a; }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }
    Decimal& operator%=(const Decimal& b) { return *this = *this % b; }

    static int Compare(const Decimal& a, const Decimal& b) noexcept;
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        return Compare(a, b) <=> 0;
    }
    // Equal values hash equally whatever their scale.
    std::size_t Hash() const noexcept;

    static Decimal Zero() noexcept { return {}; }
    static Decimal One() noexcept { return Decimal(std::int32_t{1}); }
    static Decimal MinusOne() noexcept { return Decimal(std::int32_t{-1}); }
    static Decimal MaxValue() noexcept;  // 79228162514264337593543950335
    static Decimal MinValue() noexcept;

    std::uint32_t Lo() const noexcept { return lo_; }
    std::uint32_t Mid() const noexcept { return mid_; }
    std::uint32_t Hi() const noexcept { return hi_; }

private:
    static constexpr std::uint32_t kSignMask = 0x80000000u;
    static constexpr std::uint64_t Magnitude(std::int64_t v) noexcept {
        return v < 0 ? ~static_cast<std::uint64_t>(v) + 1u : static_cast<std::uint64_t>(v);
    }
    friend struct DecimalAccess;

    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t hi_ = 0;
    std::uint32_t flags_ = 0;  // sign in bit 31, scale in bits 16..23, the rest zero
};

}  // namespace engine

template <>
struct std::hash<engine::Decimal> {
    std::size_t operator()(const engine::Decimal& d) const noexcept { return d.Hash(); }
};
