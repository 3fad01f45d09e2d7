#pragma once

#include <deque>

namespace Vek {

/// Destroys the singletons in the order in which they were created.
class SingletonRleaser {
public:
    using ReleaseFunction = void (*)();

    ~SingletonRleaser() { Release(); }

    void Add(ReleaseFunction release) { m_Pending.push_back(release); }

    /// Runs by itself at exit. Call it earlier when singletons hold something that must go first, such as textures;
    /// afterwards they can be created afresh.
    void Release();

private:
    std::deque<ReleaseFunction> m_Pending;
};

SingletonRleaser& getSingletonRleaser();

/// Gives `T`, which derives from it publicly, one instance that is created on first use. Game thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Never null. T's constructor must not lead back here; what needs the instance belongs in `Initialize`.
    static T* Instance() {
        if (!m_Instance) Create();
        return m_Instance;
    }

    /// Null when there is no instance. Destructors use this: what they want may have been released before them.
    static T* Existing() { return m_Instance; }

    static void Destroy() {
        delete m_Instance;
        m_Instance = nullptr;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    /// Runs once, when the new object can already be reached through `Instance`.
    virtual void Initialize() {}

private:
    static void Create() {
        m_Instance = new T;
        static_cast<Singleton*>(m_Instance)->Initialize();
        getSingletonRleaser().Add(&Singleton::Destroy);
    }

    // Owned, but released by the releaser and not in the order of static objects.
    static inline T* m_Instance = nullptr;
};

}  // namespace Vek
