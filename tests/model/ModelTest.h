#pragma once

#include "base/Clock.h"
#include "engine/Node.h"
#include "model/ModelPresenter.h"
#include "support/Catalogue.h"
#include "support/Folders.h"
#include "support/LogRecorder.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace simmer::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A signed-in player with the small catalogue and a stopped clock. Writes down what the model would show.
struct ModelTest : testing::Test, ModelPresenter {
    static constexpr std::uint32_t kNow = 1700000000;

    ModelTest()
    {
        deviceClock::setVirtual(kNow);
        ModelPresenter::install(this);
        useSmallCatalogue();
    }

    void showLevelUp() override { shown.push_back("level up"); }
    void showBadgeEarned(const BadgeHandle& badge, BadgeType tier) override
    {
        shown.push_back(fmt::format("badge {} tier {}", badge->getBadgeID(), static_cast<int>(tier)));
    }
    void showNotification(Node* notice) override { notices.emplace_back(notice); }

    /// One of the frozen files, which players' devices hold the like of. They are never rewritten.
    static Bytes frozen(const std::string& name)
    {
        return readFile(sourcePath("tests/model/fixtures/" + name)).value();
    }

    RecordingHost host;
    LogRecorder log;
    Player& player = useNewPlayer();
    std::vector<std::string> shown;
    std::vector<Ref<Node>> notices;
};

} // namespace simmer::test
