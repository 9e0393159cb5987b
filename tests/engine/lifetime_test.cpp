// Objects that are destroyed, moved or switched off from inside the engine's own calls.
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/system/random.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Checks that its hooks come in their order, and runs `meddle` in each.
class Meddler : public Component {
public:
    // Only a component that never got OnCreate, or has had OnTeardown, may be freed; dying as Off
    // or On means that a hook was skipped.
    ~Meddler() override { EXPECT_TRUE(stage_ == Stage::New || stage_ == Stage::Gone); }

    // Shared by all Meddlers and called unchecked, so it must be set before the first one is made:
    // an empty std::function throws.
    static inline std::function<void()> meddle;

private:
    enum class Stage { New, Off, On, Gone };

    void OnCreate() override { Pass(Stage::New, Stage::Off); }
    void OnActivate() override {
        StartRoutine(Keep());
        tween::MoveX(Object(), 1, 0.05f).OnComplete(this, meddle);
        Pass(Stage::Off, Stage::On);
    }
    void OnFirstFrame() override { Pass(Stage::On, Stage::On); }
    void Tick() override { Pass(Stage::On, Stage::On); }
    void OnDeactivate() override { Pass(Stage::On, Stage::Off); }
    void OnTeardown() override { Pass(Stage::Off, Stage::Gone); }

    // The new stage is stored before meddle runs, because a deed may bring on further hooks of
    // this same component. When OnActivate passes from Off to On and the deed switches the object
    // off, the nested OnDeactivate must already find On.
    void Pass(Stage from, Stage to) {
        EXPECT_EQ(std::exchange(stage_, to), from);
        meddle();
    }

    Routine Keep() {
        // A local that reaches for its owner and for the scheduler when the routine is let go.
        const std::shared_ptr<void> guard(this, [](Meddler* self) {
            self->CancelCall("Nothing");
            // Writes to the component, so its routine must be let go before its memory is freed.
            ++self->released_;
        });
        // The first wait comes before any deed; later deeds run while the coroutine itself is
        // executing. The loop has no exit of its own, so guard lasts until the frame is destroyed.
        for (;; meddle()) co_await NextFrame();
    }

    Stage stage_ = Stage::New;
    int released_ = 0;
};

class LifetimeTest : public EngineTest {
protected:
    // Hooks that run during shutdown still reach this fixture through meddle and use objects and
    // deedsLeft, which die before the base class does. The engine must therefore go first.
    ~LifetimeTest() override { engine.reset(); }

    Ref<SceneObject> Any() const { return objects[Random::Int(0, static_cast<int>(objects.size()))]; }

    void Add(Ref<SceneObject> parent) {
        objects.push_back(SceneObject::Create("Thing", parent));
        objects.back()->AddComponent<Meddler>();
    }

    void Meddle() {
        // Int leaves out its upper bound, as the array indexing here relies on, so one call in
        // three goes on.
        if (deedsLeft == 0 || Random::Int(0, 3) != 0) return;
        const Ref<SceneObject> object = Any();
        const Ref<SceneObject> other = Any();
        const Ref<Component> component = object ? object->GetComponent<Meddler>() : nullptr;
        if (!component) return;
        // Counted before the deed runs: the hooks it sets off call Meddle again, and this budget
        // bounds the nesting.
        --deedsLeft;
        const std::function<void()> deeds[] = {
            [&] { object->SetActive(!object->IsActive()); },
            [&] { object->SetActive(true); },
            [&] { component->SetEnabled(!component->IsEnabled()); },
            [&] { object->SetParent(other && other->IsInside(object) ? nullptr : other); },
            [&] { Random::Int(0, 2) ? object->DestroyNow() : object->Destroy(); },
            [&] { Random::Int(0, 2) ? component->DestroyNow() : component->Destroy(); },
            [&] { Random::Int(0, 2) ? tween::Complete(object) : tween::Kill(object); },
            [&] { Random::Int(0, 4) ? object->KeepAcrossScenes() : void(Scenes::Load("Empty")); },
            [&] { Add(object); },
        };
        deeds[Random::Int(0, std::size(deeds))]();
    }

    std::vector<Ref<SceneObject>> objects;
    int deedsLeft = 0;
};

TEST_F(LifetimeTest, HooksKeepTheirOrderWhateverTheyDoToTheScene) {
    AddFile("scenes/Empty.yaml", "[]");
    Meddler::meddle = [this] { Meddle(); };
    for (options.seed = 0; options.seed < 400 && !HasFailure(); ++options.seed) {
        SCOPED_TRACE(options.seed);
        Restart();
        // Budget left from the previous seed can still be spent during Restart; the twelve objects
        // are then built without deeds.
        deedsLeft = 0;
        // The null entry gives the first Add something to pick, and stands for having no parent.
        objects = {nullptr};
        for (int i = 0; i < 12; ++i) Add(Any());
        deedsLeft = 40;
        Step(5);
    }
}

/// Asks for the other service on its way out.
template <int kNumber>
struct Clinging : Singleton<Clinging<kNumber>> {
    void OnCreate() override { this->BecomeInstance(Singleton<Clinging>::Lives::WithItsScene); }
    // Number 0 asks for 1 and 1 asks for 0, so granting each request would keep the teardown going
    // round for ever.
    void OnTeardown() override { Clinging<1 - kNumber>::Instance(); }
};

struct Litterer : Component {
    void OnTeardown() override { SceneObject::Create("Litter"); }
};

TEST_F(LifetimeTest, WhatFarewellHooksMakeGoesWithTheSceneAndNeverHoldsUpTheEnd) {
    AddFile("scenes/Empty.yaml", "[]");
    SceneObject::Create("Guest")->AddComponent<Litterer>();
    LoadScene("Empty");
    EXPECT_TRUE(SceneObject::Roots().empty());

    Clinging<0>::Instance();
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("made anew")));
}

TEST(RosterTest, OneThatNobodyVisitsLetsGoOfWhatIsGoneAndKeepsTheRestInOrder) {
    struct Member : Tracked {
        explicit Member(int number) : number(number) {}
        bool IsRunning() const { return true; }
        int number;
    };
    Roster<Member> roster;
    std::vector<std::unique_ptr<Member>> kept;
    for (int number = 0; number < 10'000; ++number) {
        auto member = std::make_unique<Member>(number);
        roster.Add(member.get());
        if (number % 1'000 == 0) kept.push_back(std::move(member));
    }
    // Ten members are kept, so fewer than 40 entries may remain, although nothing but Add has run
    // on the roster so far.
    EXPECT_LT(roster.Size(), 4 * kept.size());
    std::vector<int> visited;
    roster.ForEachRunning([&](Member& member) { visited.push_back(member.number); });
    EXPECT_THAT(visited, ElementsAre(0, 1'000, 2'000, 3'000, 4'000, 5'000, 6'000, 7'000, 8'000, 9'000));
}

}  // namespace
}  // namespace pavolia
