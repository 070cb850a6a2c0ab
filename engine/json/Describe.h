/*
 * Turns each supported C++ type into a TypeInfo: a kind plus functions that work through void*, so
 * that a reader can handle values without being a template itself. Describe runs MakeInfo once per
 * type; MakeInfo picks its branch at compile time, starts from BaseInfo and adds the operation
 * table of the matching helper. Nested types are linked by function address and described only
 * when asked for, so a type that refers to itself can be described too. The functions cast without
 * checking, so a pointer must be used only with the descriptor of its exact type.
 */
#pragma once
// Describe<T>(): the descriptor of every type the JSON writers and readers handle (see TypeInfo.h for the kinds).
// A type outside that set fails to compile here with a message naming what is supported.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <queue>
#include <stack>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/Array.h"
#include "engine/json/Json.h"
#include "engine/json/Members.h"
#include "engine/json/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "engine/text/Decimal.h"

namespace engine::json {
namespace detail {

// Lifetime operations for one type behind void*. Clone and CreateDefault hand the caller an object
// made with new, which has to go back through Destroy of the same T. Clone and Assign require T to
// be copyable.
template <class T>
struct Life {
    static void* Clone(const void* p) { return new T(*static_cast<const T*>(p)); }
    static void Destroy(void* p) noexcept { delete static_cast<T*>(p); }
    static void Assign(void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); }
    static void MoveAssign(void* d, void* s) { *static_cast<T*>(d) = std::move(*static_cast<T*>(s)); }
    static bool Equals(const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); }
    static void* CreateDefault() {
        // A type without a default constructor still gets a descriptor, but its create returns
        // null, so callers have to test the result.
        if constexpr (std::is_default_constructible_v<T>)
            return new T();
        else
            return nullptr;
    }
};

// Fills in what all kinds share. MakeInfo then adds the operation table of the kind and, for
// optionals, pointers and records, replaces create.
template <class T>
TypeInfo BaseInfo(Kind kind, std::string (*name)()) {
    TypeInfo t{};
    t.kind = kind;
    t.nameFn = name;
    t.create = &Life<T>::CreateDefault;
    t.clone = &Life<T>::Clone;
    t.destroy = &Life<T>::Destroy;
    t.assign = &Life<T>::Assign;
    t.moveAssign = &Life<T>::MoveAssign;
    // Without an operator== the field keeps its initial value, so the type can still be described.
    if constexpr (std::equality_comparable<T>) t.equals = &Life<T>::Equals;
    return t;
}

// These traits match the exact template forms only. A std::stack over a std::vector, for example,
// is not IsStack, because the helpers below rely on the deque underneath.
template <class T>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class X>
struct IsShared<std::shared_ptr<X>> : std::true_type {};
template <class T>
struct IsStack : std::false_type {};
template <class X>
struct IsStack<std::stack<X, std::deque<X>>> : std::true_type {};
template <class T>
struct IsQueue : std::false_type {};
template <class X>
struct IsQueue<std::queue<X, std::deque<X>>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<engine::OrderedMap<K, V>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class X, std::size_t R>
struct IsArray<engine::Array<X, R>> : std::true_type {};

// True once WK_ENUM or WK_ENUM_IN_CLASS has declared a WkEnumTable overload for E. The pointer
// argument carries the type, so the overload is found in the enum's own namespace or class.
template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E* e) {
    { WkEnumTable(e) } -> std::same_as<const EnumTable&>;
};

// The protected container of std::stack / std::queue (they expose no iteration of their own).
template <class Adaptor>
struct Underlying : Adaptor {
    // Naming c through the derived class is what grants access to the protected member. The
    // resulting member pointer belongs to the adaptor's base class, so it applies to a plain
    // Adaptor that was never an Underlying.
    static auto& Get(Adaptor& a) { return a.*(&Underlying::c); }
    static const auto& Get(const Adaptor& a) { return a.*(&Underlying::c); }
};

