/*
 * Tests sound at two levels. Sources on scene objects are judged by whether they report playing as
 * frames pass, while the fixture's own mixer is pulled by hand and judged by the loudest sample it
 * returns. The volume test joins the two: it measures the clip in the bare mixer and compares what
 * the engine puts out with that.
 */
#include <cstdlib>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AudioTest : public EngineTest {
protected:
    Shared<Voice> Start(const AudioClip& clip, bool loop = false) {
        auto voice = std::make_shared<Voice>();
        voice->loop = loop;
        // The mixer and the caller share the voice, so a test can pause or stop it while it
        // sounds.
        mixer.Start(clip.File(), voice);
        return voice;
    }

    /// The loudest sample of what the mixer gives next.
    float Peak(float seconds) {
        // Each call moves the mixer on by this much, so successive calls hear successive
        // stretches, and a call whose result is dropped skips one.
        std::vector<Vec2> frames(static_cast<std::size_t>(seconds * Mixer::kSampleRate));
        mixer.Mix(frames);
        float peak = 0;
        for (const Vec2 frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
        return peak;
    }

    Shared<AudioClip> second = std::make_shared<AudioClip>("second", 1);
    // Empty if the clip cannot be loaded, so the tests that need its samples assert it first.
    Shared<AudioClip> baked = Resources::Load<AudioClip>("UI/shiny");
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    Mixer mixer;
};

