// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/matchup_export.h"

#include "calculator/model/matchup_csv.h"

#include <QImage>
#include <QSaveFile>

namespace mokaru::calculator {

// Writes through a QSaveFile, which gathers the output in a temporary file and replaces the target
// only at commit(), so an early return leaves an existing file as it was.
std::optional<QString> exportMatchupMap(const QString& path, const QImage& picture, const MatchupMap& map)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    }
    // Case is ignored, so "Map.CSV" gets the table, while "map" without an ending gets the PNG.
    const bool written = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
        ? file.write(QByteArray::fromStdString(matchupMapCsv(map))) >= 0
        : picture.save(&file, "PNG");
    if (!written || !file.commit()) {
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace mokaru::calculator
