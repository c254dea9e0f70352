// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/curves/curve_export.h"

#include "calculator/exports/exported_file.h"
#include "calculator/model/curve_csv.h"
#include "calculator/model/unit_catalogue.h"

namespace mokaru::calculator {

namespace {

// Turns battle curves into CSV text and passes it on with a picture and the inputs for writing.
// Both functions use drawNote, so the draw point reads the same in the CSV and in the notes.
std::string drawNote(const BattleCurve& curve)
{
    return "Draw point: "
        + (curve.drawPoint ? drawPointText(*curve.drawPoint) + " " + curveFieldInfo(curve.field).key
                           : std::string("none in this range"));
}

}  // namespace

std::string curvesCsv(const std::vector<BattleCurve>& curves)
{
    std::string csv;
    for (const BattleCurve& curve : curves) {
        if (curves.size() > 1) {
            // csv is still empty only at the first curve, so blank lines fall between blocks and
            // never before the first.
            csv += std::string(csv.empty() ? "" : "\n")
                + "# Unit 1 type: " + UnitCatalogue.at(std::size_t(curve.type)).Name + "\n";
        }
        csv += "# " + drawNote(curve) + "\n" + battleCurveCsv(curve);
    }
    return csv;
}

std::optional<QString> exportCurves(const QString& path, const QImage& picture, const BattleInputs& inputs,
                                    const std::vector<BattleCurve>& curves)
{
    QStringList notes;
    for (const BattleCurve& curve : curves) {
        notes.append(QString::fromUtf8(UnitCatalogue.at(std::size_t(curve.type)).Name) + QStringLiteral(": ")
                     + QString::fromStdString(drawNote(curve)));
    }
    // A single curve passes no notes; with several, each note starts with the unit type that tells
    // its draw point apart.
    return exportWithInputs(path, picture, curvesCsv(curves), inputs, curves.size() > 1 ? notes : QStringList{});
}

}  // namespace mokaru::calculator
