// Xvfb without a window manager lacks the window-manager atoms that JUCE only
// looks up (never creates) when it opens the display; a top-level window such
// as the save dialog then makes the X server fail the whole test program.
// Creating the atoms before JUCE starts, on a connection kept open for the
// program's life so the server does not reset them, gives the tests the
// atoms every desktop has.

#include <cstdlib>
#include <dlfcn.h>
#include <initializer_list>

namespace
{
    struct WindowManagerAtoms
    {
        WindowManagerAtoms()
        {
            if (std::getenv ("DISPLAY") == nullptr)
                return;

            auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);

            if (x11 == nullptr)
                return;

            using OpenDisplay = void* (*) (const char*);
            using InternAtom = unsigned long (*) (void*, const char*, int);
            using Flush = int (*) (void*);

            auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
            auto internAtom = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));
            auto flush = reinterpret_cast<Flush> (dlsym (x11, "XFlush"));

            if (openDisplay == nullptr || internAtom == nullptr || flush == nullptr)
                return;

            display = openDisplay (nullptr);

            if (display == nullptr)
                return;

            for (const auto* name : { "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
                                      "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_MOTIF_WM_HINTS", "_NET_WM_ACTION_CLOSE",
                                      "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_RESIZE",
                                      "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_ABOVE",
                                      "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SKIP_TASKBAR",
                                      "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL" })
                internAtom (display, name, 0);

            flush (display);
        }

        void* display = nullptr; // left open on purpose until the program ends
    };

    const WindowManagerAtoms windowManagerAtoms;
}
