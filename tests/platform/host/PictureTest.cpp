/*
 * Renders small scenes into an offscreen window and checks single pixels of the captured picture.
 * The fixture builds one world with a camera, a sun, a ground and a tower; the tests add to it,
 * run frames, capture and look at known places. Ground positions go through OnGround, while the UI
 * test reads pixels directly, counted from the bottom left. Colours are mostly compared with other
 * places or pictures, so that the exact shading does not matter.
 */
#include "platform/host/Window.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

/// Seen from straight above, at 10 pixels a metre on the white ground: north is up and the origin is in the middle.
/// A red tower stands to the east, and the sun throws its shadow to the north.
class PictureTest : public support::EngineTest {
protected:
    PictureTest() {
        // The size is set before the window is made. At a height of 10 m a 90 degree view sees 10
        // m to each side vertically, which spreads 20 m over 200 pixels.
        Screen::SetSize(320, 200);
        m_Window.emplace(Window::Mode::Offscreen);
        Spawn(
            R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera", "FieldOfView": 90}]})");
        // Tilted by 45 degrees, the sun casts shadows as long as things are tall: 3 m for the
        // tower.
        Spawn(R"({"rotation": [45, 0, 0], "components": [{"type": "Light", "Kind": "Directional"}]})");
        Spawn(
            R"({"components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Plane", "Size": [99, 0, 99]}, "Materials": [{"BaseColor": "#999999"}]}]})");
        m_Tower = Spawn(R"({"position": [4, 1.5, 0], "components": [{"type": "MeshRenderer",
            "Mesh": {"Primitive": "Cylinder", "Size": [2, 3, 2]}, "Materials": [{"BaseColor": "#cc0000"}]}]})")
                      ->GetComponent<MeshRenderer>();
    }

    // Runs frames first, so that objects spawned or changed since the last picture take part in
    // it.
    Picture Capture() {
        RunFrames();
        return m_Window->Capture();
    }

    // Converts metres on the ground to a pixel: x = 5.5 becomes 160 + 55 = 215. Things with height
    // appear further out than they stand. At the top of the tower, 7 m below the camera, that
    // pixel shows x = 5.5 * 0.7 = 3.85, which is inside its radius.
    static Color OnGround(const Picture& picture, float x, float z) {
        return picture.At(160 + RoundToInt(x * 10), 100 + RoundToInt(z * 10));
    }
    static bool IsRed(Color color) { return color.r > 0.4f && color.g < 0.1f; }

    // Looks at the red value of each pixel, the first of its four, and ignores differences up to
    // 5.
    static int ChangedPixels(const Picture& before, const Picture& after) {
        int count = 0;
        for (std::size_t red = 0; red < before.Pixels.size(); red += 4) {
            count += Abs(before.Pixels[red] - after.Pixels[red]) > 5;
        }
        return count;
    }

    // Optional, so that the constructor can set the screen size before it opens the window.
    std::optional<Window> m_Window;
    Ref<MeshRenderer> m_Tower;
};

