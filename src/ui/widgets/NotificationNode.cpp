#include "ui/widgets/NotificationNode.h"

#include "ui/Builders.h"

namespace simmer {

Ref<NotificationNode> NotificationNode::create()
{
    return make<NotificationNode>();
}

NotificationNode::NotificationNode()
{
    auto back = addPicture(this, block("NotificationBack"), {}, anchor::kBottomLeft);
    label_ = addText(back, "0", font::kHaas22.sized(16), back->size().center());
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
    setVisible(amount > 0);
}

void NotificationNode::Animate()
{
    stopAllActions();
    runAction(act::forever(act::sequence({act::scaleTo(1, 1.1f), act::scaleTo(1, 0.9f)})));
}

} // namespace simmer
