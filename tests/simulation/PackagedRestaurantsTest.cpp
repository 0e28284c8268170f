/*
 * Opens each packaged restaurant in turn, lets customers eat there for about two minutes, expects
 * coins in the purse and no missing picture, and saves a screenshot.
 */
#include "Restaurant.h"

#include "content/Content.h"

namespace simmer::test {
namespace {

using PackagedRestaurants = Restaurant;

TEST_F(PackagedRestaurants, EachOneFeedsCustomersAndFindsAllItsPictures)
{
    usePackagedCatalogue();
    const content::Content content = content::load(packageFolder() / "content").content.value();
    auto restaurants = content.houses;
    restaurants.push_back(content.start);

    for (const content::Restaurant& restaurant : restaurants) {
        SCOPED_TRACE(restaurant.key);
        open(restaurant.record(1, "chef"));
        const auto backdrop = Sprite::create("Game/Street.jpg", {0, 366, 2048, 1682});
        backdrop->setAnchor(anchor::kBottomLeft);
        street->addChild(backdrop, -1);
        world().getAllCounters().at(0)->store(eggs, 100);
        // Just the cooking price, set before the stove starts: a fuller purse could pass the check
        // for coins at the end without a single paying customer.
        player().setCoins(eggs->getCookingPrice());

        world().getAllAppliances().at(0)->startCooking(eggs);
        run(115);
        world().getAllCounters().at(0)->setSelected(true);
        run(0.5f);
        EXPECT_GT(player().getCoins(), 0);
        EXPECT_THAT(assets::missing(), IsEmpty());
        saveScreenshot("room_" + restaurant.key);
    }
}

} // namespace
} // namespace simmer::test
