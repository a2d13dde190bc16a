#pragma once

// What every window gallery of the main program shares: where the pictures go
// and the program's translation for the English shots.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace gallery {

// TESSMATE_BIN_DIR/../gallery/<area>/<file>, the folder made on first use;
// a run under another font set than the deps', or on another screen
// (TESSMATE_FONT_SET), keeps its pictures in gallery/<set>/<area>.
inline QString path(const QString& area, const QString& file)
{
    const QString set = qEnvironmentVariable("TESSMATE_FONT_SET");
    const QDir folder(QStringLiteral(TESSMATE_BIN_DIR "/../gallery/") + (set.isEmpty() ? QString() : set + '/') + area);
    QDir().mkpath(folder.path());
    return folder.absoluteFilePath(file);
}

// How many colours a picture shows (every second pixel): a window that did
// not paint comes out nearly flat.
inline int distinctColours(const QPixmap& shot)
{
    const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// Pending layouts, resizes and paints done, so that a grab shows the window
// as it now stands.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shows the widget, saves its picture as <area>/<file> and checks that it
// painted (more than minColours colours).
inline void saveShot(QWidget* widget, const QString& area, const QString& file, int minColours = 8)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    settle();
    const QPixmap shot = widget->grab();
    const QString target = path(area, file);
    QVERIFY2(shot.save(target), qPrintable(target));
    QVERIFY2(distinctColours(shot) > minColours, qPrintable(file + ": nearly flat picture"));
}

// The language rows of a gallery: Chinese (the source texts) and English.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("chinese") << QString();
    QTest::newRow("english") << QStringLiteral("en");
}

// "zh" for the source texts, else the language's own suffix.
inline QString suffixOf(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("zh") : language;
}

// The program's translation of one language, installed for as long as it
// lives; an empty language shows the source texts.
class Language
{
public:
    Language() = default;
    ~Language() { install(QString()); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool install(const QString& language)
    {
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator.get());
            m_translator.reset();
        }
        if (language.isEmpty())
            return true;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_%1.qm").arg(language)))
            return false;
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
        return true;
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace gallery
