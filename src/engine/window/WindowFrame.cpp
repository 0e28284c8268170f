#include "engine/window/WindowFrame.h"

#include "engine/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

namespace simmer {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
/// Enough for the list of all that any window manager supports.
constexpr long kLongestAtomList = 1024;
/// Left, right, top and bottom.
constexpr long kFrameSides = 4;

struct FreeX {
    void operator()(unsigned char* items) const { XFree(items); }
};

struct Property {
    std::unique_ptr<unsigned char, FreeX> items;
    unsigned long count = 0;
};

/// Window ids, atoms and numbers come in items of 32 bits, which Xlib hands over as longs.
constexpr int kItemBits = 32;

enum class Count { Exactly, AtMost };

/// Empty where `name` is not set on `window` as `type` in items of 32 bits, or not as `length` of them where `count`
/// is exact.
Property property(Display* display, ::Window window, Atom name, Atom type, Count count, long length)
{
    Atom actualType = None;
    int format = 0;
    unsigned long remaining = 0;
    unsigned char* items = nullptr;
    Property read;
    const bool isRead = XGetWindowProperty(display, window, name, 0, length, False, type, &actualType, &format,
                                           &read.count, &remaining, &items) == Success;
    read.items.reset(items);
    // Any client may set these, and items of another size are fewer bytes than as many longs.
    if (!isRead || actualType != type || format != kItemBits)
        return {};
    if (count == Count::Exactly && (read.count != static_cast<unsigned long>(length) || remaining != 0))
        return {};
    return read;
}

/// A window manager that has gone leaves its list of what it supports behind; one that is there names a window of its
/// own on the root, and that window names itself.
bool isManagerThere(SDL_Window* window, Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    const Property onRoot = property(display, DefaultRootWindow(display), check, XA_WINDOW, Count::Exactly, 1);
    if (!onRoot.items)
        return false;
    const ::Window named = *reinterpret_cast<const ::Window*>(onRoot.items.get());
    Property onNamed;
    // The window of a manager that has gone is gone too, and asking it is refused.
    const std::string refusal = withDisplayErrorsCaught([&] {
        onNamed = property(display, named, check, XA_WINDOW, Count::Exactly, 1);
        return window;
    });
    return refusal.empty() && onNamed.items && *reinterpret_cast<const ::Window*>(onNamed.items.get()) == named;
}

bool tellsFrames(SDL_Window* window, Display* display)
{
    if (!isManagerThere(window, display))
        return false;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom frameExtents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (supported == None || frameExtents == None)
        return false;
    const Property list =
        property(display, DefaultRootWindow(display), supported, XA_ATOM, Count::AtMost, kLongestAtomList);
    if (!list.items)
        return false;
    const std::span atoms(reinterpret_cast<const Atom*>(list.items.get()), list.count);
    return std::ranges::find(atoms, frameExtents) != atoms.end();
}
#endif

} // namespace

bool isFrameComing([[maybe_unused]] SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    return tellsFrames(window, display) &&
           !property(display, info.info.x11.window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL,
                     Count::Exactly, kFrameSides)
                .items;
#else
    return false;
#endif
}

} // namespace simmer
