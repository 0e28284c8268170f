/*
 * Builds a scrolling list from the help file: a stack for each section, holding a header and one
 * expandable item per question. When an item opens or closes it dispatches an event, and the view
 * answers by measuring the content again and resizing the scroll area.
 */
#include "screens/account/HelpView.h"

#include "engine/Assets.h"
#include "screens/account/HelpTexts.h"
#include "screens/account/HelpViewItem.h"

namespace simmer {
namespace {

constexpr char kHelpFile[] = "help_strings.xml";

constexpr Size kInsert{408, 240};
constexpr float kInsertY = 138;
constexpr Size kList{382, 222};
constexpr float kListY = 137;
constexpr float kItemWidth = kList.width - 10;

constexpr float kGapAboveTitle = 10;
constexpr float kGapBelowTitle = 5;
constexpr TextStyle kTitleStyle = font::kHaas28.sized(24).colored({250, 159, 43}).centered().wrapped(kItemWidth);

Ref<Node> makeHeader(const std::string& title)
{
    auto header = Node::create();
    const auto label = addText(header, title, kTitleStyle, {kList.width / 2, -kGapAboveTitle}, anchor::kTop);
    // The label hangs down from the header's origin. One 24 high gives a header of 10 + 24 + 5 =
    // 39.
    header->setSize({kList.width, kGapAboveTitle + label->scaledSize().height + kGapBelowTitle});
    return header;
}

} // namespace

Ref<HelpView> HelpView::create()
{
    return make<HelpView>();
}

HelpView::HelpView() : TitledView("Help / FAQ")
{
    addInsert(background(), kInsert, centered(kInsertY));
    list_ = addVerticalList(background(), kList, centered(kListY));
    addScrollBar(list_, 0);
    loadHelpData();
}

void HelpView::loadHelpData()
{
    content_ = place(list_, ExpandingNode::create());
    // A file that cannot be read becomes empty bytes, which parse to no sections, so the list is
    // merely empty.
    const Bytes file = assets::read(kHelpFile).value_or(Bytes());
    for (const HelpSection& section : parseHelpSections(asText(file)))
        addSection(section);
    expandScrollView();
    // The subscription is a member because the handler uses this view and should not outlast it.
    contentChanged_ = events::listen(kScrollViewContentChangedEvent, [this](Counted*) { expandScrollView(); });
}

void HelpView::addSection(const HelpSection& section)
{
    const auto stack = ExpandingNode::create();
    content_->addChild(stack);
    stack->addChild(makeHeader(section.title));
    for (const auto& [question, answer] : section.items)
        stack->addChild(HelpViewItem::create(question, answer, static_cast<int>(kItemWidth)));
    stack->updateChildrenOrder();
}

void HelpView::expandScrollView()
{
    list_->setContentExtent({kList.width, content_->height()});
    // Items hang downwards, so the content's origin belongs at the top edge of the scroll area,
    // not at 0.
    content_->setY(list_->contentExtent().height);
}

} // namespace simmer