TEST_F(PictureTest, TheWorldIsLitShadowedAndNotMirrored) {
    Spawn(
        R"({"position": [-8, 2, -5], "components": [{"type": "Light", "Tint": "#0000ff", "Intensity": 5, "Range": 5}]})");
    Spawn(
        R"({"position": [-8, 0, 5], "components": [{"type": "ParticleSystem", "Burst": 9, "StartSize": 2, "StartColor": "#ff0000"}]})");
    const Picture picture = Capture();
    const Color sunlit = OnGround(picture, 0, 0);
    EXPECT_TRUE(IsRed(OnGround(picture, 5.5f, 0)));
    // The mirrored place of the tower must show bare ground.
    EXPECT_EQ(OnGround(picture, -5.5f, 0), sunlit);
    // The shadow reaches from the tower to about z = 4, so z = 3 lies inside it. The same distance
    // to the south stays sunlit.
    EXPECT_LT(OnGround(picture, 4, 3).g, sunlit.g * 0.75f);
    EXPECT_EQ(OnGround(picture, 4, -3), sunlit);
    EXPECT_GT(OnGround(picture, -8, -5).b, sunlit.b + 0.2f);
    EXPECT_TRUE(IsRed(OnGround(picture, -8, 5)));
}

TEST_F(PictureTest, ADeformedMeshIsUploadedAgain) {
    const Ref<Mesh> mesh = m_Tower->OwnMesh();
    // This capture also makes sure that the old shape has been drawn before the vertices change;
    // otherwise the test could pass without a second upload.
    ASSERT_TRUE(IsRed(OnGround(Capture(), 5.5f, 0)));
    std::vector<Vector3> vertices = mesh->Vertices();
    // Moves the tower from x = 4 to x = -4, so its picture moves to the mirrored place.
    for (Vector3& vertex : vertices) vertex.x -= 8;
    mesh->SetVertices(vertices);
    const Picture picture = Capture();
    EXPECT_FALSE(IsRed(OnGround(picture, 5.5f, 0)));
    EXPECT_TRUE(IsRed(OnGround(picture, -5.5f, 0)));
}

TEST_F(PictureTest, EveryGraphicsSettingChangesThePicture) {
    // The glow gives bloom something bright to spread.
    m_Tower->OwnMaterial().Glow = Color::Red;
    RenderQuality& quality = RenderQuality::InUse();
    // Beyond the reach of the first cascade.
    Spawn(
        R"({"position": [-13.5, 1, 0], "components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Box", "Size": [3, 4, 1]}}]})");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"cascades", [&] { quality.ShadowCascades = 1; }},
        {"resolution", [&] { quality.ShadowResolution = 256; }},
        {"scale", [&] { quality.RenderScale = 0.5f; }},
        {"bloom", [&] { SpawnWith<PostProcessVolume>(); }},
    };
    for (const auto& [setting, change] : changes) {
        const Picture before = Capture();
        // Two captures without a change must match, or the difference found below would prove
        // nothing. The changes add up: each one is compared with a picture that includes those
        // before it.
        ASSERT_EQ(ChangedPixels(before, Capture()), 0);
        change();
        EXPECT_GT(ChangedPixels(before, Capture()), 30) << setting;
    }
}

TEST_F(PictureTest, TheUiLiesOnTopWithItsFillsMasksAndText) {
    Spawn(R"({"components": [{"type": "Canvas", "ReferenceResolution": [0, 0]}], "children": [
        {"components": [{"type": "RectTransform", "Anchor": "BottomLeft", "Pivot": [0, 0], "Size": [100, 100]},
                        {"type": "Image", "Shape": "Circle", "Color": "#00ff00", "Fill": "Radial", "FillAmount": 0.25}]},
        {"components": [{"type": "RectTransform", "Anchor": "BottomRight", "Pivot": [1, 0], "Size": [60, 60]},
                        {"type": "Image", "Shape": "Triangle"}, {"type": "Mask", "ShowsImage": false}],
         "children": [{"components": [{"type": "Image", "Color": "#0000ff"}]}]},
        {"components": [{"type": "TextLabel", "Text": "▟", "FontSize": 40, "Alignment": "TopLeft", "Color": "#ffff00"}]}]})");
    const Picture picture = Capture();
    EXPECT_EQ(picture.At(70, 70), Color::Green);
    // The quarter fill covers the upper right of the circle around (50, 50). Two of these points
    // lie in other quarters, and the third is about 64 pixels from the centre, outside the radius
    // of 50.
    for (const auto& [x, y] : {std::pair{30, 70}, {70, 30}, {95, 95}}) EXPECT_NE(picture.At(x, y), Color::Green);
    EXPECT_EQ(picture.At(290, 50), Color::Blue);
    // This point is inside the rectangle of the mask but outside its triangle, so the blue child
    // must be cut off there.
    EXPECT_NE(picture.At(265, 50), Color::Blue);
    // The letter is a block that lacks its top left quarter.
    EXPECT_NE(picture.At(7, 188), Color::Yellow);
    EXPECT_EQ(picture.At(23, 188), Color::Yellow);
    EXPECT_EQ(picture.At(7, 165), Color::Yellow);
}

}  // namespace
}  // namespace platform
