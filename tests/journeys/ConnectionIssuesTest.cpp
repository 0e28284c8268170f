#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/SessionMessages.h"
#include "support/Journey.h"

namespace simmer::test {
namespace {

using ConnectionIssues = Journey;

TEST_F(ConnectionIssues, AnUnsupportedVersionOnlyOffersTheStore)
{
    answerWith<GetSupportedClient>(GetSupportedClientResult{ClientSupport::Unsupported});
    ASSERT_TRUE(earlierRun("until 'no longer supported'"));
    ASSERT_TRUE(play("until 'no longer supported'\n tap ConnectionUpdateButton\n wait 100\n"
                     "expect dialogs '[\"ConnectionIssueView\"]'"));
    EXPECT_FALSE(play("tap ConnectionPlayButton"));
    EXPECT_THAT(requestIDs(), testing::ElementsAre(SyncTimeMessage::kID, GetSupportedClient::kID));
}

} // namespace
} // namespace simmer::test
