// The pool of threads that reads and decodes while the frame goes on, held by work that never ends.
#include "engine/system/background.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/graphics/background_load.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What the pool promises: at most this many threads for work, however much of it is stuck.
constexpr int kMostThreads = 12;
/// Four serve at once on a machine with that many cores.
constexpr int kServing = 4;

/// The threads of this process that do the pool's work, counted by the system.
int WorkThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == "pool worker";
    }
    return count;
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

class BackgroundTest : public EngineTest {
protected:
    BackgroundTest() {
        // As in the window: nobody waits past a second, and the work's own deadline is far off.
        options.stepsItsClock = false;
        Restart();
        EXPECT_GE(std::thread::hardware_concurrency(), unsigned{kServing}) << "the pool serves with fewer threads";
    }

    ~BackgroundTest() override {
        for (const auto& gate : gates) gate->Open();
    }

    /// Starts a job that holds its thread until its gate opens, waits a little for it to begin, and gives it up as its
    /// caller would. Tells whether it began.
    bool HoldAThread() {
        auto gate = gates.emplace_back(std::make_shared<Gate>());
        stuck.push_back(InBackground([gate] {
            std::unique_lock lock(gate->mutex);
            gate->entered = true;
            gate->opened.notify_all();
            gate->opened.wait(lock, [&] { return gate->open; });
            return 1;
        }));
        bool began = false;
        {
            std::unique_lock lock(gate->mutex);
            began = gate->opened.wait_for(lock, 1s, [&] { return gate->entered; });
        }
        mostThreads = std::max(mostThreads, WorkThreads());
        stuck.back().GiveUp();
        mostThreads = std::max(mostThreads, WorkThreads());
        return began;
    }

    std::vector<std::shared_ptr<Gate>> gates;
    std::vector<Background<int>> stuck;
    int mostThreads = 0;
};

TEST_F(BackgroundTest, StuckWorkCostsOnlyItsThreadsTwelveAtMostAndWorkQueuedBehindThemIsDoneOnceOneIsFree) {
    // Each stuck job that its caller gave up leaves the others to threads that take its place, so work still comes
    // in at once.
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto quick = InBackground([] { return 7; });
    EXPECT_TRUE(quick.IsInBy(Clock::now() + 2s));
    EXPECT_EQ(quick.Take(), 7);
    EXPECT_THAT(TookTooLong("The read"), Not(HasSubstr("waits")));

    for (int held = kServing + 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    EXPECT_THAT(TookTooLong("The read"), HasSubstr("new work waits for one of the 12 to come free"));
    // Past the cap, a job waits for a thread, and one given up before it began is dropped: it is settled, with nothing.
    for (int more = 0; more < 4; ++more) {
        EXPECT_FALSE(HoldAThread()) << "a thread beyond the twelfth";
        EXPECT_TRUE(stuck.back().IsSettled());
        EXPECT_TRUE(stuck.back().WasDropped());
        EXPECT_EQ(stuck.back().Take(), std::nullopt);
    }
    EXPECT_EQ(mostThreads, kMostThreads);

    auto behind = InBackground([] { return 8; });
    EXPECT_FALSE(behind.IsInBy(Clock::now() + 300ms));
    gates.front()->Open();
    EXPECT_TRUE(behind.IsInBy(Clock::now() + 2s));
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
        const auto until = Clock::now() + 2s;
        // A thread just started is counted once it has named itself.
        while (WorkThreads() != kServing && Clock::now() < until) std::this_thread::sleep_for(10ms);
        ASSERT_EQ(WorkThreads(), kServing) << round;
    }
    // So four held now cost four threads of the twelve, not twelve, and new work still comes in.
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto quick = InBackground([] { return 3; });
    EXPECT_TRUE(quick.IsInBy(Clock::now() + 2s));
    EXPECT_EQ(quick.Take(), 3);
    EXPECT_THAT(TookTooLong("The read"), Not(HasSubstr("waits")));
}

TEST_F(BackgroundTest, WhileNoThreadCanBeStartedWorkWaitsAndItIsDoneOnceOneCan) {
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    // Those that take the place of the next stuck ones fail to start, and so does the one that new work asks for.
    detail::FailThreadStarts(kMostThreads);
    for (int held = 1; held <= kServing; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto waiting = InBackground([] { return 5; });
    EXPECT_FALSE(waiting.IsInBy(Clock::now() + 300ms));
    // Nothing is counted for a thread that never started, so the next work starts one once it can, and all is done.
    detail::FailThreadStarts(0);
    auto next = InBackground([] { return 6; });
    EXPECT_TRUE(next.IsInBy(Clock::now() + 2s));
    EXPECT_TRUE(waiting.IsInBy(Clock::now() + 2s));
    EXPECT_EQ(waiting.Take(), 5);
    EXPECT_EQ(next.Take(), 6);
}

TEST_F(BackgroundTest, AJobStillWaitingForAThreadAtItsDeadlineIsDroppedAndSettledWithNothing) {
    options.workSeconds = 2;
    Restart();
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;
    auto late = InBackground([] { return 9; });
    // Whole nanoseconds: a time point with a float count is rounded to tens of milliseconds on a machine long up.
    std::this_thread::sleep_until(Clock::now() + 2s);
    gates.front()->Open();
    const auto until = Clock::now() + 2s;
    while (!late.WasDropped() && Clock::now() < until) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(late.WasDropped());
    EXPECT_TRUE(late.IsSettled());
    EXPECT_EQ(late.Take(), std::nullopt);
}

TEST_F(BackgroundTest, APictureWhoseReadOnlyWaitedForAThreadIsReadByTheNextLoad) {
    for (const auto& [name, color] : {std::pair{"red", Color{1, 0, 0, 1}}, std::pair{"green", Color{0, 1, 0, 1}},
                                      std::pair{"blue", Color{0, 0, 1, 1}}}) {
        const auto png = Bitmap(8, 8, color).EncodePng();
        AddFile(fmt::format("pictures/Test/{}.png", name), {png.begin(), png.end()});
    }
    for (int held = 1; held <= kMostThreads; ++held) ASSERT_TRUE(HoldAThread()) << held;

    EXPECT_FALSE(Resources::Load<Texture>("Test/red"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The picture 'Test/red' is left out: no thread came free")));
    EXPECT_TRUE(LoadSideBySide({"Test/red", "Test/green", "Test/blue"}, 300ms).empty());

    gates.front()->Open();
    const auto red = Resources::Load<Texture>("Test/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Width(), 8);
    const auto again = LoadSideBySide({"Test/red", "Test/green", "Test/blue"}, 300ms);
    EXPECT_EQ(again.size(), 2u) << "red was held";
    for (const char* other : {"Test/green", "Test/blue"}) EXPECT_TRUE(Resources::Held<Texture>(other)) << other;
}

}  // namespace
}  // namespace pavolia
