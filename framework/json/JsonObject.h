#pragma once
// One node of the framework mapper's JSON tree, with the writer (a node built from a value and its compact text)
// and the reader (a node built from text, untyped or for a target type). The stored layout of the writer's text is
// JsObjTool::SetJsFormat of Js(). Main thread only, except the message events' add and remove.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/Describe.h"
#include "framework/json/Array.h"
#include "framework/Delegates.h"
#include "framework/json/TypeEX.h"

namespace Tsrn {

// A reader message event: a message goes to the subscribers as the chain stood when it was sent. Nothing subscribes
// by default; then, in a development build, the message goes to the engine log as a warning instead, so a failed read
// is never silent there.
class JsonMessageEvent {
public:
    using Handler = Action<const std::string&>;

    JsonMessageEvent& operator+=(const Handler& h) {
        std::lock_guard lock(mutex_);
        chain_ += h;
        return *this;
    }
    JsonMessageEvent& operator-=(const Handler& h) {
        std::lock_guard lock(mutex_);
        chain_ -= h;
        return *this;
    }
    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return !chain_.empty();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        chain_ = {};
    }
    void Send(const std::string& message) const;

private:
    mutable std::mutex mutex_;
    Event<const std::string&> chain_;
};

class JsonObject {
public:
    enum JsonType { Ary = 0, Obj = 1, Vle = 2 };
    using NodeArray = Array<std::shared_ptr<JsonObject>>;
    using NodeMap = engine::OrderedMap<std::string, std::shared_ptr<JsonObject>>;

    inline static JsonMessageEvent OnJsonKeyUnkown;
    inline static JsonMessageEvent OnJsonKeyLost;
    inline static JsonMessageEvent OnJsonValueError;
    inline static JsonMessageEvent OnError;
    // Enumeration values are written as their quoted names (true) or as numbers.
    inline static bool SaveEnumAsSting = true;

    ObjRef obj;
    std::string jsBuilder;
    std::shared_ptr<NodeArray> array;  // element nodes (null entries never filled); shared only with a taken-over node
    std::shared_ptr<NodeMap> dic;      // member nodes in text / declaration order
    JsonType jsonType = Vle;

    // A null value node.
    JsonObject() = default;

    // --- writer ---
    // A node for the value (copied; the node keeps it alive).
    template <class T>
    static JsonObject Of(const T& value) {
        return FromObj(ObjRef::Of(value));
    }
    static JsonObject FromObj(ObjRef value);
    // The node takes over another node's children and object; its own type stays Vle.
    static JsonObject FromNode(const JsonObject& node);
    void SetObj(ObjRef value);
    void SetObj(const JsonObject& node);

    // The compact text, rebuilt at every call into jsBuilder.
    const std::string& Js();
    // Element / member nodes; nullptr outside the shape, for a missing name or on a node of another kind.
    JsonObject* Item(std::span<const std::int32_t> idxs) const;
    JsonObject* Item(std::string_view name) const;
    // Writes the laid-out text to `path` (replacing it); false, with a logged error, when the file cannot be written.
    bool SaveJs(const std::string& path);
    void RefreshDicJs();

    // --- reader ---
    explicit JsonObject(std::string_view js);
    JsonObject(std::string_view js, const engine::json::TypeInfo& type);
    // `obj` when the node has one, else the node converted to `type`.
    const ObjRef& GetObj(const engine::json::TypeInfo& type);
    // As GetObj(type) for T: nullopt for null, and (with a logged error) for an object of another type.
    template <class T>
    std::optional<T> GetObj() {
        return Cast<T>(GetObj(engine::json::Describe<T>()), "JsonObject.GetObj");
    }
    // Converts the node to `type` whatever it holds.
    void SetType(const engine::json::TypeInfo& type);
    // The untyped tree of the file's text (up to its first zero byte); a null node when it cannot be opened.
    static JsonObject ReadObj(const std::string& path);

    // Stores `value` into `target` of type `type` the way the reader assigns members: null resets an optional or
    // shared_ptr and gives anything else its made default; false when `value` is of another type.
    static bool AssignTo(void* target, const engine::json::TypeInfo& type, const ObjRef& value);

