// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace mokaru::platform {

// What a program tells about itself in --help and --version.
struct ProgramUsage {
    QString name;
    // Marked for the program's catalogue with the program's name as its context:
    // QT_TRANSLATE_NOOP("LayoutLeaders", "...").
    QString description;
    // The program's catalogue ("leaders"), which translates the help; none keeps it English.
    QString catalogue = {};
};

// What main does after reading its command line.
struct CommandLineAnswer {
    // Set when the program ends at once with this status: --help, --version
    // or an argument it does not know.
    std::optional<int> exitStatus;
    // Set when a launcher asks the program to show one error in its own error
    // box and end: the launcher cannot show a message box by itself.
    std::optional<QString> errorToShow;
};

// Answers --help and --version on standard output before any window or display
// is opened. A plain start, without arguments, opens no Qt object at all.
CommandLineAnswer readCommandLine(int argc, char* argv[], const ProgramUsage& usage);

}  // namespace mokaru::platform
