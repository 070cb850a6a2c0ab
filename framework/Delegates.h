#pragma once
// The framework's names for callback shapes, all over engine::Delegate (identity and chains come from there).
// Names that the design overloads by arity are variadic or defaulted: Action<> / Action<T...>, Check<> / Check<T>,
// Calculate<T> / Calculate<T, T2>. An "array of T" argument is a read-only span, so no call allocates.
#include <cstdint>
#include <span>

#include "engine/core/Delegate.h"

namespace Tsrn {

template <class... T>
using Action = engine::Delegate<void(T...)>;

template <class... T>
using Check = engine::Delegate<bool(T...)>;

// prm = {previous, current}; true when the two count as equal.
template <class T>
using Checks = engine::Delegate<bool(std::span<const T> prm)>;

template <class T>
using Function = engine::Delegate<T(T)>;

template <class T>
using Actions = engine::Delegate<void(std::span<const T>)>;

template <class T, class T2 = T>
using Calculate = engine::Delegate<T2(std::span<const T>)>;

template <class T>
using GetLvValue = engine::Delegate<T(T val, T add, std::int32_t maxLv, std::int32_t curLv)>;

template <class T>
using GetLvUpCost = engine::Delegate<T(T baseCost, std::int32_t curLv)>;

// Events are immutable chains: += and -= make new ones, a running pass is not affected.
template <class... T>
using Event = engine::DelegateChain<void(T...)>;

}  // namespace Tsrn
