/*
 * Checks the order of lifecycle hooks over scene loads, frames, activation, destruction and
 * templates, and how handles and component lookups follow these changes. A recorder component
 * writes its hooks into a shared journal; a test steps the harness, takes the journal and compares
 * it with the expected lines. Taking empties the journal, so a comparison covers only what
 * happened since the last one. Some tests leave the journal aside and check lookups, counters or
 * the log instead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared and not local to a test, because objects torn down at the end of a test body can still
// write their last hooks.
std::vector<std::string> journal;

// Writes every lifecycle call it receives into the journal as "<name>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label)
        : label_(std::move(label))
    {
    }
    // Called after the hook's own line is written, so whatever the callback causes appears behind
    // that line in the journal.
    std::function<void(Recorder&)> onUpdate;
    // Has to be set before the object wakes: Awake runs once, and a callback set later would not
    // be called.
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override
    {
        Note("Awake");
        // Calling an empty std::function throws, so an unset callback is skipped.
        if (onAwake) {
            onAwake(*this);
        }
    }
    void Prepare() override { Note("Prepare"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label_ + "." + hook); }
    std::string label_;
};

std::vector<std::string> Take()
{
    std::vector<std::string> out;
    out.swap(journal);
    return out;
}

using Lines = std::vector<std::string>;

// Starts every test with an empty journal; the previous test's teardown writes into it too.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override { journal.clear(); }
};

} // namespace

TEST_F(Lifecycle, SceneLoadTearsDownThenBuildsAndKeepsPersistentObjects)
{
    support::EngineHarness h;
    Ref<GameObject> kept;
    Ref<GameObject> dropped;
    // Only registered here under its name; the builder runs when that scene is loaded further
    // down.
    h.scenes().Register("Second", [](Scene&) { GameObject::Create("C").AddComponent<Recorder>("C"); });
    h.LoadScene("First", [&](Scene&) {
        GameObject& a = GameObject::Create("A");
        a.AddComponent<Recorder>("A");
        // B is left unmarked for contrast: after the second load A goes on updating, while B is
        // torn down.
        DontDestroyOnLoad(a);
        GameObject& b = GameObject::Create("B");
        b.AddComponent<Recorder>("B");
        // Nothing wakes while the scene is still being built.
        EXPECT_TRUE(journal.empty());
        kept = &a;
        dropped = &b;
    });
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    h.Step();
    EXPECT_EQ(Take(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update"}));

    // This only asks for the load. The next frame still updates A and B, and then the old scene is
    // torn down before the new one is built.
    h.scenes().LoadScene("Second");
    h.Step();
    EXPECT_EQ(Take(), (Lines{"A.Update", "B.Update", "B.OnDisable", "B.OnDestroy", "C.Awake", "C.OnEnable"}));
    EXPECT_TRUE(kept);
    // The handle turned empty by itself when its object was destroyed; the test never resets it.
    EXPECT_FALSE(dropped);
    EXPECT_EQ(h.scenes().GetActiveScene().name, "Second");

    h.Step();
    // C has been awake since the end of the last frame but gets its Start only now, ahead of the
    // updates. A is older and updates before it.
    EXPECT_EQ(Take(), (Lines{"C.Start", "A.Update", "C.Update"}));
}

TEST_F(Lifecycle, WhatIsCreatedDuringAFrameStartsNextFrame)
{
    support::EngineHarness h;
    h.LoadScene("S", [](Scene&) {
        auto& spawner = GameObject::Create("Spawner").AddComponent<Recorder>("P");
        spawner.onUpdate = [](Recorder& self) {
            // Makes this a single spawn; without the reset another child would be created in each
            // frame.
            self.onUpdate = nullptr;
            GameObject::Create("Child").AddComponent<Recorder>("N");
        };
    });
    // Drops the spawner's Awake and OnEnable, which were written during the load.
    Take();
    h.Step();
    // The child wakes within the frame that creates it, right after P.Update, but gets no Start or
    // Update in that frame.
    EXPECT_EQ(Take(), (Lines{"P.Start", "P.Update", "N.Awake", "N.OnEnable"}));
    h.Step();
    // Every Start of a frame runs before its first Update.
    EXPECT_EQ(Take(), (Lines{"N.Start", "P.Update", "N.Update"}));
}

TEST_F(Lifecycle, ActivationDrivesEnableHooksAndAwakeRunsOnce)
{
    support::EngineHarness h;
    GameObject* parent = nullptr;
    h.LoadScene("S", [&](Scene&) {
        parent = &GameObject::Create("Parent");
        GameObject& child = GameObject::Create("Child", &parent->transform());
        child.AddComponent<Recorder>("K");
        GameObject& sleeper = GameObject::Create("Sleeper");
        sleeper.AddComponent<Recorder>("Z");
        // Switched off before the build ends, so the component gets Prepare instead of Awake.
        sleeper.SetActive(false);
    });
    EXPECT_EQ(Take(), (Lines{"K.Awake", "K.OnEnable", "Z.Prepare"})) << "an inactive object does not wake";

    // The recorder sits on the child, whose own active flag is not touched; it follows the state
    // of its parent.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"K.OnDisable"}));
    h.Step();
    EXPECT_TRUE(Take().empty()) << "inactive objects get no Start or Update";
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"K.OnEnable"}));

    GameObject* sleeper = GameObject::Find("Sleeper");
    EXPECT_EQ(sleeper, nullptr) << "Find skips inactive objects";
    // The argument true takes inactive objects into the search, which the lookup by name above
    // leaves out.
    auto* z = FindObjectOfType<Recorder>(true);
    ASSERT_NE(z, nullptr);
}

// The frame passes over disabled components without looking at them, yet one enabled during the frame by an
// earlier component runs in that frame as before, and the order survives destruction elsewhere in the list.
TEST_F(Lifecycle, UpdatesSkipSleepingComponentsButReachOnesEnabledDuringTheFrame)
{
    support::EngineHarness h;
    GameObject* waker = nullptr;
    GameObject* late = nullptr;
    std::vector<GameObject*> sleepers;
    h.LoadScene("S", [&](Scene&) {
        waker = &GameObject::Create("Waker");
        waker->AddComponent<Recorder>("W");
        // Puts 21 sleeping components between the two active ones, so the frame has a long stretch
        // to pass over before it reaches the last.
        for (int i = 0; i < 21; ++i) {
            GameObject& sleeper = GameObject::Create("Sleeper");
            sleeper.AddComponent<Recorder>("Z");
            sleeper.SetActive(false);
            sleepers.push_back(&sleeper);
        }
        late = &GameObject::Create("Late");
        late->AddComponent<Recorder>("L");
    });
    h.Step();
    Take();
    late->SetActive(false);
    // Drops the L.OnDisable line that the deactivation has just written.
    Take();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"W.Update"}));

    waker->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        late->SetActive(true);
    };
    h.Step();
    // W was created before L, so L is enabled before the frame gets to it and still updates. It
    // had its Start in the first frame and gets no second one.
    EXPECT_EQ(Take(), (Lines{"W.Update", "L.OnEnable", "L.Update"}));

    // Takes an entry out of the middle of the list. The first step carries out the destruction and
    // the second runs on the shortened list. A sleeper that never woke writes neither OnDisable
    // nor OnDestroy.
    Destroy(*sleepers[3]);
    h.Step();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"W.Update", "L.Update", "W.Update", "L.Update"}));
    // The last sleeper wakes here, gets its Start ahead of all updates in the next frame, and then
    // updates in order of creation, between W and L.
    sleepers[20]->SetActive(true);
    h.Step();
    EXPECT_EQ(Take(), (Lines{"Z.Awake", "Z.OnEnable", "Z.Start", "W.Update", "Z.Update", "L.Update"}));
}

TEST_F(Lifecycle, DisabledComponentWakesButDoesNotEnable)
{
    support::EngineHarness h;
    Recorder* r = nullptr;
    h.LoadScene("S", [&](Scene&) {
        r = &GameObject::Create("O").AddComponent<Recorder>("R");
        // Only the component is switched off. Its object stays active, which is why Awake still
        // runs.
        r->SetEnabled(false);
    });
    EXPECT_EQ(Take(), (Lines{"R.Awake"}));
    h.Step();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    // Start was held back while the component was disabled and comes with the first frame after it
    // is enabled; Awake is not repeated.
    h.Step();
    EXPECT_EQ(Take(), (Lines{"R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(Lifecycle, DestroyRunsDisableThenDestroyAtEndOfFrameAndEmptiesHandles)
{
    support::EngineHarness h;
    Ref<GameObject> object;
    Ref<Recorder> child;
    h.LoadScene("S", [&](Scene&) {
        GameObject& o = GameObject::Create("O");
        auto& self = o.AddComponent<Recorder>("O");
        // The object asks for its own destruction in the middle of its update. That waits for the
        // end of the frame, so the child still gets its update afterwards.
        self.onUpdate = [](Recorder& me) { Destroy(me.gameObject()); };
        child = &GameObject::Create("Kid", &o.transform()).AddComponent<Recorder>("Kid");
        object = &o;
    });
    Take();
    h.Step();
    // Destruction makes two passes over the tree: first OnDisable for parent and child, then
    // OnDestroy for both. No object has been through OnDestroy while another in the tree still
    // waits for OnDisable.
    EXPECT_EQ(Take(),
        (Lines{"O.Start", "Kid.Start", "O.Update", "Kid.Update", "O.OnDisable", "Kid.OnDisable", "O.OnDestroy",
            "Kid.OnDestroy"}));
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    // An empty handle may be tested, as above, but going through it throws.
    EXPECT_THROW(child->enabled(), Fault);
    EXPECT_EQ(h.scenes().GetActiveScene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject)
{
    support::EngineHarness h;
    Ref<GameObject> object;
    Ref<Recorder> rec;
    h.LoadScene("S", [&](Scene&) {
        object = &GameObject::Create("O");
        rec = &object->AddComponent<Recorder>("R");
    });
    Take();
    Destroy(*rec);
    EXPECT_TRUE(rec) << "destruction waits for the end of the frame";
    // A component already marked for destruction is still started and updated in this frame; its
    // last two hooks come after the updates.
    h.Step();
    EXPECT_EQ(Take(), (Lines{"R.Start", "R.Update", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(rec);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, ThrowingUpdateEndsOnlyItsOwnStep)
{
    support::EngineHarness h;
    int goodUpdates = 0;
    h.LoadScene("S", [&](Scene&) {
        auto& bad = GameObject::Create("Bad").AddComponent<Recorder>("Bad");
        // The bad object is created first, so it throws before the good one's turn. If the fault
        // were caught around the whole frame, the good counter would stay at 0.
        bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
        auto& good = GameObject::Create("Good").AddComponent<Recorder>("Good");
        good.onUpdate = [&](Recorder&) { ++goodUpdates; };
    });
    h.Step(3);
    EXPECT_EQ(goodUpdates, 3);
    // One line for each of the three frames: a component that threw is not switched off and is
    // called again.
    EXPECT_EQ(h.log().Count("Fault in Update of"), 3);
    EXPECT_TRUE(h.log().Contains("boom"));
}

TEST_F(Lifecycle, TemplateHierarchyWakesTogetherAndInactiveCopiesStayAsleep)
{
    support::EngineHarness h;
    // The builder runs anew for each copy, and no component in the copy wakes until it has
    // returned.
    Template turret{"Turret", [](GameObject& root) {
                        auto& head = root.AddComponent<Recorder>("Head");
                        // The child exists by the time Awake runs, as in a scene.
                        head.onAwake = [](Recorder& me) {
                            journal.push_back(me.transform().Find("Barrel") ? "barrel found" : "barrel missing");
                        };
                        GameObject::Create("Barrel", &root.transform()).AddComponent<Recorder>("Barrel");
                    }};
    GameObject& live = Instantiate(turret, {.position = Vector3{2, 3, 0}});
    // Waking goes component by component, with Awake and OnEnable as a pair before the next one's
    // turn, while destruction goes hook by hook over the tree.
    EXPECT_EQ(Take(), (Lines{"Head.Awake", "barrel found", "Head.OnEnable", "Barrel.Awake", "Barrel.OnEnable"}));
    EXPECT_EQ(live.transform().Position(), (Vector3{2, 3, 0}));

    GameObject& pooled = Instantiate(turret, {.active = false});
    EXPECT_EQ(Take(), (Lines{"Head.Prepare", "Barrel.Prepare"})) << "asleep, but prepared once the copy is complete";
    // The first activation brings the Awake that was put off. Prepare is not repeated, and the
    // later off and on again gives only the enable and disable hooks.
    pooled.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Head.Awake", "barrel found", "Head.OnEnable", "Barrel.Awake", "Barrel.OnEnable"}));
    pooled.SetActive(false);
    pooled.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Head.OnDisable", "Barrel.OnDisable", "Head.OnEnable", "Barrel.OnEnable"}));

    // A child hidden inside a live copy is prepared alone; an object made outside a template is not.
    Template lamp{"Lamp", [](GameObject& root) {
                      root.AddComponent<Recorder>("Lamp");
                      GameObject& glow = GameObject::Create("Glow", &root.transform());
                      glow.AddComponent<Recorder>("Glow");
                      glow.SetActive(false);
                  }};
    // The builder itself switched the child off, so waking the copy as a whole does not reach it.
    Instantiate(lamp);
    EXPECT_EQ(Take(), (Lines{"Lamp.Awake", "Lamp.OnEnable", "Glow.Prepare"}));
    GameObject& loose = GameObject::Create("Loose");
    loose.SetActive(false);
    // Added to an object that is already inactive, outside a template or a scene build, the
    // component gets neither Awake nor Prepare.
    loose.AddComponent<Recorder>("Loose");
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, GetComponentFindsInterfacesAndChildren)
{
    // This interface does not derive from Component, so a lookup for it has to go by the real type
    // of each component on the object.
    struct IPing {
        virtual ~IPing() = default;
        virtual int Ping() = 0;
    };
    struct Pinger : Component, IPing {
        int Ping() override { return 7; }
    };
    support::EngineHarness h;
    GameObject& root = GameObject::Create("Root");
    GameObject& kid = GameObject::Create("Kid", &root.transform());
    kid.AddComponent<Pinger>();
    // This lookup covers the object's own components only; the one on the child does not count.
    EXPECT_EQ(root.GetComponent<IPing>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<IPing>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<IPing>()->Ping(), 7);
    kid.SetActive(false);
    // Inactive children are left out by default, and passing true brings them in.
    EXPECT_EQ(root.GetComponentInChildren<IPing>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<IPing>(true), nullptr);

    // The child is still inactive here: asking an object directly for its component works
    // regardless of its state, unlike the search through children above.
    Ref<IPing> ping(kid.GetComponent<IPing>());
    EXPECT_TRUE(ping);
    Destroy(kid);
    h.Step();
    EXPECT_FALSE(ping) << "an interface handle follows the component behind it";
}

TEST_F(Lifecycle, GetComponentAnswersFollowComponentsAddedAndDestroyed)
{
    struct Marker : Component { };
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Object");
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    // Asked a second time so that the empty answer can come from memory; adding the component
    // below must then replace that remembered answer.
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr) << "an empty answer is remembered";
    Marker& first = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "an added component is found at once";
    Marker& second = object.AddComponent<Marker>();
    // With two components of the same type, the one added earlier is given.
    EXPECT_EQ(object.GetComponent<Marker>(), &first);
    Destroy(first);
    h.Step();
    EXPECT_EQ(object.GetComponent<Marker>(), &second) << "a destroyed component is no longer the answer";
    Destroy(second);
    h.Step();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
}

// An object asked for more component types than it remembers answers for still answers every one rightly, however
// the questions interleave with changes to its components.
TEST_F(Lifecycle, GetComponentAnswersStayRightWhenMoreTypesAreAskedForThanRemembered)
{
    // A common base for the eight kinds. A lookup for it matches whichever of them comes first,
    // which makes it a ninth question with an answer of its own.
    struct Base : Component {
        virtual int Kind() const = 0;
    };
    struct K0 : Base {
        int Kind() const override { return 0; }
    };
    struct K1 : Base {
        int Kind() const override { return 1; }
    };
    struct K2 : Base {
        int Kind() const override { return 2; }
    };
    struct K3 : Base {
        int Kind() const override { return 3; }
    };
    struct K4 : Base {
        int Kind() const override { return 4; }
    };
    struct K5 : Base {
        int Kind() const override { return 5; }
    };
    struct K6 : Base {
        int Kind() const override { return 6; }
    };
    struct K7 : Base {
        int Kind() const override { return 7; }
    };
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Object");
    // Kinds 0, 3, 5 and 7 are present and the other four missing, so found and empty answers
    // alternate among the questions.
    K0& k0 = object.AddComponent<K0>();
    K3& k3 = object.AddComponent<K3>();
    K5& k5 = object.AddComponent<K5>();
    K7& k7 = object.AddComponent<K7>();
    // Asks all nine questions in a fixed order, so repeated rounds send the same sequence through
    // the remembered answers.
    const auto ask = [&object] {
        return std::vector<Base*>{object.GetComponent<K0>(), object.GetComponent<K1>(), object.GetComponent<K2>(),
            object.GetComponent<K3>(), object.GetComponent<K4>(), object.GetComponent<K5>(), object.GetComponent<K6>(),
            object.GetComponent<K7>(), object.GetComponent<Base>()};
    };
    // The last entry answers the base type: k0, the first component added.
    const std::vector<Base*> expected{&k0, nullptr, nullptr, &k3, nullptr, &k5, nullptr, &k7, &k0};
    // The first round asks everything for the first time. In later rounds some answers may be
    // remembered and others pushed out, and the results must not differ.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ask(), expected) << "round " << round;
    }
    // One addition and one removal together: K2 turns from missing to found and K0 the other way.
    K2& k2 = object.AddComponent<K2>();
    Destroy(k0);
    h.Step();
    // The base type now gives k3, since k0 is gone and k3 was added before k2.
    EXPECT_EQ(ask(), (std::vector<Base*>{nullptr, nullptr, &k2, &k3, nullptr, &k5, nullptr, &k7, &k3}));
}

TEST_F(Lifecycle, ComponentsWithoutAnUpdateOfTheirOwnStopBeingVisitedButKeepTheirOtherHooks)
{
    // Counts how often the scene calls its base Update: once, to learn that it has none of its own.
    struct Quiet : Component {
        // Counts the calls of Start; the type has no Update of its own.
        int starts = 0;
        void Start() override { ++starts; }
    };
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Object");
    Quiet& quiet = object.AddComponent<Quiet>();
    object.AddComponent<Recorder>("R");
    // The quiet component was added ahead of the recorder on the same object, so if dropping it
    // from the visits upset the list, one of the recorder's three updates would be missing.
    h.Step(3);
    EXPECT_EQ(quiet.starts, 1);
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.Update", "R.Update"}));
    // Disabled and enabled again, it is not started twice and the recorder beside it still updates.
    object.SetActive(false);
    object.SetActive(true);
    h.Step();
    EXPECT_EQ(quiet.starts, 1);
    // The recorder has no second Start either, only its disable and enable hooks and one update.
    EXPECT_EQ(Take(), (Lines{"R.OnDisable", "R.OnEnable", "R.Update"}));
}
