#pragma once

// A gauge reaches a screen reader as a value between 0 and 100 under its
// accessible name, and each change of its value is announced.

namespace mokaru::platform {

class Gauge;

// Installs, once per program, the factory that makes gauges value objects.
void installGaugeAccessibility();

// Tells a screen reader that the gauge shows a new value.
void announceGaugeValue(Gauge* gauge);

}  // namespace mokaru::platform
