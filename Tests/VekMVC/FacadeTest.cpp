/*
 * Drives the messaging layer through the real MainFacade singleton and compares the order of the
 * resulting calls with an expected list. Probes, commands and mediators append to one shared log,
 * and TakeCalls empties it, so each expectation covers only what happened since the previous one.
 * The fixture releases the singletons after each test, so the next starts with a new facade.
 */
#include <gmock/gmock.h>

#include "VekMVC/Command.h"
#include "VekMVC/MainFacade.h"
#include "VekMVC/Mediator.h"
#include "VekMVC/Proxy.h"

namespace VekMVC {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const int UI_FIRST = NextUIEventId();
const int UI_SECOND = NextUIEventId();

std::vector<std::string> g_Calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(g_Calls, {});
}

/// Records its name whenever it is called, and then does what the test asks.
struct Probe : Proxy {
    std::function<void()> then;

    // Every probe already hears UI_FIRST once constructed, so registering it by hand adds a second
    // delivery.
    explicit Probe(const char* name) : Proxy(name) { Observe(UI_FIRST, &Probe::Record); }

    void Record() {
        g_Calls.push_back(getProxyName());
        // The action is moved into a local before it runs, so it fires only once and may even
        // destroy this probe; nothing may touch members after the call.
        if (const auto action = std::exchange(then, {})) action();
    }
    void Update(float) override { Record(); }
    void onChangeMap() override { Record(); }
    void onLogout() override { Record(); }
};

struct NamedCommand : Command {
    std::string name;

    explicit NamedCommand(std::string commandName) : name(std::move(commandName)) {}
    void execute(const Notification&) override { g_Calls.push_back(name + "@" + getMultitonKey()); }
};

class Mvc : public testing::Test {
protected:
    ~Mvc() override {
        // Release comes before the clear because singletons destroyed here may still notify and
        // write to the log.
        Vek::getSingletonRleaser().Release();
        g_Calls.clear();
    }

    MainFacade& facade = *MainFacade::Instance();
};

TEST_F(Mvc, ObserversHearTheirIdInOrderOfRegistration) {
    struct Listener {
        void Hear(const Notification& n) { g_Calls.push_back(*n.getBodyAs<std::string>() + n.getType()); }
    } listener;
    Probe z("z"), a("a"), m("m");
    facade.registerObserver(UI_SECOND, &Listener::Hear, &listener);
    facade.registerObserver(UI_FIRST, &Probe::Record, &z);
    // A null target is accepted but adds no call to the log.
    facade.registerObserver(UI_FIRST, &Probe::Record, static_cast<Probe*>(nullptr));

    const std::string body = "body/";
    // The nested notification is delivered at once, so "body/type" lands between z and a. z's
    // second turn, from the extra registration, finds no action left.
    z.then = [&] { Notify(UI_SECOND, &body, "type"); };
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("z", "body/type", "a", "m", "z"));

    // Only the earlier of z's two registrations goes, which leaves z last.
    facade.removeObserver(UI_FIRST, &z);
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "m", "z"));
}

TEST_F(Mvc, ObserversMayComeAndGoDuringADelivery) {
    auto first = std::make_unique<Probe>("first");
    auto second = std::make_unique<Probe>("second");
    Probe third("third");
    std::unique_ptr<Probe> late;
    // The running observer destroys itself and one whose turn has not come, then adds another. The
    // destroyed one is skipped, and the newcomer waits for the next delivery.
    first->then = [&] {
        first.reset();
        second.reset();
        late = std::make_unique<Probe>("late");
    };
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "third"));
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("third", "late"));
}

