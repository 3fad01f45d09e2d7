#pragma once

#include <cstdint>
#include <memory>
#include <utility>

class EventArgs {
public:
    virtual ~EventArgs() = default;
};

/// The body of one received message, borrowed for one call of its handler.
class NetEventArgs : public EventArgs {
public:
    NetEventArgs(const char* body, uint16_t length) : data(body), size(length) {}

    const char* data;
    uint16_t size;
};

class FunctorBase {
public:
    virtual ~FunctorBase() = default;
    virtual bool operator()(const EventArgs& args) = 0;
};

template <class T>
class MemberFunction : public FunctorBase {
public:
    using Handler = bool (T::*)(const EventArgs&);

    MemberFunction(Handler handler, T* object) : m_Handler(handler), m_Object(object) {}

    bool operator()(const EventArgs& args) override { return (m_Object->*m_Handler)(args); }

private:
    Handler m_Handler;
    T* m_Object;
};

/// Owns the handler of one kind of received message.
class Subscriber {
public:
    explicit Subscriber(std::unique_ptr<FunctorBase> functor) : m_Functor(std::move(functor)) {}

    template <class T>
    Subscriber(bool (T::*handler)(const EventArgs&), T* object)
        : Subscriber(std::make_unique<MemberFunction<T>>(handler, object)) {}

    /// May be null.
    FunctorBase* Functor() const { return m_Functor.get(); }

private:
    std::unique_ptr<FunctorBase> m_Functor;
};
