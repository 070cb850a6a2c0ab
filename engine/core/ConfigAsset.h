#pragma once
// A configuration asset: a data object that is not part of any scene. Storage code calls PrepareSave before writing
// it and FinishLoad after reading it, so the asset can pack and unpack fields it keeps in another form.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// The before-save / after-load pair, for assets, scripts and plain records that are stored.
class SerializationCallbackReceiver {
public:
    virtual ~SerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

class ConfigAsset : public Object, public SerializationCallbackReceiver {
public:
    template <class T>
        requires std::is_base_of_v<ConfigAsset, T>
    static std::shared_ptr<T> CreateInstance() {
        return std::make_shared<T>();
    }
    // Runs the before-save hook; a throwing hook is logged and the save goes on with the fields as they are.
    void PrepareSave();
    // Runs the after-load hook, logging a throw.
    void FinishLoad();
};

}  // namespace engine
