/*
 * Drives the one AudioManager through simulated time and checks which sounds live, when they end
 * and when their callbacks run. Effects, voices and handle sounds are children of the manager's
 * object, so counting its children tells how many are left, while the background music plays on an
 * AudioSource of that object itself. A Ref to a sound turns false once the sound is gone, which is
 * how several tests see it stopped. One test leaves the bookkeeping aside and measures the level
 * of the mixed output instead.
 */
#include "core/audio_manager.h"

#include <optional>
#include <tuple>

#include "engine/audio/mixer.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

constexpr char kPath[] = "UI/loading";

class AudioManagerTest : public EngineTest {
protected:
    // Has a name and a length of 1 s but no file, which is enough where only timing and names
    // matter.
    static Shared<AudioClip> Clip(const std::string& name = "clip") { return std::make_shared<AudioClip>(name, 1.0f); }
    /// A clip that sounds, as speech if its name is listed as spoken; without a device its bytes are not read.
    static Shared<AudioClip> Heard(const std::string& name, float seconds) {
        // Borrows the bytes of a real clip, so that only the name and the stated length differ
        // from clip to clip.
        return std::make_shared<AudioClip>(name, seconds, Resources::Load<AudioClip>(kPath)->File());
    }
    // Falls as soon as a sound is stopped or has ended; the background music is not included.
    int Sounds() const { return audio->Object()->ChildCount(); }

    Ref<AudioManager> audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectGoesAfterItsDelayAndLength) {
    // Due to end at 0.5 + 1 = 1.5 s, so it still plays at 1.4 s and is gone at 1.6 s.
    const auto source = audio->PlaySoundEffect(Clip(), 1, 0.5f);
    RunFor(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(Sounds(), 0);

    EXPECT_FALSE(PlayEffect("No/such"));
    EXPECT_TRUE(Logged("Sound not found: No/such"));

    std::vector<std::string> heard;
    const auto ears = SceneObject::Create("Ears");
    // The handler refers to the local vector, so its owner is destroyed before the test ends.
    AudioSource::OnStarted().Add(ears, [&](const AudioClip& clip) { heard.push_back(clip.name); });
    audio->PlaySoundEffect(kPath);
    audio->PlaySoundEffect(Heard("now", 1));
    Step();
    EXPECT_THAT(heard, ::testing::ElementsAre(kPath, "now")) << "with no delay given, an effect starts at once";
    ears->DestroyNow();
}

TEST_F(AudioManagerTest, WithTheSoundOffOnlyVoicesPlayAndTheyStillCallBack) {
    audio->SetVolume(0);
    EXPECT_FALSE(PlayEffect(kPath));
    EXPECT_FALSE(audio->PlaySoundEffect(Clip()));

    int calls = 0;
    const auto leaver = SceneObject::Create("Leaver");
    // Returns the time until the callback, 0.5 + 1 = 1.5 s, even with the sound off. A clip that
    // is not found returns 0 instead, gets no object and never calls back.
    EXPECT_EQ(audio->PlaySoundEffectWithCallBack(Clip(), 1, 0.5f, audio, [&] { ++calls; }), 1.5f);
    audio->PlaySoundEffectWithCallBack(Clip(), 1, 0, leaver, [&] { ++calls; });
    EXPECT_EQ(audio->PlaySoundEffectWithCallBack("No/such", 1, 0, audio, [&] { ++calls; }), 0);
    EXPECT_EQ(Sounds(), 2);
    // The callback belongs to this owner and goes with it. It would have been due at 1 s, so the
    // zero calls at 1.4 s prove that it was dropped.
    leaver->Destroy();
    audio->StopAll(false);
    RunFor(1.4f);
    EXPECT_EQ(calls, 0) << "a stopped voice calls back when its delay and length are up";
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);

    audio->SetVolume(0.01f);
    EXPECT_TRUE(PlayEffect(kPath)) << "only below 0.01 is the sound off";
}

TEST_F(AudioManagerTest, AVoiceCallsBackWhenItHasBeenHeardToItsEnd) {
    // A word of praise waits behind a line that has at most 1.5 s to go, but a longer line gives way to it and an
    // effect does not hold it up. The praise is due 0.3 s in, when the lines below have 1.3 s and 1.7 s to go.
    AddFile("spoken.yaml", R"(["Line/short", "Line/long", "Praise"])");
    constexpr float kDelay = 0.3f, kPraise = 0.8f;
    const auto praise = Heard("Praise", kPraise);
    for (const auto& [before, length, waitsBehind] :
         {std::tuple{"Line/short", 1.6f, true}, {"Line/long", 2.0f, false}, {"Effect", 1.6f, false}}) {
        audio->PlaySoundEffect(Heard(before, length));
        // Taken right after the line starts and before the praise is asked for, so both are timed
        // from the same moment.
        const double start = Time::Now();
        std::optional<double> calledBack;
        audio->PlaySoundEffectWithCallBack(praise, 1, kDelay, audio, [&] { calledBack = Time::Now() - start; });
        ASSERT_TRUE(RunUntil([&] { return calledBack.has_value(); })) << before;
        // Behind the short line the praise starts at 1.6 s and calls back at 1.6 + 0.8 = 2.4 s. In
        // the other two cases it starts after its own delay and calls back at 0.3 + 0.8 = 1.1 s.
        EXPECT_NEAR(*calledBack, (waitsBehind ? length : kDelay) + kPraise, 2 * frameTime) << before;
        // Clears what is left of the line, which would otherwise hold up the praise of the next
        // case.
        audio->StopAll(false);
    }
}

