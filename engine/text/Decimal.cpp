/*
 * Performs base-ten arithmetic on a value held as a 96-bit magnitude, a scale (digits after the
 * point) and a sign. Operators widen magnitudes to the 256-bit Wide, bring them to a common scale
 * where needed and compute there, so nothing is lost before the final rounding. Results that may
 * be too long pass through DecimalAccess::Normalize, which gives up fraction digits until 96 bits
 * suffice; Make then packs the fields. Text and floats arrive through FromText, doubles through
 * their own scaling. Operators and the From conversions report overflow by throwing, while the Try
 * and Parse forms return false or nullopt.
 */
#include "engine/text/Decimal.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

#include "engine/text/FloatDigits.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

using u128 = unsigned __int128;

// An unsigned integer of 256 bits, enough for a 96-bit value scaled by 10^28 and for the product of two 96-bit values.
struct Wide {
    // Limbs run from least to most significant. Carries out of limb[7] are discarded, so callers
    // must keep values below 2^256.
    static constexpr int kLimbs = 8;
    std::uint32_t limb[kLimbs] = {};

    static Wide From(u128 v) {
        Wide w;
        for (int i = 0; i < 4; ++i) {
            w.limb[i] = static_cast<std::uint32_t>(v);
            v >>= 32;
        }
        return w;
    }
    bool IsZero() const {
        for (const auto l : limb)
            if (l != 0) return false;
        return true;
    }
    // True when the value fits the decimal's 96 bits.
    bool Fits96() const {
        // Limbs 0 to 2 hold the 96 bits, so one set bit from limb 3 upward means the value is too
        // large.
        for (int i = 3; i < kLimbs; ++i)
            if (limb[i] != 0) return false;
        return true;
    }
    // Ignores limbs 4 to 7; a value that may have grown must pass Fits96 before it is read this
    // way.
    u128 Low128() const {
        u128 v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 32) | limb[i];
        return v;
    }
    bool IsOdd() const { return (limb[0] & 1u) != 0; }
    // Each step multiplies two 32-bit numbers and adds a 32-bit carry, which cannot overflow the
    // 64-bit temporary.
    void MulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& l : limb) {
            const std::uint64_t t = static_cast<std::uint64_t>(l) * m + carry;
            l = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    // Divides in place from the top limb down and returns the remainder. With d = 10 that
    // remainder is the last decimal digit, which is how the rounding code peels digits off. The
    // running remainder is below d, so each partial quotient fits 32 bits; d must not be zero.
    std::uint32_t DivSmall(std::uint32_t d) {
        std::uint64_t rem = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const std::uint64_t cur = (rem << 32) | limb[i];
            limb[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint32_t>(rem);
    }
    void AddSmall(std::uint32_t a) {
        std::uint64_t carry = a;
        for (auto& l : limb) {
            if (carry == 0) break;
            const std::uint64_t t = static_cast<std::uint64_t>(l) + carry;
            l = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    void Add(const Wide& b) {
        std::uint64_t carry = 0;
        for (int i = 0; i < kLimbs; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb[i]) + b.limb[i] + carry;
            limb[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    void Sub(const Wide& b) {  // requires *this >= b
        std::int64_t borrow = 0;
        for (int i = 0; i < kLimbs; ++i) {
            std::int64_t t = static_cast<std::int64_t>(limb[i]) - b.limb[i] - borrow;
            borrow = t < 0 ? 1 : 0;
            // A negative limb borrows 2^32 from the next one, and the borrow is paid back on the
            // following pass.
            if (t < 0) t += (std::int64_t{1} << 32);
            limb[i] = static_cast<std::uint32_t>(t);
        }
    }
    static int Cmp(const Wide& a, const Wide& b) {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }
    // Schoolbook product, truncated to 256 bits. The temporary cannot overflow: (2^32-1)^2 plus
    // two values of at most 2^32-1 is exactly 2^64-1.
    static Wide Mul(const Wide& a, const Wide& b) {
        Wide r;
        for (int i = 0; i < kLimbs; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; i + j < kLimbs; ++j) {
                const std::uint64_t t =
                    static_cast<std::uint64_t>(a.limb[i]) * b.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
        }
        return r;
    }
    void ShiftLeft1() {
        for (int i = kLimbs - 1; i > 0; --i) limb[i] = (limb[i] << 1) | (limb[i - 1] >> 31);
        limb[0] <<= 1;
    }
    // Position of the highest set bit plus one, and 0 for zero, so DivMod runs no steps on a zero
    // dividend. The non-zero test also matters because __builtin_clz is undefined for 0.
    int Bits() const {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (limb[i] != 0) return i * 32 + 32 - __builtin_clz(limb[i]);
        }
        return 0;
    }
    bool Bit(int i) const { return ((limb[i / 32] >> (i % 32)) & 1u) != 0; }
    // Long division: returns the quotient and leaves the remainder in `rem`. `d` must not be zero.
    static Wide DivMod(const Wide& n, const Wide& d, Wide& rem) {
        Wide q;
        // The remainder is cleared before n and d are read, so `rem` must not be the same object
        // as either of them.
        rem = Wide{};
        for (int i = n.Bits() - 1; i >= 0; --i) {
            rem.ShiftLeft1();
            if (n.Bit(i)) rem.limb[0] |= 1u;
            // The remainder was below d before the shift, so it is now below 2d and one
            // subtraction is enough. For 7 / 2 the remainder goes 1, 3 to 1, 3 to 1, setting
            // quotient bits 1 and 0: quotient 3, remainder 1.
            if (Cmp(rem, d) >= 0) {
                rem.Sub(d);
                q.limb[i / 32] |= 1u << (i % 32);
            }
        }
        return q;
    }
    void MulPow10(int k) {
        // 10^9 is the largest power of ten that fits a 32-bit factor, so large exponents go in
        // steps of nine and the table covers the remaining 1 to 8.
        for (; k >= 9; k -= 9) MulSmall(1'000'000'000u);
        static constexpr std::uint32_t kPow[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        if (k > 0) MulSmall(kPow[k]);
    }
};

// Divides by 10^k, tracking what the half-way rule needs: the first dropped digit and whether anything below it was
// non-zero.
struct Dropped {
    std::uint32_t digit = 0;
    bool sticky = false;
    // Digits must arrive from the lowest place upward: the previous one sinks into `sticky` and
    // the newest decides the rounding. Dropping 345 from 12345 passes 5, 4, 3 and ends with digit
    // 3 and sticky true.
    void Drop(std::uint32_t d) {
        sticky = sticky || digit != 0;
        digit = d;
    }
    bool Any() const { return digit != 0 || sticky; }
    // `odd` is the parity of the kept magnitude after the drop. An exact half goes up for
    // AwayFromZero or an odd value: 2.5 becomes 3 away from zero but 2 to even, while 3.5 becomes
    // 4 in both.
    bool RoundsUp(bool odd, MidpointRounding mode) const {
        if (digit > 5 || (digit == 5 && sticky)) return true;
        if (digit == 5) return mode == MidpointRounding::AwayFromZero || odd;
        return false;
    }
};

}  // namespace

struct DecimalAccess {
    static u128 Mag(const Decimal& d) {
        return (static_cast<u128>(d.hi_) << 64) | (static_cast<u128>(d.mid_) << 32) | d.lo_;
    }
    // Packs without checking: mag must be below 2^96 and scale within 0 to 28, or bits are lost or
    // spill into other flags. The sign is dropped for a zero magnitude, so no negative zero is
    // built here.
    static Decimal Make(u128 mag, int scale, bool negative) {
        Decimal d;
        d.lo_ = static_cast<std::uint32_t>(mag);
        d.mid_ = static_cast<std::uint32_t>(mag >> 32);
        d.hi_ = static_cast<std::uint32_t>(mag >> 64);
        d.flags_ = (static_cast<std::uint32_t>(scale) << 16) | (negative && mag != 0 ? Decimal::kSignMask : 0u);
        return d;
    }
    // Brings any exact result into range: at most 28 digits after the point and 96 bits, rounding half to even.
    // Returns false when the whole part itself does not fit.
    static bool Normalize(Wide mag, int scale, bool negative, Decimal& out) {
        // One Dropped gathers all removed digits so that rounding happens once. Taking 149 down
        // two places drops 9 then 4 and leaves 1; rounding at each step would give 15 and then 2.
        Dropped dropped;
        while (scale > Decimal::kMaxScale || (!mag.Fits96() && scale > 0)) {
            dropped.Drop(mag.DivSmall(10));
            --scale;
        }
        if (dropped.RoundsUp(mag.IsOdd(), MidpointRounding::ToEven)) {
            mag.AddSmall(1);
            // Rounding up can turn 2^96-1 into 2^96, which needs one more digit taken off. With no
            // fraction digit left to give up, the check below reports failure instead.
            if (!mag.Fits96() && scale > 0) {
                const std::uint32_t r = mag.DivSmall(10);  // 2^96 / 10: remainder 6, rounds up
                if (r >= 5) mag.AddSmall(1);
                --scale;
            }
        }
        if (!mag.Fits96()) return false;
        out = Make(mag.Low128(), scale, negative);
        return true;
    }
    static Decimal NormalizeOrThrow(const Wide& mag, int scale, bool negative) {
        Decimal d;
        if (!Normalize(mag, scale, negative, d)) throw DecimalOverflow("Value was either too large or too small for a Decimal.");
        return d;
    }
    // Both values at the larger of the two scales.
    static int Align(const Decimal& a, const Decimal& b, Wide& wa, Wide& wb) {
        // Only the operand with the smaller scale is multiplied. 1.5 and 0.25 become 150 and 25 at
        // scale 2, and the growth of up to 10^28 stays well inside 256 bits.
        wa = Wide::From(Mag(a));
        wb = Wide::From(Mag(b));
        const int sa = a.Scale();
        const int sb = b.Scale();
        if (sa < sb) wa.MulPow10(sb - sa);
        if (sb < sa) wb.MulPow10(sa - sb);
        return sa > sb ? sa : sb;
    }
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
        Wide wa, wb;
        const int scale = Align(a, b, wa, wb);
        const bool na = a.IsNegative();
        // Subtraction is addition with the sign of b flipped, so a single path serves both
        // operators.
        const bool nb = b.IsNegative() != negateB;
        if (na == nb) {
            wa.Add(wb);
            return NormalizeOrThrow(wa, scale, na);
        }
        // With opposite signs the smaller magnitude is taken from the larger, as Sub requires, and
        // the larger one's sign wins. Equal magnitudes give zero, which Make stores without a
        // sign.
        if (Wide::Cmp(wa, wb) >= 0) {
            wa.Sub(wb);
            return NormalizeOrThrow(wa, scale, na);
        }
        wb.Sub(wa);
        return NormalizeOrThrow(wb, scale, nb);
    }
    static Decimal RoundTo(const Decimal& d, int decimals, MidpointRounding mode) {
        if (decimals < 0) decimals = 0;
        if (decimals > Decimal::kMaxScale) decimals = Decimal::kMaxScale;
        int scale = d.Scale();
        // A value with fewer places than asked for is returned unchanged; it is not padded with
        // zeros.
        if (scale <= decimals) return d;
        Wide mag = Wide::From(Mag(d));
        Dropped dropped;
        for (; scale > decimals; --scale) dropped.Drop(mag.DivSmall(10));
        // At least one digit has been divided off by now, so adding one cannot pass 96 bits and no
        // Normalize is needed.
        if (dropped.RoundsUp(mag.IsOdd(), mode)) mag.AddSmall(1);
        return Make(mag.Low128(), scale, d.IsNegative());
    }
    // Whole part; `away` says whether a dropped fraction moves the result one away from zero.
    static Decimal Whole(const Decimal& d, bool awayIfNegative, bool awayIfPositive) {
        Wide mag = Wide::From(Mag(d));
        Dropped dropped;
        for (int scale = d.Scale(); scale > 0; --scale) dropped.Drop(mag.DivSmall(10));
        const bool away = d.IsNegative() ? awayIfNegative : awayIfPositive;
        // Floor moves away from zero only for negatives and Ceiling only for positives: -2.5 drops
        // the 5 and leaves 2, which Floor raises to -3 and Ceiling keeps as -2.
        if (away && dropped.Any()) mag.AddSmall(1);
        return Make(mag.Low128(), 0, d.IsNegative());
    }
    // value = 0.<digits> x 10^decimalExp, digits without leading zeros (empty for zero). Keeps every digit that fits
    // (at most 28 after the point) and rounds the rest half to even; false when the whole part does not fit.
    static bool FromText(std::string_view digits, int decimalExp, bool negative, Decimal& out) {
        const int len = static_cast<int>(digits.size());
        // Positions outside the text read as zero. This supplies the zeros after the point when
        // decimalExp is negative, and trailing whole zeros when there are fewer digits than whole
        // places.
        const auto digitAt = [&](int i) -> std::uint32_t {
            return i >= 0 && i < len ? static_cast<std::uint32_t>(digits[static_cast<std::size_t>(i)] - '0') : 0u;
        };
        Wide mag;
        // Whole digits cannot be given up, so outgrowing 96 bits here is a failure. "125" with
        // decimalExp 1 takes 1 here, and the next loop adds 2 and 5 for magnitude 125 at scale 2.
        for (int i = 0; i < decimalExp; ++i) {
            mag.MulSmall(10);
            mag.AddSmall(digitAt(i));
            if (!mag.Fits96()) return false;
        }
        int scale = 0;
        int next = decimalExp;  // index of the digit at the next place after the point
        while (scale < Decimal::kMaxScale && next < len) {
            // The digit is tried on a copy, so the last magnitude that fits survives when the next
            // one is too large.
            Wide grown = mag;
            grown.MulSmall(10);
            grown.AddSmall(digitAt(next));
            if (!grown.Fits96()) break;
            mag = grown;
            ++scale;
            ++next;
        }
        if (next < len) {
            Dropped dropped;
            dropped.digit = digitAt(next);
            // A negative `next` stands among the implied zeros, so the scan for non-zero digits
            // can start at the first real one.
            for (int i = next < 0 ? 0 : next + 1; i < len && !dropped.sticky; ++i) dropped.sticky = digitAt(i) != 0;
            if (dropped.RoundsUp(mag.IsOdd(), MidpointRounding::ToEven)) mag.AddSmall(1);
        }
        return Normalize(mag, scale, negative, out);
    }
};

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result fits 64 bits only for n up to 19.
std::uint64_t Pow10Int(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// (decimal)float: the float rounded to 7 significant digits (halves away from zero), exactly.
std::optional<Decimal> FromFloatDigits(float v) noexcept {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0) return Decimal{};
    const text::detail::SignificantDigits n = text::detail::RoundedDigits(v, 7);
    // The value is 0.digits x 10^scale, so a scale of 30 means at least 10^29, above the largest
    // magnitude of about 7.9 x 10^28. Scale 29 may still fit, and FromText decides.
    if (n.scale > 29) return std::nullopt;
    Decimal d;
    if (!DecimalAccess::FromText(n.digits, n.scale, std::signbit(v), d)) return std::nullopt;
    // A float too small for 28 places comes back from FromText as zero with a long scale; this
    // returns plain zero instead.
    if (d.IsZero()) return Decimal{};
    return d;
}

// Powers of ten as doubles; those above 1e22 are the nearest doubles, as the literals give them.
double Pow10(int n) {
    // There is no bounds check: n must be within 0 to 45.
    static constexpr double kPow[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23,
                                      1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35,
                                      1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45};
    return kPow[n];
}

// (decimal)double as the runtime computes it, so converted amounts match its digits: scale the double into
// [1e14, 1e15) with a power of ten, round that to an integer (half to even), then drop up to 14 trailing zeros in
// steps of 8, 4, 2 and 1 (which is why 0.9999999999999999 comes out as "1.0").
std::optional<Decimal> FromDoubleDigits(double v) noexcept {
    if (!std::isfinite(v)) return std::nullopt;
    double dbl = std::fabs(v);
    if (dbl == 0) return Decimal{};
    int binExp = 0;
    std::frexp(dbl, &binExp);  // dbl = f * 2^binExp, f in [0.5, 1)
    // binExp above 96 means at least 2^96, which no magnitude can hold.
    if (binExp > 96) return std::nullopt;
    // Such a value is below 2^-95, about 2.5 x 10^-29, which is less than half of the smallest
    // step 10^-28.
    if (binExp < -94) return Decimal{};
    // Estimates the power from the binary exponent alone. For 0.1, binExp is -3, the product
    // -59184 shifts down to -1, and power becomes 15, giving 1e14.
    int power = 14 - ((binExp * 19728) >> 16);  // 19728 / 2^16 ~ log10(2)
    if (power >= 0) {
        if (power > Decimal::kMaxScale) power = Decimal::kMaxScale;
        dbl = dbl * Pow10(power);
    } else if (power != -1 || dbl >= 1e15) {
        dbl = dbl / Pow10(-power);
    } else {
        // The estimate asked for a division by ten, but the value is below 1e15 and already has 15
        // whole digits. 6e14 takes this path and is used unscaled.
        power = 0;
    }
    // The estimate can be one power short, which shows as a value under 1e14. At the scale limit
    // it stays short, so very small values keep fewer digits.
    if (dbl < 1e14 && power < Decimal::kMaxScale) {
        dbl *= 10;
        ++power;
    }
    auto mant = static_cast<std::uint64_t>(dbl);
    const double rest = dbl - static_cast<double>(mant);
    if (rest > 0.5 || (rest == 0.5 && (mant & 1u) != 0)) ++mant;
    if (mant == 0) return Decimal{};
    // A negative power means the 15 digits are followed by whole zeros, so they are multiplied
    // back in and the scale is 0.
    if (power < 0) {
        const u128 mag = static_cast<u128>(mant) * static_cast<u128>(Pow10Int(-power));
        if ((mag >> 96) != 0) return std::nullopt;
        return DecimalAccess::Make(mag, 0, v < 0);
    }
    // Zeros may only be removed from places after the point, hence the cap at `power`. For
    // 0.9999999999999999 the mantissa rounds to 10^15 at power 15; steps 8, 4 and 2 use up the
    // budget of 14 and leave 10 at scale 1.
    int budget = power < 14 ? power : 14;
    for (int step = 8; step > 0; step >>= 1) {
        if (step > budget) continue;
        const std::uint64_t p = Pow10Int(step);
        if (mant % p == 0) {
            mant /= p;
            power -= step;
            budget -= step;
        }
    }
    return DecimalAccess::Make(mant, power, v < 0);
}

}  // namespace

std::optional<Decimal> Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative,
                                          int scale) noexcept {
    if (scale < 0 || scale > kMaxScale) return std::nullopt;
    return DecimalAccess::Make((static_cast<u128>(hi) << 64) | (static_cast<u128>(mid) << 32) | lo, scale, negative);
}

std::optional<Decimal> Decimal::FromBits(const std::array<std::int32_t, 4>& bits) noexcept {
    const auto flags = static_cast<std::uint32_t>(bits[3]);
    // Only the sign bit and the scale byte may be set. The byte can still hold up to 255, which
    // FromParts turns away above the maximum scale.
    if ((flags & ~(kSignMask | 0x00FF0000u)) != 0) return std::nullopt;
    return FromParts(static_cast<std::uint32_t>(bits[0]), static_cast<std::uint32_t>(bits[1]),
                     static_cast<std::uint32_t>(bits[2]), (flags & kSignMask) != 0,
                     static_cast<int>((flags >> 16) & 0xFFu));
}

// Word order is low, middle, high, flags, the layout FromBits reads back.
std::array<std::int32_t, 4> Decimal::GetBits() const noexcept {
    return {static_cast<std::int32_t>(lo_), static_cast<std::int32_t>(mid_), static_cast<std::int32_t>(hi_),
            static_cast<std::int32_t>(flags_)};
}

std::optional<Decimal> Decimal::TryFromDouble(double v) noexcept { return FromDoubleDigits(v); }
std::optional<Decimal> Decimal::TryFromFloat(float v) noexcept { return FromFloatDigits(v); }

Decimal Decimal::FromDouble(double v) {
    if (auto d = TryFromDouble(v)) return *d;
    throw DecimalOverflow("Value was either too large or too small for a Decimal.");
}
Decimal Decimal::FromFloat(float v) {
    if (auto d = TryFromFloat(v)) return *d;
    throw DecimalOverflow("Value was either too large or too small for a Decimal.");
}

// As the runtime converts: the 96-bit integer as a double, divided by the power of ten of the scale.
double Decimal::ToDouble() const noexcept {
    // The two lower words are joined first and hi_ is weighted by 2^64. A full 96-bit magnitude
    // has more digits than a double holds, so the result can be rounded.
    const double low = static_cast<double>((static_cast<std::uint64_t>(mid_) << 32) | lo_);
    const double v = (low + static_cast<double>(hi_) * 18446744073709551616.0) / Pow10(Scale());
    return IsNegative() ? -v : v;
}

float Decimal::ToFloat() const noexcept { return static_cast<float>(ToDouble()); }

std::int64_t Decimal::ToInt64() const {
    const u128 mag = DecimalAccess::Mag(Truncate(*this));
    // The negative range reaches one further, to 2^63. The fraction is cut off before the test, so
    // 9223372036854775807.9 still converts.
    const u128 limit = IsNegative() ? (u128{1} << 63) : ((u128{1} << 63) - 1);
    if (mag > limit) throw DecimalOverflow("Value was either too large or too small for an Int64.");
    // Negates in unsigned arithmetic, because -2^63 has no positive Int64 counterpart.
    return IsNegative() ? static_cast<std::int64_t>(~static_cast<std::uint64_t>(mag) + 1u)
                        : static_cast<std::int64_t>(mag);
}

std::int32_t Decimal::ToInt32() const {
    const std::int64_t v = ToInt64();
    if (v < INT32_MIN || v > INT32_MAX) throw DecimalOverflow("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(v);
}

std::string Decimal::ToString() const { return text::ToString(*this); }
std::string Decimal::ToString(std::string_view format) const { return text::ToString(*this, format); }

// Accepts surrounding white space, one sign before or after the number, commas among the whole
// digits and one point; an exponent, a currency sign or an inner space fails. Comma positions are
// not checked, so "1,2,3" reads as 123. `out` is written only on success.
bool Decimal::TryParse(std::string_view text, Decimal& out) noexcept {
    try {
        while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
        bool negative = false;
        bool signSeen = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            signSeen = true;
            text.remove_prefix(1);
        }
        // A trailing sign counts only when there was no leading one; in "-5-" the last character
        // reaches the digit loop and fails.
        if (!signSeen && !text.empty() && (text.back() == '+' || text.back() == '-')) {
            negative = text.back() == '-';
            text.remove_suffix(1);
        }
        std::string digits;  // significant digits, leading zeros removed
        int wholeCount = 0;  // significant digits before the point
        int zerosAfterPoint = 0;  // zeros between the point and the first significant digit
        bool anyDigit = false;
        bool point = false;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                anyDigit = true;
                // Leading zeros are not stored, but those after the point are counted since they
                // set the exponent. Once a significant digit is seen, later zeros are kept as
                // digits.
                if (digits.empty() && c == '0') {
                    if (point) ++zerosAfterPoint;
                    continue;
                }
                digits.push_back(c);
                if (!point) ++wholeCount;
            } else if (c == ',' && anyDigit && !point) {
                // en-US group separator
            } else if (c == '.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        if (!anyDigit) return false;
        // Places the point for FromText: "12.5" gives digits 125 and exponent 2, while "0.0012"
        // gives digits 12 and exponent -2.
        const int exp = wholeCount > 0 ? wholeCount : -zerosAfterPoint;
        // Keep the written scale: "12.50" keeps both digits after the point.
        int fractionDigits = 0;
        {
            bool afterPoint = false;
            for (const char c : text) {
                if (c == '.') afterPoint = true;
                else if (afterPoint && c >= '0' && c <= '9') ++fractionDigits;
            }
        }
        Decimal d;
        if (!DecimalAccess::FromText(digits, exp, negative, d)) return false;
        // FromText counts scale by digits consumed; a zero value or trailing zeros may need the written scale.
        if (fractionDigits > kMaxScale) fractionDigits = kMaxScale;
        // Padding multiplies the magnitude by ten for each added place, which leaves the value
        // alone. If that would pass 96 bits, d stays at its shorter scale.
        if (d.Scale() < fractionDigits) {
            Wide mag = Wide::From(DecimalAccess::Mag(d));
            mag.MulPow10(fractionDigits - d.Scale());
            if (mag.Fits96()) d = DecimalAccess::Make(mag.Low128(), fractionDigits, negative);
        }
        out = d;
        return true;
    } catch (...) {  // allocation failure only
        return false;
    }
}

std::optional<Decimal> Decimal::Parse(std::string_view text) noexcept {
    Decimal d;
    if (TryParse(text, d)) return d;
    return std::nullopt;
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    return DecimalAccess::RoundTo(d, decimals, mode);
}
Decimal Decimal::Truncate(const Decimal& d) { return DecimalAccess::Whole(d, false, false); }
Decimal Decimal::Floor(const Decimal& d) { return DecimalAccess::Whole(d, true, false); }
Decimal Decimal::Ceiling(const Decimal& d) { return DecimalAccess::Whole(d, false, true); }
Decimal Decimal::Abs(const Decimal& d) noexcept {
    return DecimalAccess::Make(DecimalAccess::Mag(d), d.Scale(), false);
}

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, true); }

