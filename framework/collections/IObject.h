#pragma once
// An object that an ObjectPoolUtils<T> pool can park and hand out again.
class IObject {
public:
    virtual ~IObject() = default;
    virtual void Reset() = 0;    // when it leaves the pool
    virtual void Cleanup() = 0;  // when it is handed back
};
