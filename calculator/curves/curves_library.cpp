// SPDX-License-Identifier: GPL-3.0-or-later

// The one entry of the curve window's library, which the calculator looks up by name.

#include "calculator/curves/curves_form.h"
#include "calculator/window/curves_library.h"

extern "C" __attribute__((visibility("default"))) QWidget*
mokaruCreateCurvesWindow(const mokaru::calculator::CurvesWindowHost& host)
{
    return new mokaru::calculator::TCurvesForm(host);
}
