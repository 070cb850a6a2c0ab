/*
 * Set, DeleteKey and MarkLoad only change the cache or note a key and raise doPrefs; the store is
 * touched later, in DoPrefs. WorkCycle, started by Start, checks the flag every HOLD_ON seconds. A
 * pass writes first, then deletes, then loads, so a key marked for both writing and deletion in
 * one interval ends up removed, whichever call came first.
 */
#include "services/PrefsManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "framework/ui/CanvasComponent.h"

namespace {
// Adds a key once and keeps its first position, so repeated marks cost one store operation per
// pass.
void Mark(std::vector<std::string>& marks, std::string_view key) {
    if (std::find(marks.begin(), marks.end(), key) == marks.end()) marks.emplace_back(key);
}
}  // namespace

PrefsManager* PrefsManager::GetInstance() {
    if (PrefsManager* live = instance.Get()) return live;
    PrefsManager* made = CanvasComponent<PrefsManager>::GetComponent();
    // May store null when no component could be made; the next call then tries again.
    instance = engine::Ref<PrefsManager>(made);
    return made;
}

bool PrefsManager::HasKey(std::string_view key) const { return prefs.contains(std::string(key)); }

Tsrn::ObjRef PrefsManager::Get(std::string_view key) const {
    const Tsrn::ObjRef* cached = prefs.get(std::string(key));
    return cached != nullptr ? *cached : Tsrn::ObjRef{};
}

void PrefsManager::Set(std::string_view key, Tsrn::ObjRef value) {
    prefs.insert_or_assign(std::string(key), std::move(value));
    // Only the key is noted. The pass reads the value from the cache, so two sets before it cause
    // one write, of the later value.
    Mark(keysToSet, key);
    doPrefs = true;
}

void PrefsManager::DeleteKey(std::string_view key) {
    // The cached value stays until the pass, so HasKey and Get still find the key in the meantime.
    Mark(keysToDelete, key);
    doPrefs = true;
}

void PrefsManager::DeleteKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Mark(keysToDelete, key);
    if (!keys.empty()) doPrefs = true;
}

// Loading a key again before the pass replaces its default but adds to its callbacks. The
// callbacks stay registered, so a later load of that key runs them again.
void PrefsManager::MarkLoad(std::string_view key, Tsrn::ObjRef defaultValue, LoadedCallback callback) {
    keysToLoad.insert_or_assign(std::string(key), std::move(defaultValue));
    if (callback) onLoaded[std::string(key)].push_back(std::move(callback));
    doPrefs = true;
}

void PrefsManager::Start() {
    // A manager the scene carries becomes the instance itself rather than adding a second one to the canvas.
    if (!instance) instance = engine::Ref<PrefsManager>(this);
    StartRoutine(WorkCycle());
}

engine::Routine PrefsManager::WorkCycle() {
    for (;;) {
        co_await engine::Wait::Seconds(HOLD_ON);
        // Looks the instance up after each wait, so a pass is skipped while there is none.
        PrefsManager* owner = instance.Get();
        if (owner != nullptr && owner->doPrefs) owner->DoPrefs();
    }
}

void PrefsManager::DoPrefs() {
    // Cleared before the work, so a mark made by a callback raises it again and gets its own pass.
    doPrefs = false;
    // Each list is taken before it is worked, so marks made by callbacks wait for the next pass instead of being
    // cleared unseen.
    std::vector<std::string> sets = std::exchange(keysToSet, {});
    for (const std::string& key : sets) {
        // A null value stays in the cache, but PrefsUtil::Set ignores it, so the store keeps what
        // it had.
        if (const Tsrn::ObjRef* value = prefs.get(key)) PrefsUtil::Set(key, *value);
    }

    std::vector<std::string> deletes = std::exchange(keysToDelete, {});
    for (const std::string& key : deletes) {
        prefs.erase(key);
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }

    engine::OrderedMap<std::string, Tsrn::ObjRef> loads = std::exchange(keysToLoad, {});
    for (const auto& [key, defaultValue] : loads) {
        // A key missing from the store does not put its default in the cache; the callbacks get
        // whatever was cached before, or null.
        if (engine::Prefs::HasKey(key)) {
            Tsrn::ObjRef value = PrefsUtil::GetObject(key, defaultValue);
            if (value) prefs.insert_or_assign(key, std::move(value));
        }
        // Taken once, so all callbacks of this key see the same value even if one of them sets it
        // anew.
        const Tsrn::ObjRef cached = Get(key);
        // Copied: a callback may add callbacks for the same key.
        std::vector<LoadedCallback> callbacks;
        if (const auto* list = onLoaded.get(key)) callbacks = *list;
        for (const LoadedCallback& callback : callbacks) {
            try {
                callback(key, cached);
            } catch (const std::exception& e) {
                engine::Debug::LogError("PrefsManager: a load callback of \"" + key + "\" failed: " + e.what());
            } catch (...) {
                engine::Debug::LogError("PrefsManager: a load callback of \"" + key + "\" failed");
            }
        }
    }
}
