#pragma once

// A gauge reaches a screen reader as a value between 0 and 100 under its
// accessible name. Its changes are not announced: a screen reader speaks a
// changing progress bar as a bare percentage, which does not say which
// gauge moved; the window tells what its figures mean in words instead.

namespace mokaru::platform {

class Gauge;

// Installs, once per program, the factory that makes gauges value objects.
void installGaugeAccessibility();

}  // namespace mokaru::platform
