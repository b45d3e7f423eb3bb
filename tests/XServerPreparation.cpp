// Gives a test program an X server of its own before JUCE opens the display.
//
// ctest runs many test programs at once. On one shared X server they take the
// input focus from each other, stack windows over each other and destroy
// windows that another program's JUCE is asking about, so focus and window
// tests would fail now and then for no fault of theirs. Each program therefore
// starts a private Xvfb, which the kernel stops when the program ends, however
// it ends. Where Xvfb is missing, the program uses the display it was given.
//
// Xvfb without a window manager lacks the window-manager atoms that JUCE only
// looks up (never creates) when it opens the display; a top-level window such
// as the save dialog then makes the X server fail the whole test program.
// Creating the atoms, on a connection kept open for the program's life so the
// server does not reset them, gives the tests the atoms every desktop has.
//
// JUCE installs its forgiving X error handler only in standalone apps and
// otherwise counts on the host's; without one, Xlib's default handler ends the
// program on any error, such as a query about a window that has just gone.
// The handler installed here ignores errors, as JUCE's own and a host's do.

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{
    /** Starts Xvfb and points DISPLAY at it; returns false if it could not. */
    bool startPrivateXServer()
    {
        int ready[2];

        if (pipe2 (ready, O_CLOEXEC) != 0)
            return false;

        const auto parent = getpid();
        const auto server = fork();

        if (server == 0)
        {
            // Only async-signal-safe calls between fork and exec.
            prctl (PR_SET_PDEATHSIG, SIGTERM);

            if (getppid() != parent)
                _exit (1);

            const int nothing = open ("/dev/null", O_RDWR);
            dup2 (nothing, 0);
            dup2 (nothing, 1);
            dup2 (nothing, 2);

            if (ready[1] == 3)
                fcntl (3, F_SETFD, 0);
            else
                dup2 (ready[1], 3); // the copy does not close on exec

            execlp ("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                    static_cast<char*> (nullptr));
            _exit (127);
        }

        close (ready[1]);

        // Xvfb writes the display number it took once it accepts clients.
        std::string number;
        pollfd waitForServer { ready[0], POLLIN, 0 };

        while (server > 0 && poll (&waitForServer, 1, 10000) > 0)
        {
            char c;

            if (read (ready[0], &c, 1) != 1 || c == '\n')
                break;

            number += c;
        }

        close (ready[0]);

        if (number.empty())
        {
            if (server > 0)
                kill (server, SIGTERM);

            return false;
        }

        setenv ("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    struct XServerPreparation
    {
        XServerPreparation()
        {
            if (! startPrivateXServer() && std::getenv ("DISPLAY") == nullptr)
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
