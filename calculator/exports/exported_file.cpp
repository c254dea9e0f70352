// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/exports/exported_file.h"

#include "calculator/files/battle_json.h"
#include "calculator/window/calculator_text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace mokaru::calculator {

// withExportSuffix looks for "*.csv" in the chosen entry, so a translation must keep the patterns
// and the ";;" between the entries.
QString exportFilters() { return CalculatorText::tr("PNG picture (*.png);;CSV table (*.csv)"); }

QString suggestedExportPath(const QString& folder, const QString& fileName)
{
    return folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
}

QString withExportSuffix(const QString& path, const QString& chosenFilter)
{
    // Anything after the last dot counts as a suffix, so "fight.v2" stays as it is. "curve"
    // becomes "curve.csv" under the CSV filter and "curve.png" under any other, an empty one
    // included.
    if (!QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + (chosenFilter.contains(QStringLiteral("*.csv")) ? QStringLiteral(".csv") : QStringLiteral(".png"));
}

std::optional<QString> exportWithInputs(const QString& path, const QImage& picture, const std::string& csv,
                                        const BattleInputs& inputs, const QStringList& notes)
{
    const QString scenario = QString::fromStdString(battleInputsJson(inputs).dump());
    // QSaveFile writes to a temporary file and puts it in place of the old one only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return CalculatorText::tr("Cannot write %1: %2").arg(path, file.errorString());
    }
    bool written = false;
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        QString head = QStringLiteral("# Inputs: ") + scenario + u'\n';
        for (const QString& note : notes) {
            head += QStringLiteral("# ") + note + u'\n';
        }
        written = file.write(head.toUtf8() + QByteArray::fromStdString(csv)) >= 0;
    } else {
        // A copy, so the texts are added to the exported picture and not to the caller's.
        QImage carried = picture;
        carried.setText(QString::fromLatin1(InputsTextKey), scenario);
        for (qsizetype i = 0; i < notes.size(); ++i) {
            carried.setText(QStringLiteral("Note %1").arg(i + 1), notes[i]);
        }
        written = carried.save(&file, "PNG");
    }
    // After a failed write commit is not tried, and the file that stood at the path stays
    // untouched.
    if (!written || !file.commit()) {
        return CalculatorText::tr("Cannot write %1: %2").arg(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace mokaru::calculator
