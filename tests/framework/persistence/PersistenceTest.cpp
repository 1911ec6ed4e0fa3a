/*
 * Checks two stores that outlive their objects: a data model that announces its changes on an
 * event bus, and a cookie model that must cope with a disk refusing to write. New instances on the
 * same sandbox stand for a restart.
 */
#include "framework/persistence/CookieModel.h"
#include "framework/persistence/LocalStoreDataModel.h"
#include "framework/persistence/PersistantDataModelEvent.h"
#include "platform/core/Error.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

TEST(LocalStoreDataModel, KeepsValuesAndAnnouncesEveryChange) {
    const Sandbox sandbox;
    ContextEventBus bus;
    // A temporary, gone before any listener is added: its value reaches the next model only
    // through the store, and its event is not recorded.
    LocalStoreDataModel(bus).setValue("volume", 0.5);

    const Trackable listener;
    QStringList events;
    for (const char* type : {"SET", "DEFAULT_SET", "DELETED", "ALL_DELETED"}) {
        bus.addEventListener(type, &listener, [&](const Event& event) {
            const auto& change = dynamic_cast<const PersistantDataModelEvent&>(event);
            events << QStringList{change.type, change.id, change.value.toString()}.join(' ').trimmed();
        });
    }
    LocalStoreDataModel restarted(bus);
    // The default does not replace the stored 0.5, which is announced again after it. Deleting an
    // unknown id is announced as well.
    restarted.setDefaultValue("volume", 1);
    restarted.deleteValue("missing");
    restarted.deleteAll();
    EXPECT_EQ(events, QStringList({"DEFAULT_SET volume 1", "SET volume 0.5", "DELETED missing", "ALL_DELETED"}));
    EXPECT_FALSE(LocalStoreDataModel(bus).hasValue("volume"));
}

TEST(CookieModel, HoldsCallsWhileAFlushIsPendingAndFallsBackOnMemoryWhenRefused) {
    Sandbox sandbox;
    constexpr int beyondAllowance = 2 * LocalStore::ALLOWANCE;
    CookieModel cookies("test");
    cookies.setCookie("old", 1);
    {
        const WriteInterceptor fullDisk([](const File&) { throw IoError("disk full"); });
        // Asking for twice the allowance leaves the flush pending, so later calls are held back
        // and the cookie cannot be seen yet. Both are then carried out in order, which leaves 4.
        cookies.setCookie("big", 2, beyondAllowance);
        cookies.setCookie("held", 3);
        cookies.setCookie("held", 4);
        EXPECT_FALSE(cookies.hasCookie("held"));
        // Has to happen while the disk is still refusing, as this is when the pending flush fails.
        sandbox.clock.settle();
    }
    EXPECT_TRUE(cookies.deniedAccess());
    EXPECT_EQ(cookies.dataObject(), QVariantMap({{"held", 4}}));

    // The last argument lets the model try the store again after a refusal. Success brings back
    // "old", which was on disk all along but absent from the memory copy.
    cookies.setCookie("again", 5, beyondAllowance, true);
    sandbox.clock.settle();
    EXPECT_FALSE(cookies.deniedAccess());
    EXPECT_EQ(cookies.getCookie("old"), 1);
}

} // namespace
} // namespace dorplet
