#pragma once
// The framework mapper's n-dimensional element store: fixed lengths per dimension, row-major (last index fastest),
// and its own one-at-a-time enumerator (MoveNext / Current / Reset), with no implicit reset between enumerations.
// Negative lengths count as 0. Item() outside the shape gives nullptr.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace Tsrn {

template <class T>
class Array {
public:
    std::vector<T> array;            // row-major element store
    std::vector<std::int32_t> idxs;  // enumeration cursor, one index per dimension
    std::vector<std::int32_t> lengths;

    explicit Array(std::vector<std::int32_t> dimensionLengths) : lengths(std::move(dimensionLengths)) {
        std::size_t count = lengths.empty() ? 0 : 1;
        for (std::int32_t& l : lengths) {
            if (l < 0) l = 0;
            count *= static_cast<std::size_t>(l);
        }
        array.resize(count);
        Reset();
    }

    std::int32_t Rank() const { return static_cast<std::int32_t>(lengths.size()); }

    // The row-major position of `at`, or -1 when it lies outside the shape.
    std::ptrdiff_t Flat(std::span<const std::int32_t> at) const {
        if (at.size() != lengths.size() || lengths.empty()) return -1;
        std::ptrdiff_t flat = 0;
        for (std::size_t d = 0; d < lengths.size(); ++d) {
            if (at[d] < 0 || at[d] >= lengths[d]) return -1;
            flat = flat * lengths[d] + at[d];
        }
        return flat;
    }
    T* Item(std::span<const std::int32_t> at) {
        std::ptrdiff_t f = Flat(at);
        return f < 0 ? nullptr : &array[static_cast<std::size_t>(f)];
    }
    const T* Item(std::span<const std::int32_t> at) const {
        std::ptrdiff_t f = Flat(at);
        return f < 0 ? nullptr : &array[static_cast<std::size_t>(f)];
    }

    // Advances the cursor: false at the end, at once for no dimension or an empty one.
    bool MoveNext() {
        if (lengths.empty() || idxs[0] >= lengths[0]) return false;  // stays at the end until Reset
        std::size_t rank = lengths.size() - 1;
        ++idxs[rank];
        while (!LimitIdx(rank)) {
            if (rank == 0) return false;
            idxs[rank] = 0;
            --rank;
            ++idxs[rank];
        }
        // A later empty dimension leaves nothing to visit.
        for (std::int32_t l : lengths)
            if (l == 0) return false;
        return true;
    }
    // Before the first MoveNext or after the end there is no element: an error line and a value-initialised T.
    T& Current() {
        if (T* at = Item(idxs)) return *at;
        engine::Debug::LogError("Array.Current: the cursor is outside the array");
        outside_ = T{};
        return outside_;
    }
    void Reset() {
        idxs.assign(lengths.size(), 0);
        if (!idxs.empty()) idxs.back() = -1;
    }
    void Dispose() {}

private:
    T outside_{};
    bool LimitIdx(std::size_t rank) const { return idxs[rank] <= lengths[rank] - 1; }
};

}  // namespace Tsrn
