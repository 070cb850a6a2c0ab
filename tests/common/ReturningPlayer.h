#pragma once
// A store as a returning dollar player leaves it (user type, envelope and first-play guide flags, CanPlayer), so a
// run shows neither the first-run views nor a type still being settled.
#include <string>

#include "engine/prefs/SqliteStore.h"

namespace testsupport {

// False when the store cannot be opened.
inline bool SeedReturningPlayer(const std::string& databasePath) {
    auto store = engine::SqliteStore::Open(databasePath);
    if (store == nullptr) return false;
    store->Set("getUserType", std::string("dollar"));
    store->Set("IsFristOpenEnvelope", 1);
    store->Set("IsFirstPlayGame", 1);
    store->Set("CanPlayer", 1);
    store->Save();
    return true;
}

}  // namespace testsupport
