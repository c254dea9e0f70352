// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's three reference documents load cleanly and say what they should.
#include "platform/rich_text/rich_text_box.h"

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

QString documentPath(const char* name) { return QStringLiteral(REFERENCE_DOCUMENTS_DIR "/") + QLatin1String(name); }

// Loads one of the documents into the box, failing with the box's own error text.
void load(RichTextBox& box, const char* name)
{
    const std::optional<QString> error = box.loadFromFile(documentPath(name));
    ASSERT_FALSE(error.has_value()) << error->toStdString();
}

class ReferenceDocument : public testing::TestWithParam<const char*> {};

TEST_P(ReferenceDocument, LoadsAsRichTextWithoutLeaks)
{
    RichTextBox box;
    ASSERT_NO_FATAL_FAILURE(load(box, GetParam()));
    const QString text = box.toPlainText();
    EXPECT_GT(text.size(), 1500);
    for (const char* leak : {"Liberation", "DejaVu", "Times New Roman", "Heading", "Text Body", "{", "\\"})
        EXPECT_FALSE(text.contains(QLatin1String(leak))) << leak;
}

INSTANTIATE_TEST_SUITE_P(Documents, ReferenceDocument, testing::Values("Units.rtf", "Buildings.rtf", "Tips.rtf"));

TEST(UnitsDocument, NamesEveryUnitType)
{
    RichTextBox box;
    ASSERT_NO_FATAL_FAILURE(load(box, "Units.rtf"));
    for (const char* name : {"Yari Ashigaru", "Yari Samurai", "No-Dachi", "Warrior Monks", "Naginata",
                             "Samurai Archers", "Yari Cavalry", "Cavalry Archers", "Heavy Cavalry"}) {
        EXPECT_TRUE(box.toPlainText().contains(QLatin1String(name))) << name;
    }
}

}  // namespace
