// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry point for the RTF reader (built with -DRTF_FUZZER=ON and clang).
#include "platform/rich_text/rtf_reader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

using namespace mokaru::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "rtf_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    QTextDocument document;
    readRtf(QByteArrayView(data, static_cast<qsizetype>(size)), document);
    return 0;
}
