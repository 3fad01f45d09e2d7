#pragma once

#include <memory>
#include <vector>

#include "VekMVC/Observer.h"

namespace VekMVC {

/// An object's registrations with `MainFacade`. Kept as a member, it removes them when the object dies, which may
/// happen in the middle of a delivery or after the facade has been released.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class M, class T>
    void Observe(int id, M method, T* context) {
        Add(id, context, MakeObserver(method, context));
    }

    void Clear();

private:
    struct Entry {
        int id;
        const void* context;
    };

    void Add(int id, const void* context, std::unique_ptr<IObserver> observer);

    std::vector<Entry> m_Entries;
};

}  // namespace VekMVC
