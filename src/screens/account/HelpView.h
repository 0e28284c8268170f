#pragma once

#include "engine/Events.h"
#include "engine/widgets/ScrollView.h"
#include "ui/BaseView.h"
#include "ui/widgets/ExpandingNode.h"

namespace simmer {

struct HelpSection;

/// The questions and answers of "help_strings.xml".
class HelpView : public TitledView {
public:
    static Ref<HelpView> create();
    HelpView();

private:
    void loadHelpData();
    void addSection(const HelpSection& section);
    /// Makes the list as long as its content; what is in sight stays where it is.
    void expandScrollView();

    Ref<ScrollView> list_;
    Ref<ExpandingNode> content_;
    events::Subscription contentChanged_;
};

} // namespace simmer