// One specialization per container, all with the same static members, so that SeqOps can build the
// operation table for any of them.
template <class T>
struct Seq;
template <class X>
struct Seq<std::vector<X>> {
    using C = std::vector<X>;
    static std::size_t Size(const void* s) { return static_cast<const C*>(s)->size(); }
    static void ForEach(const void* s, const std::function<void(const void*)>& f) {
        for (const X& item : *static_cast<const C*>(s)) f(&item);
    }
    // Moves out of the item: the caller still owns the object behind the pointer but must not rely
    // on its value afterwards.
    static void Add(void* s, void* item) { static_cast<C*>(s)->push_back(std::move(*static_cast<X*>(item))); }
    static void Clear(void* s) { static_cast<C*>(s)->clear(); }
    static constexpr bool kReversed = false;
    static constexpr Kind kKind = Kind::List;
    static std::string Name() { return "List`1"; }
};
template <class X>
struct Seq<std::stack<X, std::deque<X>>> {
    using C = std::stack<X, std::deque<X>>;
    static std::size_t Size(const void* s) { return static_cast<const C*>(s)->size(); }
    static void ForEach(const void* s, const std::function<void(const void*)>& f) {
        const auto& d = Underlying<C>::Get(*static_cast<const C*>(s));
        for (auto it = d.rbegin(); it != d.rend(); ++it) f(&*it);  // top first
    }
    static void Add(void* s, void* item) { static_cast<C*>(s)->push(std::move(*static_cast<X*>(item))); }
    // std::stack has no clear of its own, so the deque underneath is emptied directly.
    static void Clear(void* s) { Underlying<C>::Get(*static_cast<C*>(s)).clear(); }
    // After pushing 1, 2, 3, ForEach gives 3, 2, 1. Adding items back in that order would turn the
    // stack over, so this flag tells a reader to add them from last to first.
    static constexpr bool kReversed = true;
    static constexpr Kind kKind = Kind::Stack;
    static std::string Name() { return "Stack`1"; }
};
template <class X>
struct Seq<std::queue<X, std::deque<X>>> {
    using C = std::queue<X, std::deque<X>>;
    static std::size_t Size(const void* s) { return static_cast<const C*>(s)->size(); }
    static void ForEach(const void* s, const std::function<void(const void*)>& f) {
        for (const X& item : Underlying<C>::Get(*static_cast<const C*>(s))) f(&item);
    }
    static void Add(void* s, void* item) { static_cast<C*>(s)->push(std::move(*static_cast<X*>(item))); }
    static void Clear(void* s) { Underlying<C>::Get(*static_cast<C*>(s)).clear(); }
    static constexpr bool kReversed = false;
    static constexpr Kind kKind = Kind::Queue;
    static std::string Name() { return "Queue`1"; }
};

// The table has static storage, so the address kept in a TypeInfo stays valid for the whole run.
template <class C>
struct SeqOps {
    static constexpr SequenceOps ops{&Seq<C>::Size, &Seq<C>::ForEach, &Seq<C>::Add, &Seq<C>::Clear,
                                     Seq<C>::kReversed};
};

template <class K, class V>
struct MapImpl {
    using C = engine::OrderedMap<K, V>;
    static std::size_t Size(const void* m) { return static_cast<const C*>(m)->size(); }
    static void ForEach(const void* m, const std::function<void(const void*, const void*)>& f) {
        for (const auto& [k, v] : *static_cast<const C*>(m)) f(&k, &v);
    }
    // Copies the key and moves the value. The result is true when the key was new, so a caller can
    // notice a duplicate.
    static bool Insert(void* m, void* k, void* v) {
        return static_cast<C*>(m)->try_emplace(*static_cast<K*>(k), std::move(*static_cast<V*>(v))).second;
    }
    static void Clear(void* m) { static_cast<C*>(m)->clear(); }
    static constexpr MapOps ops{&Size, &ForEach, &Insert, &Clear};
};

