/*
 * Tests the base types of Vek: singletons, integers carried in pointers, callbacks, the byte
 * stream and the memory pool. The singleton tests share g_Events, which the destructors write to;
 * each run clears it first and releases the singletons at its end, so that the next starts with
 * none.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "Vek/CallBack.h"
#include "Vek/MemPool.h"
#include "Vek/Singleton.h"
#include "Vek/Stream.h"
#include "Vek/Subscriber.h"

namespace Vek {
namespace {

using testing::ElementsAre;

std::vector<std::string> g_Events;

struct Inner : Singleton<Inner> {
    ~Inner() override { g_Events.push_back("~inner"); }
};

struct Outer : Singleton<Outer> {
    // Inner is complete before Outer is, which puts it first in the order of release.
    Outer() { Inner::Instance(); }
    // Existing only looks, whereas Instance would create Inner anew during the release.
    ~Outer() override { g_Events.push_back(Inner::Existing() ? "~outer before inner" : "~outer"); }
    // Logs "ready" only if Instance already gives this object while it is being initialized.
    void Initialize() override { g_Events.push_back(Instance() == this ? "ready" : "unpublished"); }
};

struct Careless : Singleton<Careless> {
    ~Careless() override { Inner::Instance(); }
};

TEST(Singleton, IsReleasedInCreationOrderAndCanStartAgain) {
    for (int run = 0; run < 2; ++run) {
        g_Events.clear();
        EXPECT_EQ(Outer::Instance(), Outer::Instance());
        getSingletonRleaser().Release();
        EXPECT_THAT(g_Events, ElementsAre("ready", "~inner", "~outer"));
        EXPECT_EQ(Outer::Existing(), nullptr);
    }
}

TEST(Singleton, OneThatADestructorBringsBackIsReleasedToo) {
    g_Events.clear();
    Inner::Instance();
    Careless::Instance();
    getSingletonRleaser().Release();
    // The first entry is the original Inner; the second is the one that ~Careless made during the
    // release.
    EXPECT_THAT(g_Events, ElementsAre("~inner", "~inner"));
    EXPECT_EQ(Inner::Existing(), nullptr);
}

TEST(IntPtr, CarriesNegativeAndWideIntegers) {
    for (const int value : {0, 1, -2, INT_MIN, INT_MAX}) EXPECT_EQ(PtrToInt(IntToPtr(value)), value);
    // Needs 64-bit pointers, and the type has to be named to read back more than an int.
    EXPECT_EQ(PtrToInt<uint64_t>(IntToPtr(UINT64_MAX - 1)), UINT64_MAX - 1);
    EXPECT_EQ(IntToPtr(0), nullptr);
}

struct Target {
    std::vector<int> seen;

    bool CB_Record(void* data) {
        seen.push_back(PtrToInt(data));
        return data != nullptr;
    }
    bool handleRecord(const EventArgs& args) {
        // The cast is unchecked, so this handler may be called only with NetEventArgs.
        return CB_Record(IntToPtr(static_cast<const NetEventArgs&>(args).size));
    }
};

TEST(CallBack, PassesItsArgumentAndReturnsTheResult) {
    Target target;
    const CallBackPtr callBack = MakeCallBack(&target, &Target::CB_Record);
    // Without user data the callback gets null, which is recorded as 0 and returned as false.
    EXPECT_FALSE(callBack->DoEvent());
    callBack->SetUserData(IntToPtr(-7));
    EXPECT_TRUE(callBack->DoEvent());

    const Subscriber subscriber(&Target::handleRecord, &target);
    EXPECT_TRUE((*subscriber.Functor())(NetEventArgs("abc", 3)));
    EXPECT_THAT(target.seen, ElementsAre(0, -7, 3));
}

TEST(Stream, ReadsAndWritesWholeOrNotAtAll) {
    Stream stream;
    stream.writeData("\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F\x80\x01", 10);
    int number = 0;
    float real = 0;
    unsigned char byte = 0;
    EXPECT_FALSE((stream >> number >> real >> byte).failed());
    EXPECT_EQ(std::tuple(number, real, byte), std::tuple(-2, 1.5f, 128));
    // Nine of the ten bytes are read, so one is left for a four-byte int. The read fails and
    // changes neither the number nor the remaining byte.
    EXPECT_TRUE((stream >> number).failed());
    EXPECT_EQ(number, -2);
    EXPECT_EQ(stream.getRemainingRData(), 1u);

    const std::string full(Stream::kCapacity, 'x');
    // Ten bytes were written before, so kCapacity - 9 more would be one too many. The refused
    // write must add nothing.
    EXPECT_FALSE(stream.writeData(full.data(), full.size() - 9));
    EXPECT_EQ(stream.getRemainingRData(), 1u);
    stream.reset();
    EXPECT_TRUE(stream.writeData(full.data(), full.size()));
    EXPECT_FALSE(stream.failed());
}

TEST(Stream, TellsACutStringFromAnEmptyOne) {
    using namespace std::string_literals;
    // Each text follows a two-byte length. In the third case the length says 3 but two bytes
    // follow: the length is consumed and the two stay. In the last case half a length stays
    // unread.
    const struct {
        std::string bytes, text;
        bool failed;
        size_t left;
    } cases[] = {
        {"\2\0hi!"s, "hi", false, 1},
        {"\0\0!"s, "", false, 1},
        {"\3\0hi"s, "", true, 2},
        {"\1"s, "", true, 1},
    };
    for (const auto& [bytes, expected, failed, left] : cases) {
        Stream stream;
        stream.writeData(bytes.data(), bytes.size());
        // Starts filled, to show that a failed read empties the text.
        std::string text = "old";
        EXPECT_EQ((stream >> text).failed(), failed);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(stream.getRemainingRData(), left);
    }
}

TEST(MemPool, HandsOutSeparateAlignedItemsAndReusesTheLastFreed) {
    constexpr size_t kSize = 28;
    MemPoolT<kSize> pool;
    // Eleven full blocks and one item more, hence twelve blocks.
    const int count = pool.kItemsPerBlock * 11 + 1;
    std::set<char*> items;
    // Overwrites each item whole, which would spoil any bookkeeping the pool kept inside items in
    // use.
    for (int i = 0; i < count; ++i) items.insert(static_cast<char*>(std::memset(pool.Alloc(), 0xFF, kSize)));
    ASSERT_EQ(std::ssize(items), count);
    EXPECT_EQ(pool.BlockCount(), 12u);

    uintptr_t previousEnd = 0;
    for (char* item : items) {
        const auto address = reinterpret_cast<uintptr_t>(item);
        EXPECT_EQ(address % alignof(void*), 0u);
        // The set is sorted by address, so each item must start at or after the end of the one
        // before.
        EXPECT_GE(address, std::exchange(previousEnd, address + kSize));
        pool.Free(item);
    }
    pool.Free(nullptr);
    // Items were freed in rising order, so the last freed is the highest; freeing null does not
    // count.
    EXPECT_EQ(pool.Alloc(), *items.rbegin());
    EXPECT_EQ(pool.BlockCount(), 12u);
    const auto& counters = pool.GetCounters();
    EXPECT_EQ(std::tuple(counters.current, counters.peak, counters.total), std::tuple(1, count, count + 1));
}

}  // namespace
}  // namespace Vek
