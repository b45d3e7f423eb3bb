// JUCE installs its own X error handler only in stand-alone applications; in a
// plug-in the host's handler is in charge, and this test program is the host.
// On a bare X server (Xvfb without a window manager) every new JUCE window,
// such as a popup menu, names window-manager atoms that do not exist yet, and
// Xlib's default handler ends the process on the resulting protocol error.
// Hosts ignore such errors; so does this program, from before main() on.

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace
{
    int ignoreXError (Display*, XErrorEvent*)
    {
        return 0;
    }

    [[maybe_unused]] const bool xErrorHandlerInstalled = []
    {
        // The library JUCE loads; dlopen hands back the same instance.
        if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_LOCAL))
            if (auto* setErrorHandler = reinterpret_cast<XErrorHandler (*) (XErrorHandler)> (dlsym (x11, "XSetErrorHandler")))
                setErrorHandler (ignoreXError);

        return true;
    }();
}
