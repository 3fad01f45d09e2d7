#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {

/// Base of objects that are shared through `Ref`. Counting is not atomic: game thread only.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int RefCount() const { return m_RefCount; }

protected:
    RefCounted() = default;

private:
    template <class T>
    friend class Ref;

    // The creator's reference is counted from the start, so a constructor may hand out `this`.
    int m_RefCount = 1;
};

/// An owning pointer to a `RefCounted`. It can be copied and destroyed where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Shares an object that already has an owner.
    Ref(T* object) : m_Object(object) { Retain(); }
    Ref(const Ref& other) : m_Object(other.m_Object) { Retain(); }
    Ref(Ref&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other)
        : m_Object(std::exchange(other.m_Object, nullptr)) {}
    ~Ref() { Release(m_Object); }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    T* Get() const { return static_cast<T*>(m_Object); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_Object != nullptr; }

    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const { return m_Object == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> Make(Args&&... args);

    void Retain() {
        if (m_Object) ++m_Object->m_RefCount;
    }
    // Out of line, because g++ cannot follow the count and would warn of a use after free.
    [[gnu::noinline]] static void Destroy(RefCounted* object) { delete object; }
    static void Release(RefCounted* object) {
        if (object && --object->m_RefCount == 0) Destroy(object);
    }

    RefCounted* m_Object = nullptr;
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    Ref<T> made;
    made.m_Object = new T(std::forward<Args>(args)...);
    return made;
}

}  // namespace Engine
