#pragma once
// A map that enumerates in insertion order, with the slot rule of the C# dictionary the game was designed on: a removed
// entry frees its slot, and the next insertion takes the most recently freed slot (so after a removal a new key is
// enumerated where the removed one stood). Without removals the order is plain insertion order.
// Iterators and references are invalidated by insertion (the slots may move); erase(it) returns the next entry, so an
// erase loop is safe. Nothing here throws except allocation and a missing key in at().
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

private:
    using Slot = std::optional<value_type>;

    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using SlotsPtr = std::conditional_t<Const, const std::vector<Slot>*, std::vector<Slot>*>;

        Iter() = default;
        Iter(SlotsPtr slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : slots_(other.slots_), i_(other.i_) {}  // NOLINT: iterator to const_iterator

        reference operator*() const { return *(*slots_)[i_]; }
        pointer operator->() const { return &*(*slots_)[i_]; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
        std::size_t slot() const { return i_; }

    private:
        friend class OrderedMap;
        template <bool>
        friend class Iter;
        void Skip() {
            while (slots_ != nullptr && i_ < slots_->size() && !(*slots_)[i_].has_value()) ++i_;
        }
        SlotsPtr slots_ = nullptr;
        std::size_t i_ = 0;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // Slots hold const keys, so assignment rebuilds instead of assigning slot by slot.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        OrderedMap moved(std::move(other));
        swap(moved);
        return *this;
    }
    void swap(OrderedMap& other) noexcept {
        slots_.swap(other.slots_);
        free_.swap(other.free_);
        index_.swap(other.index_);
    }
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& item : items) insert_or_assign(item.first, item.second);
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : iterator(&slots_, it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : const_iterator(&slots_, it->second);
    }
    // The value under key, or nullptr: the non-throwing lookup.
    V* get(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    V& at(const K& key) {
        V* v = get(key);
        if (v == nullptr) throw std::out_of_range("OrderedMap::at: missing key");
        return *v;
    }
    const V& at(const K& key) const {
        const V* v = get(key);
        if (v == nullptr) throw std::out_of_range("OrderedMap::at: missing key");
        return *v;
    }

    // Adds a default value under a missing key.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Adds only when the key is missing; the bool tells whether it was added.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = index_.find(key); it != index_.end()) return {iterator(&slots_, it->second), false};
        std::size_t slot = TakeSlot();
        slots_[slot].emplace(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        index_.emplace(key, slot);
        return {iterator(&slots_, slot), true};
    }
    std::pair<iterator, bool> insert(const K& key, V value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const std::pair<K, V>& item) { return try_emplace(item.first, item.second); }
    // A present key keeps its place and takes the new value.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        auto result = try_emplace(key);
        result.first->second = std::move(value);
        return result;
    }

    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        FreeSlot(it->second);
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        std::size_t slot = pos.i_;
        index_.erase(slots_[slot]->first);
        FreeSlot(slot);
        return iterator(&slots_, slot + 1);
    }
    iterator erase(iterator pos) { return erase(const_iterator(pos)); }

    void clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    // Same entries in the same enumeration order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            if (!Eq{}(ia->first, ib->first) || !(ia->second == ib->second)) return false;
        }
        return true;
    }

private:
    std::size_t TakeSlot() {
        if (!free_.empty()) {
            std::size_t slot = free_.back();
            free_.pop_back();
            return slot;
        }
        slots_.emplace_back();
        return slots_.size() - 1;
    }
    void FreeSlot(std::size_t slot) {
        slots_[slot].reset();
        free_.push_back(slot);
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;  // most recently freed last, taken first
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace engine
