#pragma once
// A configuration asset holding an authored list.
#include <cstdint>
#include <vector>

#include "engine/core/ConfigAsset.h"
#include "engine/log/Debug.h"

namespace Tsrn::Tessaran::Config {

template <class T>
class Base : public engine::ConfigAsset {
public:
    std::vector<T> content;

    // nullptr, with a logged error, outside the list.
    const T* Item(std::int32_t idx) const {
        if (idx < 0 || static_cast<std::size_t>(idx) >= content.size()) {
            engine::Debug::LogError("Base.Item: index outside the content list");
            return nullptr;
        }
        return &content[static_cast<std::size_t>(idx)];
    }
};

}  // namespace Tsrn::Tessaran::Config
