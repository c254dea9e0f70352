// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into an unchanged program (LD_PRELOAD), this puts the catalogues
// of a pseudo-language in front of the program's own, waits until its first
// frame is on the screen and the start's queued work is done, then lists
// every text of every window that did not come from a catalogue and takes a
// picture of each window shown. In the pseudo-language every text of the
// catalogues starts with a mark (lrelease -markuntranslated), so a text
// without it escaped the translation layer.
//
// Environment:
//   PSEUDO_LOCALE_CATALOGUES  the folder of the pseudo-language's .qm files
//   PSEUDO_LOCALE_MARK        the mark they put in front of every text
//   PSEUDO_LOCALE_OUT         where <program>.escaped (one "control<TAB>text"
//                             a line) and <program>-<window>.png are written
// Then it ends the program at once, so that nothing of the program's own
// ending (a best-times table ranked, a setting saved) happens.

#include "platform/testing/shown_texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString setting(const char* name) { return qEnvironmentVariable(name); }

// The pseudo-language's catalogues, and for Qt's own texts (the standard
// buttons, key names), which Qt's catalogue translates in every real
// language, the mark in front of the text itself.
class PseudoTranslator final : public QTranslator {
public:
    PseudoTranslator(const QString& folder, QString mark, QObject* parent) : QTranslator(parent), mark_(std::move(mark))
    {
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto catalogue = std::make_unique<QTranslator>();
            if (catalogue->load(name, folder))
                catalogues_.push_back(std::move(catalogue));
            else
                std::fprintf(stderr, "pseudo-locale probe: cannot load %s\n", qPrintable(name));
        }
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        for (const auto& catalogue : catalogues_) {
            QString text = catalogue->translate(context, source, disambiguation, n);
            if (!text.isEmpty())
                return text;
        }
        if (context != nullptr && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z')
            return mark_ + QString::fromUtf8(source);
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    QString mark_;
    std::vector<std::unique_ptr<QTranslator>> catalogues_;
};

// Each catalogue installed later is searched first: after every catalogue the
// program installs, the pseudo-language's goes in front again.
class KeepInFront final : public QObject {
public:
    KeepInFront(PseudoTranslator* translator, QObject* parent) : QObject(parent), translator_(translator) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !moving_) {
            moving_ = true;
            QCoreApplication::removeTranslator(translator_);
            QCoreApplication::installTranslator(translator_);
            moving_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PseudoTranslator* translator_;
    bool moving_ = false;
};

bool hasLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void reportAndEnd()
{
    const QString mark = setting("PSEUDO_LOCALE_MARK");
    const QDir out(setting("PSEUDO_LOCALE_OUT"));
    const QString program = QCoreApplication::applicationName();
    QFile escaped(out.filePath(program + QStringLiteral(".escaped")));
    if (!escaped.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "pseudo-locale probe: cannot write %s\n", qPrintable(escaped.fileName()));
        std::_Exit(2);
    }
    int window = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Menus and other pieces that live inside a window are walked with it.
        if (widget->parentWidget() != nullptr)
            continue;
        for (const auto& [control, text] : mokaru::platform::shownTexts(*widget)) {
            const QString shown = plain(text).trimmed();
            if (hasLetter(shown) && !shown.startsWith(mark))
                escaped.write((control + u'\t' + QString(shown).replace(u'\n', u' ') + u'\n').toUtf8());
        }
        if (widget->isVisible())
            widget->grab().save(out.filePath(QStringLiteral("%1-%2.png").arg(program).arg(++window)));
    }
    escaped.close();
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            seen_ = true;
            // Long enough for what a start leaves for its first turns of the event loop.
            QTimer::singleShot(500, &reportAndEnd);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void startProbe()
{
    QCoreApplication* app = QCoreApplication::instance();
    auto* translator = new PseudoTranslator(setting("PSEUDO_LOCALE_CATALOGUES"), setting("PSEUDO_LOCALE_MARK"), app);
    QCoreApplication::installTranslator(translator);
    app->installEventFilter(new KeepInFront(translator, app));
    app->installEventFilter(new FirstFrame(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
