/*
 * Checks that the content loader accepts the real data files, refuses broken ones with a message
 * that names the broken rule, and turns readable values into the game's numbers. The fixture
 * copies the real content into a temporary folder; a test patches the JSON of one file, loads the
 * whole folder with it and searches the reported problems. Each helper load puts the file back, so
 * one copy serves a long table of cases. Rows are picked by their values in the real data, so
 * renaming a key or renumbering an id there can call for a change here.
 */
#include "content/Content.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace simmer::test {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

/// A copy of the real content, to be broken one file at a time.
struct ContentFolder : testing::Test {
    // GoogleTest makes a new fixture for each TEST_F, so a file that one test leaves changed does
    // not reach the next.
    ContentFolder()
    {
        std::filesystem::copy(sourcePath("content"), folder.path(), std::filesystem::copy_options::recursive);
    }

    std::string textOf(const std::string& file) const { return std::string(asText(readFile(folder / file).value())); }

    // Loads the folder with `text` in place of one file, then writes the old text back. Rules
    // reach across files, such as a goal that asks for a dish, so the other files have to stay
    // whole for the expected problem to stand out.
    content::LoadResult loadWith(const std::string& file, const std::string& text) const
    {
        const std::string before = textOf(file);
        // The unnamed stream closes at the end of the statement, which flushes the text before
        // load() opens the file. A named one could still hold part of it.
        std::ofstream(folder / file) << text;
        content::LoadResult result = content::load(folder.path());
        // This restores what was there on entry, not the pristine content, so a change that a test
        // wrote into the folder itself stays.
        std::ofstream(folder / file) << before;
        return result;
    }

    /// The file with `patch` merged into every row that has the fields of `match`, where null takes a field or the row
    /// away. Without a match it goes into the whole file.
    std::string patched(const std::string& file, const char* match, const char* patch) const
    {
        Json document = Json::parse(textOf(file));
        if (!match) {
            // A patch that is not an object replaces the whole document: "[5, 10]" makes
            // levels.json a list of two, while {"width": 9} changes one field of start.json.
            document.merge_patch(Json::parse(patch));
            return document.dump();
        }
        Json& rows = document.is_array() ? document : document["objects"];
        for (Json& row : rows) {
            // Merging the match into a copy changes nothing exactly when the row already has those
            // values. So {"class": "table"} picks the tables, {} picks every row, and {"dish":
            // null} picks the rows without a dish.
            Json same = row;
            same.merge_patch(Json::parse(match));
            if (same == row)
                row.merge_patch(Json::parse(patch));
        }
        // A patch of null has turned its row into a null value, which is dropped here. Erasing
        // inside the loop would upset the iteration.
        rows.erase(std::remove(rows.begin(), rows.end(), Json()), rows.end());
        return document.dump();
    }

    TempFolder folder;
};

// Builds a patch that leaves a goal with one requirement made of `fields`. A merge patch replaces
// lists whole, so the goal's own requirements are gone and cannot add problems of their own.
std::string asking(const std::string& fields)
{
    return R"({"requirements": [{"title": "t", "description": "d", )" + fields + "}]}";
}

