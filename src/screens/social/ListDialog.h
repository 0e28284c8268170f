#pragma once

#include "engine/widgets/ScrollView.h"
#include "screens/Requests.h"
#include "ui/BaseView.h"

namespace simmer {

/// A dialog around a vertical list that comes from the server. It opens with its spinner turning.
class ListDialog : public TitledView {
protected:
    struct Layout {
        Size insert;
        float insertY = 0;
        Size list;
        float listY = 0;
        float scrollBarGap = 8;
    };

    ListDialog(const std::string& title, const Layout& layout);

    ScrollView* list() const { return list_; }
    Requests& requests() { return requests_; }
    void hideSpinner();

    /// Makes room for rows of this height in all and returns the y of their top. The rows in view stay where they are.
    float resizeList(float height);
    /// What an empty list says.
    void addNotice(const std::string& text, float y);
    /// Anchored at its top. A tap disables it, puts the spinner on it and runs `loadMore`.
    Ref<Button> makeMoreButton(const std::string& title, Callback loadMore);

private:
    Ref<ScrollView> list_;
    Ref<Node> spinner_;
    Requests requests_{this};
};

} // namespace simmer
