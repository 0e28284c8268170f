#pragma once

#include "engine/Label.h"
#include "engine/widgets/Button.h"
#include "simulation/overlays/OverlayAnchor.h"

#include <string>
#include <vector>

namespace simmer {

/// A button's tag, and its bit in the highlight mask.
enum ContextButtonType : unsigned {
    ContextButtonEdit = 1,
    ContextButtonCookbook = 2,
    ContextButtonTrash = 4,
    ContextButtonGems = 8,
    ContextButtonStore = 16,
    ContextButtonRotate = 32,
    ContextButtonSell = 64,
    ContextButtonPrepare = 128,
    ContextButtonServe = 256,
    ContextButtonGift = 512,
};

/// A button that the tutorial's arrow can hang on.
class ContextMenuButton : public Button, public OverlayAnchorHolder {};

/// The action bar: a title and a row of buttons at the bottom of the game scene, filled by the selected object.
class ContextMenu : public Node {
public:
    using Handler = Widget::TouchHandler;

    static ContextMenu& Instance();
    ContextMenu();

    /// The bar keeps every `target` alive until it is hidden.
    ContextMenuButton& createButton(const std::string& normalPicture, const std::string& pressedPicture,
                                    const std::string& title, Counted* target, Handler handler, ContextButtonType type);
    void addEditItem(Counted* target, Handler handler);
    void addCookbookItem(Counted* target, Handler handler);
    void addTrashItem(Counted* target, Handler handler);
    void addStoreItem(Counted* target, Handler handler);
    void addRotateItem(Counted* target, Handler handler);
    void addSellItem(Counted* target, Handler handler);
    void addPrepareItem(Counted* target, Handler handler);
    void addServeItem(Counted* target, Handler handler);
    void addGiftItem(Counted* target, Handler handler);
    /// Gem buttons extend the row to the right; the others stay centred.
    void addGemsItem(const std::string& title, unsigned gems, Counted* target, Handler handler);
    void addSpacer(Size size);

    void SetTitle(const std::string& text);
    const std::string& getTitle() const { return title_->text(); }
    /// Also shows the bar.
    void layoutItems();
    void hideMenu();

    const std::vector<Ref<ContextMenuButton>>& getButtons() const { return buttons_; }
    /// The first button of that type, or null.
    ContextMenuButton* getButton(ContextButtonType type) const;
    /// Of the buttons made from now on, only those in `mask` are enabled; 0 enables all.
    void highlightButtons(unsigned mask) { highlightMask_ = mask; }

    /// Ignored: when the bar is dimmed, only its disabled buttons follow.
    void setCascadeColor(bool) override {}

protected:
    void onDisplayedColorChanged() override;

private:
    ContextMenuButton& addItem(const std::string& pictureStem, const std::string& title, Counted* target,
                               Handler handler, ContextButtonType type);
    void append(ContextMenuButton* button);
    void tint(ContextMenuButton& button) const;

    std::vector<Ref<ContextMenuButton>> buttons_;
    std::vector<Ref<Counted>> targets_;
    Ref<Label> title_;
    unsigned highlightMask_ = 0;
};

} // namespace simmer
