/*
 * Shows a number on a small plate whose size becomes the node's own. The constructor sets that
 * size before the first setNotificationsAmount(), which needs the width to fit the label.
 */
#include "ui/widgets/NotificationNode.h"

#include "ui/Builders.h"

namespace simmer {
namespace {

constexpr TextStyle kCountStyle = font::kHaas22.sized(16);
constexpr float kRim = 3;

} // namespace

Ref<NotificationNode> NotificationNode::create()
{
    return make<NotificationNode>();
}

NotificationNode::NotificationNode()
{
    auto back = addPicture(this, block("NotificationBack"), {}, anchor::kBottomLeft);
    label_ = addText(back, "0", kCountStyle, back->size().center());
    for (Node* node : std::initializer_list<Node*>{this, back}) {
        node->setCascadeColor(true);
        node->setCascadeOpacity(true);
    }
    Node::setSize(back->size());
    Node::setAnchor(anchor::kCenter);
    setNotificationsAmount(0);
}

void NotificationNode::setNotificationsAmount(int amount)
{
    amount_ = amount;
    label_->setText(std::to_string(amount));
    // The normal scale is restored before fitting, or a label shrunk for a long number would stay
    // small for a short one.
    label_->setScale(kCountStyle.size / kCountStyle.nativeSize);
    limitWidth(label_, width() - 2 * kRim);
    setVisible(amount > 0);
}

void NotificationNode::Animate()
{
    // Stopping the earlier actions keeps a second call from running two pulses on the same scale.
    stopAllActions();
    runAction(act::forever(act::sequence({act::scaleTo(1, 1.1f), act::scaleTo(1, 0.9f)})));
}

} // namespace simmer
