// SPDX-License-Identifier: GPL-3.0-or-later

// Every test of the window sees the texts as a player in an English or C
// locale does: with the English catalogue's plural forms ("1 pair ago").

#include "platform/translation/translation.h"

#include <gtest/gtest.h>

namespace {

class EnglishPlurals : public ::testing::Environment {
public:
    void SetUp() override { mokaru::platform::installTranslations(QStringLiteral("tiles"), {QStringLiteral("C")}); }
};

const ::testing::Environment* const EnglishCatalogue = ::testing::AddGlobalTestEnvironment(new EnglishPlurals);

}  // namespace
