// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry point for the RTF reader (built with -DRTF_FUZZER=ON and clang).
#include "fuzz/offscreen_application.h"
#include "platform/rich_text/rtf_reader.h"

#include <QTextDocument>

#include <cstddef>
#include <cstdint>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startOffscreenApplication("rtf_reader_fuzzer");
    QTextDocument document;
    readRtf(QByteArrayView(data, static_cast<qsizetype>(size)), document);
    return 0;
}
