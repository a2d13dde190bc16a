// The translation files of the main program: each one is well formed,
// every language translates every text completely, and none of them is
// behind or ahead of the sources (what lupdate would change); the English
// one carries none of the slips it once had.

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads each listed Tessmate .ts file into a flat list of TsMessage records and judges the files
// by those records. readTs feeds every test and hands back a reason on failure, which the tests
// pass to QVERIFY2. An entry is identified by its key alone, so the search for doubles and the
// comparison with lupdate's result come down to sets of keys. The checks run once per language,
// except the search for slips, which reads the English file only. The tests share no changing
// state and can run in any order.
const QStringList languages{QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("fr"),
                            QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("ru")};

// The macro has to be a quoted string literal, because the compiler joins it to the literal behind
// it. "fr" gives translations/Tessmate_fr.ts below that folder.
QString tsPath(const QString& language)
{
    return QStringLiteral(TESSMATE_APP_SOURCE_DIR "/translations/Tessmate_%1.ts").arg(language);
}

// One entry as the file holds it. Stale and unfinished entries are kept as well, so that each test
// can decide from the type what it refuses.
struct TsMessage
{
    QString key; // context, source text and disambiguation: what lupdate matches on
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or the numerus forms
};

// Appends to messages without clearing it and sets why only when it returns false. A file that
// cannot be opened, is not XML or has another root element fails; a TS root without contexts
// succeeds and adds nothing.
bool readTs(const QString& path, QList<TsMessage>* messages, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!doc.setContent(&file, &error, &line)) {
        *why = QStringLiteral("line %1: %2").arg(line).arg(error);
        return false;
    }
    if (doc.documentElement().tagName() != QLatin1String("TS")) {
        *why = QStringLiteral("root element is not TS");
        return false;
    }
    for (QDomElement context = doc.documentElement().firstChildElement(QStringLiteral("context"));
         !context.isNull(); context = context.nextSiblingElement(QStringLiteral("context"))) {
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            TsMessage m;
            // The separator keeps the three parts apart: without it, context "Main" with source
            // "Open" and context "MainO" with source "pen" would give the same key.
            m.key = name + QChar(0x1f) + message.firstChildElement(QStringLiteral("source")).text() + QChar(0x1f)
                + message.firstChildElement(QStringLiteral("comment")).text();
            // With no translation element this is a null element: its type and text are then
            // empty, and the entry gets one empty translation, which translationIsComplete
            // refuses.
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            m.type = translation.attribute(QStringLiteral("type"));
            const QDomElement form = translation.firstChildElement(QStringLiteral("numerusform"));
            // Plural forms are taken one by one. The text of the whole element would run them
            // together and hide a single empty form.
            if (form.isNull()) {
                m.translations << translation.text();
            } else {
                for (QDomElement f = form; !f.isNull(); f = f.nextSiblingElement(QStringLiteral("numerusform")))
                    m.translations << f.text();
            }
            messages->append(m);
        }
    }
    return true;
}

QString readable(const QString& key)
{
    // replace() changes the string in place, so it needs a copy of the constant key.
    QString text = key;
    return text.replace(QChar(0x1f), QStringLiteral(" | "));
}

