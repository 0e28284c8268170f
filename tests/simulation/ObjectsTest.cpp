/*
 * Checks furniture both as data and as something on the screen: saved bytes, pictures, hit tests,
 * prices and the buttons of the context bar. Many tests put an object on the grid, select it so
 * that the bar shows its buttons, tap these by name and then take the questions and messages the
 * presenter has collected. A question takes effect with presenter.confirm(), and an action can
 * still be refused at that point.
 */
#include "Restaurant.h"

#include "engine/ParticleEmitter.h"
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "simulation/objects/LocationObjectsFactory.h"
#include "support/Folders.h"

namespace simmer::test {
namespace {

using Objects = Restaurant;

// Turns pairs of hex digits into bytes: "04 ff 07" gives 4, 255 and 7. Blanks may stand between
// pairs but not inside one.
Bytes hex(std::string_view digits)
{
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += digits[i] == ' ' ? 1 : 2)
        if (digits[i] != ' ')
            bytes.push_back(std::uint8_t(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST_F(Objects, RecordsAreExactAndDamagedOnesReadAsSoundOnes)
{
    // The written form defaults to the one read, so a case with one string must come back byte for
    // byte. A second string is what the record turns into once it has been read and saved again.
    const struct {
        const char* what;
        int version;
        const char* read;
        const char* written = read;
    } cases[] = {
        {"legacy door", 0, "dd050000 04 ff 07"},
        {"table", 2, "65000000 02 04 03 04000000 00000000"},
        {"counter", 2, "4d040000 01 04 00 04000000 00000000 01000000 2c010000"},
        {"legacy stove", 0, "2d010000 03 02 00 02000000 03 78563412"},
        {"parameters: sorted, the last of a key wins, the length is not trusted", 2,
         "85030000 01 00 00 63000000 03000000 0100 62 0100 78 0100 61 0000 0100 62 0200 797a",
         "85030000 01 00 00 10000000 02000000 0100 61 0000 0100 62 0200 797a"},
        {"false parameter count", 2, "85030000 01 00 00 04000000 ffffffff", "85030000 01 00 00 04000000 00000000"},
        {"facing 0", 0, "c9000000 00 01 01", "c9000000 01 01 01"},
        {"facing 7", 0, "c9000000 07 01 01", "c9000000 01 01 01"},
        {"counter, unknown dish", 0, "4d040000 01 00 00 63000000 05000000", "4d040000 01 00 00 00000000 05000000"},
        {"stove, state 7", 0, "2d010000 01 00 00 01000000 07 01000000", "2d010000 01 00 00 00000000 00 01000000"},
        {"stove, unknown dish", 0, "2d010000 01 00 00 63000000 03 01000000", "2d010000 01 00 00 00000000 00 01000000"},
        {"stove, no dish", 0, "2d010000 01 00 00 00000000 05 01000000", "2d010000 01 00 00 00000000 00 01000000"},
        {"empty stove, dish", 0, "2d010000 01 00 00 01000000 00 01000000", "2d010000 01 00 00 00000000 00 01000000"},
    };
    for (const auto& [what, version, read, written] : cases) {
        DataBuffer input(hex(read));
        const auto object = LocationObject::construct(input, version);
        ASSERT_TRUE(object) << what;
        // Damaged records must be consumed to the end as well, or whatever follows in the same
        // buffer would be read from the wrong byte.
        EXPECT_EQ(input.bytesLeft(), 0) << what;
        DataBuffer output;
        object->serialize(output, version);
        EXPECT_EQ(output.getData(), hex(written)) << what;
    }

    DataBuffer door(hex("dd050000 04 ff 07"));
    // Coordinates are signed bytes: ff reads as -1, which is where a door in that wall stands.
    EXPECT_EQ(LocationObject::construct(door, 0)->getLocation(), (Tile{-1, 7}));
    for (const char* nothing : {"63000000 01 00 00", "40420f00 01 00 00", ""}) {
        DataBuffer input(hex(nothing));
        EXPECT_FALSE(LocationObject::construct(input, 0)) << nothing;
    }
}

TEST_F(Objects, AFacingIsMirroredWhenItSharesTheFirstPicture)
{
    const auto mirrored = [](const std::vector<std::string>& pictures) {
        descriptor(kChair).setLocalSkinImages(pictures);
        LocationObject& chair = put(kChair, 0, 0);
        std::string flips;
        // Five turns for four facings, so the last character shows the first facing again.
        for (int turn = 0; turn < 5; ++turn, chair.rotate())
            flips += chair.getSkin()->isFlippedX() ? 'M' : '-';
        return flips;
    };
    // With one picture for all, the second and fourth facings are flipped and the third is not.
    EXPECT_EQ(mirrored({"a.png", "a.png", "a.png", "a.png"}), "-M-M-");
    // The second facing uses the first picture and is flipped. The third and fourth share b.png
    // with each other but not with the first, and are shown as they are.
    EXPECT_EQ(mirrored({"a.png", "a.png", "b.png", "b.png"}), "-M---");
    EXPECT_EQ(mirrored({"a.png", "b.png", "c.png", "d.png"}), "-----");
}

TEST_F(Objects, WhatAnObjectCarriesSurvivesATurn)
{
    descriptor(kCounter).setOptions(kGoldenOption);
    Counter& counter = put<Counter>(kCounter, 1, 1);
    counter.store(eggs, 3);
    counter.Highlight();
    // The turn has to carry over the dish, the highlight and the particles without doubling them:
    // one emitter, and two children on the skin.
    counter.rotate();
    world().setNodesAnchor(street);
    EXPECT_EQ(shownNodes<ParticleEmitter>().size(), 1);
    ASSERT_EQ(counter.getSkin()->children().size(), 2);
    EXPECT_EQ(counter.getSkin()->children()[1]->runningActionCount(), 1);
    counter.RemoveHighlight();
    ASSERT_THAT(counter.getSkin()->children(), ElementsAre(find("dish_bacon_eggs_6")));
    EXPECT_EQ(find("dish_bacon_eggs_6")->position(), (Vec2{32, 44}));
}

TEST_F(Objects, ThePreciseHitTestMissesClearPixels)
{
    const TempFolder folder;
    Image leftHalf{64, 64, Bytes(64 * 64 * 4)};
    for (int pixel = 0; pixel < 64 * 64; ++pixel)
        leftHalf.pixels[pixel * 4 + 3] = pixel % 64 < 32 ? 128 : 127;
    const std::string picture = folder / "half.png";
    ASSERT_TRUE(leftHalf.save(picture));
    descriptor(kRadio).setLocalSkinImages({picture, picture, picture, picture});
    LocationObject& radio = put(kRadio, 3, 3);
    const auto hits = [&](float x, bool precise) { return radio.containsPoint(radio.toWorld({x, 20}), precise); };

    // Only the left half is solid: -10 falls on alpha 128 and hits, 10 falls on 127 and misses, so
    // the limit lies between the two. 40 is off the picture altogether.
    EXPECT_TRUE(hits(-10, true) && hits(10, false));
    EXPECT_FALSE(hits(10, true) || hits(40, false));
    // The turned radio shows the same picture mirrored, which brings the solid half under x = 10.
    radio.rotate();
    EXPECT_TRUE(hits(10, true));
    radio.setGhostMode(true);
    EXPECT_FALSE(hits(10, true));

    descriptor(kCounter).setLocalSkinImages({picture, picture, picture, picture});
    Counter& counter = put<Counter>(kCounter, 5, 5);
    // Column 35 lies in the clear half of the counter's own picture, so the hit below can come
    // from the dish alone.
    const Vec2 onDish = counter.getSkin()->toWorld({35, 44});
    EXPECT_FALSE(counter.containsPoint(onDish, true));
    counter.store(eggs, 1);
    EXPECT_TRUE(counter.containsPoint(onDish, true));
}

TEST_F(Objects, AnArmedPieceShowsAHintThatCanBeTapped)
{
    const auto piece = LocationObjectsFactory::sharedFactory().objectFromDescriptor(&descriptor(kCashbox));
    piece->setDesignMode(true);
    piece->setSelected(true);
    piece->setPosition(grid::footOf({3, 3}));
    street->addChild(piece);
    EXPECT_FALSE(bar().isVisible());
    // Below the piece's own picture, so a hit here is owed to the hint.
    const Vec2 below = piece->toWorld({0, -5});

    piece->setReadyToBuy(true);
    EXPECT_THAT(visibleTexts(), Contains("Tap again to\nBUY"));
    EXPECT_TRUE(piece->containsPoint(below, true));
    player().storeItem(kCashbox);
    // Called again after the storage has changed: with a desk in store, the hint offers to place
    // it instead of buying one.
    piece->setReadyToBuy(true);
    EXPECT_THAT(visibleTexts(), Contains("Tap again to\nPLACE"));
    EXPECT_THAT(shownNodes<Avatar>(), IsEmpty());

    piece->setReadyToBuy(false);
    EXPECT_FALSE(piece->containsPoint(below, true));
}

TEST_F(Objects, TheHintKeepsToItsTwoLinesInBothArtSets)
{
    for (const Size screen : {Size{1024, 768}, Size{2048, 1536}}) {
        SCOPED_TRACE(screen.width);
        usePackagedArt(screen);
        const auto piece = LocationObjectsFactory::sharedFactory().objectFromDescriptor(&descriptor(kChair));
        piece->setDesignMode(true);
        piece->setSelected(true);
        street->addChild(piece);
        piece->setReadyToBuy(true);

        const OverlayAnchor* overlay = piece->findOverlay("hint");
        ASSERT_TRUE(overlay && !overlay->children().empty());
        const Node& bubble = *overlay->children().front();
        const auto* hint = bubble.children().empty() ? nullptr : dynamic_cast<const Label*>(bubble.children()[0].get());
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->text(), "Tap again to\nBUY");
        // The text brings one line break of its own; wrapping either line would add a third and
        // fail here.
        EXPECT_EQ(hint->height(), 2 * hint->lineHeight());
    }
}

TEST_F(Objects, SellPricesRoundInSinglePrecision)
{
    const LocationObject& radio = put(kRadio, 0, 0);
    using enum PriceType;
    // Coin prices give back a tenth, with 1.5 rounded up to 2, while 3 gems give 300 coins. The
    // radio is placed once and follows each later change of its descriptor.
    for (const auto& [price, type, coins] :
         {std::tuple{10u, Coins, 1u}, {15, Coins, 2}, {30, Coins, 3}, {0, Coins, 0}, {3, Gems, 300}}) {
        descriptor(kRadio).setPrice(price, type);
        EXPECT_EQ(radio.getSellPrice(), coins) << price;
    }
}

TEST_F(Objects, EachKindOffersItsButtons)
{
    const auto offered = [](LocationObject& object) {
        object.showContextMenu();
        return buttons();
    };
    EXPECT_THAT(offered(put(kTable, 0, 0)), ElementsAre("Store", "Rotate", "Sell"));
    EXPECT_THAT(offered(put(kWindow, 0, -1)), ElementsAre("Store", "Sell"));
    // The first door and the first desk cannot be stored or sold, the second ones can, so the
    // order of these lines matters.
    EXPECT_THAT(offered(put(kDoor, 1, -1)), IsEmpty());
    EXPECT_THAT(offered(put(kDoor, 2, -1)), ElementsAre("Store", "Sell"));
    EXPECT_THAT(offered(put(kCashbox, 1, 1)), ElementsAre("Rotate"));
    EXPECT_THAT(offered(put(kCashbox, 2, 2)), ElementsAre("Store", "Rotate", "Sell"));
    put<Counter>(kCounter, 3, 3).store(eggs, 2);

    visit();
    at<Counter>(3, 3).setSelected(true);
    run();
    // During a visit the bar shows neither buttons nor the dish, although two plates of eggs were
    // stored.
    EXPECT_THAT(visibleTexts(), ElementsAre("Counter"));
}

TEST_F(Objects, FurnitureIsRotatedStoredAndSoldUnlessACustomerHoldsIt)
{
    LocationObject& chair = put(kChair, 1, 1);
    chair.setSelected(true);
    chair.setReserve(true);
    EXPECT_FALSE(chair.canMove());
    for (const char* button : {"StoreButton", "RotateButton", "SellButton"})
        tap(button);
    // Store and rotate refuse at the tap. Sell asks first and refuses on confirmation, hence the
    // question between the refusals.
    presenter.confirm();
    EXPECT_THAT(presenter.take(),
                ElementsAre("You can't store item which in use.!", "You can't rotate item which in use.!",
                            "Sell Item object_pine_chair_1.png for 10", "You can't remove item which in use!"));

    chair.setReserve(false);
    SoundRecorder sounds;
    tap("RotateButton");
    EXPECT_EQ(chair.getAngle(), PlusX);
    EXPECT_THAT(sounds.take(), ElementsAre("Sounds/Button.ogg"));
    tap("StoreButton");
    EXPECT_EQ(player().getStoredAmount(kChair), 1);

    put(kChair, 1, 1).setSelected(true);
    tap("SellButton");
    presenter.confirm();
    EXPECT_THAT(presenter.take(), Contains("+10 coins"));
    EXPECT_EQ(player().getCoins(), 1010);
    EXPECT_EQ(player().getObjectsCount(), 0);
    EXPECT_FALSE(bar().isVisible());
}

TEST_F(Objects, FoodThatArrivesAfterTheBarWasBuiltIsNotThrownAway)
{
    for (std::uint32_t id : {kStove, kCounter}) {
        LocationObject& object = put(id, id == kStove ? 0 : 1, 0);
        object.setSelected(true);
        // Brings up the buttons while the object is still empty. The food goes in afterwards, so
        // the bar offers actions that no longer apply, and the state has to be checked again when
        // they are used.
        tap("EditButton");
        if (id == kStove)
            dynamic_cast<Appliance&>(object).startCooking(eggs);
        else
            dynamic_cast<Counter&>(object).store(eggs, 8);
        tap("StoreButton");
        tap("SellButton");
        presenter.confirm();
        EXPECT_THAT(presenter.take(), testing::IsSupersetOf({"You can't store item which in use.!",
                                                             "You can't remove item which in use!"}));
        object.setSelected(false);
    }
    EXPECT_EQ(player().getObjectsCount(), 2);
}

TEST_F(Objects, ACounterCountsThePlatesOfOneDish)
{
    Counter& counter = put<Counter>(kCounter, 0, 0);
    const auto shown = [&] { return counter.getTitleString() + ": " + counter.getSubtitleString(); };
    counter.store(eggs, 3);
    counter.store(eggs, 2);
    EXPECT_EQ(shown(), "Eggs: 5 plates");
    // Another dish replaces the eggs instead of adding up: 2 plates of stew, one of which is then
    // taken.
    counter.store(stew, 2);
    counter.takePlate();
    EXPECT_EQ(shown(), "Stew: 1 plate");

    visit();
    at<Counter>(0, 0).takePlates(10);
    EXPECT_EQ(at<Counter>(0, 0).getStoredAmount(), 1);
    goHome();
    // Asking for more than there is empties the counter, and the title falls back to the name of
    // the furniture.
    counter.takePlates(10);
    EXPECT_EQ(shown(), "Counter: ");
    EXPECT_FALSE(find("dish_"));
}

TEST_F(Objects, ACounterIsEmptiedByTrashUnlessCustomersGotThereFirst)
{
    Counter& counter = put<Counter>(kCounter, 0, 0);
    counter.store(eggs, 1);
    counter.setSelected(true);
    EXPECT_THAT(buttons(), ElementsAre("Trash")) << "no gifts for children";
    counter.takePlate();
    // The bar was built while there was a plate. With none left, the tap asks nothing and just
    // brings the bar up to date.
    tap("TrashButton");
    EXPECT_THAT(presenter.take(), IsEmpty());
    EXPECT_THAT(buttons(), ElementsAre("Edit"));

    counter.store(eggs, 5);
    counter.setSelected(true);
    tap("TrashButton");
    EXPECT_THAT(presenter.take(), ElementsAre("Trash Dish dish_bacon_eggs_9.png"));
    SoundRecorder sounds;
    presenter.confirm();
    EXPECT_THAT(sounds.take(), ElementsAre("Sounds/DishThrow.ogg"));
    EXPECT_THAT(buttons(), ElementsAre("Edit"));
}

TEST_F(Objects, OnlyTheFirstGiftIsCongratulated)
{
    // The gift button depends on this age: without it, the counter in the test above offers Trash
    // alone.
    Settings::get().setInt(settingsKey::kPlayerAge, 13);
    Counter& counter = put<Counter>(kCounter, 0, 0);
    counter.store(eggs, 5);
    counter.setSelected(true);
    tap("MakeGiftButton");
    presenter.confirm();
    // Answers the congratulation, which leads on to the neighbours. The second gift goes through
    // without one.
    presenter.confirm();
    tap("MakeGiftButton");
    presenter.confirm();
    EXPECT_THAT(presenter.take(),
                ElementsAre("make gift", "Congratulations! You created first own gift! Send it to a friend now!",
                            "neighbors", "make gift"));
}

} // namespace
} // namespace simmer::test
