#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// A titled dialog with an optional back button and a node for its content.
class DialogView : public TitledView {
public:
    DialogView(const std::string& title, bool hasBackButton);

protected:
    Node* contentNode() const { return content_; }

private:
    /// Closes this dialog only, not the ones it was pushed on.
    void backButtonPressed() { hide(); }

    Ref<Node> content_;
};

/// One message and an Okay button. Only Okay runs the callback, right after the dialog has begun to leave.
class MessageView : public DialogView {
protected:
    MessageView(const std::string& title, const std::string& message, bool hasBackButton, Callback onOkay, Click click);
};

class ErrorView : public MessageView {
public:
    static Ref<ErrorView> create(const std::string& message, bool hasBackButton = false, Callback onOkay = {});
    ErrorView(const std::string& message, bool hasBackButton, Callback onOkay);
};

class SuccessView : public MessageView {
public:
    static Ref<SuccessView> create(const std::string& message, bool hasBackButton = false, Callback onOkay = {});
    SuccessView(const std::string& message, bool hasBackButton, Callback onOkay);
};

} // namespace simmer
