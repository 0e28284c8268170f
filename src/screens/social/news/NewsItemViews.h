#pragma once

#include "protocol/messages/NewsMessages.h"
#include "ui/Builders.h"

// The rows of the news. Each is as large as its picture and anchored at its centre.
namespace simmer {

class NewsFriendItemView;
class NewsGiftItemView;
class NewsTipsItemView;

class NewsTipsItemViewDelegate {
public:
    virtual void visitButtonPressed(NewsTipsItemView* row) = 0;

protected:
    ~NewsTipsItemViewDelegate() = default;
};

class NewsGiftItemViewDelegate {
public:
    virtual void visitButtonPressed(NewsGiftItemView* row) = 0;
    virtual void acceptButtonPressed(NewsGiftItemView* row) = 0;
    virtual void declineButtonPressed(NewsGiftItemView* row) = 0;
    virtual void useButtonPressed(NewsGiftItemView* row) = 0;
    virtual void giftBackButtonPressed(NewsGiftItemView* row) = 0;

protected:
    ~NewsGiftItemViewDelegate() = default;
};

class NewsFriendItemViewDelegate {
public:
    virtual void visitButtonPressed(NewsFriendItemView* row) = 0;
    virtual void acceptButtonPressed(NewsFriendItemView* row) = 0;
    virtual void declineButtonPressed(NewsFriendItemView* row) = 0;

protected:
    ~NewsFriendItemViewDelegate() = default;
};

class NewsItemView : public Node {
protected:
    explicit NewsItemView(const Picture& background);

    /// The sentence from `left`, and the age of the news up to `rightX`.
    void addHeadline(const std::string& sentence, std::uint32_t time, Vec2 left, float rightX);
    /// `name` is the middle of the picture's name: "Visit".
    Ref<Button> addAction(std::string_view name, Vec2 position, Callback action, Click click = Click::AfterAction);
};

class NewsTipsItemView : public NewsItemView {
public:
    static Ref<NewsTipsItemView> create(NewsTipsItemViewDelegate& delegate, const TipsNotificationMessage& tip);
    NewsTipsItemView(NewsTipsItemViewDelegate& delegate, const TipsNotificationMessage& tip);
};

class NewsGiftItemView : public NewsItemView {
public:
    static Ref<NewsGiftItemView> create(NewsGiftItemViewDelegate& delegate, const GiftNotificationMessage& gift);
    NewsGiftItemView(NewsGiftItemViewDelegate& delegate, const GiftNotificationMessage& gift);

    /// Offers use and gift back in place of accept and decline.
    void setAccepted(bool accepted);

private:
    Ref<Button> acceptButton_;
    Ref<Button> declineButton_;
    Ref<Button> useButton_;
    Ref<Button> giftBackButton_;
};

class NewsFriendItemView : public NewsItemView {
public:
    static Ref<NewsFriendItemView> create(NewsFriendItemViewDelegate& delegate,
                                          const FriendNotificationMessage& invitation);
    NewsFriendItemView(NewsFriendItemViewDelegate& delegate, const FriendNotificationMessage& invitation);
};

} // namespace simmer
