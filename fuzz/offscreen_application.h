// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>

namespace mokaru::fuzz {

// Fonts, pictures and pixmaps need a GUI application, made once for the whole run, on the
// offscreen platform so that a fuzzer needs no display.
inline void startOffscreenApplication(const char* programName)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    static const QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

}  // namespace mokaru::fuzz
