/*
 * Every update divides the parent's current scale out of this node's own scale and offset. With
 * the parent at 2 and the design centre at (500, 300), the offset (-250, -150) is doubled back to
 * (-500, -300).
 */
#include "ui/widgets/CornerPicture.h"

#include "engine/Stage.h"
#include "ui/BaseView.h"

namespace simmer {

Ref<CornerPicture> CornerPicture::addTo(Node* dialog, const Picture& picture)
{
    auto corner = make<CornerPicture>();
    corner->setPicture(picture);
    corner->setAnchor(anchor::kBottomLeft);
    corner->setTag(BaseView::kUnmeasuredTag);
    dialog->addChild(corner, -1);
    // Runs after addChild() because it reads parent(), and places the picture before the first
    // scheduled update.
    corner->update(0);
    corner->scheduleUpdate();
    return corner;
}

void CornerPicture::update(float)
{
    const float enlargement = parent()->scale();
    setScale(1 / enlargement);
    setPosition(-Stage::get().designSize().center() / enlargement);
}

} // namespace simmer
