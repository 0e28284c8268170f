/*
 * Draws small scenes off screen and compares them pixel by pixel, mostly as rows of letters: R, G,
 * B and W for colours, a dot for an empty pixel and a question mark for anything else. The tests
 * cover drawing order, blending, clipping and scaling, and then the GPU's texture memory and draw
 * calls. Scenes are kept a few pixels wide, so each expected row can be worked out by hand.
 */
#include "engine/Sketches.h"

#include "engine/Clip.h"
#include "engine/Shapes.h"
#include "engine/render/Gpu.h"

namespace simmer::test {
namespace {

using Drawing = SketchTest;

Ref<ColorLayer> block(Rgba color, Rect area)
{
    return placed(ColorLayer::create(color, area.size()), area.origin());
}

Ref<Sprite> filledSprite(int side, Rgba color, Vec2 corner = {})
{
    return placed(Sprite::fromTexture(Texture::create(Image::filled(side, side, color))), corner);
}

TEST_F(Drawing, FollowsLocalAndGlobalZ)
{
    const auto parent = block(kRed, {0, 0, 3, 1});
    // The widths differ so that each layer shows one pixel past the one above it. The white block
    // is a child of the lowest layer, yet its global z puts it on top.
    const auto behind = block(kGreen, {0, 0, 4, 1});
    const auto lifted = block({}, {0, 0, 1, 1});
    const auto hidden = block({}, {0, 0, 5, 1});
    parent->addChild(block(kBlue, {0, 0, 2, 1}));
    parent->addChild(behind, -1);
    parent->addChild(hidden);
    hidden->setVisible(false);
    behind->addChild(lifted);
    lifted->setGlobalZ(2);
    EXPECT_EQ(drawn(*parent, {5, 1}), Rows{"WBRG."});
}

TEST_F(Drawing, OffScreenIsUprightWithStraightAlphaAtTheContentScale)
{
    Stage::get().setContentScale(2);
    paint("a.png", {"RGBB", "B.BB"});
    // At a content scale of 2 the 1 x 1 area covers 2 x 2 pixels of the picture, and x = 1 shifts
    // it by two pixels.
    const auto sprite = placed(Sprite::create("a.png", {0, 0, 1, 1}), {1, 0});
    EXPECT_EQ(drawn(*sprite, {2, 1}), (Rows{"..RG", "..B."}));
    sprite->setOpacity(100);
    // The red stays at full strength beside an alpha of 100; premultiplied pixels would have a
    // darker red.
    EXPECT_EQ(snapshot(*sprite, {2, 1})->at(2, 0), (Rgba{kRed.color, 100}));
    EXPECT_FALSE(snapshot(*sprite, {0, 5}));
}

TEST_F(Drawing, TintsAddsAndGreys)
{
    const auto ground = block(kBlue, {0, 0, 3, 1});
    const auto tinted = filledSprite(1, {});
    const auto glow = filledSprite(1, kRed, {1, 0});
    const auto grey = filledSprite(1, kGreen, {2, 0});
    tinted->setColor(kGreen.color);
    glow->setBlend(Blend::Additive);
    grey->setGreyed(true);
    for (const auto& sprite : {tinted, glow, grey})
        ground->addChild(sprite);
    const Image image = snapshot(*ground, {3, 1}).value();
    EXPECT_EQ(image.at(0, 0), kGreen);
    EXPECT_EQ(image.at(1, 0), (Rgba{{255, 0, 255}}));
    EXPECT_EQ(image.at(2, 0), (Rgba{{182, 182, 182}}));
}

TEST_F(Drawing, NineSlicesKeepTheirCornersAndBarsGrowFromTheLeft)
{
    paint("a.png", {"RWWWG", "WWWWW", "WWWWW", "WWWWW", "BWWW."});
    const auto slice = placed(NineSlice::create("a.png", {7, 4}));
    EXPECT_EQ(drawn(*slice, {7, 4}), (Rows{"RWWWWWG", "WWWWWWW", "WWWWWWW", "BWWWWW."}));

    paint("b.png", {"RG", "BW"});
    const auto bar = placed(ProgressBar::create("b.png"));
    bar->setPercentage(50);
    EXPECT_EQ(drawn(*bar, {2, 2}), (Rows{"R.", "B."}));
    // Values above 100 show the full bar and no more, so the third column stays empty.
    bar->setPercentage(250);
    EXPECT_EQ(drawn(*bar, {3, 2}), (Rows{"RG.", "BW."}));
}

TEST_F(Drawing, ClipsNestUnderMovedAndScaledParents)
{
    const auto corner = Shapes::create();
    const Vec2 concave[] = {{1, 1}, {1, 2}, {0, 2}, {0, 0}, {3, 0}, {3, 1}};
    corner->fillPolygon(concave, {kBlack});
    const auto strip = Shapes::create();
    strip->fillRect({0.5f, 0, 9, 9}, {kBlack});

    const auto outer = StencilClip::create(corner);
    const auto inner = StencilClip::create(strip);
    // The scale of 2 also applies to the clip, which covers x from 1 to 5 and y from 0 to 3 in
    // pixels. That leaves the top row empty. The strip's edge at 0.5 lands on pixel 2, so one
    // column of red remains.
    const auto window = placed(RectClip::create({0, 0, 2, 1.5f}), {1, 0});
    window->setScale(2);
    window->addChild(outer);
    outer->addChild(block(kRed, {-9, -9, 20, 20}));
    outer->addChild(inner);
    inner->addChild(block(kGreen, {-9, -9, 20, 20}));
    // Drawn after the inner clip, this shows that the outer shape is back in force: white fills
    // the notch's two columns and not the strip's area.
    outer->addChild(block({}, {0, 1, 9, 9}));
    const auto root = Node::create();
    root->addChild(window);
    root->addChild(block(kBlue, {6, 0, 1, 4}));
    EXPECT_EQ(drawn(*root, {7, 4}), (Rows{"......B", ".WW...B", ".RGGG.B", ".RGGG.B"}));
}

TEST_F(Drawing, TheSceneIsLetterboxedAndCutAtTheBars)
{
    // The block is 512 wide right of zero and covers 4 pixels, so a pixel stands for 128 units and
    // the height of 384 fills the lower 3 rows. Its long left part must not reach the two bar
    // columns.
    runEmptyScene().addChild(block(kRed, {-5000, 0, 5512, 384}));
    Stage::get().setPixelSize({12, 6});
    const Rows rows = rowsOf(screenshot().value());
    EXPECT_EQ(rows[2], "????????????");
    EXPECT_EQ(rows[3], "??RRRR??????");
}

TEST_F(Drawing, TilesShowNoSeamsAndNoNeighboursAtAnyZoom)
{
    const auto floor = Node::create();
    for (int i = 0; i < 64; ++i) {
        floor->addChild(filledSprite(8, kRed, Vec2{float(i % 8), float(i / 8)} * 8));
        // A green tile lies under each red one, so a gap between red tiles would show as green. At
        // the smallest zoom the floor still reaches 64 * 0.4 - 1.3 = 24.3, past the 20 pixels
        // checked.
        floor->addChild(filledSprite(8, kGreen, Vec2{float(i % 8), float(i / 8)} * 8), -1);
    }
    floor->setPosition({-1.3f, -0.6f});
    for (float zoom = 0.4f; zoom < 3; zoom += 0.137f) {
        floor->setScale(zoom);
        EXPECT_EQ(drawn(*floor, {20, 20}), Rows(20, std::string(20, 'R'))) << zoom;
    }
}

TEST_F(Drawing, ComingAndGoingPicturesShareOneDrawCallInBoundedMemory)
{
    paint("kept.png", {"RG"});
    paint("rare.png", {"WB"});
    const auto root = placed(Sprite::create("kept.png"));
    const auto rare = placed(Sprite::create("rare.png"));
    EXPECT_EQ(drawn(*rare, {2, 1}), Rows{"WB"});
    // Each round brings four new 200 x 200 pictures, about 640 kB at 4 bytes a pixel. Keeping all
    // 40 rounds would take over 25 MB, far above the limit of 8 MB below.
    for (int round = 0; round < 40; ++round) {
        root->removeAllChildren();
        for (int i = 0; i < 4; ++i)
            root->addChild(filledSprite(200, round % 2 ? kBlue : kGreen, {2, 0}));
        wait(1);
        ASSERT_EQ(drawn(*root, {3, 1}), Rows{round % 2 ? "RGB" : "RGG"});
    }
    EXPECT_LT(Gpu::get()->textureBytes(), 8u << 20);

    root->addChild(rare);
    rare->setX(2);
    EXPECT_EQ(drawn(*root, {4, 1}), Rows{"RGWB"});
    // Drawn a second time so that the count comes from a frame in which the returning picture was
    // already in use.
    drawn(*root, {4, 1});
    EXPECT_EQ(Gpu::get()->drawCalls(), 1);
}

TEST_F(Drawing, ABackdropTakesHalfTheMemoryAndKeepsItsColourOnAverage)
{
    const Color sand{217, 203, 188};
    const auto backdrop = filledSprite(1501, {sand});
    // Single pixels may miss the colour at 2 bytes each, so the picture is averaged down to one
    // pixel before comparing.
    const Color seen = snapshot(*backdrop, {8, 8})->resized(1, 1).at(0, 0).color;
    EXPECT_NEAR(seen.r, sand.r, 1);
    EXPECT_NEAR(seen.g, sand.g, 1);
    EXPECT_NEAR(seen.b, sand.b, 1);
    EXPECT_EQ(Gpu::get()->textureBytes(), 1501u * 1501 * 2);
}

TEST_F(Drawing, MoreThanAPageHoldsIsStillDrawnAndLaterFreed)
{
    const auto root = Node::create();
    for (int i = 0; i < 8; ++i) {
        // Each sprite starts one pixel right of the last and covers the rest of it, so all eight
        // must be drawn for the stripes to appear.
        const auto sprite = filledSprite(1000, i % 2 ? kBlue : kRed, {float(i), 0});
        sprite->texture()->markAsSheet();
        root->addChild(sprite);
    }
    for (int frame = 0; frame < 2; ++frame, step())
        EXPECT_EQ(drawn(*root, {8, 1}), Rows{"RBRBRBRB"});
    const std::size_t crowded = Gpu::get()->textureBytes();
    root->removeAllChildren();
    // The textures lose their last users here, and the memory is measured after one more frame and
    // drawing.
    step();
    drawn(*root, {1, 1});
    EXPECT_LT(Gpu::get()->textureBytes(), crowded);
}

} // namespace
} // namespace simmer::test