template <class X, std::size_t R>
struct ArrayImpl {
    using C = engine::Array<X, R>;
    static std::vector<std::size_t> Lengths(const void* a) {
        const auto& l = static_cast<const C*>(a)->Lengths();
        return {l.begin(), l.end()};
    }
    // Replaces the whole array, so the old elements are gone. Extra lengths are ignored and absent
    // ones count as 0: a rank 2 array given only {3} becomes 3x0 and holds nothing.
    static void Reshape(void* a, std::span<const std::size_t> lengths) {
        std::array<std::size_t, R> l{};
        for (std::size_t d = 0; d < R && d < lengths.size(); ++d) l[d] = lengths[d];
        *static_cast<C*>(a) = C(l);
    }
    // The position is row-major and is not checked here; it must be below the product of the
    // lengths.
    static void* At(void* a, std::size_t flat) { return &static_cast<C*>(a)->Items()[flat]; }
    static const void* CAt(const void* a, std::size_t flat) { return &static_cast<const C*>(a)->Items()[flat]; }
    static constexpr ArrayOps ops{&Lengths, &Reshape, &At, &CAt};
    // Writes one comma fewer than the rank: rank 1 of Int32 is Int32[], rank 3 is Int32[,,].
    static std::string Name() {
        std::string n = Describe<X>().Name() + "[";
        for (std::size_t d = 1; d < R; ++d) n += ",";
        return n + "]";
    }
};

template <class X>
struct OptionalImpl {
    using C = std::optional<X>;
    static bool Has(const void* v) { return static_cast<const C*>(v)->has_value(); }
    // Null stands for an empty optional, so Get and GetMutable answer both whether there is a
    // value and where it is.
    static const void* Get(const void* v) {
        const C& c = *static_cast<const C*>(v);
        return c ? &*c : nullptr;
    }
    static void* GetMutable(void* v) {
        C& c = *static_cast<C*>(v);
        return c ? &*c : nullptr;
    }
    // Makes the inner value through its own descriptor, because a record is made by its member
    // table and not by its constructor directly. The temporary is moved into the optional and
    // destroyed; the result points at the value inside. If the inner type cannot be made, the
    // result is null and the optional keeps what it had.
    static void* Emplace(void* v) {
        void* made = Describe<X>().create();
        if (made == nullptr) return nullptr;
        C& c = *static_cast<C*>(v);
        c.emplace(std::move(*static_cast<X*>(made)));
        Life<X>::Destroy(made);
        return &*c;
    }
    static void Reset(void* v) { static_cast<C*>(v)->reset(); }
    // Made like its inner type: an empty text, an empty list.
    static void* Create() {
        void* made = Describe<X>().create();
        // An inner type that cannot be made gives an empty optional, not a null result.
        if (made == nullptr) return new C();
        auto* c = new C(std::move(*static_cast<X*>(made)));
        Life<X>::Destroy(made);
        return c;
    }
    static constexpr NullableOps ops{&Has, &Get, &GetMutable, &Emplace, &Reset};
};

template <class X>
struct SharedImpl {
    using C = std::shared_ptr<X>;
    static bool Has(const void* v) { return static_cast<bool>(*static_cast<const C*>(v)); }
    static const void* Get(const void* v) { return static_cast<const C*>(v)->get(); }
    static void* GetMutable(void* v) { return static_cast<C*>(v)->get(); }
    // The shared_ptr takes over the made object, so nothing is copied or destroyed here. Only this
    // pointer is redirected: others that share the old object keep it. On failure the old pointer
    // stays.
    static void* Emplace(void* v) {
        void* made = Describe<X>().create();
        if (made == nullptr) return nullptr;
        *static_cast<C*>(v) = C(static_cast<X*>(made));
        return made;
    }
    static void Reset(void* v) { static_cast<C*>(v)->reset(); }
    // Emplace's result is not needed: if the inner type cannot be made, the new pointer simply
    // stays null.
    static void* Create() {
        auto* c = new C();
        Emplace(c);
        return c;
    }
    static constexpr NullableOps ops{&Has, &Get, &GetMutable, &Emplace, &Reset};
};

