#pragma once

#include "Engine/Widgets/Widget.h"
#include "EngineTypes.h"
#include "Vek/Singleton.h"
#include "VekMVC/NotificationId.h"

/// A page that belongs to no panel: it keeps its widgets until exit, and lends them to one panel at a time. They are
/// the child "fenceroot" of its layout. Derive from `Fence<T>`.
class FFenceLayer {
public:
    /// For `Attach`: stay where the layout has it.
    static constexpr Point kLayoutPosition{-1, -1};

    virtual ~FFenceLayer() = default;

    /// Takes the page from the panel that has it, if any. A null parent does nothing.
    virtual void Attach(Node* parent, Point position);
    virtual void Dettach();

    Widget* GetRoot() const { return m_Root.Get(); }
    /// Whether a panel has the page.
    bool IsRootVisible() const { return m_Root->Parent() != nullptr; }

protected:
    /// `layoutPath` has no extension: "gui/bag_fence".
    explicit FFenceLayer(const char* layoutPath);

    /// Finds the widgets and binds their clicks. Runs once, before anyone can reach the fence.
    virtual void InitRoot() = 0;

    /// Never null; see `Widget::Child`.
    template <class T = Widget>
    T* Find(StringArg path) const {
        return m_Root->Child<T>(path);
    }

private:
    Ref<Widget> m_Root;
};

/// `class BagFence : public Fence<BagFence>`. `BagFence::Instance()` is ready to be filled, shown or not. `Base` is
/// for fences that share code through a class derived from `FFenceLayer`.
template <class T, class Base = FFenceLayer>
class Fence : public Base, public Vek::Singleton<T> {
public:
    /// Null unless a panel has the page. Asking loads nothing.
    static T* Shown() {
        T* fence = Vek::Singleton<T>::Existing();
        return fence && fence->IsRootVisible() ? fence : nullptr;
    }

protected:
    template <class... Args>
    explicit Fence(Args... args) : Base(args...) {}

private:
    void Initialize() final { this->InitRoot(); }
};
