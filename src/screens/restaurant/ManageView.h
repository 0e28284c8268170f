#pragma once

#include "ui/dialogs/DialogView.h"

namespace simmer {

/// One offer: a text, its price in gems unless it is free, and a button that accepts it.
class ManageViewItem : public Node {
public:
    /// Receives the dialog that holds the row, or null.
    using Accept = std::function<void(DialogView* dialog)>;

    static Ref<ManageViewItem> create(const std::string& text, std::uint32_t price, Accept onAccept);
    ManageViewItem(const std::string& text, std::uint32_t price, Accept onAccept);

    DialogView* findDialogView() { return nearest<DialogView>(); }

private:
    void addPriceLine(Label* text, std::uint32_t price);
};

/// A column of offers under the title "MANAGE …". Accepting one neither charges nor closes: that is up to its callback.
class ManageView : public DialogView {
public:
    static Ref<ManageView> create(const std::string& title);
    explicit ManageView(const std::string& title);

    void addItem(const std::string& text, std::uint32_t price, ManageViewItem::Accept onAccept);

private:
    void layoutItems();

    std::vector<Ref<ManageViewItem>> items_;
};

} // namespace simmer
