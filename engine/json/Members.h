#pragma once
// Member tables: one per record type, declared once next to the type, listing each member's name, kind (field or
// property), visibility, static and not-serialized marks, declaring class and type, with typed and type-erased access.
// The table lists the record's own members in declaration order, then its base's table (so "own class before base").
//
//   struct Row : Base {
//       std::string Name;
//       static inline std::int32_t Total = 0;
//       std::int32_t Count() const { return count_; }
//       void SetCount(std::int32_t v) { count_ = v; }
//       static void DescribeMembers(engine::json::Members<Row>& m) {
//           m.Base<Base>()
//               .Property("Count", &Row::Count, &Row::SetCount)
//               .Field("Name", &Row::Name)
//               .Field("Total", &Row::Total)                      // a plain pointer: a static member
//               .Field("count_", &Row::count_, engine::json::NonPublic);
//       }
//   private:
//       std::int32_t count_ = 0;
//   };
//
// A type that cannot hold the function may instead have a free `DescribeMembers(engine::json::Members<T>&)` in its
// own namespace (found by argument-dependent lookup).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/json/TypeInfo.h"

namespace engine::json {

enum class MemberKind : std::uint8_t { Field, Property };

// Marks given to a member in its table; combine with |.
enum class Flags : unsigned { None = 0, NonPublicMember = 1, NotSerializedMember = 2 };
constexpr Flags operator|(Flags a, Flags b) { return Flags(unsigned(a) | unsigned(b)); }
constexpr bool Has(Flags set, Flags f) { return (unsigned(set) & unsigned(f)) != 0; }
inline constexpr Flags NonPublic = Flags::NonPublicMember;
inline constexpr Flags NotSerialized = Flags::NotSerializedMember;

class MemberInfo {
public:
    std::string name;
    MemberKind kind = MemberKind::Field;
    bool isPublic = true;
    bool isStatic = false;
    bool notSerialized = false;
    std::string declaringClass;

    const TypeInfo& Type() const { return typeFn_(); }
    bool IsField() const { return kind == MemberKind::Field; }
    bool IsProperty() const { return kind == MemberKind::Property; }
    bool CanRead() const { return static_cast<bool>(get_); }
    bool CanWrite() const { return static_cast<bool>(set_); }

    // `owner` points at an instance of the table's record; static members ignore it (nullptr is fine).
    // A copy of the value; empty for a property without a getter.
    Box Get(const void* owner) const { return get_ ? get_(owner) : Box(); }
    // Copies `value` (of Type()) in; false for a read-only property.
    bool Set(void* owner, const void* value) const {
        if (!set_) return false;
        set_(owner, value);
        return true;
    }
    // The field itself (read and written in place); nullptr for a property.
    void* Address(void* owner) const { return address_ ? address_(owner) : nullptr; }
    const void* Address(const void* owner) const { return address_ ? address_(const_cast<void*>(owner)) : nullptr; }

    // Typed access: nullopt / false when V is not the member's type (or it cannot be read / written).
    template <class V>
    std::optional<V> GetAs(const void* owner) const {
        if (&Type() != &Describe<V>()) return std::nullopt;
        if (const void* p = Address(owner)) return *static_cast<const V*>(p);
        Box b = Get(owner);
        if (!b) return std::nullopt;
        return std::move(*static_cast<V*>(b.Get()));
    }
    template <class V>
    bool SetAs(void* owner, const V& value) const {
        if (&Type() != &Describe<V>()) return false;
        return Set(owner, &value);
    }

private:
    template <class T>
    friend class Members;

    const TypeInfo& (*typeFn_)() = nullptr;
    std::function<Box(const void*)> get_;
    std::function<void(void*, const void*)> set_;
    std::function<void*(void*)> address_;
};

class RecordTable {
public:
    const std::string& Name() const { return name_; }
    // Own members in declaration order, then the base's table.
    std::span<const MemberInfo> All() const { return members_; }
    const RecordTable* BaseTable() const { return base_; }

    // Public fields by position: own statics included, a base's statics not (as the runtime lists a type's fields).
    std::vector<const MemberInfo*> PublicFields() const { return Public(MemberKind::Field); }
    std::vector<const MemberInfo*> PublicProperties() const { return Public(MemberKind::Property); }
    const MemberInfo* FindPublicField(std::string_view n) const { return FindPublic(MemberKind::Field, n); }
    const MemberInfo* FindPublicProperty(std::string_view n) const { return FindPublic(MemberKind::Property, n); }
    // Any member by name, the record's own first.
    const MemberInfo* Find(std::string_view n) const {
        for (const auto& m : members_)
            if (m.name == n) return &m;
        return nullptr;
    }

