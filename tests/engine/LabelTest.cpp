#include "engine/Sketches.h"

#include "engine/Label.h"

namespace simmer::test {
namespace {

/// Each letter is a block of its colour, two units wide; a line is one unit high.
constexpr std::string_view kFont = R"(common lineHeight=1 base=1
page id=0 file="blocks.png"
chars count=4
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1
char id=114 x=0 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2
char id=103 x=2 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2
char id=63 x=4 y=0 width=2 height=1 xoffset=0 yoffset=0 xadvance=2
kerning first=103 second=114 amount=-1
)";

class Labels : public SketchTest {
protected:
    Labels()
    {
        paint("blocks.png", {"RRGGWW"});
        write("blocks.fnt", kFont);
    }
};

TEST_F(Labels, BreakAlignAndMeasure)
{
    struct Case {
        std::string text;
        Align align;
        float wrapWidth;
        Rows expected;
    };
    const Case cases[] = {
        {"rg gr", Align::Left, 0, {"RRGG.GRR"}},
        {"rg  r g", Align::Left, 6, {"RRGG.", "RR.GG"}},
        {"rr\n\ng", Align::Right, 0, {"RRRR", "....", "..GG"}},
        {"rrr g", Align::Center, 6, {"RRRRRR", "..GG.."}},
        {"rrrgg", Align::Left, 5, {"RRRR", "RRGG", "GG.."}},
        {"rg", Align::Left, 1, {"RR", "GG"}},
        {"r\xff\u4e16\ufe0f\r", Align::Left, 0, {"RRWWWW"}},
    };
    for (const auto& [text, align, wrapWidth, expected] : cases) {
        const auto label = placed(Label::create("blocks.fnt", "", align, wrapWidth));
        label->setText(text);
        EXPECT_EQ(drawn(*label, label->size()), expected) << text;
        EXPECT_EQ(label->lineCount(), std::ssize(expected));
    }
}

TEST_F(Labels, FitTheirBoxByPlacingCuttingOrShrinking)
{
    const auto label = placed(Label::create("blocks.fnt", "r g r"));
    label->setBox({6, 3});
    label->setAlign(Align::Right, VerticalAlign::Bottom);
    EXPECT_EQ(drawn(*label, label->size()), (Rows{"......", ".RR.GG", "....RR"}));

    label->setCutAtBox(true);
    label->setAlign(Align::Left, VerticalAlign::Center);
    EXPECT_EQ(drawn(*label, label->size()), (Rows{"......", "RR.GG.", "......"}));

    label->setCutAtBox(false);
    label->setBox({6, 1});
    label->setShrinkToFit(true);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_NEAR(label->endOfText(), 5.8, 0.2);
    EXPECT_EQ(label->size(), (Size{6, 1}));
}

TEST_F(Labels, OutlineAndShadowKeepTheirOwnColour)
{
    const auto label = placed(Label::create("blocks.fnt", "?"), {1, 0});
    label->setColor(kRed.color);
    label->setOutline(kGreen, 1);
    label->setShadow(kBlue, {3, 0});
    EXPECT_EQ(drawn(*label, {6, 1}), Rows{"GRRGBB"});
}

TEST_F(Labels, WithADamagedFontKeepTheirTextAndDrawNothing)
{
    write("cut.fnt", kFont.substr(0, kFont.find("char id=103")));
    write("outside.fnt", fmt::format("{}char id=98 x=5 y=0 width=2 height=1\n", kFont));
    write("junk.ttf", kFont);
    for (const char* name : {"cut.fnt", "outside.fnt", "junk.ttf", "none.fnt"}) {
        const auto label = placed(Label::create({name, 12}, "r"));
        EXPECT_EQ(label->text(), "r");
        EXPECT_EQ(drawn(*label, {2, 1}), Rows{".."});
        EXPECT_TRUE(assets::missing().contains(name));
    }
}

TEST(PackagedFonts, MeasureAlikeInBothArtSetsAndDrawInsideTheirSize)
{
    for (const Font& font : {Font("Fonts/haas22.fnt"), Font("QlassikBold.ttf", 22), Font("Helvetica", 22)}) {
        SCOPED_TRACE(font.name);
        usePackagedArt({2048, 1536});
        const Size large = Label::create(font, "Crème brûlée à gogo")->size();
        usePackagedArt();
        const auto label = placed(Label::create(font, "Crème brûlée à gogo"), {10, 10});
        EXPECT_NEAR(label->width(), large.width, large.width / 25);
        EXPECT_NEAR(label->height(), large.height, 1);

        const Image image = snapshot(*label, {300, 60}).value();
        std::optional<Rect> ink;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (const Rect dot{float(x), float(image.height - 1 - y), 1, 1}; image.at(x, y).alpha > 128)
                    ink = ink.value_or(dot).united(dot);
        ASSERT_TRUE(ink);
        EXPECT_EQ(label->boundingBox().intersected(*ink), *ink);
        EXPECT_GT(ink->width, label->width() - 5);
    }
    EXPECT_TRUE(assets::missing().empty());
}

} // namespace
} // namespace simmer::test
