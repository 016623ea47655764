/*
 * Spawns small canvases from JSON text and checks where their rectangles, draw quads and ray hits
 * end up. A test builds its scene through the fixture, changes the screen, an anchor or an object,
 * and reads the result from the rectangle itself or from a freshly built draw list. The expected
 * numbers rest on a screen that starts at 1280 by 720 and on corners counted from the bottom left
 * by way of the top left.
 */
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using support::Near;

class LayoutTest : public support::EngineTest {
protected:
    // The fields are pasted right behind the Canvas type, so text that is not empty has to begin
    // with a comma.
    Ref<SceneObject> SpawnCanvas(const std::string& children, const std::string& fields = "") {
        return Spawn(R"({"name": "UI", "components": [{"type": "Canvas")" + fields + R"(}], "children": [)" + children +
                     "]}");
    }
    // The name must belong to an object in the scene, because the result of the search is
    // dereferenced unchecked.
    static Ref<RectTransform> RectOf(std::string_view name) { return Scene::Find(name)->GetComponent<RectTransform>(); }
    static DrawList Draw() {
        DrawList list;
        BuildDrawList(list);
        return list;
    }
};

constexpr const char* kCornerBox = R"({"name": "Box", "components": [
    {"type": "RectTransform", "Anchor": "BottomRight", "Position": [-100, 60], "Size": [80, 40]}, {"type": "Image"}]})";

TEST_F(LayoutTest, AnchorsAndScaleFollowTheScreen) {
    SpawnCanvas(kCornerBox);
    // The anchor is at (1280, 0), so the centre lies at (1180, 60), and half of 80 by 40 below and
    // left of it is (1140, 40).
    EXPECT_TRUE(Near(RectOf("Box")->WorldCorners()[0], {1140, 40, 0}));
    Screen::SetSize(2400, 1080);
    const DrawQuad quad = Draw().at(0).Quad;
    // The scale follows the height here: 1080 / 720 = 1.5, while the width would give 1.875. The
    // centre moves to (2400 - 150, 90), and the half size grows to 60 by 30.
    EXPECT_TRUE(Near(quad.Corners[0], {2190, 60, 0}, 0.01f));
    EXPECT_TRUE(Near(quad.Corners[2], {2310, 120, 0}, 0.01f));
    // The quad keeps its size in canvas units; the scale shows in the corners alone.
    EXPECT_EQ(quad.Size, (Vector2{80, 40}));
    // The point is 30 pixels right of the centre at (2250, 90), and 30 / 1.5 = 20 local units.
    EXPECT_EQ(RectOf("Box")->ScreenPointToLocal({2280, 90}, nullptr), (Vector2{20, 0}));
}

TEST_F(LayoutTest, ATextOnAMerePointStillScalesWithTheScreen) {
    SpawnCanvas(R"({"components": [{"type": "RectTransform"}, {"type": "TextLabel", "Text": "Go"}]})");
    Screen::SetSize(2560, 1440);
    const DrawQuad quad = Draw().at(0).Quad;
    // Twice the starting height gives a scale of 2. The check on the height below keeps an empty
    // quad from passing, since zero equals twice zero.
    EXPECT_EQ((quad.Corners[2] - quad.Corners[0]).XY(), quad.Size * 2);
    EXPECT_GT(quad.Size.y, 0);
}

TEST_F(LayoutTest, AnOverlayIgnoresTheObjectThatItHangsOn) {
    const auto holder = Spawn(R"({"position": [5, 6, 7], "rotation": [10, 70, 0], "scale": [2, 2, 2]})");
    // Keeping the local pose would let the holder's offset, turn and scale act on the canvas if
    // the overlay took any notice of its parent.
    SpawnCanvas(kCornerBox)->SetParent(holder, Keep::LocalPose);
    EXPECT_TRUE(Near(Draw().at(0).Quad.Corners[0], {1140, 40, 0}, 0.01f));
}

TEST_F(LayoutTest, MovingTheObjectAndMovingTheRectangleAgree) {
    SpawnCanvas(kCornerBox);
    const auto box = RectOf("Box");
    box->Owner().SetLocalPosition({0.1f, 10, 0});
    RunFrames(2);
    // Exact equality after two frames shows that the layout does not write a rounded position back
    // to the object.
    EXPECT_EQ(box->Owner().LocalPosition(), (Vector3{0.1f, 10, 0}));
    // Local positions count from the parent's centre and anchored ones from the anchor, which is
    // 640 right of and 360 below that centre: 0.1 - 640 = -639.9 and 10 + 360 = 370.
    EXPECT_TRUE(Near(ToVector3(box->AnchoredPosition()), {-639.9f, 370, 0}));

    box->SetAnchoredPosition({-0.3f, 0.7f});
    RunFrames();
    const auto copy = Instantiate(box, {.Parent = box->Owner().Parent()});
    for (const auto& each : {box, copy}) {
        EXPECT_EQ(each->AnchoredPosition(), (Vector2{-0.3f, 0.7f}));
        EXPECT_TRUE(Near(each->Owner().Position(), {1279.7f, 0.7f, 0}, 0.001f));
    }
}