// A match that no longer fits any row leaves the data whole, so the load succeeds and the case
// fails instead of passing unnoticed.
TEST_F(ContentFolder, EachKindOfBrokenRowIsRefusedWithItsFileRowAndRule)
{
    const char* const table = R"({"key": "pine_table"})";
    const char* const eggs = R"({"key": "bacon_eggs"})";
    const char* const goal = R"({"key": "open_doors"})";
    const char* const first = R"({"id": 1})";
    const char* const radio = R"({"object": "radio"})";
    const char* const start = "restaurants/start.json";
    // Each case holds the file, the rows to match, the patch and a part of the expected message.
    // For example, pine_table has id 101, so giving it 199 leaves 101 missing, which is reported
    // as a released id. Patches matched by {} hit every row, which breaks the rules that need at
    // least one of something. Messages count rows from 1. In the starting room, 7 wide, the first
    // number of a place runs from -1 to 6, and -1 is refused for a radio because that is not on
    // the floor.
    const std::tuple<std::string, const char*, std::string, std::string> cases[] = {
        {"objects.json", table, R"({"id": 0})", "objects.json: pine_table: id: must be a whole number from 1"},
        {"objects.json", table, R"({"id": 102})", "id 102 is used twice"},
        {"objects.json", table, R"({"id": 1000007})", "pine_table: expansions, and the ids 1000000 to 1000007, are"},
        {"objects.json", table, R"({"id": 199})", "objects.json: id 101 has been released"},
        {"objects.json", table, R"({"key": "radio"})", "radio: its key is used twice"},
        {"objects.json", table, R"({"key": "../x"})", "a key has only small letters"},
        {"objects.json", table, R"({"class": "chair"})", "pine_table: has been released as a table"},
        {"objects.json", table, R"({"class": "sofa"})", "pine_table: class: must be one of table, chair"},
        {"objects.json", table, R"({"name": null})", "pine_table: lacks \"name\""},
        {"objects.json", table, R"({"name": 5})", "pine_table: name: must be a text"},
        {"objects.json", table, R"({"gems": 5})", "pine_table: needs exactly one of coins, gems"},
        {"objects.json", table, R"({"coins": 1.5})", "pine_table: coins: must be a whole number"},
        {"objects.json", table, R"({"level": 100})", "pine_table: level: must be a whole number from 1 to 99"},
        {"objects.json", table, R"({"levle": 2})", "pine_table: has no use for \"levle\""},
        {"objects.json", table, R"({"hidden": 1})", "pine_table: hidden: must be true or false"},
        {"objects.json", table, R"({"crop": [1, 2]})", "pine_table: crop: must be a list of exactly 4"},
        {"objects.json", table, R"({"expires": "2030-02-30"})", "pine_table: expires: must be a date"},
        {"objects.json", R"({"class": "table"})", R"({"level": 2})", "needs a table on offer at level 1"},
        {"objects.json", "{}", R"({"gems": null, "coins": 5})", "needs an object priced in gems"},
        {"objects.json", R"({"class": "stove"})", R"({"coins": 1})", "needs a free level-1 stove"},
        {"objects.json", R"({"class": "counter"})", R"({"coins": 1})", "needs a free level-1 counter"},
        {"objects.json", "{}", R"({"golden": null})", "needs a golden object"},
        {"objects.json", "{}", R"({"hidden": null})", "needs a hidden object"},
        {"objects.json", "{}", R"({"expires": null})", "needs an object that expires"},
        {"objects.json", R"({"name": "Stove"})", R"({"name": "Hob"})", "needs an appliance named \"Stove\""},
        {"objects.json", R"({"name": "Radio"})", R"({"name": "Hi-fi"})", "needs a floor decoration named \"Radio\""},
        {"dishes.json", eggs, R"({"minutes": 0})", "dishes.json: bacon_eggs: minutes: must be a whole number from 1"},
        {"dishes.json", eggs, R"({"experience": 12})", "bacon_eggs: experience must be a multiple of 5"},
        {"dishes.json", eggs, R"({"cost": 6, "plates": 2, "platePrice": 3})", "bacon_eggs: its plates must earn more"},
        {"dishes.json", eggs, R"({"appliance": "freezer"})", "bacon_eggs: its appliance must be on offer by level 1"},
        {"dishes.json", eggs, R"({"level": 2})", "bacon_eggs: must be a level-1 dish of the Stove"},
        {"dishes.json", eggs, R"({"experience": 500})", "bacon_eggs: its experience must stay below level 2"},
        {"dishes.json", eggs, R"({"name": "Eggs"})", "dishes.json: needs \"Bacon & Eggs\""},
        {"dishes.json", "{}", R"({"appliance": "stove", "level": 1, "minutes": 1, "cost": 0})",
         "cookbook's first page"},
        {"dishes.json", R"({"cost": 0})", R"({"cost": 1})", "needs a free level-1 dish"},
        {"goals.json", goal, R"({"requirements": []})", "goals.json: open_doors: needs at least one requirement"},
        {"goals.json", goal, asking(R"("type": "dishServed", "dish": "soup")"), "row 1: dish: there is no \"soup\""},
        {"goals.json", goal, asking(R"("type": "giftSent")"), "open_doors: asks for what a child cannot do"},
        {"goals.json", goal, asking(R"("type": "kindOwned", "kind": "wallpaper")"), "cannot ask to own wallpaper"},
        {"goals.json", goal, asking(R"("type": "itemOwned", "object": "honey_tiles")"), "cannot ask to own wallpaper"},
        {"goals.json", goal, asking(R"("type": "kindOwned", "kind": "chair", "amount": 2)"),
         "open_doors: is already met"},
        {"goals.json", goal, asking(R"("type": "restaurantSize", "width": 7)"), "width: must be a whole number from 8"},
        {"goals.json", goal, R"({"rewards": [{"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}, {"gems": 1}]})",
         "at most 4 rewards"},
        {"goals.json", goal, R"({"after": "neighbors"})", "open_doors: comes after a goal that not every player"},
        {"goals.json", goal, R"({"after": "daily_special"})", "open_doors: cannot come after the daily goal"},
        {"goals.json", goal, R"({"after": "more_seats"})", "open_doors: its prerequisites go round in a circle"},
        {"goals.json", "{}", R"({"level": 2})", "needs a goal that is open at level 1"},
        {"goals.json", "{}", R"({"daily": null})", "needs exactly one daily goal"},
        {"goals.json", R"({"daily": true})", asking(R"("type": "clientServed")"),
         "the daily goal asks only for dishes"},
        {"badges.json", first, R"({"id": 65537})", "id: must be a whole number from 1 to 65535"},
        {"badges.json", first, R"({"amounts": [900, 900, 1000]})", "amounts must rise"},
        {"badges.json", R"({"counts": "dishesCooked"})", R"({"amounts": [1, 2, 3]})", "out of the tutorial's reach"},
        {"badges.json", R"({"counts": "giftsSent"})", R"({"hidden": true})", "exactly one badge that counts giftsSent"},
        {"collections.json", first, R"({"items": []})", "items: must be a list of exactly 3"},
        {"collections.json", first, R"({"object": "yacht"})", "object: there is no \"yacht\""},
        {"collections.json", first, R"({"dropsOn": []})", "needs an occasion to drop on"},
        {"collections.json", first,
         R"({"items": [{"id": 21, "key": "a", "chance": 1}, {"id": 2, "key": "b", "chance": 1}, {"id": 3, "key": "c", "chance": 1}]})",
         "item id 21 is used twice"},
        {"gifts.json", first, "null", "gifts.json: id 1 has been released"},
        {"gifts.json", R"({"dish": null})", R"({"hidden": true})", "gifts.json: needs dishes and objects"},
        {"gifts.json", R"({"dish": null})", R"({"amount": 1001})", "amount: must be a whole number from 1 to 1000"},
        {"bonuses.json", "{}", R"({"hidden": true})", "bonuses.json: needs a coin prize"},
        {"expansions.json", R"({"width": 23})", "null", "expansions.json: must be a list of exactly 8"},
        {"expansions.json", R"({"width": 11})", R"({"width": 12})", "expansions.json: row 2: width: must be"},
        {"levels.json", nullptr, "[5, 10]", "levels.json: row 1: level 1 must be reached at 0"},
        {"levels.json", nullptr, "[0, 10, 10]", "levels.json: row 3: must be more than the level before"},
        {"balance.json", nullptr, R"({"GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK": 1})", "must be 3"},
        {"balance.json", nullptr, R"({"RATE": 30000.5})", "balance.json: RATE: a decimal must lie within"},
        {start, nullptr, R"({"width": 9})", "start.json: must be 7 x 9"},
        {start, nullptr, R"({"coins": 0})", "start.json: needs the coins and the gem"},
        {start, nullptr, R"({"floor": [{"object": "honey_tiles", "area": [0, 0, 7, 8]}]})",
         "floor: must cover the whole room"},
        {start, nullptr, R"({"wallpaper": {"left": "radio"}})", "wallpaper: left: must be a wallpaper"},
        {start, radio, R"({"at": [7, 0]})", "row 9: at: row 1: must be a whole number from -1 to 6"},
        {start, radio, R"({"at": [-1, 0]})", "row 9: belongs on the floor"},
        {start, radio, R"({"at": [2, 0]})", "row 9: [2, 0] is taken"},
        {start, radio, R"({"object": "window"})", "row 9: belongs on a wall"},
        {start, radio, R"({"object": "honey_tiles"})", "row 9: wallpaper and floor tiles are laid"},
        {start, radio, "null", "start.json: needs a Radio"},
        {"restaurants/house_diner.json", R"({"object": "diner_door"})", "null",
         "house_diner.json: objects: a restaurant needs a door"},
    };
    for (const auto& [file, match, patch, problem] : cases) {
        const content::LoadResult result = loadWith(file, patched(file, match, patch.c_str()));
        EXPECT_FALSE(result.content) << problem;
        // One patch can break several rules: 5 coins for every object leaves none priced in gems
        // and no free stove either. So the list is searched, not compared.
        EXPECT_THAT(result.problems, Contains(HasSubstr(problem)));
    }
}

