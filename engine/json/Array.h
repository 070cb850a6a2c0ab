/*
 * Keeps the shape beside one flat vector, which the constructors size to the product of the
 * lengths. Indexed access goes through Flat, which checks the indices and turns them into a
 * position in that vector, while Items() and the iterators walk the vector directly.
 */
#pragma once
// A rectangular array of fixed rank (the C# `T[,]` family): dimension lengths set at construction, elements stored in
// row-major order (last index fastest), each default-made. Indexing outside the shape throws std::out_of_range.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

template <class T, std::size_t R>
class Array {
    static_assert(R >= 1, "an array has at least one dimension");

public:
    static constexpr std::size_t Rank = R;
    using value_type = T;

    Array() { lengths_.fill(0); }
    // Elements are value-initialized, so numbers start at 0; one zero length means no elements at
    // all.
    explicit Array(const std::array<std::size_t, R>& lengths) : lengths_(lengths), items_(Count(lengths)) {}
    template <class... L>
        requires(sizeof...(L) == R && (std::is_convertible_v<L, std::size_t> && ...))
    explicit Array(L... lengths) : Array(std::array<std::size_t, R>{static_cast<std::size_t>(lengths)...}) {}

    // A dimension past the rank has length 0 instead of throwing.
    std::size_t GetLength(std::size_t dim) const { return dim < R ? lengths_[dim] : 0; }
    const std::array<std::size_t, R>& Lengths() const { return lengths_; }
    std::size_t size() const { return items_.size(); }

    template <class... I>
        requires(sizeof...(I) == R)
    T& operator()(I... idx) {
        // A negative index becomes a huge std::size_t here, which Flat then refuses.
        return items_[Flat({static_cast<std::size_t>(idx)...})];
    }
    template <class... I>
        requires(sizeof...(I) == R)
    const T& operator()(I... idx) const {
        return items_[Flat({static_cast<std::size_t>(idx)...})];
    }
    T& At(const std::array<std::size_t, R>& idx) { return items_[Flat(idx)]; }
    const T& At(const std::array<std::size_t, R>& idx) const { return items_[Flat(idx)]; }

    // Row-major element storage.
    std::span<T> Items() { return items_; }
    std::span<const T> Items() const { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Shapes count too: 2x3 and 3x2 arrays with the same six elements differ.
    friend bool operator==(const Array& a, const Array& b) { return a.lengths_ == b.lengths_ && a.items_ == b.items_; }

private:
    static std::size_t Count(const std::array<std::size_t, R>& lengths) {
        std::size_t n = 1;
        for (std::size_t l : lengths) n *= l;
        return n;
    }
    // In a 2x3 shape {1, 2} gives 0*2+1 = 1, then 1*3+2 = 5, the last element. Each index is
    // checked against its own length, because {0, 3} would otherwise land on element 3, which is
    // {1, 0}.
    std::size_t Flat(const std::array<std::size_t, R>& idx) const {
        std::size_t flat = 0;
        for (std::size_t d = 0; d < R; ++d) {
            if (idx[d] >= lengths_[d]) throw std::out_of_range("Array index outside the shape");
            flat = flat * lengths_[d] + idx[d];
        }
        return flat;
    }

    std::array<std::size_t, R> lengths_;
    std::vector<T> items_;
};

}  // namespace engine
