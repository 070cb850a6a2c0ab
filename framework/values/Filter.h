#pragma once
// Include/exclude filters: a value passes unless `not` holds it or a non-empty `only` lacks it.
#include <algorithm>
#include <vector>

#include "framework/Delegates.h"

namespace Tsrn {

template <class T>
class Filter {
public:
    std::vector<T> only;
    std::vector<T> not_;  // `not` is a C++ keyword
    Tsrn::Check<T> onCheck;

    Filter() : onCheck([this](T value) { return DefaultCheck(value); }) {}
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    bool Check(T value) const { return onCheck ? onCheck(std::move(value)) : true; }

    bool DefaultCheck(const T& value) const {
        if (!not_.empty() && std::find(not_.begin(), not_.end(), value) != not_.end()) return false;
        if (!only.empty() && std::find(only.begin(), only.end(), value) == only.end()) return false;
        return true;
    }
};

}  // namespace Tsrn
