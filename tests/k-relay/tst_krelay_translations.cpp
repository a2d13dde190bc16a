// The plug-in's translation files: each is well formed, every language
// translates every text, none is behind or ahead of the sources (what
// lupdate would change), and the build compiled them into KRelayRC/Lang.

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The codes are parts of file names, K-Relay_fr.ts and K-Relay_fr.qm for fr, so they must be
// spelled as the files are. A language added here gets its rows in the tests of the .ts files and
// the check for its compiled file.
const QStringList languages{QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("fr"),
                            QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("ru")};

// Points into the source tree, not the build folder, so the tests read the files that translators
// edit.
QString tsPath(const QString& language)
{
    return QStringLiteral(KRELAY_SOURCE_DIR "/translations/K-Relay_%1.ts").arg(language);
}

// One message element of a .ts file, cut down to what the tests compare. Source locations are not
// kept, so moved code makes no difference.
struct TsMessage
{
    // Context name and source text joined by " | ", for example "krelay::AdapterSettingThread |
    // 超时".
    QString key;
    // The translation's type attribute. It is empty for a finished entry and otherwise a mark such
    // as unfinished, vanished or obsolete.
    QString type;
    QString translation;
};

// Appends the file's messages to the list in file order, without clearing the list first. On
// failure it returns false with the reason in why and appends nothing, because the file is parsed
// and its root checked before the first message is read.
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
    // The parser gives the line and the reason of the first XML error, and both end up in the
    // test's failure message.
    if (!doc.setContent(&file, &error, &line)) {
        *why = QStringLiteral("line %1: %2").arg(line).arg(error);
        return false;
    }
    if (doc.documentElement().tagName() != QLatin1String("TS")) {
        *why = QStringLiteral("root element is not TS");
        return false;
    }
    // Walks context elements and, within each, message elements. Asking for siblings by tag skips
    // anything else in between, and a null element ends the loop.
    for (QDomElement context = doc.documentElement().firstChildElement(QStringLiteral("context")); !context.isNull();
         context = context.nextSiblingElement(QStringLiteral("context"))) {
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            TsMessage m;
            // The context is part of the key because the same source text may stand in several
            // classes, each with its own translation.
            m.key = name + QStringLiteral(" | ") + message.firstChildElement(QStringLiteral("source")).text();
            // A message with no translation element gives a null element here. Its type and text
            // are then empty, and the completeness test reports it as an empty translation.
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            m.type = translation.attribute(QStringLiteral("type"));
            m.translation = translation.text();
            messages->append(m);
        }
    }
    return true;
}

} // namespace

// The first three tests read the .ts files through readTs, one row per language, so a failure
// names the language. The last two load the compiled .qm files from the build folder and look
// texts up as the program would.
class tst_krelay_translations : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsWellFormed_data();
    void everyFileIsWellFormed();
    void translationIsComplete_data();
    void translationIsComplete();
    void filesMatchTheSources_data();
    void filesMatchTheSources();
    void compiledIntoThePluginFolder();
    void presetMessagesSayWhatHappened_data();
    void presetMessagesSayWhatHappened();
};

void tst_krelay_translations::everyFileIsWellFormed_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_krelay_translations::everyFileIsWellFormed()
{
    QFETCH(QString, language);
    QList<TsMessage> messages;
    QString why;
    QVERIFY2(readTs(tsPath(language), &messages, &why), qPrintable(why));
    // Without this a file with a correct root but no messages would pass, since the loop below
    // would check nothing.
    QVERIFY(!messages.isEmpty());
    QSet<QString> seen;
    for (const TsMessage& m : qAsConst(messages)) {
        // Looked up before it is inserted, so the second entry with the same context and source
        // text is the one reported.
        QVERIFY2(!seen.contains(m.key), qPrintable(QStringLiteral("entry twice: ") + m.key));
        seen.insert(m.key);
        // Marks lupdate leaves on entries whose source text has gone from the code.
        QVERIFY2(m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"),
                 qPrintable(QStringLiteral("stale entry: ") + m.key));
    }
}

void tst_krelay_translations::translationIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_krelay_translations::translationIsComplete()
{
    QFETCH(QString, language);
    QList<TsMessage> messages;
    QString why;
    QVERIFY2(readTs(tsPath(language), &messages, &why), qPrintable(why));
    for (const TsMessage& m : qAsConst(messages)) {
        // Any mark at all fails here, unfinished included, even when the entry already has a text.
        QVERIFY2(m.type.isEmpty(), qPrintable(QStringLiteral("%1 entry: %2").arg(m.type, m.key)));
        // Trimmed first, so a translation made of blanks counts as missing.
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(QStringLiteral("empty translation: ") + m.key));
    }
}

void tst_krelay_translations::filesMatchTheSources_data()
{
    // Shares the other test's rows. QtTest puts the column and rows into the table of the test
    // that is being prepared.
    everyFileIsWellFormed_data();
}

