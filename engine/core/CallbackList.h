/*
 * Keeps script pointers sorted by an order key and calls them one after another, tolerating
 * changes from inside the calls. Outside a pass, additions go straight to their sorted place;
 * during one they collect in a second vector. A nesting counter decides which happens, and the
 * outermost pass merges the waiting entries when it finishes. Scripts are held by raw pointer and
 * not owned, so a script must be removed before it is freed.
 */
#pragma once
// A list of scripts in creation order for one callback. Adding while a pass runs waits until the pass ends; removing
// leaves a hole that passes skip, so a callback may enable, disable or destroy any script safely.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

class MonoBehaviour;

class CallbackList {
public:
    void Add(MonoBehaviour* script, std::uint64_t order) {
        if (iterating_ > 0) {
            pending_.push_back({order, script});
            return;
        }
        Insert({order, script});
    }

    void Remove(MonoBehaviour* script, std::uint64_t order) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, std::uint64_t o) { return e.order < o; });
        if (it != entries_.end() && it->order == order && it->script == script) {
            it->script = nullptr;
            ++holes_;
            return;
        }
        // A script removed and added again within one pass has a hole in entries_ and a live
        // record here, so a second removal must reach this loop.
        for (auto& e : pending_) {
            if (e.script == script) e.script = nullptr;
        }
    }

    // Calls `call(script)` for each script listed when the pass began; a throw is logged and the pass goes on.
    template <class F>
    void ForEach(F&& call) {
        // Removals between passes leave holes too. Compacting inside a nested pass would shift the
        // entries an outer pass is indexing.
        if (holes_ > 0 && iterating_ == 0) Compact();
        ++iterating_;
        // Add and Remove leave the vector's length alone during a pass, so indexes below count
        // stay valid.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            MonoBehaviour* script = entries_[i].script;
            if (script == nullptr) continue;
            try {
                call(script);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException("a callback threw an unknown exception");
            }
        }
        if (--iterating_ == 0) Settle();
    }

    // Takes the listed scripts out (in order), leaving the list empty.
    std::vector<MonoBehaviour*> Drain() {
        Settle();
        std::vector<MonoBehaviour*> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) {
            if (e.script != nullptr) out.push_back(e.script);
        }
        entries_.clear();
        holes_ = 0;
        return out;
    }

    // Unlike Drain, changes nothing; waiting scripts come last, in the order they were added, not
    // sorted.
    std::vector<MonoBehaviour*> Snapshot() const {
        std::vector<MonoBehaviour*> out;
        for (const auto& e : entries_) {
            if (e.script != nullptr) out.push_back(e.script);
        }
        for (const auto& e : pending_) {
            if (e.script != nullptr) out.push_back(e.script);
        }
        return out;
    }

    std::size_t size() const { return entries_.size() - holes_ + pending_.size(); }
    bool empty() const { return size() == 0; }
    void Clear() {
        entries_.clear();
        pending_.clear();
        holes_ = 0;
    }

private:
    struct Entry {
        std::uint64_t order;
        MonoBehaviour* script;
    };

    void Insert(Entry entry) {
        if (entries_.empty() || entries_.back().order < entry.order) {
            entries_.push_back(entry);
            return;
        }
        auto it = std::lower_bound(entries_.begin(), entries_.end(), entry.order,
                                   [](const Entry& e, std::uint64_t o) { return e.order < o; });
        // An equal key reuses its slot. With orders 3, 5, 9, removing 5 leaves a hole and holes_
        // at 1; adding 5 again lands on that hole, refills it and returns holes_ to 0.
        if (it != entries_.end() && it->order == entry.order) {
            if (it->script == nullptr) --holes_;
            it->script = entry.script;
            return;
        }
        entries_.insert(it, entry);
    }

    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.script == nullptr; }),
                       entries_.end());
        holes_ = 0;
    }

    void Settle() {
        if (holes_ > 0) Compact();
        if (pending_.empty()) return;
        std::vector<Entry> pending;
        pending.swap(pending_);
        for (const auto& e : pending) {
            if (e.script != nullptr) Insert(e);
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    // Counts null scripts in entries_ only, not in pending_.
    std::size_t holes_ = 0;
    // Depth of nested passes; above 0, entries_ must not be resized.
    int iterating_ = 0;
};

}  // namespace engine