// Heard on what the mixer puts out: an effect, a handle sound and the music each at its volume times the master's,
// and nothing while the sound is switched off, not even the voice that still calls back.
TEST_F(AudioManagerTest, EachSoundIsHeardAtItsVolumeTimesTheMastersAndNothingWithTheSoundOff) {
    const auto clip = Resources::Load<AudioClip>(kPath);
    const float length = clip->Length();
    // A mixer of its own plays the clip at full level. The peak over both channels becomes the
    // unit for the readings below, so they come out as plain volume factors.
    Mixer alone;
    alone.Start(clip->File(), std::make_shared<Voice>());
    std::vector<Vec2> frames(static_cast<std::size_t>(length * Mixer::kSampleRate));
    alone.Mix(frames);
    float full = 0;
    for (const Vec2 frame : frames) full = std::max({full, std::abs(frame.x), std::abs(frame.y)});
    // With too quiet a clip, the tolerance of 0.03 on the ratios would mean little.
    ASSERT_GT(full, 0.05f);
    ASSERT_LT(full, 0.9f) << "the limiter would stand in the way";
    // Listens for a whole clip length, so a looping sound passes its loudest point wherever in the
    // clip the reading begins.
    const auto heard = [&] {
        Step();
        LoudestHeard(0.02f);  // the 10 ms a change of level takes
        return LoudestHeard(length) / full;
    };

    Listen();
    AudioListener::SetVolume(1);
    audio->PlaySoundEffect(clip, 0.5f);
    // An effect plays only once, so it is read from its beginning, without the skip that the
    // looping sounds can afford.
    EXPECT_NEAR(LoudestHeard(length) / full, 0.5f, 0.03f) << "an effect";
    audio->StopAll(false);

    const std::string handle = audio->PlayMusic(clip, 0.4f, true);
    EXPECT_NEAR(heard(), 0.4f, 0.03f) << "a handle sound";
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(heard(), 0.4f * 0.5f, 0.03f) << "a handle sound under the master";
    audio->StopMusicByGUID(handle);

    // The background music takes its volume from the source itself: 0.6 under a master of 0.5
    // gives 0.3.
    audio->GetComponent<AudioSource>()->volume = 0.6f;
    audio->PlayBgMusic(clip);
    EXPECT_NEAR(heard(), 0.6f * 0.5f, 0.03f) << "the music";
    // The reading before used up more than one clip length, so there is something to hear only if
    // the music loops.
    EXPECT_NEAR(heard(), 0.6f * 0.5f, 0.03f) << "the music goes round again";
    AudioListener::SetVolume(0);
    EXPECT_EQ(heard(), 0) << "the music with the sound off";
    audio->StopAll(true);

    int calls = 0;
    audio->PlaySoundEffectWithCallBack(clip, 1, 0, audio, [&] { ++calls; });
    // Compared exactly, not within a tolerance: a voice with the sound off must add nothing at
    // all, though its callback still has to come.
    EXPECT_EQ(LoudestHeard(length), 0) << "a voice with the sound off";
    EXPECT_TRUE(RunUntil([&] { return calls == 1; }));
}

// The loop is started first and bears the exact name, so neither age nor name may get it picked.
// The first call takes the other exact match; the second finds none left besides the loop and
// falls back on "Vo/12", which begins with the name asked for.
TEST_F(AudioManagerTest, StoppingAnEffectPrefersItsExactNameAndSparesLoops) {
    const auto loop = audio->PlaySoundEffect(Clip("Vo/1"));
    loop->loop = true;
    const auto twelve = audio->PlaySoundEffect(Clip("Vo/12"));
    const auto one = audio->PlaySoundEffect(Clip("Vo/1"));
    audio->StopSoundEffect("Vo/1");
    EXPECT_TRUE(twelve && !one);
    audio->StopSoundEffect("Vo/1");
    EXPECT_TRUE(loop && !twelve);
}

TEST_F(AudioManagerTest, ChanceDecidesWhetherARandomEffectPlays) {
    // At a chance of 0.5, 200 tries give 100 on average with a standard deviation of about 7, so
    // 25 either way rarely fails by luck. Chances of 0 and 1 must be exact.
    for (const auto& [chance, tolerance] : {std::pair{0.0f, 0}, {0.5f, 25}, {1.0f, 0}}) {
        // No frame is run between the tries, so none of the effects can end before they are
        // counted.
        for (int i = 0; i < 200; ++i) audio->RandomPlaySoundEffect(kPath, chance);
        EXPECT_NEAR(Sounds(), 200 * chance, tolerance);
        audio->StopAll(false);
    }
}

