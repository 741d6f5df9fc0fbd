#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine
{

/// Tells whether an Object still lives, without keeping it alive.
using LifeToken = std::weak_ptr<const void>;

/// Anything that can own subscriptions, routines, tweens and timers. They all end when their owner does.
/// Derive from it, or keep one as a member.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    LifeToken Life() const { return _life; }
    bool IsAlive() const { return _life != nullptr; }

protected:
    /// Ends everything that this object owns, ahead of its destructor.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

inline bool BelongsTo(const LifeToken& token, const Object& owner)
{
    const LifeToken other = owner.Life();
    return !token.owner_before(other) && !other.owner_before(token);
}

[[noreturn]] void ThrowAbsentObject();

/// A weak pointer to an Object. It reads as absent once the object is destroyed, and dereferencing it then throws.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* object) : _object(object), _life(object ? object->Life() : LifeToken())
    {
    }

    /// For an interface that is not an Object itself but lives as long as one.
    Handle(T& object, const Object& owner) : _object(&object), _life(owner.Life()) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (_life.expired())
            ThrowAbsentObject();
        return *_object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    LifeToken _life;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Engine