Decimal operator-(const Decimal& a) noexcept {
    return DecimalAccess::Make(DecimalAccess::Mag(a), a.Scale(), !a.IsNegative());
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const u128 ma = DecimalAccess::Mag(a);
    const u128 mb = DecimalAccess::Mag(b);
    const bool negative = a.IsNegative() != b.IsNegative();
    int scale = a.Scale() + b.Scale();
    // Both magnitudes are below 2^32, so the product fits 64 bits and needs no Wide
    // multiplication. It is below 1.9 x 10^19, so at scale 48 or more even its leading digit lies
    // too far under 10^-28 to round up.
    if ((ma >> 32) == 0 && (mb >> 32) == 0) {
        // Small operands keep their scale even for a zero product, unless it is far below the smallest step.
        if (scale - Decimal::kMaxScale > 19) return Decimal{};
        return DecimalAccess::NormalizeOrThrow(Wide::From(ma * mb), scale, negative);
    }
    // Two 96-bit magnitudes give at most 192 bits, so the product is exact before Normalize
    // shortens it.
    const Wide p = Wide::Mul(Wide::From(ma), Wide::From(mb));
    if (p.IsZero()) return Decimal{};
    return DecimalAccess::NormalizeOrThrow(p, scale, negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DecimalDivideByZero("Attempted to divide by zero.");
    const bool negative = a.IsNegative() != b.IsNegative();
    const Wide divisor = Wide::From(DecimalAccess::Mag(b));
    Wide n = Wide::From(DecimalAccess::Mag(a));
    int scale = a.Scale() - b.Scale();
    // A negative scale would mean missing whole zeros, so they go into the dividend first. For 1 /
    // 0.08 the dividend 1 becomes 100 at scale 0, and 100 / 8 gives 12 remainder 4.
    if (scale < 0) {
        n.MulPow10(-scale);
        scale = 0;
    }
    Wide rem;
    Wide q = Wide::DivMod(n, divisor, rem);
    // The quotient can pass 96 bits only when the dividend was raised above. The scale is then 0,
    // so there are no fraction digits to give up.
    if (!q.Fits96()) throw DecimalOverflow("Value was either too large or too small for a Decimal.");
    const bool inexact = !rem.IsZero();
    // More digits while the remainder is not zero and they fit.
    Dropped dropped;
    while (!rem.IsZero()) {
        // Ordinary long division, one decimal digit per pass: remainder 4 becomes 40, 40 / 8 gives
        // 5, and 12 grows to 125 at scale 1, or 12.5. The remainder is below the divisor, so the
        // digit is 0 to 9.
        rem.MulSmall(10);
        Wide r2;
        const Wide digitW = Wide::DivMod(rem, divisor, r2);
        const std::uint32_t digit = digitW.limb[0];
        Wide next = q;
        next.MulSmall(10);
        next.AddSmall(digit);
        if (scale >= Decimal::kMaxScale || !next.Fits96()) {
            // The digit that no longer fits decides the rounding, and whatever remains after it
            // breaks the tie.
            dropped.digit = digit;
            dropped.sticky = !r2.IsZero();
            break;
        }
        q = next;
        rem = r2;
        ++scale;
    }
    if (dropped.RoundsUp(q.IsOdd(), MidpointRounding::ToEven)) q.AddSmall(1);
    // A quotient that came out whole at once keeps its scale: 2.40 / 2 is 240 / 2 = 120 at scale
    // 2, so 1.20.
    if (inexact) {
        // The digits added for an inexact quotient carry no scale of their own: drop their trailing zeros.
        while (scale > 0) {
            Wide t = q;
            if (t.DivSmall(10) != 0) break;
            q = t;
            --scale;
        }
    }
    return DecimalAccess::NormalizeOrThrow(q, scale, negative);
}

// The runtime's remainder: exact, with the sign of a and the larger of the two scales; a itself when |a| < |b|.
Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DecimalDivideByZero("Attempted to divide by zero.");
    if (Decimal::Abs(a) < Decimal::Abs(b)) return a;
    Wide wa, wb;
    const int scale = DecimalAccess::Align(a, b, wa, wb);
    Wide rem;
    // The quotient is discarded. For 5.5 % 0.75 the aligned values are 550 and 75, leaving 25 at
    // scale 2, or 0.25.
    Wide::DivMod(wa, wb, rem);
    return DecimalAccess::NormalizeOrThrow(rem, scale, a.IsNegative());  // rem <= |a|, so it fits
}

