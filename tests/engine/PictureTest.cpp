#include "engine/Sketches.h"

#include "engine/ParticleEmitter.h"

namespace simmer::test {
namespace {

using testing::ElementsAre;
using Pictures = SketchTest;

std::string propertyList(const std::string& entries)
{
    return "<plist><dict>" + entries + "</dict></plist>";
}

std::string atlasWithFrame(const std::string& box)
{
    return propertyList("<key>frames</key><dict><key>Pot</key><dict><key>frame</key><string>" + box +
                        "</string><key>offset</key><string>{-1,0.5}</string>"
                        "<key>sourceSize</key><string>{4,3}</string></dict></dict>");
}

TEST_F(Pictures, AreDecodedByContentAndRefusedWhenCutOffOrTooLarge)
{
    for (const std::string name : {"a.png", "a.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Image::filled(40, 24, kRed).save(folder_ / name));
        const Bytes file = readFile(folder_ / name).value();
        const auto image = Image::decode(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->height, 24);
        EXPECT_GT(image->at(39, 23).color.r, 250);
        EXPECT_FALSE(Image::decode(file, 39));

        // A PNG's last bytes are only checksums and its end mark.
        const std::size_t needed = file.size() - (name == "a.png" ? 21 : 0);
        for (std::size_t length = 0; length < needed; length += 7)
            EXPECT_FALSE(Image::decode(ByteView(file).first(length))) << length;
    }
    ASSERT_TRUE(renameFile(folder_ / "a.jpg", folder_ / "photo.png"));
    EXPECT_TRUE(textures::load("photo.png"));
    EXPECT_FALSE(Image().save(folder_ / "empty.png"));
}

TEST_F(Pictures, ShrinkWithoutTakingTheColourOfClearPixels)
{
    const Image half = sketch({"R.GG", "R.GG"}).resized(2, 1);
    EXPECT_EQ(half.at(0, 0), (Rgba{kRed.color, 128}));
    EXPECT_EQ(half.at(1, 0), kGreen);
}

TEST_F(Pictures, MissingOnesGiveNullAndALineWhileProbesStayQuiet)
{
    EXPECT_FALSE(Sprite::create(""));
    EXPECT_FALSE(textures::hasFrame("Pan"));
    EXPECT_TRUE(log_.empty());

    write("bad.png", "not a picture");
    EXPECT_FALSE(Sprite::create("late.png"));
    EXPECT_FALSE(NineSlice::create("bad.png"));
    EXPECT_FALSE(ProgressBar::create(frame("Pan")));
    EXPECT_EQ(log_.size(), 3u);
    EXPECT_THAT(assets::missing(), ElementsAre("Pan", "bad.png", "late.png"));

    Stage::get().setContentScale(2);
    paint("late.png", {"RRRR", "RRRR"});
    EXPECT_EQ(Sprite::createOrEmpty("late.png")->size(), (Size{2, 1}));
}

TEST_F(Pictures, TheCacheSharesPurgesAndOutlivesTheFile)
{
    // As downloads and photos are, the files are outside the package.
    assets::setPackageRoot(folder_ / "package");
    assets::setSearchPaths({folder_.path()});
    paint("used.png", {"RG"});
    paint("unused.png", {"B"});
    const auto sprite = placed(Sprite::create("used.png"));
    const Weak<Texture> unused = textures::load("unused.png");
    step();
    textures::purgeUnused();
    EXPECT_FALSE(unused);
    EXPECT_EQ(textures::load(folder_ / "used.png").get(), sprite->texture());

    paint("used.png", {"WWW"});
    textures::forget("used.png");
    EXPECT_EQ(textures::load("used.png")->size().width, 3);
    wait(5);
    EXPECT_THAT(drawn(*sprite, {2, 1}), ElementsAre("RG"));
}

TEST_F(Pictures, PackagedOnesAreReadAgainAndGoClearIfThePackageChanged)
{
    paint("kept.png", {"RG"});
    paint("changed.png", {"RG"});
    const auto kept = textures::load("kept.png");
    const auto changed = textures::load("changed.png");
    paint("changed.png", {"W"});
    wait(5);
    EXPECT_EQ(kept->toImage().pixels, sketch({"RG"}).pixels);
    EXPECT_EQ(changed->toImage().pixels, Bytes(2 * Image::kChannels));
}

TEST_F(Pictures, AsynchronousLoadsAnswerOnceOnALaterFrame)
{
    paint("a.png", {"R"});
    std::vector<Texture*> answers;
    const auto keep = [&](Texture* texture) { answers.push_back(texture); };
    textures::loadAsync("a.png", [&](Texture* texture) {
        keep(texture);
        textures::loadAsync("a.png", keep);
    });
    textures::loadAsync("none.png", keep);
    textures::waitForLoads();
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_TRUE(textures::isLoading());
    step(3);
    Texture* loaded = textures::load("a.png");
    EXPECT_THAT(answers, ElementsAre(loaded, nullptr, loaded));
    EXPECT_FALSE(textures::isLoading());
}

TEST_F(Pictures, ATrimmedFrameKeepsItsSizeAndIsHitWhereItIsDrawn)
{
    paint("kitchen.png", {"BBBB", "BRGB", "BR.B"});
    for (const auto& damaged :
         {atlasWithFrame("{{3,1},{2,2}}"), atlasWithFrame("{{1,1}}"), std::string("<plist><di")}) {
        write("kitchen.plist", damaged);
        EXPECT_FALSE(textures::addAtlas("kitchen.plist")) << damaged;
    }
    write("kitchen.plist", atlasWithFrame("{{1,1},{2,2}}"));
    ASSERT_TRUE(textures::addAtlas("kitchen.plist"));

    const auto pot = placed(Sprite::create(frame("Pot")));
    EXPECT_EQ(drawn(*pot, pot->size()), (Rows{"RG..", "R...", "...."}));
    pot->setFlippedX(true);
    EXPECT_EQ(drawn(*pot, pot->size()), (Rows{"..GR", "...R", "...."}));
    EXPECT_TRUE(pot->isOpaqueAt({3.5f, 1.5f}));
    EXPECT_FALSE(pot->isOpaqueAt({2.5f, 1.5f}));
    EXPECT_FALSE(pot->isOpaqueAt({0.5f, 1.5f}));
    pot->setOpacity(127);
    EXPECT_FALSE(pot->isOpaqueAt({3.5f, 1.5f}));
}

TEST_F(Pictures, SparksTrailOrFollowAndFinish)
{
    paint("spark.png", {"W"});
    const auto number = [](const char* key, float value) {
        return fmt::format("<key>{}</key><real>{}</real>", key, value);
    };
    const std::string spark = "<key>textureFileName</key><string>spark.png</string>" + number("lifespan", 1) +
                              number("duration", 0.5f) + number("emissionRate", 600) + number("startSize", 2) +
                              number("startBlue", 0) + number("startGreen", 0);
    write("flood.plist", propertyList(spark + number("maxParticles", 1e9f)));
    write("puff.plist", propertyList(spark + number("maxParticles", 3)));
    EXPECT_FALSE(ParticleEmitter::create("flood.plist"));
    EXPECT_FALSE(ParticleEmitter::create("none.plist"));

    const auto emitter = placed(ParticleEmitter::create("puff.plist"), {1, 1});
    emitter->setRemoveWhenFinished(true);
    Scene& scene = runEmptyScene();
    scene.addChild(emitter);
    wait(0.75f);
    EXPECT_EQ(emitter->sparkCount(), 3);
    emitter->setX(4);
    EXPECT_THAT(drawn(scene, {5, 1}), ElementsAre("RR..."));
    emitter->setSpace(ParticleEmitter::Space::Emitter);
    EXPECT_THAT(drawn(scene, {5, 1}), ElementsAre("...RR"));
    wait(0.5f);
    EXPECT_FALSE(emitter->parent());
}

} // namespace
} // namespace simmer::test