TEST_F(LayoutTest, AStretchedBarFollowsItsAnchorsAtOnce) {
    SpawnCanvas(R"({"name": "Bar", "components": [{"type": "RectTransform", "Anchor": "Stretch", "Size": [0, -20]}],
                    "children": [{"name": "Cap", "components": [{"type": "RectTransform", "Anchor": "Right", "Size": [10, 10]}]}]})");
    RectOf("Bar")->SetAnchorMax({0.25f, 1});
    // A stretched size is added to the span of the anchors: 0.25 * 1280 + 0 = 320 and 720 - 20 =
    // 700. No frame runs in between, so the reads themselves must see the new anchor.
    EXPECT_EQ(RectOf("Bar")->Size(), (Vector2{320, 700}));
    EXPECT_TRUE(Near(Scene::Find("Cap")->Position(), {320, 360, 0}));
    // The bounds include the child: Cap is centred on the right edge and sticks out by 5, hence a
    // width of 325. The origin is the centre of the canvas.
    EXPECT_EQ(RectOf("Bar")->BoundsRelativeTo(*RectOf("UI")), (Rect{-640, -350, 325, 700}));
}

TEST_F(LayoutTest, AListLinesUpAsManyRowsAsAsked) {
    Provide("templates/row", R"({"components": [{"type": "RectTransform", "Size": [100, 30]}, {"type": "Image"}]})");
    SpawnCanvas(R"({"name": "List", "components": [{"type": "ListLayout", "Spacing": 5, "Padding": 10}]})");
    const auto row = Spawn(R"({"template": "templates/row"})");
    // The counts shrink and then grow, so rows left over from an earlier round would show up in
    // the size of the list.
    for (const int count : {4, 2, 3}) {
        RebuildChildren(*Scene::Find("List"), row, count);
        const DrawList list = Draw();
        ASSERT_EQ(list.size(), size_t(count));
        // The first row's top is at 720 - 10 = 710, and each further row lies 30 + 5 lower, so the
        // last of four has its top at 605.
        EXPECT_TRUE(Near(list.back().Quad.Corners[1], {10, 710 - 35.0f * (count - 1), 0}));
    }
}

TEST_F(LayoutTest, GraphicsAreDrawnInOrderThroughGroupsAndMasks) {
    // Spawned first but sorted higher, so the text has to come last in the list whatever the order
    // of creation.
    Spawn(R"({"components": [{"type": "Canvas", "SortingOrder": 1}, {"type": "TextLabel", "Text": "On top"}]})");
    SpawnCanvas(R"({"components": [{"type": "CanvasGroup", "Alpha": 0.5}, {"type": "Mask", "ShowsImage": false},
                                   {"type": "Image", "Shape": "Circle"}],
                    "children": [{"components": [{"type": "Image", "Fill": "Radial", "FillAmount": 0.25}]},
                                 {"active": false, "components": [{"type": "Image"}]},
                                 {"components": [{"type": "Image", "Color": "#ffffff00"}]}]})");
    const DrawList list = Draw();
    // One image and the text remain: the mask hides its own circle, the second child is inactive
    // and the third is fully transparent.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Tint.a, 0.5f);
    EXPECT_EQ(std::get<DrawShape>(list[0].Content).FillAmount, 0.25f);
    EXPECT_EQ(list[0].Mask.value().Outline.Form, Shape::Circle);
    EXPECT_EQ(std::get<DrawText>(list[1].Content).Text, "On top");
}

/// Looks along z from the origin, with 100 pixels for each metre at a depth of one metre.
struct PinholeCamera final : CanvasCamera {
    Ray ScreenPointToRay(Vector2 point) const override { return {{}, ToVector3(point / 100, 1)}; }
    // Inverts the ray above and keeps the depth in z, which is negative for a point behind the
    // camera.
    Vector3 WorldToScreenPoint(Vector3 point) const override { return ToVector3(point.XY() * 100 / point.z, point.z); }
};

TEST_F(LayoutTest, AWorldSpaceCanvasIsSeenAndHitThroughTheCamera) {
    const auto sign = Spawn(R"({"position": [4, 4, 2], "scale": [0.01, 0.01, 0.01], "components": [
        {"type": "Canvas", "Mode": "WorldSpace"}, {"type": "RectTransform", "Size": [200, 100]}, {"type": "Image"}]})");
    EXPECT_TRUE(Draw().empty()) << "without a camera";
    SetMainCanvasCameraFinder([]() -> const CanvasCamera* { return &Service<PinholeCamera>(); });
    // The sign is 2 by 1 metres, so its top right corner is at (5, 4.5, 2), which projects to 5 *
    // 100 / 2 = 250 and 4.5 * 100 / 2 = 225.
    EXPECT_TRUE(Near(Draw().at(0).Quad.Corners[2], {250, 225, 2}));

    std::vector<UiRaycastResult> hits;
    RaycastUi({249, 224}, hits);
    EXPECT_EQ(hits.size(), 1u);
    // The same vector is passed again, so the call must also drop the earlier hit to leave it
    // empty.
    RaycastUi({251, 224}, hits);
    EXPECT_TRUE(hits.empty());
    sign->SetPosition({4, 4, -2});
    EXPECT_TRUE(Draw().empty()) << "behind the camera";
}

}  // namespace
}  // namespace platform
