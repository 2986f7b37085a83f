/*
 * Checks which world renderers are drawn in a frame and in what order. Probes stand in for real
 * renderers: each appends its letter to a string owned by the test, so after Shoot the string
 * spells the draw order, and a missing letter means no finished draw. A table covers the sorting
 * keys pair by pair, and the remaining tests cover custom layers, disabled objects, several
 * cameras and a renderer that faults.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Fault.h"

#include "RenderFixture.h"

#include <string>

namespace {

using rendertest::RenderFixture;

/// Draws nothing; writes its letter into the shared record when drawn, so a frame's order can be read.
class Probe : public engine::WorldRenderer {
public:
    Probe(char letter, std::string* record)
        : letter_(letter)
        , record_(record)
    {
    }
    void Draw(engine::RenderContext&, const engine::Camera&) override
    {
        // The fault comes before the letter is added, so a faulty probe leaves no trace in the
        // record.
        if (isFaulty) {
            engine::RaiseFault("probe fault");
        }
        *record_ += letter_;
    }
    bool isFaulty = false;

private:
    char letter_;
    // Borrowed from the test; the string must be alive whenever a frame is shot.
    std::string* record_;
};

struct Placement {
    const char* layer;
    int order;
    float z;
};

struct SortCase {
    const char* name;
    Placement first; ///< created first, letter 'a'
    Placement second; ///< created second, letter 'b'
    const char* expected;
};

class WorldRendererSorting : public RenderFixture, public ::testing::WithParamInterface<SortCase> { };

TEST_P(WorldRendererSorting, DrawsByLayerThenOrderThenDepthThenCreation)
{
    const SortCase& c = GetParam();
    std::string record;
    auto place = [&](char letter, const Placement& p) {
        auto& go = engine::GameObject::Create(std::string(1, letter));
        go.transform().localPosition = {0, 0, p.z};
        auto& probe = go.AddComponent<Probe>(letter, &record);
        probe.sortingLayerName = p.layer;
        probe.sortingOrder = p.order;
    };
    // 'a' is created before 'b' in every row, so "ba" proves that a sorting key overrode creation
    // order, and "ab" is what a full tie gives.
    place('a', c.first);
    place('b', c.second);
    Shoot();
    EXPECT_EQ(record, c.expected);
}

// The keys apply in turn: layer, then order, then depth, then creation. Object at order -50 still
// draws after Background at order 50, and order 0 at z -9 draws before order 1 at z 9. Within
// equal orders the larger z is drawn first, so z 4 comes before z -1. An unknown layer name is
// placed where Default is, above Background and below Object.
INSTANTIATE_TEST_SUITE_P(Table, WorldRendererSorting,
    ::testing::Values(SortCase{"LayerBeatsOrder", {"Object", -50, 0}, {"Background", 50, 0}, "ba"},
        SortCase{"LaterLayerOnTop", {"Effect", 0, 0}, {"Default", 0, 0}, "ba"},
        SortCase{"OrderWithinALayer", {"Default", 3, 0}, {"Default", 2, 0}, "ba"},
        SortCase{"NegativeOrder", {"Default", 0, 0}, {"Default", -1, 0}, "ba"},
        SortCase{"FartherZFirst", {"Default", 0, -1}, {"Default", 0, 4}, "ba"},
        SortCase{"OrderBeatsDepth", {"Default", 1, 9}, {"Default", 0, -9}, "ba"},
        SortCase{"TiesGoByCreation", {"Default", 0, 0}, {"Default", 0, 0}, "ab"},
        SortCase{"UnknownLayerSortsAsDefault", {"Object", 0, 0}, {"NoSuchLayer", 0, 0}, "ba"},
        SortCase{"UnknownLayerAboveBackground", {"NoSuchLayer", -99, 0}, {"Background", 99, 0}, "ba"}),
    [](const ::testing::TestParamInfo<SortCase>& param) { return std::string(param.param.name); });

TEST_F(RenderFixture, UnknownSortingLayerLogsOnce)
{
    std::string record;
    auto& probe = engine::GameObject::Create("p").AddComponent<Probe>('p', &record);
    probe.sortingLayerName = "Nebula";
    // This query and the two frames below all resolve the unknown name, yet the log may hold one
    // line for it.
    EXPECT_EQ(probe.SortingLayerValue(), *engine::SortingLayers::Find("Default"));
    Shoot();
    Shoot();
    EXPECT_EQ(h.log().Count("'Nebula'"), 1);
}

TEST_F(RenderFixture, TheGameCanSetItsOwnLayers)
{
    engine::SortingLayers::SetNames({"Far", "Near"});
    // Default was not in the list that was passed, but it is added at the front, which makes three
    // names.
    ASSERT_EQ(engine::SortingLayers::Names().size(), 3u);
    EXPECT_EQ(engine::SortingLayers::Names().front(), "Default");
    std::string record;
    auto& near = engine::GameObject::Create("n").AddComponent<Probe>('n', &record);
    near.sortingLayerName = "Near";
    auto& far = engine::GameObject::Create("f").AddComponent<Probe>('f', &record);
    far.sortingLayerName = "Far";
    auto& plain = engine::GameObject::Create("d").AddComponent<Probe>('d', &record);
    // A high order cannot lift the probe out of its layer: Default is lowest here, so 'd' is drawn
    // first although it was created last.
    plain.sortingOrder = 1000;
    Shoot();
    EXPECT_EQ(record, "dfn");
}

TEST_F(RenderFixture, OnlyEnabledRenderersOnActiveObjectsDraw)
{
    std::string record;
    auto& parent = engine::GameObject::Create("parent");
    auto& child = engine::GameObject::Create("child", &parent.transform());
    auto& a = engine::GameObject::Create("a").AddComponent<Probe>('a', &record);
    auto& b = child.AddComponent<Probe>('b', &record);
    auto& c = engine::GameObject::Create("c").AddComponent<Probe>('c', &record);
    // The record is emptied before the shot, so the result holds the letters of a single frame.
    auto drawn = [&] {
        record.clear();
        Shoot();
        return record;
    };
    EXPECT_EQ(drawn(), "abc");

    a.SetEnabled(false);
    // 'b' stays enabled itself; it drops out because its object's parent is inactive.
    parent.SetActive(false);
    EXPECT_EQ(drawn(), "c");
    EXPECT_EQ(renderer().lastWorldDrawCount(), 1);

    a.SetEnabled(true);
    parent.SetActive(true);
    EXPECT_EQ(drawn(), "abc");

    engine::Destroy(c.gameObject());
    (void)b;
    // A frame is stepped after Destroy, so the next shot is taken once the removal has gone
    // through.
    h.Step();
    EXPECT_EQ(drawn(), "ab");
}

TEST_F(RenderFixture, EveryCameraDrawsTheWorldInDepthOrder)
{
    std::string record;
    engine::GameObject::Create("a").AddComponent<Probe>('a', &record);
    auto& second = engine::GameObject::Create("Second Camera").AddComponent<engine::Camera>();
    second.depth = 1.0f;
    Shoot();
    // One probe and two cameras give two letters, one for each camera's pass over the world.
    EXPECT_EQ(record, "aa");
    second.SetEnabled(false);
    record.clear();
    Shoot();
    EXPECT_EQ(record, "a");
}

TEST_F(RenderFixture, AFaultingRendererEndsOnlyItsOwnDraw)
{
    std::string record;
    engine::GameObject::Create("a").AddComponent<Probe>('a', &record);
    engine::GameObject::Create("bad").AddComponent<Probe>('x', &record).isFaulty = true;
    engine::GameObject::Create("c").AddComponent<Probe>('c', &record);
    Shoot();
    // 'c' comes after the faulty probe in creation order, so its letter shows that the frame
    // carried on past the fault.
    EXPECT_EQ(record, "ac");
    EXPECT_TRUE(h.log().Contains("probe fault"));
}

} // namespace
