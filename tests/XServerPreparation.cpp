// Prepares the X server connection of a test program before JUCE opens its own.
//
// Xvfb without a window manager lacks the window-manager atoms that JUCE only
// looks up (never creates) when it opens the display; a top-level window such
// as the save dialog then makes the X server fail the whole test program.
// Creating the atoms, on a connection kept open for the program's life so the
// server does not reset them, gives the tests the atoms every desktop has.
//
// JUCE installs its forgiving X error handler only in standalone apps and
// otherwise counts on the host's. Without one, Xlib's default handler ends the
// program on any error, and the GUI test programs share one X server: a window
// that another program destroys while JUCE asks about it (the input focus can
// be elsewhere) then kills a test that did nothing wrong. The handler installed
// here ignores errors, as JUCE's own does and as a host's does.

#include <cstdlib>
#include <dlfcn.h>
#include <initializer_list>

namespace
{
    struct XServerPreparation
    {
        XServerPreparation()
        {
            if (std::getenv ("DISPLAY") == nullptr)
                return;

            auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);

            if (x11 == nullptr)
                return;

            using ErrorHandler = int (*) (void*, void*);
            using SetErrorHandler = ErrorHandler (*) (ErrorHandler);
            using OpenDisplay = void* (*) (const char*);
            using InternAtom = unsigned long (*) (void*, const char*, int);
            using Flush = int (*) (void*);

            auto setErrorHandler = reinterpret_cast<SetErrorHandler> (dlsym (x11, "XSetErrorHandler"));
            auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
            auto internAtom = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));
            auto flush = reinterpret_cast<Flush> (dlsym (x11, "XFlush"));

            if (setErrorHandler == nullptr || openDisplay == nullptr || internAtom == nullptr || flush == nullptr)
                return;

            setErrorHandler ([] (void*, void*) { return 0; });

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

    const XServerPreparation xServerPreparation;
}