TEST_F(AudioManagerTest, APathHasOneHandleSoundUntilItEndsOrIsStopped) {
    const std::string first = audio->PlayMusic(kPath);
    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(audio->PlayMusic(kPath), first);
    EXPECT_EQ(Sounds(), 1);
    // Stops the source behind the manager's back. The handle is still valid when the path is asked
    // for in the same frame, so the same sound is started again.
    audio->GetMusicByPath(kPath)->Stop();
    EXPECT_EQ(audio->PlayMusic(kPath), first);
    EXPECT_TRUE(audio->GetMusicByPath(kPath)->IsPlaying()) << "asked again, it plays again";
    EXPECT_TRUE(RunUntil([&] { return !audio->GetMusicByPath(kPath); }));

    const std::string second = audio->PlayMusic(kPath, 1, true);
    // Once the first sound has ended its handle is spent, and the path gets a new one.
    EXPECT_NE(second, first);
    RunFor(10);
    EXPECT_TRUE(audio->GetMusicByGUID(second)->IsPlaying());
    audio->StopMusicByPath(kPath);
    EXPECT_FALSE(audio->GetMusicByGUID(second));

    const auto effect = PlayEffect(kPath);
    audio->StopMusicByGUID(audio->PlayMusic("No/such"));
    EXPECT_TRUE(effect) << "an empty handle names nothing";
}

TEST_F(AudioManagerTest, PausedSoundsWaitForResumeWhileTheMusicPlaysOn) {
    audio->PlayBgMusic(Clip());
    const auto effect = audio->PlaySoundEffect(Clip());
    const auto handled = audio->GetMusicByGUID(audio->PlayMusic(Clip()));
    // The clips last 1 s. They play 0.6 s, stand still for 5 s and play another 0.5 s, so they are
    // over only if the pause was not counted and playing went on from where it stopped.
    RunFor(0.6f);
    // Sent by name to the object, so Pause and Resume have to remain reachable as messages.
    Find("[AudioManager]")->SendMessage("Pause");
    RunFor(5);
    EXPECT_FALSE(effect->IsPlaying() || handled->IsPlaying());
    EXPECT_TRUE(audio->GetComponent<AudioSource>()->IsPlaying());

    Find("[AudioManager]")->SendMessage("Resume");
    EXPECT_TRUE(effect->IsPlaying() && handled->IsPlaying());
    RunFor(0.5f);
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(AudioManagerTest, ResumeDoesNotReplayWhatHadEnded) {
    const auto effect = audio->PlaySoundEffect(Clip());
    // A time scale of 0 does not hold the clip up: after 2 s the 1 s effect has run out. Resume
    // must tell it from a sound that Pause interrupted.
    Time::SetScale(0);
    RunFor(2);
    audio->Pause();
    audio->Resume();
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(AudioManagerTest, MusicContinuesOnlyWhenAskedToAndOnlyThePieceThatPlays) {
    const auto music = audio->GetComponent<AudioSource>();
    // Without this the piece would go round and never be seen to end.
    music->loop = false;
    const auto piece = Clip("piece"), other = Clip("other");
    // Asked again 0.6 s into the 1 s piece: what goes on has ended 0.6 s later, what starts afresh has not.
    for (const auto& [next, isContinue, startsAfresh] :
         {std::tuple{piece, true, false}, {piece, false, true}, {other, true, true}}) {
        audio->PlayBgMusic(piece, false);
        RunFor(0.6f);
        audio->PlayBgMusic(next, isContinue);
        RunFor(0.6f);
        EXPECT_EQ(music->IsPlaying(), startsAfresh) << next->name << (isContinue ? ", to continue" : "");
        EXPECT_EQ(music->clip->name, next->name);
    }
    // The last case started its piece 0.6 s ago, so 0.4 s remain and the music can only fall
    // silent by being stopped. The flag decides whether StopAll includes it.
    audio->StopAll(false);
    EXPECT_TRUE(music->IsPlaying());
    audio->StopAll(true);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioManagerTest, HandleSoundsEndWithTheirSceneUnlessKept) {
    // The last argument keeps the sound across scene changes; the one in the loop below leaves it
    // out.
    const std::string kept = audio->PlayMusic(Clip(), 1, true, true);
    // The second visit shows that the kept sound survives more than one change and that the path
    // can be played again after its sound went with the scene.
    for (int visit = 0; visit < 2; ++visit) {
        const std::string tool = audio->PlayMusic(kPath, 1, true);
        LoadScene("LoadingPage");
        EXPECT_FALSE(audio->GetMusicByGUID(tool));
        EXPECT_THAT(AudioSource::PlayingLoops(), ::testing::ElementsAre(audio->GetMusicByGUID(kept)));
    }
}

}  // namespace
}  // namespace pavolia
