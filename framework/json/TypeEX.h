#pragma once
// The framework mapper's object reference and instance factory. An ObjRef stands for a C# `object`: a shared value
// of a described type (engine/json descriptors), empty for null; copies share the value.
#include <memory>
#include <optional>
#include <utility>

#include "engine/json/Describe.h"

namespace Tsrn {

class ObjRef {
public:
    ObjRef() = default;

    template <class T>
    static ObjRef Of(T value) {
        const auto& type = engine::json::Describe<T>();
        return ObjRef(std::shared_ptr<void>(new T(std::move(value)), type.destroy), type);
    }
    // A copy of `value`; empty for a null pointer.
    static ObjRef Copy(const void* value, const engine::json::TypeInfo& type) {
        if (value == nullptr) return {};
        return ObjRef(std::shared_ptr<void>(type.clone(value), type.destroy), type);
    }
    // Takes ownership of a heap value made by the type's own create / clone.
    static ObjRef Adopt(void* made, const engine::json::TypeInfo& type) {
        if (made == nullptr) return {};
        return ObjRef(std::shared_ptr<void>(made, type.destroy), type);
    }
    // A value inside `owner` (a member or an element), kept alive by it.
    static ObjRef Alias(const ObjRef& owner, const void* inner, const engine::json::TypeInfo& type) {
        if (inner == nullptr) return {};
        return ObjRef(std::shared_ptr<void>(owner.value_, const_cast<void*>(inner)), type);
    }
    // Not owned: for a node that does not outlive the value (a write made and finished in one call).
    static ObjRef Borrow(const void* value, const engine::json::TypeInfo& type) {
        if (value == nullptr) return {};
        return ObjRef(std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(value)), type);
    }

    explicit operator bool() const { return value_ != nullptr; }
    const engine::json::TypeInfo* Type() const { return type_; }
    void* Get() const { return value_.get(); }
    template <class T>
    T* As() const {
        return type_ == &engine::json::Describe<T>() ? static_cast<T*>(value_.get()) : nullptr;
    }

private:
    ObjRef(std::shared_ptr<void> value, const engine::json::TypeInfo& type)
        : value_(std::move(value)), type_(value_ ? &type : nullptr) {}

    std::shared_ptr<void> value_;
    const engine::json::TypeInfo* type_ = nullptr;
};

class TypeEX {
public:
    // A new instance the way the reader makes one: texts empty, numbers 0, collections empty, records through the
    // factory of their member table (its constructor's arguments made recursively); empty when the type cannot be made.
    static ObjRef CreateInstance(const engine::json::TypeInfo& type) {
        return ObjRef::Adopt(type.create(), type);
    }
    template <class T>
    static std::optional<T> CreateInstance() {
        ObjRef o = CreateInstance(engine::json::Describe<T>());
        if (T* p = o.As<T>()) return std::move(*p);
        return std::nullopt;
    }
};

}  // namespace Tsrn