// Lets lupdate bring a copy of the file up to date and compares the keys before and after. If the
// sets are equal, lupdate had no text to add or remove. Changes in translations, marks or
// locations are not compared.
void tst_krelay_translations::filesMatchTheSources()
{
    QFETCH(QString, language);
    QList<TsMessage> before;
    QString why;
    QVERIFY2(readTs(tsPath(language), &before, &why), qPrintable(why));
    // lupdate writes into the file it is given, so it gets a copy in a folder that is deleted at
    // the end, and the source tree stays untouched.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString copy = temp.filePath(QFileInfo(tsPath(language)).fileName());
    QVERIFY(QFile::copy(tsPath(language), copy));
    // QFile::copy takes the permissions along. From a read-only source tree the copy would be
    // read-only too, and lupdate could not write it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // Error output joins standard output, so readAll below puts both into the failure message.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // With -no-obsolete, entries without source text are removed from the copy. Without it they
    // would stay under the same key, and the second comparison below could not find them.
    lupdate.start(QStringLiteral(TESSMATE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h,ui"), QStringLiteral(KRELAY_SOURCE_DIR), QStringLiteral("-ts"), copy});
    // Also false when the program could not be started. The limit is one minute.
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    // The exit status comes first because the exit code means nothing after a crash.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());
    QList<TsMessage> after;
    QVERIFY2(readTs(copy, &after, &why), qPrintable(why));
    QSet<QString> beforeKeys;
    QSet<QString> afterKeys;
    for (const TsMessage& m : qAsConst(before))
        beforeKeys.insert(m.key);
    for (const TsMessage& m : qAsConst(after))
        afterKeys.insert(m.key);
    // With keys A and B before and B and C after, C is reported here as missing from the file and
    // A below as having no source text. QFAIL leaves the function, so one run reports a single
    // text.
    for (const QString& key : afterKeys - beforeKeys)
        QFAIL(qPrintable(QStringLiteral("text missing from the file: ") + key));
    for (const QString& key : beforeKeys - afterKeys)
        QFAIL(qPrintable(QStringLiteral("entry without source text: ") + key));
}

void tst_krelay_translations::compiledIntoThePluginFolder()
{
    QTranslator english;
    // English is checked by content as well: two known texts must come out translated. For the
    // full list of languages it is enough that the compiled file exists.
    QVERIFY(english.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_en.qm")));
    QCOMPARE(english.translate("krelay::SendCardforKrelayAccessor", "服务退出"), QStringLiteral("The service exited"));
    QCOMPARE(english.translate("krelay::AdapterSettingThread", "超时"), QStringLiteral("Timed out"));
    for (const QString& language : languages)
        QVERIFY2(QFile::exists(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)),
                 qPrintable(language));
}

// The preset load's two failures, as the operator reads them in each
// language: the state could not be read (the request failed), or the
// device never said the preset was loaded (an unreadable or unfinished
// state until the polls ran out).
void tst_krelay_translations::presetMessagesSayWhatHappened_data()
{
    // There is no row for zh_CN, as the texts looked up are themselves Chinese.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notRead");
    QTest::addColumn<QString>("notLoaded");
    QTest::newRow("en") << "en"
                        << "Failed to read the preset load state"
                        << "The preset did not report that it finished loading";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Échec de la lecture de l'état de chargement du préréglage")
                        << QString::fromUtf8("Le préréglage n'a pas signalé la fin de son chargement");
    QTest::newRow("de") << "de"
                        << "Lesen des Preset-Ladestatus fehlgeschlagen"
                        << "Das Preset hat das Ende des Ladens nicht gemeldet";
    QTest::newRow("es") << "es"
                        << "Error al leer el estado de carga del preajuste"
                        << QString::fromUtf8("El preajuste no indicó que terminara de cargarse");
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Не удалось прочитать состояние загрузки пресета")
                        << QString::fromUtf8("Пресет не сообщил о завершении загрузки");
}

void tst_krelay_translations::presetMessagesSayWhatHappened()
{
    QFETCH(QString, language);
    QFETCH(QString, notRead);
    QFETCH(QString, notLoaded);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)));
    // The Chinese texts are lookup keys and must match the sources exactly. Mind the pairing: the
    // text beginning with 解析 gives the message that the state could not be read, and the one
    // beginning with 读取 gives the message that loading never finished.
    QCOMPARE(translator.translate("krelay::SendCardforKrelayAccessor", "解析加载模板状态失败"), notRead);
    QCOMPARE(translator.translate("krelay::SendCardforKrelayAccessor", "读取加载模板状态失败"), notLoaded);
}

// Runs on a QCoreApplication. Files, XML, translators and a child process need no display.
QTEST_GUILESS_MAIN(tst_krelay_translations)
#include "tst_krelay_translations.moc"