// Every folder whose texts the main program's translation files carry.
QStringList translatedSourceDirs()
{
    // Subfolders of the application are found by listing, so a new one is scanned without a change
    // here. Folders and files outside it have to be named below.
    QStringList dirs;
    const QDir app(QStringLiteral(TESSMATE_APP_SOURCE_DIR));
    for (const QString& area : app.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (area != QLatin1String("translations"))
            dirs << app.filePath(area);
    }
    // The platform windows and libraries that load the main program's translations, and the
    // widget kit's windows and the chromaticity plot whose texts the main program translates.
    for (const char* folder : {"/../platform/edgelessdialog", "/../platform/faultreporter", "/../libs/screencanvas",
                               "/../libs/monitorhub", "/../libs/chromaplot", "/../libs/controls/Dialog_Processing.cpp",
                               "/../libs/controls/TestScreenDialog.cpp", "/../libs/controls/CabinetButton.cpp"}) {
        // An entry that does not exist is left out of the list instead of being passed to lupdate.
        // cleanPath folds the "..": /src/app/../libs/chromaplot becomes /src/libs/chromaplot.
        const QString path = QStringLiteral(TESSMATE_APP_SOURCE_DIR) + QLatin1String(folder);
        if (QFileInfo::exists(path))
            dirs << QDir::cleanPath(path);
    }
    return dirs;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name and the ending _data, so a
// failure names the language concerned.
class TestAppTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsWellFormed_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyFileIsWellFormed()
    {
        QFETCH(QString, language);
        QList<TsMessage> messages;
        QString why;
        QVERIFY2(readTs(tsPath(language), &messages, &why), qPrintable(why));
        // Keys met so far; the second entry with the same context, source and disambiguation fails
        // the test.
        QSet<QString> seen;
        for (const TsMessage& m : qAsConst(messages)) {
            QVERIFY2(!seen.contains(m.key), qPrintable(QStringLiteral("entry twice: ") + readable(m.key)));
            seen.insert(m.key);
            // "unfinished" passes here, since it is a matter of completeness and not of form.
            QVERIFY2(m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"),
                     qPrintable(QStringLiteral("stale entry: ") + readable(m.key)));
        }
    }

    void translationIsComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void translationIsComplete()
    {
        QFETCH(QString, language);
        QList<TsMessage> messages;
        QString why;
        QVERIFY2(readTs(tsPath(language), &messages, &why), qPrintable(why));
        for (const TsMessage& m : qAsConst(messages)) {
            // A finished entry has no type at all, so this one check refuses unfinished, vanished
            // and obsolete alike.
            QVERIFY2(m.type.isEmpty(), qPrintable(QStringLiteral("%1 entry: %2").arg(m.type, readable(m.key))));
            QVERIFY2(!m.translations.isEmpty(), qPrintable(QStringLiteral("no translation: ") + readable(m.key)));
            // Trimming makes a translation of blanks alone count as empty; in a plural entry each
            // form must have text.
            for (const QString& text : m.translations)
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("empty translation: ") + readable(m.key)));
        }
    }

    // lupdate over the sources must neither add nor drop an entry of any file.
    // The English the operator reads: no slips that were shipped once, no
    // object names or run-together words standing in for a text.
    void englishHasNoKnownSlips()
    {
        QList<TsMessage> messages;
        QString why;
        QVERIFY2(readTs(tsPath(QStringLiteral("en")), &messages, &why), qPrintable(why));
        // The match is case-sensitive. The word bounds around "unknow" keep the correct "unknown"
        // from matching.
        const QRegularExpression slips(
            QStringLiteral("\\bunknow\\b|sucess|faild|Coefficent|is no valid|-succeeded|-failed|VellTessmate|"
                           "ApplicationFile|ManualAdjust|ApplyFileAdjust"));
        // Hits are collected and reported together, so one run lists them all instead of ending at
        // the first.
        QStringList found;
        for (const TsMessage& m : qAsConst(messages)) {
            for (const QString& text : m.translations) {
                if (slips.match(text).hasMatch())
                    found << readable(m.key) + QStringLiteral(" -> ") + text;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void filesMatchTheSources_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void filesMatchTheSources()
    {
        QFETCH(QString, language);
        QList<TsMessage> before;
        QString why;
        QVERIFY2(readTs(tsPath(language), &before, &why), qPrintable(why));

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString copy = temp.filePath(QFileInfo(tsPath(language)).fileName());
        // lupdate rewrites the file given after -ts, so it works on a copy and the source tree
        // stays as it is.
        QVERIFY(QFile::copy(tsPath(language), copy));
        // QFile::copy takes over the permissions too; from a read-only checkout the copy could not
        // be written.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        // Error output joins standard output, so the readAll() in the failure message below
        // carries both.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // -no-obsolete makes lupdate drop entries whose text has left the sources. They then show
        // up as keys missing from the copy.
        lupdate.start(QStringLiteral(TESSMATE_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                  QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui")}
                          + translatedSourceDirs() + QStringList{QStringLiteral("-ts"), copy});
        // Waits two minutes at most; a program that could not be started gives false here as well.
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QList<TsMessage> after;
        QVERIFY2(readTs(copy, &after, &why), qPrintable(why));
        QSet<QString> beforeKeys;
        QSet<QString> afterKeys;
        for (const TsMessage& m : qAsConst(before))
            beforeKeys.insert(m.key);
        for (const TsMessage& m : qAsConst(after))
            afterKeys.insert(m.key);
        // QFAIL leaves the test function, so the first differing key is the one reported.
        for (const QString& key : afterKeys - beforeKeys)
            QFAIL(qPrintable(QStringLiteral("text missing from the file: ") + readable(key)));
        for (const QString& key : beforeKeys - afterKeys)
            QFAIL(qPrintable(QStringLiteral("entry without source text: ") + readable(key)));
        // Sets hide doubles: 101 entries with one key twice and 100 single ones have equal key
        // sets, and only the sizes tell them apart.
        QCOMPARE(after.size(), before.size());
    }
};

// Reading XML and running a child process need no window system, so the main function without a
// GUI is enough. The class is declared in a .cpp file, which is why its moc output is included
// after it.
QTEST_GUILESS_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
