#pragma once
// Min/current/max triples: the value form (copied on assignment) and the reference form (shared, held by shared_ptr).
// One template per form covers the one- and three-argument spellings through default arguments.
#include <utility>

namespace Tsrn {

namespace Struct {
template <class T>
struct LTR;

template <class T1, class T2 = T1, class T3 = T1>
struct MCN {
    T1 min{};
    T2 cur{};
    T3 max{};

    // Whole members are copied, windows and callbacks of listened members included; no callback is raised.
    void ToMin() { cur = min; }
    void ToMax() { cur = max; }

    // For implementers that expose a triple through properties.
    class ITF {
    public:
        virtual ~ITF() = default;
        virtual T1 Min() const = 0;
        virtual void SetMin(T1 value) = 0;
        virtual T2 Cur() const = 0;
        virtual void SetCur(T2 value) = 0;
        virtual T3 Max() const = 0;
        virtual void SetMax(T3 value) = 0;
    };

    // Implementers whose members are listened values hand out the listened value itself, so its events fire on it.
    class ITFLTR {
    public:
        virtual ~ITFLTR() = default;
        virtual LTR<T1>& MinLtr() = 0;
        virtual void SetMinLtr(const LTR<T1>& value) = 0;
        virtual LTR<T2>& CurLtr() = 0;
        virtual void SetCurLtr(const LTR<T2>& value) = 0;
        virtual LTR<T3>& MaxLtr() = 0;
        virtual void SetMaxLtr(const LTR<T3>& value) = 0;
    };
};
}  // namespace Struct

namespace Class {
// Reference form: not copyable, so that sharing is explicit (hold it by shared_ptr or as a member).
template <class T1, class T2 = T1, class T3 = T1>
class MCN {
public:
    T1 min{};
    T2 cur{};
    T3 max{};

    MCN() = default;
    MCN(T1 min_, T2 cur_, T3 max_) : min(std::move(min_)), cur(std::move(cur_)), max(std::move(max_)) {}
    MCN(const MCN&) = delete;
    MCN& operator=(const MCN&) = delete;
    virtual ~MCN() = default;

    void ToMin() { cur = min; }
    void ToMax() { cur = max; }

    class ITF {
    public:
        virtual ~ITF() = default;
        virtual T1 Min() const = 0;
        virtual void SetMin(T1 value) = 0;
        virtual T2 Cur() const = 0;
        virtual void SetCur(T2 value) = 0;
        virtual T3 Max() const = 0;
        virtual void SetMax(T3 value) = 0;
    };
};
}  // namespace Class

}  // namespace Tsrn
