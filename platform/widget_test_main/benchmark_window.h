// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

#include <memory>

namespace mokaru::platform {

// The one window a benchmark program measures, made by `make` at its first
// use. It is closed while the application still stands: left to the static
// destructors it would outlive the application and reach the accessibility
// cache after the cache has gone.
template <typename Window, typename Make>
Window& benchmarkWindow(Make make)
{
    static std::unique_ptr<Window> window;
    if (!window) {
        window = make();
        qAddPostRoutine([] { window.reset(); });
    }
    return *window;
}

}  // namespace mokaru::platform