TEST_F(Mvc, ProxiesAreCalledInByteOrderOfTheirNames) {
    // At the fifth character 'I' sorts before 'a', and 'a' before 'g', whatever the order of
    // construction.
    Probe charge("ChargeProxy"), character("CharacterProxy"), info("CharInfoProxy");
    {
        // A second proxy of a taken name is not called, and its destruction leaves the first one
        // registered.
        Probe namesake("ChargeProxy");
        facade.onLogout();
        EXPECT_THAT(TakeCalls(), ElementsAre("CharInfoProxy", "CharacterProxy", "ChargeProxy"));
    }
    EXPECT_EQ(facade.retrieveProxy("ChargeProxy"), &charge);

    std::unique_ptr<Probe> earlier, later;
    // Unlike observers, a proxy added during a pass is called in that pass if its name sorts after
    // the current one: "Z" is reached, "A" only next time.
    character.then = [&] {
        earlier = std::make_unique<Probe>("A");
        later = std::make_unique<Probe>("Z");
    };
    facade.Update(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("CharInfoProxy", "CharacterProxy", "ChargeProxy", "Z"));

    later.reset();
    EXPECT_EQ(facade.removeProxy("ChargeProxy"), &charge);
    EXPECT_EQ(facade.removeProxy("ChargeProxy"), nullptr);
    facade.onChangeMap();
    EXPECT_THAT(TakeCalls(), ElementsAre("A", "CharInfoProxy", "CharacterProxy"));
}

TEST_F(Mvc, AnIdRunsItsLatestCommandOnce) {
    facade.registerCommand(UI_FIRST, std::make_shared<NamedCommand>("old"));
    facade.registerCommand(UI_FIRST, std::make_shared<NamedCommand>("new"));
    Notify(UI_FIRST);
    // Holding the returned command keeps it alive for the raw pointer given to the macro below.
    const auto removed = facade.removeCommand(UI_FIRST);
    Notify(UI_FIRST);
    EXPECT_FALSE(facade.hasCommand(UI_FIRST));
    EXPECT_THAT(TakeCalls(), ElementsAre("new@main"));

    NamedCommand step("step");
    // The macro skips the null entry and runs its steps once, so the second notification logs
    // nothing.
    facade.registerCommand(UI_FIRST,
                           std::make_shared<MacroCommand>(std::deque<Command*>{&step, nullptr, removed.get()}));
    Notify(UI_FIRST);
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("step@main", "new@main"));
}

TEST_F(Mvc, TheFirstMediatorOfANameHearsItsInterestsUntilRemoved) {
    struct Panel : Mediator {
        explicit Panel(int interest) : Mediator("panel") { m_Interests = {interest}; }
        void handleNotification(const Notification&) override { g_Calls.push_back("heard"); }
        void onRemove() override { g_Calls.push_back("removed"); }
    } first(UI_FIRST), second(UI_SECOND);
    facade.registerMediator(&first);
    // The name "panel" is taken, so this registration has no effect and UI_SECOND goes unheard.
    facade.registerMediator(&second);
    Notify(UI_FIRST);
    Notify(UI_SECOND);
    EXPECT_EQ(facade.removeMediator("panel"), &first);
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("heard", "removed"));
}

TEST_F(Mvc, CoresAreSeparateAndInertUntilInitialised) {
    Probe probe("probe");
    Facade other("other");
    // A command registered before initializeFacade is dropped, so "lost" never appears.
    other.registerCommand(UI_FIRST, std::make_shared<NamedCommand>("lost"));
    other.initializeFacade();
    other.sendNotification(UI_FIRST);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    other.registerCommand(UI_FIRST, std::make_shared<NamedCommand>("kept"));
    Facade::broadcastNotification(Notification(UI_FIRST));
    EXPECT_THAT(TakeCalls(), ElementsAre("probe", "kept@other"));

    Facade::removeCore("other");
    EXPECT_FALSE(Facade::hasCore("other"));
    // The facade object still runs its command after its core's name is gone from the lookup.
    other.sendNotification(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("kept@other"));
}

TEST_F(Mvc, AfterTheReleaseANewFacadeStartsEmpty) {
    struct Farewell : Probe, Vek::Singleton<Farewell> {
        Farewell() : Probe("farewell") {}
        // Notifying during the release must neither log a call nor bring the main core back; the
        // single "farewell" expected below comes from the later Notify.
        ~Farewell() override { Notify(UI_FIRST); }
    };
    Farewell::Instance();
    Vek::getSingletonRleaser().Release();
    EXPECT_FALSE(Facade::hasCore(MainFacade::Host_Name));

    EXPECT_FALSE(MainFacade::Instance()->hasProxy("farewell"));
    Farewell::Instance();
    Notify(UI_FIRST);
    EXPECT_THAT(TakeCalls(), ElementsAre("farewell"));
}

}  // namespace
}  // namespace VekMVC