TEST_F(AudioTest, ASourceFollowsRealTimeThroughDelayAndPause) {
    Time::SetScale(0);
    source->clip = second;
    source->PlayDelayed(0.5f);
    RunFor(1);
    source->Pause();
    RunFor(3);
    EXPECT_FALSE(source->IsPlaying());

    // Of the 1 s before the pause, 0.5 s was delay, so half of the clip is left: still playing
    // after 0.4 s, over after 0.6 s. The 3 s of pause do not count.
    source->Play();
    RunFor(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASpokenLineWaitsForAShortOneButNotForALongOneOrAnEffect) {
    // A line waits behind one that has at most 1.5 s to go, never behind a longer one or an effect. The clips are the
    // test's own, so that new recordings cannot change what it tests; with no device their bytes are never read.
    AddFile("spoken.yaml", R"(["Line/short", "Line/long", "Praise"])");
    const auto clip = [this](const std::string& name, float seconds) {
        return std::make_shared<AudioClip>(name, seconds, baked->File());
    };
    constexpr float kPraise = 0.8f;
    const auto praise = clip("Praise", kPraise);
    const auto other = SceneObject::Create("Other")->AddComponent<AudioSource>();
    for (const auto& [first, length, waits] :
         {std::tuple{"Line/short", 1.4f, true}, {"Line/long", 1.6f, false}, {"Effect", 1.4f, false}}) {
        other->PlayOneShot(clip(first, length));
        source->PlayOneShot(praise);
        RunFor(kPraise + 0.2f);
        // One second in, a praise of 0.8 s that started at once is over, while one waiting behind
        // the 1.4 s line is still to end.
        EXPECT_EQ(source->IsPlaying(), waits) << first;
        RunFor(length + kPraise);
        EXPECT_FALSE(source->IsPlaying()) << first;
    }
}

TEST_F(AudioTest, LoopsLastUntilStoppedButOneShotsNeverLoop) {
    source->loop = true;
    source->PlayOneShot(second);
    EXPECT_TRUE(source->IsPlaying());
    // The loop flag is set, yet a one-shot neither counts as a loop nor repeats.
    EXPECT_THAT(AudioSource::PlayingLoops(), IsEmpty());
    RunFor(1.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->clip = second;
    source->Play();
    RunFor(3);
    EXPECT_THAT(AudioSource::PlayingLoops(), ElementsAre(source));
    source->Object()->SetActive(false);
    // Playing on an inactive object does nothing, and switching the object on does not make up for
    // it.
    source->Play();
    source->Object()->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixerSoundsAClipForItsLengthAndObeysItsVoice) {
    ASSERT_TRUE(baked);
    Start(*baked);
    EXPECT_GT(Peak(baked->Length() - 0.01f), 0.05f);
    // Takes in the clip's last 0.01 s, which must not be cut off; after that the voice is silent.
    EXPECT_GT(Peak(0.02f), 0);
    EXPECT_EQ(Peak(0.1f), 0);

    const auto voice = Start(*baked, true);
    // Skips the first round, so the next line hears the loop's second.
    Peak(baked->Length());
    EXPECT_GT(Peak(baked->Length()), 0.05f);
    for (std::atomic<bool>* control : {&voice->paused, &voice->stopped}) {
        EXPECT_GT(Peak(baked->Length()), 0.05f);
        *control = true;
        // Leaves the sound a moment to fade before exact silence is expected.
        Peak(0.02f);
        EXPECT_EQ(Peak(baked->Length()), 0);
        // The next round begins by checking that the voice sounds again after its pause.
        voice->paused = false;
    }
}

// What the loudspeaker gets: each playback at the source's volume times its own scale times the master's, and a
// change of either heard while the sound goes on. A sound round is one length of the clip.
TEST_F(AudioTest, ASoundIsHeardAtItsVolumeTimesTheMastersAsTheyChange) {
    ASSERT_TRUE(baked);
    // The clip's plain loudness, by which the levels heard below are divided.
    Start(*baked);
    const float full = Peak(baked->Length());
    ASSERT_GT(full, 0.05f);
    ASSERT_LT(full, 0.9f) << "the limiter would stand in the way";
    const auto heard = [&] {
        Step();
        LoudestHeard(0.02f);  // the 10 ms a change of level takes
        // The source loops, so one length of the clip takes in its loudest part wherever the
        // listening begins.
        return LoudestHeard(baked->Length()) / full;
    };

    Listen();
    source->clip = baked;
    source->loop = true;
    source->volume = 0.5f;
    AudioListener::SetVolume(0.6f);
    source->Play();
    EXPECT_NEAR(heard(), 0.5f * 0.6f, 0.03f);
    source->volume = 1;
    EXPECT_NEAR(heard(), 0.6f, 0.03f) << "a new volume is heard while it plays";
    AudioListener::SetVolume(0);
    EXPECT_EQ(heard(), 0) << "the master switched off silences what plays";
    AudioListener::SetVolume(1);
    EXPECT_NEAR(heard(), 1, 0.03f);
    source->Stop();
    EXPECT_EQ(heard(), 0) << "stopped";

    source->volume = 0.8f;
    source->PlayOneShot(baked, 0.5f);
    // Not through heard(), which drops the first 0.02 s: a one-shot does not come round again.
    EXPECT_NEAR(LoudestHeard(baked->Length()) / full, 0.8f * 0.5f, 0.03f) << "a one-shot at its own scale";
}

TEST_F(AudioTest, ManyVoicesAtOnceDoNotClip) {
    ASSERT_TRUE(baked);
    for (int i = 0; i < 20; ++i) Start(*baked);
    const float peak = Peak(baked->Length());
    // Twenty clips, each peaking above 0.05, add up to more than 1, so the limiter must hold the
    // sum just below it.
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

TEST_F(AudioTest, ADamagedClipIsLoggedWithItsPath) {
    ASSERT_TRUE(baked);
    AddFile("sounds/Test/cut.ogg", baked->File()->substr(0, 100));
    EXPECT_FALSE(Resources::Load<AudioClip>("Test/cut"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Test/absent"));
    // One error for two failed loads: an absent clip gives nothing without a word, a damaged one
    // is logged.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/cut.ogg")));
}

TEST_F(AudioTest, WithoutADeviceTheGameWarnsAndPlaysOn) {
    setenv("SDL_AUDIODRIVER", "absent", true);
    options.openSoundDevice = true;
    Restart();
    // Taken back at once, so that later tests do not inherit the driver that cannot be found.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(Logged("No sound device"));

    // The restart took the old scene, so the source has to be made again.
    source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(baked);
    EXPECT_TRUE(source->IsPlaying());
    // With no device taking samples, the sound must still come to its end.
    EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
}

}  // namespace
}  // namespace pavolia
