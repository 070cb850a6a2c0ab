/*
 * Runs the save and load hooks so that a std::exception from either is logged and does not reach
 * the storage code.
 */
#include "engine/core/ConfigAsset.h"

#include <exception>

#include "engine/log/Debug.h"

namespace engine {

void ConfigAsset::PrepareSave() {
    try {
        OnBeforeSerialize();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void ConfigAsset::FinishLoad() {
    try {
        OnAfterDeserialize();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace engine
