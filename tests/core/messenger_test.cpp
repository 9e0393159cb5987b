/*
 * Pins down how the static Messenger keeps handlers by event name: in order, with one signature
 * for each event and an owner for each handler. Handlers write to a string in Ear, so one
 * comparison shows both which of them ran and in what order. The last test does the same with a
 * MessengerBehaviour, whose handlers are separate from the static ones.
 */
#include "core/messenger.h"

#include "core/messenger_behaviour.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Derives from Tracked so that the messenger can notice when an owner has been destroyed.
struct Ear : Tracked {
    void Ping() { heard += "ping "; }
    void Pong() { heard += "pong "; }
    void Show(const std::string& text, float seconds) { heard += fmt::format("{}:{} ", text, seconds); }

    std::string heard;
};

using MessengerTest = EngineTest;

TEST_F(MessengerTest, RemovalTakesOffTheLastEqualHandlerOnly) {
    Ear ear, other;
    for (const auto method : {&Ear::Ping, &Ear::Pong, &Ear::Ping}) Messenger::AddListener("e", &ear, method);
    Messenger::DispatchEvent("e");
    // A handler is matched by owner and method together, so this removes nothing from ear.
    Messenger::RemoveListener("e", &other, &Ear::Pong);
    Messenger::RemoveListener("e", &ear, &Ear::Ping);
    Messenger::DispatchEvent("e");
    // The first dispatch gives "ping pong ping", the second "ping pong": the later of the two
    // equal handlers went.
    EXPECT_EQ(ear.heard, "ping pong ping ping pong ");

    Messenger::RemoveListener("e", &ear, &Ear::Ping);
    Messenger::RemoveListener("e", &ear, &Ear::Pong);
    EXPECT_FALSE(Messenger::HasEventListener("e"));
}

TEST_F(MessengerTest, AnEventHasOneHandlerType) {
    Ear ear;
    Messenger::AddListener("e", &ear, &Ear::Show);
    EXPECT_THAT([&] { Messenger::AddListener("e", &ear, &Ear::Ping); },
                ThrowsMessage<Messenger::ListenerException>(AllOf(HasSubstr("float)"), HasSubstr("void ()"))));
    EXPECT_THROW(Messenger::RemoveListener("e", &ear, &Ear::Ping), Messenger::ListenerException);
    EXPECT_THROW(Messenger::DispatchEvent("e"), Messenger::BroadcastException);
    // The 2 is an int where the handler takes a float; arguments are not converted between number
    // types.
    EXPECT_THROW(Messenger::DispatchEvent("e", "hi", 2), Messenger::BroadcastException);
    Messenger::DispatchEvent("e", "hi", 1.5f);
    EXPECT_EQ(ear.heard, "hi:1.5 ");
}

TEST_F(MessengerTest, DispatchUsesTheListAsItWasButSkipsOwnersThatAreGone) {
    Ear ear;
    auto doomed = std::make_unique<Ear>();
    // Changes the list while it is being walked: Ping is removed but still runs, Pong is added but
    // does not, and the destroyed owner is passed over.
    Messenger::AddListener("e", &ear, [&] {
        Messenger::RemoveListener("e", &ear, &Ear::Ping);
        Messenger::AddListener("e", &ear, &Ear::Pong);
        doomed.reset();
    });
    Messenger::AddListener("e", doomed.get(), [] { ADD_FAILURE(); });
    Messenger::AddListener("e", &ear, &Ear::Ping);
    Messenger::AddListener("lonely", doomed.get(), &Ear::Ping);
    Messenger::DispatchEvent("e");
    EXPECT_EQ(ear.heard, "ping ");
    // Destroying an owner also takes its handlers off events that were not being dispatched.
    EXPECT_FALSE(Messenger::HasEventListener("lonely"));
}

TEST_F(MessengerTest, AThrowingHandlerEndsTheDispatch) {
    Ear ear;
    Messenger::AddListener("e", &ear, [] { throw std::runtime_error("no"); });
    Messenger::AddListener("e", &ear, &Ear::Ping);
    EXPECT_THROW(Messenger::DispatchEvent("e"), std::runtime_error);
    EXPECT_EQ(ear.heard, "");
}

TEST_F(MessengerTest, CleanupSparesPermanentEventsAndLaterRemovalsAreSilent) {
    Ear ear;
    Messenger::AddListener("gone", &ear, &Ear::Ping);
    Messenger::AddListener("kept", &ear, &Ear::Pong);
    Messenger::MarkAsPermanent("kept");
    Messenger::Cleanup();
    // The signature is wrong for the old handler, but Cleanup forgot the event and its type, so
    // nothing throws.
    Messenger::RemoveListener("gone", &ear, &Ear::Show);
    Messenger::DispatchEvent("gone");
    Messenger::DispatchEvent("kept");
    EXPECT_EQ(ear.heard, "pong ");
}

TEST_F(MessengerTest, ABehaviourPlacedInASceneHasATableOfItsOwn) {
    Ear ear;
    const auto bus = Build("[{name: Bus, components: {MessengerBehaviour: {}}}]")->GetComponent<MessengerBehaviour>();
    bus->AddListener("e", &ear, &Ear::Ping);
    // Goes to the static table and must not reach ear; the single ping comes from the next line.
    Messenger::DispatchEvent("e");
    bus->DispatchEvent("e");
    EXPECT_THAT([&] { bus->DispatchEvent("e", 1); }, ThrowsMessage<std::logic_error>(::testing::StrEq("e")));
    bus->RemoveAllListeners();
    bus->DispatchEvent("e");
    EXPECT_EQ(ear.heard, "ping ");
}

}  // namespace
}  // namespace pavolia
