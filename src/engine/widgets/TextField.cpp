/*
 * Edits a text at its end and shows it in a clipped window with a blinking caret. Typing goes
 * through insert() and eraseLast() to setText(), which applies the length limit, and on to
 * refresh(), which lays everything out anew from the stored state. One weak reference, shared by
 * all fields, names the owner of the keyboard; update() checks it to decide whether the caret
 * shows.
 */
#include "engine/widgets/TextField.h"

#include "base/Text.h"
#include "engine/Clip.h"
#include "engine/Input.h"
#include "engine/Sprite.h"

namespace simmer {
namespace {

constexpr float kCaretWidth = 1.5f;
constexpr float kBlinkPeriod = 1;
/// Between an edit box's frame and its text.
constexpr Vec2 kBoxPadding{8, 3};

Weak<TextField>& keyboardOwner()
{
    return immortal<Weak<TextField>>();
}

bool isControl(char32_t character)
{
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

} // namespace

Ref<TextField> TextField::create(const Font& font, Size size, const std::string& placeholder)
{
    return make<TextField>(font, size, placeholder);
}

TextField::TextField(const Font& font, Size size, const std::string& placeholder)
    : placeholder_(placeholder), window_(RectClip::create({})), label_(Label::create(font, {})),
      caret_(ColorLayer::create({}, {}))
{
    setAnchor(anchor::kCenter);
    window_->setCascadeColor(true);
    window_->setCascadeOpacity(true);
    label_->setAnchor(anchor::kBottomLeft);
    // Text that is too long hangs out of the window, and must not count towards a dialog's size.
    window_->setTag(kNoTag - 1);
    addChild(window_, 1);
    window_->addChild(label_);
    window_->addChild(caret_);
    caret_->setVisible(false);
    TextField::setSize(size);
}

TextField* TextField::focused()
{
    TextField* field = keyboardOwner();
    // Asking also takes the keyboard from an owner that is hidden, disabled or muted, hence the
    // second read. An owner that is not running stays recorded, so focus() can come before it
    // enters the scene.
    if (field && (!field->isUsable() || input::isMuted(*field)))
        field->unfocus();
    field = keyboardOwner();
    return field && field->isRunning() ? field : nullptr;
}

void TextField::focus()
{
    keyboardOwner() = this;
    blinkSeconds_ = 0;
}

void TextField::unfocus()
{
    if (keyboardOwner() == this)
        keyboardOwner() = nullptr;
}

void TextField::setText(const std::string& text)
{
    std::u32string characters = decodeUtf8(text);
    // Counted in decoded characters: with a limit of 3, "año1" keeps "año", which is 4 bytes.
    if (maxLength_ > 0 && std::ssize(characters) > maxLength_)
        characters.resize(maxLength_);
    text_ = encodeUtf8(characters);
    blinkSeconds_ = 0;
    refresh();
}

void TextField::insert(std::string_view text)
{
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [this](char32_t one) { return isControl(one) && !(multiline_ && one == U'\n'); });
    // Over the limit, the end of the new text is cut, not what was there.
    setText(text_ + encodeUtf8(characters));
}

void TextField::eraseLast()
{
    if (const std::u32string characters = decodeUtf8(text_); !characters.empty())
        setText(encodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextField::pressReturn()
{
    if (multiline_)
        insert("\n");
    else
        unfocus();
}

void TextField::setMaxLength(int characters)
{
    maxLength_ = characters;
    setText(text_);
}

void TextField::setMultiline(bool on)
{
    multiline_ = on;
    refresh();
}

void TextField::setTextColor(Color color)
{
    textColor_ = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    placeholderColor_ = color;
    refresh();
}

void TextField::setBackground(const Picture& picture)
{
    removeChild(background_);
    background_ = NineSlice::create(picture);
    addChild(background_);
    refresh();
}

void TextField::setSize(Size size)
{
    Widget::setSize(size);
    refresh();
}

void TextField::refresh()
{
    const Vec2 padding = background_ ? kBoxPadding : Vec2{};
    const Size room{width() - 2 * padding.x, height() - 2 * padding.y};
    if (background_) {
        background_->setSize(size());
        background_->setPosition(size().center());
    }
    window_->setPosition(padding);
    window_->setRegion(Rect::of({}, room));

    // Wrapping and text come before the measuring below, which depends on both. The caret's width
    // is kept free for it at the end of a full line.
    label_->setWrapWidth(multiline_ ? room.width - kCaretWidth : 0);
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? placeholderColor_ : textColor_);

    // Of a text that does not fit, the end shows: that is where the typing goes.
    const float lineHeight = label_->lineHeight();
    // In a room 100 wide, a text of 130 leaves -31.5: shifted left by that, it ends at 98.5 and
    // the caret fills the rest.
    const float spareWidth = room.width - kCaretWidth - label_->width();
    const float spareHeight = room.height - std::max(label_->height(), lineHeight);
    const bool showsEnd = !text_.empty();
    // A placeholder that is too long shows its beginning instead. Several lines too high for the
    // room rest on its bottom edge, so the first ones are cut off; a single line stays centred.
    const Vec2 corner{spareWidth < 0 && showsEnd ? spareWidth : 0,
                      spareHeight < 0 && label_->lineCount() > 1 ? 0 : spareHeight / 2};
    label_->setPosition(corner);

    caret_->setColor(textColor_);
    caret_->setSize({kCaretWidth, lineHeight});
    caret_->setPosition(corner + Vec2{showsEnd ? label_->endOfText() : 0, 0});
}

void TextField::onEnter()
{
    Widget::onEnter();
    scheduleUpdate();
}

void TextField::onExit()
{
    // Otherwise the field could have the keyboard again on returning to the scene.
    unfocus();
    Widget::onExit();
}

void TextField::update(float dt)
{
    blinkSeconds_ = std::fmod(blinkSeconds_ + dt, kBlinkPeriod);
    caret_->setVisible(isFocused() && blinkSeconds_ < kBlinkPeriod / 2);
}

void TextField::onTouch(TouchPhase phase)
{
    // Widget reports a release outside the field as Cancelled, so Ended is a tap on it.
    if (phase == TouchPhase::Ended)
        focus();
}

} // namespace simmer