    // A new heap instance the way the reader makes one, or nullptr when the record cannot be made.
    void* Make() const { return make_ ? make_() : nullptr; }

private:
    template <class T>
    friend class Members;

    std::vector<const MemberInfo*> Public(MemberKind kind) const {
        std::vector<const MemberInfo*> out;
        for (const auto& m : members_)
            if (m.kind == kind && m.isPublic && (!m.isStatic || m.declaringClass == name_)) out.push_back(&m);
        return out;
    }
    const MemberInfo* FindPublic(MemberKind kind, std::string_view n) const {
        for (const MemberInfo* m : Public(kind))
            if (m->name == n) return m;
        return nullptr;
    }

    std::string name_;
    std::vector<MemberInfo> members_;
    const RecordTable* base_ = nullptr;
    std::function<void*()> make_;
};

namespace detail {
std::string ShortTypeName(const char* mangled);

template <class T>
std::string DefaultRecordName() {
    return ShortTypeName(typeid(T).name());
}
}  // namespace detail

// The builder handed to DescribeMembers.
template <class T>
class Members {
public:
    Members() : name_(detail::DefaultRecordName<T>()) {
        if constexpr (std::is_default_constructible_v<T>) make_ = [] { return static_cast<void*>(new T()); };
    }

    // The class name used as declaring class and in messages; defaults to the C++ name without its namespaces.
    Members& Class(std::string name) {
        name_ = std::move(name);
        return *this;
    }

    template <class B>
    Members& Base();

    // An instance field (pointer to member) or a static one (plain pointer).
    template <class V, class C>
        requires(std::is_base_of_v<C, T> && !std::is_function_v<V>)
    Members& Field(std::string name, V C::*ptr, Flags flags = Flags::None) {
        MemberInfo& m = Add(std::move(name), MemberKind::Field, false, flags, &Describe<std::remove_cv_t<V>>);
        m.address_ = [ptr](void* o) -> void* {
            return const_cast<std::remove_cv_t<V>*>(&(static_cast<T*>(o)->*ptr));
        };
        m.get_ = [ptr](const void* o) { return Box::Of<std::remove_cv_t<V>>(static_cast<const T*>(o)->*ptr); };
        if constexpr (!std::is_const_v<V>)
            m.set_ = [ptr](void* o, const void* v) { static_cast<T*>(o)->*ptr = *static_cast<const V*>(v); };
        return *this;
    }
    template <class V>
    Members& Field(std::string name, V* ptr, Flags flags = Flags::None) {
        MemberInfo& m = Add(std::move(name), MemberKind::Field, true, flags, &Describe<std::remove_cv_t<V>>);
        m.address_ = [ptr](void*) -> void* { return const_cast<std::remove_cv_t<V>*>(ptr); };
        m.get_ = [ptr](const void*) { return Box::Of<std::remove_cv_t<V>>(*ptr); };
        if constexpr (!std::is_const_v<V>) m.set_ = [ptr](void*, const void* v) { *ptr = *static_cast<const V*>(v); };
        return *this;
    }

    // A property: getter `V P() const` (or returning const V&) and setter `void SetP(V)`; plain functions make a
    // static property. Without a setter it is read-only.
    template <class G, class S>
        requires(!std::is_same_v<S, Flags>)
    Members& Property(std::string name, G getter, S setter, Flags flags = Flags::None) {
        MemberInfo& m = AddProperty(std::move(name), getter, flags);
        using V = PropertyType<G>;
        if constexpr (std::is_member_function_pointer_v<S>)
            m.set_ = [setter](void* o, const void* v) { (static_cast<T*>(o)->*setter)(*static_cast<const V*>(v)); };
        else
            m.set_ = [setter](void*, const void* v) { setter(*static_cast<const V*>(v)); };
        return *this;
    }
    template <class G>
    Members& Property(std::string name, G getter, Flags flags = Flags::None) {
        AddProperty(std::move(name), getter, flags);
        return *this;
    }

    // How the reader makes an instance: by default `T()` when T has one, else the type cannot be made.
    Members& Factory(std::function<T()> make) {
        make_ = [make = std::move(make)] { return static_cast<void*>(new T(make())); };
        return *this;
    }
    // The constructor the reader calls, its arguments made recursively the way the reader makes any instance.
    template <class... A>
    Members& Constructor() {
        make_ = [] { return MakeWith<A...>(); };
        return *this;
    }
    // No public constructor: the reader cannot make one.
    Members& NoPublicConstructor() {
        make_ = nullptr;
        return *this;
    }