int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    const int sa = a.Sign();
    const int sb = b.Sign();
    // Signs settle most mixed cases without scaling, and two zeros are equal whatever their
    // scales.
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    Wide wa, wb;
    DecimalAccess::Align(a, b, wa, wb);
    const int c = Wide::Cmp(wa, wb);
    // For two negatives the larger magnitude is the smaller value, so the result is reversed.
    return sa < 0 ? -c : c;
}

std::size_t Decimal::Hash() const noexcept {
    Wide mag = Wide::From(DecimalAccess::Mag(*this));
    int scale = Scale();
    // Trailing fraction zeros are stripped so that values Compare finds equal hash alike: 1.50 and
    // 1.5 both become 15 at scale 1, and zero ends at scale 0.
    while (scale > 0) {
        Wide t = mag;
        if (t.DivSmall(10) != 0) break;
        mag = t;
        --scale;
    }
    const u128 m = mag.Low128();
    std::size_t h = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(m));
    h ^= std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(m >> 64)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(scale) * 31u + (IsNegative() && m != 0 ? 7u : 0u);
    return h;
}

// The largest magnitude is 2^96-1 with no fraction; the range is symmetric, so MinValue is its
// negative.
Decimal Decimal::MaxValue() noexcept { return DecimalAccess::Make((u128{1} << 96) - 1, 0, false); }
Decimal Decimal::MinValue() noexcept { return DecimalAccess::Make((u128{1} << 96) - 1, 0, true); }

}  // namespace engine
