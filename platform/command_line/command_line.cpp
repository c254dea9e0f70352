// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line/command_line.h"

#include "platform/translation/platform_text.h"
#include "platform/translation/translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace mokaru::platform {

namespace {

// The converted bytes are a temporary that lives until the end of the full expression, so the
// pointer stays valid throughout fputs.
void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// The launcher starts a program by a path relative to itself, such as
// /usr/games/../lib/mokaru/MokaruTiles; the help names the program by the path
// it really has.
std::string resolvedProgramPath(const char* given)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(given) : path.string();
}

}  // namespace

CommandLineAnswer readCommandLine(int argc, char* argv[], const ProgramUsage& usage)
{
    if (argc <= 1)
        return {};

    // A core application only, so that no display is needed; it is gone again
    // before main creates the program's own application object.
    std::string programPath = resolvedProgramPath(argv[0]);
    std::vector<char*> arguments(argv, argv + argc);
    arguments.front() = programPath.data();
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, arguments.data());
    QCoreApplication::setApplicationName(usage.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(MOKARU_VERSION));
    QString description = usage.description;
    if (!usage.catalogue.isEmpty()) {
        installTranslations(usage.catalogue);
        description = QCoreApplication::translate(usage.name.toUtf8().constData(), description.toUtf8().constData());
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption showError(QStringLiteral("show-error"), QStringLiteral("Show TEXT in an error box and end."),
                                 QStringLiteral("TEXT"));
    showError.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(showError);

    const QString programName = QCoreApplication::arguments().constFirst().section(u'/', -1);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.errorText().isEmpty()
            ? PlatformText::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        //: %1 is the program, %2 what is wrong with its arguments
        print(stderr, PlatformText::tr("%1: %2\nTry '%1 --help'.\n").arg(programName, problem));
        return {2, {}};
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return {0, {}};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(usage.name, QCoreApplication::applicationVersion()));
        return {0, {}};
    }
    if (parser.isSet(showError))
        return {{}, parser.value(showError)};
    return {};
}

}  // namespace mokaru::platform
