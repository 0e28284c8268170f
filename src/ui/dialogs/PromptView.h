#pragma once

#include "ui/BaseView.h"

namespace simmer {

class ObjectDescriptor;

/// A yes/no question that pictures what is given and what is received. Yes runs the callback, then closes.
class PromptView : public TitledView {
public:
    static Ref<PromptView> createSellPrompt(const std::string& title, const std::string& text, const std::string& icon,
                                            int price, Callback onYes);
    static Ref<PromptView> createTrashPrompt(const std::string& title, const std::string& text, const std::string& icon,
                                             Callback onYes);
    /// Null without an expansion.
    static Ref<PromptView> createExpandPrompt(const std::string& title, const std::string& text,
                                              ObjectDescriptor* expansion,
                                              std::function<void(ObjectDescriptor*)> onYes);

    PromptView(const std::string& title, const std::string& text, Callback onYes);

private:
    Ref<Node> addBox(float dx);
    Ref<Node> addCoinsBox(float dx, std::int64_t price);
    void yesButtonPressed();
    void noButtonPressed() { hide(); }

    Callback onYes_;
};

} // namespace simmer
