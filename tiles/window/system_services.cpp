// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/system_services.h"

#include "platform/midi/midi_player.h"
#include "tiles/rules/random_source.h"

#include <QCoreApplication>

namespace mokaru::tiles {

// Both references are kept as pointers, so the error box and the clock must outlive the returned
// services. The other members are functions that run only when called; each `seedRandom` call
// builds a new generator.
TilesServices systemServices(platform::ErrorBox& errorBox, TimeSource& clock)
{
    TilesServices services;
    services.errorBox = &errorBox;
    services.clock = &clock;
    services.seedRandom = [] { return std::make_unique<Mt19937Random>(Mt19937Random::seededFromTimeOfDay()); };
    services.createMidiPlayer = [] { return platform::createSystemMidiPlayer(); };
    services.quit = [] { QCoreApplication::quit(); };
    return services;
}

}  // namespace mokaru::tiles
