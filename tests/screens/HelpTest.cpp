/*
 * Checks the help screen from its strings up to taps on it. Two plain tests feed text to the
 * splitter and the section parser, while the fixture's tests drive an open view. The fixture
 * writes a help file into the cache directory, opens the view on it and finds nodes by their text.
 * Opened links are read back from the calls the host recorded.
 */
#include "engine/Input.h"
#include "screens/account/HelpTexts.h"
#include "screens/account/HelpView.h"
#include "support/GameTest.h"
#include "support/LogRecorder.h"

namespace simmer::test {
namespace {

using testing::ElementsAre, testing::IsEmpty;

TEST(HelpTexts, AnswersAreCutAtLinksAndAddresses)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"Write to a@b.c or see http://x.y/z today", {"Write to", "mailto:a@b.c", "or see ", "http://x.y/z", " today"}},
        {"http://x\nhttp://a@b.c", {"", "http://x", "\n", "http://a@b.c", ""}},
        {"see https://x.y", {"see https://x.y"}},
        {"ab@c.d", {"mailto:ab@c.d"}},
        {"(a@b.c)", {"mailto:a@b.c"}},
        {"a@b.c,d@e.f", {"mailto:a@b.c", "d@e.f"}},
        {"x.y@z now.", {"x.y@z now."}},
        {"@b.c", {"@b.c"}},
    };
    for (const auto& [answer, pieces] : cases)
        EXPECT_EQ(ExplodeStringToTokens(answer), pieces) << answer;
}

TEST(HelpTexts, AnyElementNamesWillDoAndEmptySectionsAreLeftOut)
{
    // The element b has a title but no questions, so it yields no section. A missing title,
    // question or answer becomes an empty string, and the spaces in " x " survive.
    EXPECT_THAT(
        parseHelpSections(R"(<a><b title="None"/><c><d question="Q &amp; A"><e/></d>text<f answer=" x "/></c></a>)"),
        ElementsAre(HelpSection{"", {{"Q & A", ""}, {"", " x "}}}));
    EXPECT_THAT(parseHelpSections("<!-- no root -->"), IsEmpty());
}

class Help : public GameTest {
protected:
    static constexpr char kLink[] = "http://example.com/faq";

    Weak<HelpView> openWith(const std::string& xml)
    {
        // The file has to be in place, and its directory first in the search paths, before the
        // view is created.
        EXPECT_TRUE(writeFileSafely(cache.path() / "help_strings.xml", asBytes(xml)));
        auto paths = assets::searchPaths();
        paths.insert(paths.begin(), cache.path().string());
        assets::setSearchPaths(paths);
        return open(HelpView::create());
    }

    /// Twelve questions with the first one opened.
    void openLinks()
    {
        std::string items;
        for (int i = 0; i < 12; ++i)
            items += fmt::format(R"(<item question="Q{}" answer="Ask me@example.com {}"/>)", i, kLink);
        openWith("<help><section title='Links'>" + items + "</section></help>");
        toggle("Q0");
    }

    static Vec2 centerOf(const std::string& text) { return drive::visibleCenter(*find(text)).value(); }
    static void toggle(const std::string& question) { tap(find(question)->parent()->toWorld({18, -18})); }
    static ScrollView& list() { return *shownNodes<ScrollView>().front(); }

    std::vector<std::string> opened()
    {
        std::vector<std::string> links;
        for (const auto& call : host.callsTo("Platform.openURL"))
            links.push_back(call.argument<std::string>(0));
        return links;
    }
};

TEST_F(Help, ABrokenFileGivesAnEmptyListAndALogLine)
{
    LogRecorder log;
    openWith("<help><section title='A'><item question='Q'/></help>");
    EXPECT_THAT(visibleTexts(), ElementsAre("Help / FAQ"));
    EXPECT_THAT(log.take(), testing::Contains(testing::HasSubstr("Error parsing file, error ID: ")));
}

TEST_F(Help, AnOpenedQuestionStaysWhereItIsAndPushesTheRestDown)
{
    openLinks();
    list().scrollToPercent(50);
    const Vec2 question = centerOf("Q5");
    const Node* next = find("Q6");
    const float nextY = next->toWorld({}).y;

    toggle("Q5");
    EXPECT_NEAR(centerOf("Q5").y, question.y, 0.01);
    EXPECT_LT(next->toWorld({}).y, nextY - 40);
    toggle("Q5");
    EXPECT_NEAR(next->toWorld({}).y, nextY, 0.01);

    list().scrollToBottom();
    EXPECT_TRUE(find("Q11"));
}

TEST_F(Help, ALinkOpensOnlyWhenTappedInSight)
{
    openLinks();
    tap("me@example.com");
    tap(kLink);
    tap("Ask");
    EXPECT_THAT(opened(), ElementsAre("mailto:me@example.com", kLink));
    // Empties the record, so that the last check also covers the touch that slides off the link.
    host.takeCalls();

    const Node* link = find(kLink);
    const Color atRest = link->color();
    input::touch(TouchPhase::Began, centerOf(kLink));
    EXPECT_NE(link->color(), atRest);
    input::touch(TouchPhase::Ended, centerOf(kLink) + Vec2{300, 0});
    EXPECT_EQ(link->color(), atRest);

    // Scrolls the link out of sight. It then has no visible centre, so the tap is aimed through
    // its own size instead.
    list().setContentPosition(list().contentPosition() + Vec2{0, 170});
    ASSERT_FALSE(drive::visibleCenter(*link));
    tap(link->toWorld(link->size().center()));
    EXPECT_THAT(opened(), IsEmpty());
}

} // namespace
} // namespace simmer::test