    RecordTable Finish() && {
        RecordTable t;
        t.name_ = name_;
        for (auto& m : own_) {
            if (m.declaringClass.empty()) m.declaringClass = name_;
            t.members_.push_back(std::move(m));
        }
        for (auto& m : inherited_) t.members_.push_back(std::move(m));
        t.base_ = base_;
        t.make_ = std::move(make_);
        return t;
    }

private:
    template <class G>
    using PropertyType = std::remove_cvref_t<std::invoke_result_t<G, const T*>>;

    MemberInfo& Add(std::string name, MemberKind kind, bool isStatic, Flags flags, const TypeInfo& (*type)()) {
        MemberInfo m;
        m.name = std::move(name);
        m.kind = kind;
        m.isStatic = isStatic;
        m.isPublic = !Has(flags, NonPublic);
        m.notSerialized = Has(flags, NotSerialized);
        m.typeFn_ = type;
        own_.push_back(std::move(m));
        return own_.back();
    }

    template <class G>
    MemberInfo& AddProperty(std::string name, G getter, Flags flags) {
        if constexpr (std::is_member_function_pointer_v<G>) {
            using V = PropertyType<G>;
            MemberInfo& m = Add(std::move(name), MemberKind::Property, false, flags, &Describe<V>);
            m.get_ = [getter](const void* o) { return Box::Of<V>((static_cast<const T*>(o)->*getter)()); };
            return m;
        } else {
            using V = std::remove_cvref_t<std::invoke_result_t<G>>;
            MemberInfo& m = Add(std::move(name), MemberKind::Property, true, flags, &Describe<V>);
            m.get_ = [getter](const void*) { return Box::Of<V>(getter()); };
            return m;
        }
    }

    template <class... A>
    static void* MakeWith() {
        return MakeFrom<std::remove_cvref_t<A>...>(std::index_sequence_for<A...>{});
    }
    template <class... A, std::size_t... I>
    static void* MakeFrom(std::index_sequence<I...>) {
        Box args[sizeof...(A) + 1] = {Box::Make(Describe<A>())...};
        for (std::size_t i = 0; i < sizeof...(A); ++i)
            if (!args[i]) return nullptr;
        return new T(std::move(*static_cast<A*>(args[I].Get()))...);
    }

    std::string name_;
    std::vector<MemberInfo> own_;
    std::vector<MemberInfo> inherited_;
    const RecordTable* base_ = nullptr;
    std::function<void*()> make_;
};

template <class T>
concept HasMemberDescribe = requires(Members<T>& m) { T::DescribeMembers(m); };
template <class T>
concept HasFreeDescribe = requires(Members<T>& m) { DescribeMembers(m); };
template <class T>
concept Described = HasMemberDescribe<T> || HasFreeDescribe<T>;

// The table of a described record, built on first use.
template <class T>
const RecordTable& TableOf() {
    static const RecordTable table = [] {
        Members<T> m;
        if constexpr (HasMemberDescribe<T>)
            T::DescribeMembers(m);
        else
            DescribeMembers(m);
        return std::move(m).Finish();
    }();
    return table;
}

template <class T>
template <class B>
Members<T>& Members<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && Described<B>, "Base<B>: B must be a described base of T");
    const RecordTable& bt = TableOf<B>();
    base_ = &bt;
    inherited_.clear();
    for (const MemberInfo& bm : bt.All()) {
        MemberInfo m = bm;
        // The base's accessors take a B*; ours get a T*.
        auto toBase = [](void* o) -> void* { return static_cast<B*>(static_cast<T*>(o)); };
        auto toBaseC = [](const void* o) -> const void* { return static_cast<const B*>(static_cast<const T*>(o)); };
        if (!bm.isStatic) {
            if (bm.get_) m.get_ = [g = bm.get_, toBaseC](const void* o) { return g(toBaseC(o)); };
            if (bm.set_) m.set_ = [s = bm.set_, toBase](void* o, const void* v) { s(toBase(o), v); };
            if (bm.address_) m.address_ = [a = bm.address_, toBase](void* o) { return a(toBase(o)); };
        }
        inherited_.push_back(std::move(m));
    }
    return *this;
}

}  // namespace engine::json

#include "engine/json/Describe.h"
