#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

// GUI test programs share one X server, so a window can vanish while JUCE asks
// about it; the error that follows must not end the program.
TEST (XServerPreparation, AnErrorAboutAWindowThatIsGoneDoesNotEndTheProgram)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X server";

    auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (x11, nullptr);

    using OpenDisplay = void* (*) (const char*);
    using QueryTree = int (*) (void*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned*);
    using Sync = int (*) (void*, int);
    using CloseDisplay = int (*) (void*);

    auto* display = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay")) (nullptr);
    ASSERT_NE (display, nullptr);

    unsigned long root = 0, parent = 0, * children = nullptr;
    unsigned numChildren = 0;
    const unsigned long noSuchWindow = 0x1fffffff;
    EXPECT_EQ (reinterpret_cast<QueryTree> (dlsym (x11, "XQueryTree")) (display, noSuchWindow, &root, &parent, &children, &numChildren), 0);
    reinterpret_cast<Sync> (dlsym (x11, "XSync")) (display, 0);

    reinterpret_cast<CloseDisplay> (dlsym (x11, "XCloseDisplay")) (display);
}
