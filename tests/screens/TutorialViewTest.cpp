/*
 * Walks through the tutorial's bubbles and checks the texts, the stored step and the signals sent
 * out. The steps come from an XML file, either the packaged one or a short one that a test puts in
 * front of it. The fixture is the delegate and writes each callback down as a line of text, so
 * that order and arguments can be compared at once. Such a file must be in place before openAt()
 * creates the view.
 */
#include "screens/account/TutorialView.h"

#include "engine/Settings.h"
#include "platform/AdWrapper.h"
#include "platform/SettingsKeys.h"
#include "support/DialogTable.h"

#include <fmt/format.h>

namespace simmer::test {
namespace {

using namespace testing;

class TutorialViewTest : public GameTest, public TutorialEventsDelegate {
protected:
    void showAllLocked(unsigned step) override { heard.push_back(fmt::format("locked {}", step)); }
    void highlightStove(unsigned step, bool select) override
    {
        heard.push_back(fmt::format("stove {} {}", step, select));
    }
    void highlightCookbook(unsigned step) override { heard.push_back(fmt::format("cookbook {}", step)); }
    void highlightFinish(unsigned step) override { heard.push_back(fmt::format("finish {}", step)); }
    void endTutorial(unsigned step) override { heard.push_back(fmt::format("end {}", step)); }

    /// A copy in the temporary folder wins over the packaged file.
    void useFile(std::string_view xml)
    {
        ASSERT_TRUE(writeFileSafely(cache / "tutorial_strings.xml", Bytes(xml.begin(), xml.end())));
        std::vector<std::string> paths = assets::searchPaths();
        // Being first in the search paths, the test's folder is looked through before the packaged
        // assets.
        paths.insert(paths.begin(), cache.path());
        assets::setSearchPaths(paths);
    }

    // Returns a weak reference, so the test doesn't keep the view alive and can see when it has
    // gone. For a step that doesn't exist, it is already empty on return.
    Weak<TutorialView> openAt(unsigned step)
    {
        const Weak<TutorialView> view = TutorialView::create(step, this);
        view->show(scene(), FlyoutFade, ShowAnimated);
        wait(0.5);
        return view;
    }

    static int storedStep() { return Settings::get().getInt(settingsKey::kTutorialStep); }

    std::vector<std::string> heard;
};

TEST(TutorialSteps, AreReadLeniently)
{
    // The fields are message, remark and action. The later id 3 replaces the earlier one, "abc"
    // counts as 0, and the nested id 4 is ignored. Element names don't matter, entities are
    // decoded and blanks are kept.
    EXPECT_EQ(parseTutorialSteps(R"(<any><a id="3" message="old"/><b id="abc" action="next"><deeper id="4"/></b>
                                    <c id="3" message="Bacon &amp; Eggs" remark=" two  blanks"/></any>)"),
              (TutorialSteps{{0, {"", "", "next"}}, {3, {"Bacon & Eggs", " two  blanks", ""}}}));
    // The last of these has an id but no message, remark or action, which isn't enough to make a
    // step.
    for (const char* xml : {"", "<!-- no root -->", "<root/>", R"(<root><step id="3"/>)"})
        EXPECT_THAT(parseTutorialSteps(xml), IsEmpty()) << xml;
}

TEST_F(TutorialViewTest, NextWalksTheStepsAndStoresEach)
{
    useFile(R"(<t><s id="3" action="next" message="One"/><s id="4" action="show_all_locked" message="Two" remark="2"/>
               <s id="5" action="highlight_stove" message="Three"/></t>)");
    const Weak<TutorialView> view = openAt(3);
    EXPECT_EQ(storedStep(), 3);
    tap("TutorialNextButton");
    EXPECT_THAT(visibleTexts(), ElementsAre("Two", "2"));
    EXPECT_EQ(storedStep(), 4);
    tap("TutorialNextButton");
    tap("TutorialNextButton");
    // One tap more than there are steps: it falls on a dialog that is already closing, so it must
    // neither signal again nor change the stored step.
    tap("TutorialNextButton");
    wait(0.5);
    EXPECT_THAT(heard, ElementsAre("locked 4", "stove 5 false"));
    EXPECT_EQ(storedStep(), 5);
    EXPECT_FALSE(view);
}

TEST_F(TutorialViewTest, ThePackagedStepsFitTheBubbleAndHandOver)
{
    for (const unsigned step : {3, 4, 5, 7, 8}) {
        const Weak<TutorialView> view = openAt(step);
        saveScreenshot(fmt::format("TutorialStep{}", step));
        // With y growing upwards, this keeps the bottom of the last text above the top of the
        // button, so a long text doesn't run into it.
        EXPECT_GT(shownNodes<Label>().back()->boundingBox().y, find("TutorialNextButton")->boundingBox().top()) << step;
        EXPECT_LT(find("TutorialRadio")->toWorld({}).length(), 0.01);
        tap("TutorialNextButton");
        view->destroyView();
    }
    // Five steps give four signals, since step 7 hands nothing over.
    EXPECT_THAT(heard, ElementsAre("stove 3 false", "cookbook 4", "finish 5", "end 8"));
}

TEST_F(TutorialViewTest, OnlyAnAdultsCompletionIsLogged)
{
    AdWrapper::InitFlurry();
    for (const int age : {12, 13}) {
        Settings::get().setInt(settingsKey::kPlayerAge, age);
        useNewPlayer();
        openAt(8);
        tap("TutorialNextButton");
        wait(0.5);
        // Works out as 0 calls for age 12 and 1 for age 13. The delegate is told of the end both
        // times.
        EXPECT_THAT(host.takeCalls(), Contains(HasSubstr("TutorialComplete")).Times(age - 12));
    }
    EXPECT_THAT(heard, ElementsAre("end 8", "end 8"));
}

TEST_F(TutorialViewTest, AMissingStepClosesTheDialogAndIsNotStored)
{
    useFile(R"(<t><s id="3" action="next"/></t>)");
    // Step 9 isn't in the file, so the view closes itself and the stored step keeps its initial 0.
    EXPECT_FALSE(openAt(9));
    EXPECT_EQ(BaseView::viewsOpened(), 0);
    EXPECT_EQ(storedStep(), 0);

    const Weak<TutorialView> view = openAt(3);
    // Next leads from 3 to 4, which is missing too. The dialog closes, and 3 remains as the last
    // step that was really shown.
    tap("TutorialNextButton");
    wait(0.5);
    EXPECT_FALSE(view);
    EXPECT_EQ(storedStep(), 3);
}

} // namespace

// There is no delegate here; the dialog is built for display and has nobody to signal to.
SIMMER_DIALOG_TABLE(Tutorial, {"Tutorial", [](GameTest&) { return TutorialView::create(3, nullptr); }});

} // namespace simmer::test
