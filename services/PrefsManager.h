#pragma once
// A write-behind preference cache on the main canvas: values set here reach the store, keys marked for deletion
// leave it and keys marked for loading are read into the cache, in one pass every HOLD_ON seconds (scaled time)
// while work is pending. Values are ObjRef (empty is null). Nothing in the game uses it; it is kept for scenes that
// carry it. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "framework/Delegates.h"
#include "framework/json/TypeEX.h"
#include "services/PrefsUtil.h"

class PrefsManager : public engine::MonoBehaviour {
public:
    using LoadedCallback = Tsrn::Action<std::string, Tsrn::ObjRef>;
    using DeletedCallback = Tsrn::Action<std::vector<std::string>>;

    // Seconds between work passes.
    inline static constexpr double HOLD_ON = 0.5;
    inline static engine::Ref<PrefsManager> instance;

    engine::OrderedMap<std::string, Tsrn::ObjRef> prefs;
    engine::OrderedMap<std::string, Tsrn::ObjRef> keysToLoad;
    // Sets kept in marking order.
    std::vector<std::string> keysToSet;
    std::vector<std::string> keysToDelete;
    engine::OrderedMap<std::string, std::vector<LoadedCallback>> onLoaded;
    // Filled and read by nothing.
    engine::OrderedMap<std::string, std::vector<DeletedCallback>> onDeleted;
    bool doPrefs = false;

    // The live instance; without one, a new component on the object "Canvas" (null with an error line when there
    // is no such object).
    static PrefsManager* GetInstance();

    bool HasKey(std::string_view key) const;
    // Null for a key not cached.
    Tsrn::ObjRef Get(std::string_view key) const;
    void Set(std::string_view key, Tsrn::ObjRef value);
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Tsrn::ObjRef>)
    void Set(std::string_view key, const T& value) {
        Set(key, PrefsUtil::Of(value));
    }
    void DeleteKey(std::string_view key);
    void DeleteKeys(const std::vector<std::string>& keys);
    // The callback runs at the next pass with the key and the cached value (null when the store had nothing).
    template <class T>
    void Load(std::string_view key, const T& defaultValue, LoadedCallback callback) {
        MarkLoad(key, PrefsUtil::Of(defaultValue), std::move(callback));
    }

    void Start() override;
    // One work pass over what is pending now: writes, then deletions, then loads.
    void DoPrefs();

private:
    void MarkLoad(std::string_view key, Tsrn::ObjRef defaultValue, LoadedCallback callback);
    engine::Routine WorkCycle();
};