TEST_F(ContentFolder, BrokenFilesAreRefused)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"gifts.json", "[\n{]", "gifts.json: parse error at line 2"},
        {"gifts.json", "{}", "gifts.json: must be a list"},
        {"gifts.json", "[5]", "gifts.json: row 1: must be a set of fields"},
        {"levels.json", "[]", "levels.json: needs 1 to 255 levels"},
        {"tutorial_strings.xml", R"(<t><s id="3" action="next" message="m" remark="r"/></t>)",
         "the steps must be 3 highlight_stove"},
        {"tutorial_strings.xml", "<t>\n<s></t>", "tutorial_strings.xml: line 2"},
        {"help_strings.xml", R"(<h><s title="t"><i question="q"/></s></h>)",
         "help_strings.xml: line 1: lacks \"answer\""},
        {"help_strings.xml", "<h/>", "help_strings.xml: needs a section with a question"},
    };
    for (const auto& [file, text, problem] : cases)
        EXPECT_THAT(loadWith(file, text).problems, Contains(HasSubstr(problem)));
    EXPECT_THAT(content::load(folder / "nowhere").problems, Contains("levels.json: cannot be read"));

    // Level 25 is empty only when neither a dish nor an object unlocks there. loadWith() swaps a
    // single file, so the changed dishes are first written into the folder to stay, and the
    // objects are then swapped on top.
    const std::string dishes = patched("dishes.json", R"({"level": 25})", R"({"level": 26})");
    std::ofstream(folder / "dishes.json") << dishes;
    EXPECT_THAT(loadWith("objects.json", patched("objects.json", R"({"level": 25})", R"({"level": 26})")).problems,
                Contains("levels.json: no object or dish unlocks at level 25"));
}

