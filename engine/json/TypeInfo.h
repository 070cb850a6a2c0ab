#pragma once
// Type descriptors: what the JSON writers and readers need to know about a value's type without knowing the type.
// One descriptor per C++ type, reached with Describe<T>(); descriptors are process-wide constants, so two of them are
// the same type exactly when their addresses are equal.
//
// The C++ type behind each scalar kind (a void* of that kind points at one of these):
//   Text std::string, Char char16_t, Bool bool, SByte int8_t, Byte uint8_t, Int16, UInt16, Int32, UInt32, Int64,
//   UInt64 (the <cstdint> types), Float float, Double double, Decimal engine::Decimal, DateTime engine::DateTime,
//   Json engine::json::Json.
// Composite kinds: Enum (any registered enum), List std::vector, Stack std::stack, Queue std::queue, Map
// engine::OrderedMap, Array engine::Array<T, Rank>, Record (a type with a member table), Optional std::optional
// (absent differs from empty), Pointer std::shared_ptr (a record shared by reference; null is absent).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

enum class Kind : std::uint8_t {
    Text, Char, Bool, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, Decimal, DateTime,
    Json, Enum, List, Stack, Queue, Map, Array, Record, Optional, Pointer
};

constexpr bool IsInteger(Kind k) { return k >= Kind::SByte && k <= Kind::UInt64; }
constexpr bool IsSequence(Kind k) { return k == Kind::List || k == Kind::Stack || k == Kind::Queue; }
constexpr bool IsNullable(Kind k) { return k == Kind::Optional || k == Kind::Pointer; }

struct TypeInfo;
class RecordTable;

struct EnumEntry {
    std::string name;
    std::int64_t value = 0;
};

// The named values of an enum in declaration order.
struct EnumTable {
    std::string typeName;
    std::vector<EnumEntry> entries;

    // The first name declared for the number; nullopt for a number without a name.
    std::optional<std::string_view> NameOf(std::int64_t value) const {
        for (const auto& e : entries)
            if (e.value == value) return std::string_view(e.name);
        return std::nullopt;
    }
    std::optional<std::int64_t> ValueOf(std::string_view name) const {
        for (const auto& e : entries)
            if (e.name == name) return e.value;
        return std::nullopt;
    }
};

struct EnumOps {
    std::int64_t (*toNumber)(const void* value);
    void (*fromNumber)(void* value, std::int64_t number);  // callers check the range first
    std::int64_t minNumber;                                // the range of the underlying integer
    std::int64_t maxNumber;
    const EnumTable& (*table)();
};

// Lists, stacks and queues. Enumeration is the collection's own order: a list front to back, a queue front first, a
// stack top first; `add` appends, enqueues or pushes, so rebuilding a stack from its enumeration adds in reverse.
struct SequenceOps {
    std::size_t (*size)(const void* seq);
    void (*forEach)(const void* seq, const std::function<void(const void* item)>& visit);
    void (*add)(void* seq, void* item);  // moves from item
    void (*clear)(void* seq);
    bool enumeratesReversed;  // true for a stack: enumeration order is the reverse of add order
};

// Insertion-ordered maps; `insert` moves key and value in and is false (nothing added) for a key already present.
struct MapOps {
    std::size_t (*size)(const void* map);
    void (*forEach)(const void* map, const std::function<void(const void* key, const void* value)>& visit);
    bool (*insert)(void* map, void* key, void* value);
    void (*clear)(void* map);
};

// Rank-n arrays; elements are addressed by their row-major position.
struct ArrayOps {
    std::vector<std::size_t> (*lengths)(const void* array);
    void (*reshape)(void* array, std::span<const std::size_t> lengths);  // a fresh store of default elements
    void* (*at)(void* array, std::size_t flat);
    const void* (*cat)(const void* array, std::size_t flat);
};

// std::optional and std::shared_ptr.
struct NullableOps {
    bool (*has)(const void* value);
    const void* (*get)(const void* value);  // nullptr when absent
    void* (*getMutable)(void* value);
    // Makes the inner value the way the reader makes instances; nullptr (and stays absent) when it cannot be made.
    void* (*emplace)(void* value);
    void (*reset)(void* value);
};

struct TypeInfo {
    Kind kind;
    std::string (*nameFn)();  // the short type name used in messages ("Int32", "String", "List`1", "Row")
    // Lifetime. `create` makes a heap instance the way the framework's reader asks (texts empty, collections empty,
    // numbers zero, records through their factory) or returns nullptr when the type cannot be made.
    void* (*create)();
    void* (*clone)(const void* value);
    void (*destroy)(void* value) noexcept;
    void (*assign)(void* dst, const void* src);
    void (*moveAssign)(void* dst, void* src);
    bool (*equals)(const void* a, const void* b);  // nullptr when the type has no ==

    // Resolved on use, so a type may refer to itself (a record holding a shared_ptr of its own type).
    const TypeInfo& (*elementFn)() = nullptr;  // sequences, arrays, maps (the value), optional, pointer
    const TypeInfo& (*keyFn)() = nullptr;      // maps
    const RecordTable& (*recordFn)() = nullptr;
    std::size_t rank = 0;  // arrays

    const EnumOps* enumOps = nullptr;
    const SequenceOps* sequence = nullptr;
    const MapOps* map = nullptr;
    const ArrayOps* array = nullptr;
    const NullableOps* nullable = nullptr;

    std::string Name() const { return nameFn(); }
    const TypeInfo& Element() const { return elementFn(); }
    const TypeInfo& Key() const { return keyFn(); }
    const RecordTable& Record() const { return recordFn(); }
    const EnumTable& Enum() const { return enumOps->table(); }
};

template <class T>
const TypeInfo& Describe();

// An owned value of a described type (what a property getter gives, or what the factory makes).
class Box {
public:
    Box() = default;
    Box(const TypeInfo& type, void* value) : type_(value ? &type : nullptr), value_(value) {}
    // A made instance of the type; empty when the type cannot be made.
    static Box Make(const TypeInfo& type) { return Box(type, type.create()); }
    template <class T>
    static Box Of(T value) {
        return Box(Describe<T>(), new T(std::move(value)));
    }
    Box(Box&& other) noexcept : type_(std::exchange(other.type_, nullptr)), value_(std::exchange(other.value_, nullptr)) {}
    Box& operator=(Box&& other) noexcept {
        if (this != &other) {
            Reset();
            type_ = std::exchange(other.type_, nullptr);
            value_ = std::exchange(other.value_, nullptr);
        }
        return *this;
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    ~Box() { Reset(); }

    Box Clone() const { return type_ ? Box(*type_, type_->clone(value_)) : Box(); }
    void Reset() {
        if (value_ != nullptr) type_->destroy(value_);
        value_ = nullptr;
        type_ = nullptr;
    }

    explicit operator bool() const { return value_ != nullptr; }
    const TypeInfo* Type() const { return type_; }
    void* Get() { return value_; }
    const void* Get() const { return value_; }
    // The value as a T, or nullptr when the box holds another type.
    template <class T>
    T* As() {
        return type_ == &Describe<T>() ? static_cast<T*>(value_) : nullptr;
    }
    template <class T>
    const T* As() const {
        return type_ == &Describe<T>() ? static_cast<const T*>(value_) : nullptr;
    }

private:
    const TypeInfo* type_ = nullptr;
    void* value_ = nullptr;
};

}  // namespace engine::json