    template <class T>
    static std::optional<T> Cast(const ObjRef& o, const char* call) {
        if (!o) return std::nullopt;
        engine::json::Box made = engine::json::Box::Make(engine::json::Describe<T>());
        if (!made || !AssignTo(made.Get(), engine::json::Describe<T>(), o)) {
            CastFailed(o, engine::json::Describe<T>(), call);
            return std::nullopt;
        }
        return std::move(*static_cast<T*>(made.Get()));
    }

private:
    // A node read as part of a larger text: its depth, and (for a part) the bracket matches of the root text and where
    // the part starts in it, so no level scans what an inner level scans again.
    struct Depth {
        int value = 0;
        const std::vector<std::uint32_t>* matches = nullptr;
        std::size_t offset = 0;
    };
    Depth ChildDepth(std::string_view part, int depth) const;
    JsonObject(std::string_view js, Depth depth);
    JsonObject(std::string_view js, const engine::json::TypeInfo& type, Depth depth);

    static JsonObject FromObj(ObjRef value, int depth);
    static void CastFailed(const ObjRef& o, const engine::json::TypeInfo& wanted, const char* call);

    void Build(int depth);
    void Write(std::string& out, int depth);
    void WriteArrayDim(std::string& out, std::size_t dim, std::size_t& flat, int depth);
    void WriteDic(std::string& out, int depth);
    void WriteValue(std::string& out, int depth);

    struct Slot;
    static std::vector<Slot> SlotsOf(const engine::json::TypeInfo& t);

    bool ReadValueText(std::string cleared);
    void ReadUntyped(std::string cleared, int depth);
    void ReadTyped(std::string cleared, const engine::json::TypeInfo& type, int depth);
    bool TakeShape(std::size_t rank, const engine::json::TypeInfo* type);
    void SplitUntypedElements(std::size_t rank, int depth);
    void SplitUntypedMembers(int depth);
    void ReadArrayTyped(const engine::json::TypeInfo& t, int depth);
    void ReadMembersTyped(const std::vector<Slot>& slots, int depth);
    void ReadPair(std::string cleared, const engine::json::TypeInfo& map, int depth);
    void AddElement(const engine::json::TypeInfo& list, const JsonObject& element);
    void AddPair(const engine::json::TypeInfo& map, JsonObject& pair, bool fromText, int depth);
    void Convert(const engine::json::TypeInfo& type, int depth);
    void ConvertArray(const engine::json::TypeInfo& t, int depth);
    void ConvertObject(const engine::json::TypeInfo& t, bool fromText, int depth);
    void JsToVle(const engine::json::TypeInfo& type);

    // While this node reads from text: the root text's bracket matches and where this node's text starts in it.
    const std::vector<std::uint32_t>* matches_ = nullptr;
    std::size_t offset_ = 0;
    bool sourceArray_ = false;  // built from a rank-n array: element nodes are remade from it at every write
    bool fromText_ = false;     // a value node read from text
    char quote_ = 0;            // the quote its value text was read with
    std::string text_;          // its value text
};

// The typed node (the design's generic JsonObject<T>).
template <class T>
class JsonObjectT : public JsonObject {
public:
    explicit JsonObjectT(std::string_view js) : JsonObject(js, engine::json::Describe<T>()) {}
    explicit JsonObjectT(JsonObject node) : JsonObject(std::move(node)) {}
    static JsonObjectT OfObj(const T& value) { return JsonObjectT(JsonObject::Of(value)); }
    std::optional<T> Obj() { return GetObj<T>(); }
    static JsonObjectT ReadObj(const std::string& path);
};

namespace detail {
// The file's text from offset 0 to its first zero byte; nullopt when it cannot be opened.
std::optional<std::string> ReadFileText(const std::string& path);
}  // namespace detail

template <class T>
JsonObjectT<T> JsonObjectT<T>::ReadObj(const std::string& path) {
    std::optional<std::string> text = detail::ReadFileText(path);
    if (!text) return JsonObjectT(JsonObject());
    return JsonObjectT(*text);
}

}  // namespace Tsrn