TEST_F(ContentFolder, ReadableValuesBecomeTheGamesNumbers)
{
    // The lists in this patch replace the goal's old requirements and rewards, so the indices used
    // below are the ones written here.
    const std::string goals = patched("goals.json", R"({"id": 29})", R"({
        "visibility": "notForChildren", "expires": "2030-01-01", "after": "open_doors",
        "requirements": [{"type": "restaurantSize", "width": 11, "title": "t", "description": "d", "skipGems": 4},
                         {"type": "appInstalled", "title": "t", "description": "d", "links": {"p": {"link": "l", "check": "c"}}}],
        "rewards": [{"experience": 7}, {"object": "pine_table"}]})");
    const auto [content, problems] = loadWith("goals.json", goals);
    // Stops with the problems printed, because the lines below read through `content`.
    ASSERT_TRUE(content) << testing::PrintToString(problems);

    const GoalMessage& goal = *std::ranges::find(content->goals.items, 29u, &GoalMessage::entryID);
    // The word notForChildren becomes 2, the date becomes the Unix time of its midnight in UTC,
    // and the key open_doors becomes that goal's id, 1.
    EXPECT_EQ(std::tuple(goal.hidden, goal.expirationDate, goal.unlockGoal), std::tuple(2, 1893456000u, 1u));
    // The width 11 is expected as 4, which equals 11 less the starting room's width of 7. The skip
    // price is also 4, but comes from its own field.
    EXPECT_EQ(std::tuple(goal.requirements[0].type, goal.requirements[0].requirement, goal.requirements[0].skipPrice),
              std::tuple(14, 4u, 4u));
    EXPECT_EQ(goal.requirements[1].links.at("p").check, "c");
    // Experience is reward type 3 and an object is type 4, where the key pine_table has been
    // resolved to its id, 101.
    EXPECT_EQ(std::tuple(goal.rewards[0].type, goal.rewards[1].type, goal.rewards[1].reward), std::tuple(3, 4, 101u));
    // From here on the values come from the real content, untouched by the patch, so retuning it
    // can call for new numbers here.
    EXPECT_EQ(content->balance.parameters.at("CUSTOMERS_VISITING_RATE"), ValuePair('F', 126000));
    EXPECT_EQ(content->dishes.items.at(0).cookingTime, 60u);
    EXPECT_EQ(content->collectibles.items.at(1).dropAction, 0x29u);
    EXPECT_EQ(content->dailyGoal.localIconURL, "goal_daily_special.png");
}

TEST(Package, HasEveryPictureOfTheCatalogueInBothArtSets)
{
    // `auto` keeps a list of its own, as the loaded content is a temporary that ends with this
    // statement.
    const auto pictures = content::load(sourcePath("content")).content.value().pictures();
    // An empty list would let the loops below pass without looking for a single picture.
    ASSERT_FALSE(pictures.empty());
    for (const char* artSet : {"NotRetina", "Retina"})
        for (const std::string& picture : pictures)
            EXPECT_TRUE(fileExists(packageFolder() / "Screens" / artSet / "Cache" / picture))
                << artSet << ' ' << picture;
    EXPECT_TRUE(fileExists(packageFolder() / "Data/tutorial_strings.xml"));
    EXPECT_TRUE(fileExists(packageFolder() / "Data/help_strings.xml"));
}

} // namespace
} // namespace simmer::test
