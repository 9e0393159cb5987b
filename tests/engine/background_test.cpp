// The pool of threads that reads and decodes while the frame goes on, held by work that never ends.
#include "engine/system/background.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/graphics/background_load.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture.h"
#include "engine/system/main_thread.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What the pool promises: at most this many threads for work, however much of it is stuck.
constexpr int kMostThreads = 12;
/// Four serve at once on a machine with that many cores.
constexpr int kServing = 4;

/// The threads of this process of that name, counted by the system.
int ThreadsNamed(const std::string& wanted) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == wanted;
    }
    return count;
}

/// The threads of this process that do the pool's work.
int WorkThreads() {
    return ThreadsNamed("pool worker");
}

/// Holds the jobs that wait at it until it opens.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool entered = false;

    void Open() {
        {
            const std::scoped_lock lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

/// Long enough for anything that is bound to happen on a machine with every core busy.
constexpr auto kSurely = 30s;

/// Until `condition` is seen to hold, or `kSurely` has passed; tells whether it was.
bool Eventually(const std::function<bool()>& condition) {
    for (const auto until = Clock::now() + kSurely; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
        if (condition()) return true;
    }
    return condition();
}

class BackgroundTest : public EngineTest {
protected:
    BackgroundTest() {
        // As in the window: nobody waits past a second, and the work's own deadline is far off.
        options.stepsItsClock = false;
        Restart();
        EXPECT_GE(std::thread::hardware_concurrency(), unsigned{kServing}) << "the pool serves with fewer threads";
    }

    /// Lets the held jobs end, and waits for the threads that were given up to leave, so that the next test finds the
    /// pool as it was.
    ~BackgroundTest() override {
        detail::FailThreadStarts(false);
        for (const auto& gate : gates) gate->Open();
        for (const auto& job : stuck) job.IsInBy(Clock::now() + kSurely);
        EXPECT_TRUE(Eventually([] { return WorkThreads() <= kServing; })) << WorkThreads();
    }

    /// Starts a job that holds its thread until its gate opens, waits for it to begin (a little only when it is not
    /// expected to), and gives it up as its caller would. Tells whether it began.
    bool HoldAThread(bool begins = true, Use use = Use::Needed) {
        auto gate = gates.emplace_back(std::make_shared<Gate>());
        stuck.push_back(InBackground(
            [gate] {
                std::unique_lock lock(gate->mutex);
                gate->entered = true;
                gate->opened.notify_all();
                gate->opened.wait(lock, [&] { return gate->open; });
                return 1;
            },
            Urgency::Routine, nullptr, use));
        bool began = false;
        {
            std::unique_lock lock(gate->mutex);
            began = gate->opened.wait_for(lock, begins ? kSurely : 300ms, [&] { return gate->entered; });
        }
        stuck.back().GiveUp();
        return began;
    }

    std::vector<std::shared_ptr<Gate>> gates;
    std::vector<Background<int>> stuck;
};

TEST_F(BackgroundTest, StuckWorkCostsOnlyItsThreadsTwelveAtMostAndWorkQueuedBehindThemIsDoneOnceOneIsFree) {
    // Each stuck job that its caller gave up leaves the others to threads that take its place, so work still comes
    // in at once.
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto quick = InBackground([] { return 7; });
    EXPECT_TRUE(quick.IsInBy(Clock::now() + kSurely));
    EXPECT_EQ(quick.Take(), 7);
    EXPECT_THAT(TookTooLong("The read"), Not(HasSubstr("waits")));
    // However many jobs came, one thread watches them all.
    for (int more = 0; more < 20; ++more) {
        auto job = InBackground([more] { return more; });
        EXPECT_TRUE(job.IsInBy(Clock::now() + kSurely));
        EXPECT_EQ(job.Take(), more);
    }
    // A thread that the watcher starts bears its name until it names itself, so the count is one once those have.
    EXPECT_TRUE(Eventually([] { return ThreadsNamed("pool watcher") == 1; })) << ThreadsNamed("pool watcher");

    for (int held = kServing + 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    EXPECT_THAT(TookTooLong("The read"), HasSubstr("new work waits for one of the 12 to come free"));
    // Past the cap, a job waits for a thread, and one given up before it began is dropped: it is settled, with nothing.
    for (int more = 0; more < 4; ++more) {
        EXPECT_FALSE(HoldAThread(false)) << "a thread beyond the twelfth";
        EXPECT_TRUE(stuck.back().IsSettled());
        EXPECT_TRUE(stuck.back().WasDropped());
        EXPECT_EQ(stuck.back().Take(), std::nullopt);
    }
    // Each of the twelve runs a held job, so each has named itself.
    EXPECT_EQ(WorkThreads(), kMostThreads);

    auto behind = InBackground([] { return 8; });
    EXPECT_FALSE(behind.IsInBy(Clock::now() + 300ms));
    gates.front()->Open();
    EXPECT_TRUE(behind.IsInBy(Clock::now() + kSurely));
    EXPECT_EQ(behind.Take(), 8);
    EXPECT_EQ(stuck.front().Take(), 1);
    EXPECT_LE(WorkThreads(), kMostThreads);
}

TEST_F(BackgroundTest, AThreadWhoseGivenUpWorkEndsAfterAllIsNoLongerCountedAgainstTheTwelve) {
    // Twice, every serving thread is held and given up, others take their places, and then the held ones end: eight
    // threads came and went, and four serve.
    for (int round = 1; round <= 2; ++round) {
        for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << round << ": " << held;
        for (const auto& gate : gates) gate->Open();
        // A thread that leaves is counted until it has gone, and one just started once it has named itself.
        ASSERT_TRUE(Eventually([] { return WorkThreads() == kServing; })) << round << ": " << WorkThreads();
    }
    // So four held now cost four threads of the twelve, not twelve, and new work still comes in.
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto quick = InBackground([] { return 3; });
    EXPECT_TRUE(quick.IsInBy(Clock::now() + kSurely));
    EXPECT_EQ(quick.Take(), 3);
    EXPECT_THAT(TookTooLong("The read"), Not(HasSubstr("waits")));
}

TEST_F(BackgroundTest, WhileNoThreadCanBeStartedWorkWaitsAndItIsDoneOnceOneCan) {
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    // Those that take the place of the next stuck ones fail to start, and so does the one that new work asks for.
    detail::FailThreadStarts(true);
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto waiting = InBackground([] { return 5; });
    EXPECT_FALSE(waiting.IsInBy(Clock::now() + 300ms));
    // Nothing is counted for a thread that never started, so the next work starts one once it can, and all is done.
    detail::FailThreadStarts(false);
    auto next = InBackground([] { return 6; });
    EXPECT_TRUE(next.IsInBy(Clock::now() + kSurely));
    EXPECT_TRUE(waiting.IsInBy(Clock::now() + kSurely));
    EXPECT_EQ(waiting.Take(), 5);
    EXPECT_EQ(next.Take(), 6);
}

TEST_F(BackgroundTest, AJobStillQueuedAtItsDeadlineIsDroppedThenWhileEveryThreadIsHeld) {
    options.workSeconds = 2;
    Restart();
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    bool ran = false;
    auto late = InBackground([&ran] { return ran = true; });
    const auto deadline = late.Deadline();
    // No thread comes free: only the watcher can settle it, and it does so at the deadline.
    EXPECT_TRUE(Eventually([&] { return late.WasDropped(); }));
    EXPECT_GE(Clock::now(), deadline);
    EXPECT_TRUE(late.IsSettled());
    EXPECT_EQ(late.Take(), std::nullopt);
    // Nor does it run once one is free.
    gates.front()->Open();
    auto after = InBackground([] { return 1; });
    EXPECT_TRUE(after.IsInBy(Clock::now() + kSurely));
    EXPECT_FALSE(ran);
}

TEST_F(BackgroundTest, WorkThatTheMainThreadWaitsForGoesBeforeTheWorkOfRoutines) {
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    // Queued while no thread is free: the routines' work first, then what the window waits for.
    auto order = std::make_shared<std::vector<int>>();
    auto mutex = std::make_shared<std::mutex>();
    const auto job = [order, mutex](int which) {
        return [order, mutex, which] {
            const std::scoped_lock lock(*mutex);
            order->push_back(which);
            return which;
        };
    };
    auto routine1 = InBackground(job(1));
    auto routine2 = InBackground(job(2));
    auto urgent = InBackground(job(3), Urgency::Urgent);
    // One thread comes free, and takes them one by one.
    gates.front()->Open();
    for (auto* each : {&routine1, &routine2, &urgent}) EXPECT_TRUE(each->IsInBy(Clock::now() + kSurely));
    const std::scoped_lock lock(*mutex);
    EXPECT_THAT(*order, ElementsAre(3, 1, 2));
}

TEST_F(BackgroundTest, PicturesHoldEightThreadsAtMostSoThatWhatTheGameNeedsIsStillReadAndNoneIsWaitedFor) {
    const auto png = Bitmap(8, 8, Color{1, 0, 0, 1}).EncodePng();
    AddFile("pictures/Test/red.png", {png.begin(), png.end()});
    AddFile("texts/Test/words.txt", "words");
    constexpr int kMostForPictures = kMostThreads - kServing;
    for (int held = 1; held <= kMostForPictures; ++held) ASSERT_TRUE(HoldAThread(true, Use::Picture)) << held;
    // Another picture waits for one of those eight, and the window does not wait for it.
    EXPECT_FALSE(HoldAThread(false, Use::Picture)) << "a picture on a ninth thread";
    const auto start = Clock::now();
    EXPECT_FALSE(Resources::Load<Texture>("Test/red"));
    EXPECT_LT(Clock::now() - start, MainThread::kPatience);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No thread came free")));
    // What the game needs to go on is still read, at once.
    const auto text = Resources::Load<TextAsset>("Test/words");
    ASSERT_TRUE(text);
    auto quick = InBackground([] { return 2; });
    EXPECT_TRUE(quick.IsInBy(Clock::now() + kSurely));
    // Once one of the eight is free, the picture that waited is read.
    gates.front()->Open();
    EXPECT_TRUE(Eventually([] { return Resources::Load<Texture>("Test/red") != nullptr; }));
    // On a busy machine a load may ask while the read is under way and go on without it after its second, as the
    // window does; that is all it may say.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("'Test/red' is left out: reading it has not ended")));
}

TEST_F(BackgroundTest, ABackgroundThatIsDestroyedGivesUpItsJob) {
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto ran = std::make_shared<std::atomic<bool>>(false);
    {
        const auto abandoned = InBackground([ran] { return *ran = true; });
        auto replaced = InBackground([ran] { return *ran = true; });
        replaced = InBackground([] { return false; });
    }
    // Once a thread is free, the jobs queued are done in order: had the two been left queued, they would run first.
    gates.front()->Open();
    auto after = InBackground([] { return 1; });
    EXPECT_TRUE(after.IsInBy(Clock::now() + kSurely));
    EXPECT_FALSE(*ran);
}

TEST_F(BackgroundTest, WhileEveryThreadIsHeldPicturesWaitForOneSayingSoOnceAndAreTakenOnceIn) {
    for (const auto& [name, color] : {std::pair{"red", Color{1, 0, 0, 1}}, std::pair{"green", Color{0, 1, 0, 1}},
                                      std::pair{"blue", Color{0, 0, 1, 1}}}) {
        const auto png = Bitmap(8, 8, color).EncodePng();
        AddFile(fmt::format("pictures/Test/{}.png", name), {png.begin(), png.end()});
    }
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;

    AddFile("texts/Test/words.txt", "words");

    // Nothing can be read, and nothing is waited for: the window goes on at once, saying so once in all, for pictures
    // and files alike.
    const auto start = Clock::now();
    EXPECT_FALSE(Resources::Load<Texture>("Test/red"));
    EXPECT_TRUE(LoadSideBySide({"Test/red", "Test/green", "Test/blue"}).empty());
    for (const char* each : {"Test/red", "Test/green", "Test/blue"}) EXPECT_FALSE(Resources::Load<Texture>(each));
    EXPECT_FALSE(Resources::Load<TextAsset>("Test/words"));
    EXPECT_TRUE(ReadWithinPatience(*Content::Find("texts/Test/words.txt")).said);
    EXPECT_LT(Clock::now() - start, MainThread::kPatience);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No thread came free")));

    // Once a thread is free, the pictures that waited for one are read, and the loads take them.
    gates.front()->Open();
    for (const char* each : {"Test/red", "Test/green", "Test/blue"}) {
        Shared<Texture> texture;
        EXPECT_TRUE(Eventually([&] { return (texture = Resources::Load<Texture>(each)) != nullptr; })) << each;
        if (texture) {
            EXPECT_EQ(texture->Width(), 8);
        }
    }
}

}  // namespace
}  // namespace pavolia
