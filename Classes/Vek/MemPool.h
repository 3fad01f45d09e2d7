#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace Vek {

/// Hands out raw memory in items of one size.
class MemPool {
public:
    virtual ~MemPool() = default;

    virtual size_t ItemSize() const = 0;
    /// Never null, and aligned for any type of the item's size.
    virtual void* Alloc() = 0;
    /// Ignores null.
    virtual void Free(void* item) = 0;
    virtual void SetTracked() = 0;
};

/// Keeps its blocks until it is destroyed, and hands out the item freed last first. Use `MemPoolT<sizeof(T)>`.
template <size_t Size>
class MemPoolT : public MemPool {
public:
    struct Counters {
        int current = 0;
        int total = 0;
        int peak = 0;
        int untracked = 0;
    };

    static constexpr size_t kBlockBytes = 1024;
    static constexpr size_t kItemsPerBlock = std::max<size_t>(1, kBlockBytes / Size);

    size_t ItemSize() const override { return Size; }

    void* Alloc() override {
        if (!m_FirstFree) AddBlock();
        void* item = m_FirstFree;
        std::memcpy(&m_FirstFree, item, sizeof m_FirstFree);
        m_Counters.peak = std::max(m_Counters.peak, ++m_Counters.current);
        ++m_Counters.total;
        ++m_Counters.untracked;
        return item;
    }

    void Free(void* item) override {
        if (!item) return;
        --m_Counters.current;
        PushFree(item);
    }

    void SetTracked() override { --m_Counters.untracked; }

    const Counters& GetCounters() const { return m_Counters; }
    size_t BlockCount() const { return m_Blocks.size(); }

private:
    // A type's alignment divides its size, so the lowest set bit of the size is enough for any type that fits exactly.
    static constexpr size_t kAlignment = std::clamp(Size & (~Size + 1), alignof(void*), alignof(std::max_align_t));

    /// While an item is free, its first bytes point at the next free one.
    struct alignas(kAlignment) Item {
        std::byte bytes[Size];
    };
    using Block = std::array<Item, kItemsPerBlock>;

    void PushFree(void* item) {
        std::memcpy(item, &m_FirstFree, sizeof m_FirstFree);
        m_FirstFree = item;
    }

    void AddBlock() {
        Block& block = *m_Blocks.emplace_back(std::make_unique<Block>());
        for (auto item = block.rbegin(); item != block.rend(); ++item) PushFree(&*item);
    }

    std::vector<std::unique_ptr<Block>> m_Blocks;
    void* m_FirstFree = nullptr;
    Counters m_Counters;
};

}  // namespace Vek
