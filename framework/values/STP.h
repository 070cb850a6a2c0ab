#pragma once
// Step windows that keep a previous, current and next value. Moving the window calls onMov(current, new current)
// first. Value form in Struct (copied, callbacks included), reference form in Class (shared, not copyable).
#include <cstdint>
#include <utility>

#include "framework/Delegates.h"

namespace Tsrn {

namespace detail {
template <class W, class T>
void MoveCur(W& w, T v) {
    w.onMov(w.cur, v);
    w.pre = w.cur;
    w.cur = std::move(v);
}
template <class W, class T>
void MoveBack(W& w, T v) {
    w.onMov(w.cur, w.pre);
    w.nxt = w.cur;
    w.cur = w.pre;
    w.pre = std::move(v);
}
template <class W, class T>
void MoveForward(W& w, T v) {
    w.onMov(w.cur, w.nxt);
    w.pre = w.cur;
    w.cur = w.nxt;
    w.nxt = std::move(v);
}
}  // namespace detail

namespace Struct {
template <class T>
struct STP {
    T pre{};
    T cur{};
    T nxt{};
    Event<T, T> onMov;

    // Nothing moves it; kept for readers of the window.
    std::int32_t idx() const { return idx_; }
    T Pre() const { return pre; }
    T Cur() const { return cur; }
    T Nxt() const { return nxt; }
    void SetCur(T v) { detail::MoveCur(*this, std::move(v)); }
    void SetPre(T v) { detail::MoveBack(*this, std::move(v)); }
    void SetNxt(T v) { detail::MoveForward(*this, std::move(v)); }

private:
    std::int32_t idx_ = 0;
};

template <class T1, class T2, class T3>
struct STP3 {
    T1 pre{};
    T2 cur{};
    T3 nxt{};
};
}  // namespace Struct

namespace Class {
template <class T>
class STP {
public:
    T pre{};
    T cur{};
    T nxt{};
    Event<T, T> onMov;

    STP() = default;
    STP(const STP&) = delete;
    STP& operator=(const STP&) = delete;

    std::int32_t idx() const { return idx_; }
    T Pre() const { return pre; }
    T Cur() const { return cur; }
    T Nxt() const { return nxt; }
    void SetCur(T v) { detail::MoveCur(*this, std::move(v)); }
    void SetPre(T v) { detail::MoveBack(*this, std::move(v)); }
    void SetNxt(T v) { detail::MoveForward(*this, std::move(v)); }

private:
    std::int32_t idx_ = 0;
};

template <class T1, class T2, class T3>
class STP3 {
public:
    T1 pre{};
    T2 cur{};
    T3 nxt{};
    STP3() = default;
    STP3(const STP3&) = delete;
    STP3& operator=(const STP3&) = delete;
};
}  // namespace Class

}  // namespace Tsrn