template <class E>
struct EnumImpl {
    using U = std::underlying_type_t<E>;
    // Numbers travel as std::int64_t, which cannot hold the upper half of an unsigned 64-bit
    // range.
    static_assert(sizeof(U) < 8 || std::is_signed_v<U>, "enums over a 64-bit unsigned integer are not supported");
    static std::int64_t ToNumber(const void* v) { return static_cast<std::int64_t>(*static_cast<const E*>(v)); }
    // Narrows to the underlying type without a check, so the caller compares with the limits in
    // ops first: over a std::uint8_t, 300 would become 44.
    static void FromNumber(void* v, std::int64_t n) { *static_cast<E*>(v) = static_cast<E>(static_cast<U>(n)); }
    // The null pointer only selects the overload; the functions made by WK_ENUM never read it.
    static const EnumTable& Table() { return WkEnumTable(static_cast<E*>(nullptr)); }
    static std::string Name() { return Table().typeName; }
    // The limits are those of the underlying type, not of the listed enumerators, so a number
    // without a name can still be within range.
    static constexpr EnumOps ops{&ToNumber, &FromNumber, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                 static_cast<std::int64_t>(std::numeric_limits<U>::max()), &Table};
};

template <class T>
struct RecordImpl {
    // The made object must come from new and belong to the caller, because records are still
    // destroyed by Life's delete.
    static void* Create() { return TableOf<T>().Make(); }
    static const RecordTable& Table() { return TableOf<T>(); }
    static std::string Name() { return TableOf<T>().Name(); }
};

// Optionals and pointers go by the name of what they hold: an optional std::int32_t is called
// Int32.
template <class T>
std::string ElementName() {
    return Describe<T>().Name();
}
// MakeInfo stores the address of this function instead of calling it. A record with a list of its
// own type would otherwise enter its own descriptor's static initialization a second time while
// the first was still running.
template <class T>
const TypeInfo& DescribeFn() {
    return Describe<T>();
}

// Types are compared exactly, so plain char or wchar_t match nothing here. Record serves as the
// answer for everything that is not a scalar, whether or not it really is a record.
template <class T>
constexpr Kind ScalarKind() {
    if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
    else if constexpr (std::is_same_v<T, char16_t>) return Kind::Char;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    else if constexpr (std::is_same_v<T, std::int8_t>) return Kind::SByte;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return Kind::Byte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return Kind::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return Kind::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return Kind::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return Kind::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return Kind::UInt64;
    else if constexpr (std::is_same_v<T, float>) return Kind::Float;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, engine::Decimal>) return Kind::Decimal;
    else if constexpr (std::is_same_v<T, engine::DateTime>) return Kind::DateTime;
    else if constexpr (std::is_same_v<T, Json>) return Kind::Json;
    else return Kind::Record;  // not a scalar
}

template <class T>
inline constexpr bool kIsScalar = ScalarKind<T>() != Kind::Record;

template <Kind K>
std::string ScalarName() {
    // Indexed by the number of K, so the order here has to follow the order of the Kind
    // enumerators; a new scalar kind needs its name at the same position.
    constexpr const char* names[] = {"String", "Char",  "Boolean", "SByte",  "Byte",    "Int16",    "UInt16", "Int32",
                                     "UInt32", "Int64", "UInt64",  "Single", "Double",  "Decimal",  "DateTime", "Json"};
    return names[static_cast<int>(K)];
}

// The branches exclude each other by order: scalars come first, and the record test comes last
// before the error. A new kind of type needs a trait, a helper with its operations and a branch
// here.
template <class T>
TypeInfo MakeInfo() {
    if constexpr (kIsScalar<T>) {
        return BaseInfo<T>(ScalarKind<T>(), &ScalarName<ScalarKind<T>()>);
    } else if constexpr (RegisteredEnum<T>) {
        TypeInfo t = BaseInfo<T>(Kind::Enum, &EnumImpl<T>::Name);
        t.enumOps = &EnumImpl<T>::ops;
        return t;
    } else if constexpr (IsVector<T>::value || IsStack<T>::value || IsQueue<T>::value) {
        TypeInfo t = BaseInfo<T>(Seq<T>::kKind, &Seq<T>::Name);
        t.elementFn = &DescribeFn<typename T::value_type>;
        t.sequence = &SeqOps<T>::ops;
        return t;
    } else if constexpr (IsOrderedMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        // A JSON object can only have text as member names, so a key type must convert to and from
        // text. Other key types stop the build here instead of failing while reading.
        static_assert(ScalarKind<K>() == Kind::Text || ScalarKind<K>() == Kind::Char || std::is_integral_v<K> ||
                          RegisteredEnum<K>,
                      "map keys are texts, chars, integers or enums (JSON member names)");
        TypeInfo t = BaseInfo<T>(Kind::Map, +[] { return std::string("Dictionary`2"); });
        t.keyFn = &DescribeFn<K>;
        t.elementFn = &DescribeFn<V>;
        t.map = &MapImpl<K, V>::ops;
        return t;
    } else if constexpr (IsArray<T>::value) {
        TypeInfo t = BaseInfo<T>(Kind::Array, &ArrayImpl<typename T::value_type, T::Rank>::Name);
        t.elementFn = &DescribeFn<typename T::value_type>;
        t.rank = T::Rank;
        t.array = &ArrayImpl<typename T::value_type, T::Rank>::ops;
        return t;
    } else if constexpr (IsOptional<T>::value) {
        using X = typename T::value_type;
        TypeInfo t = BaseInfo<T>(Kind::Optional, &ElementName<X>);
        // Replaces Life's create, which would give an empty optional, with one that holds a
        // default inner value.
        t.create = &OptionalImpl<X>::Create;
        t.elementFn = &DescribeFn<X>;
        t.nullable = &OptionalImpl<X>::ops;
        return t;
    } else if constexpr (IsShared<T>::value) {
        using X = typename T::element_type;
        TypeInfo t = BaseInfo<T>(Kind::Pointer, &ElementName<X>);
        // Likewise, a fresh pointer refers to a new object instead of being null, where the inner
        // type allows it.
        t.create = &SharedImpl<X>::Create;
        t.elementFn = &DescribeFn<X>;
        t.nullable = &SharedImpl<X>::ops;
        return t;
    } else if constexpr (Described<T>) {
        TypeInfo t = BaseInfo<T>(Kind::Record, &RecordImpl<T>::Name);
        // Records are made by their member table, so this replaces the default construction set by
        // BaseInfo.
        t.create = &RecordImpl<T>::Create;
        t.recordFn = &RecordImpl<T>::Table;
        return t;
    } else {
        // The condition depends on T, so it fails only when this branch is chosen for a real type
        // and not when the template is merely defined.
        static_assert(sizeof(T) == 0,
                      "no descriptor: use std::string, char16_t, bool, the <cstdint> integers, float, double, "
                      "engine::Decimal, engine::DateTime, engine::json::Json, a WK_ENUM enum, std::vector, std::stack, "
                      "std::queue, engine::OrderedMap, engine::Array, std::optional, std::shared_ptr or a record with "
                      "DescribeMembers");
        return {};
    }
}

}  // namespace detail

template <class T>
const TypeInfo& Describe() {
    // A const type shares the descriptor of the plain one, so both give the same address.
    if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
        return Describe<std::remove_cv_t<T>>();
    } else {
        // Built on the first call and kept until the program ends; the language makes that first
        // call safe between threads. References to a descriptor can therefore be stored freely.
        static const TypeInfo info = detail::MakeInfo<T>();
        return info;
    }
}

}  // namespace engine::json
