// The table of environment settings: the README's table of them says the
// same (every variable in both, with the same default), the programs' sources
// read no other, and a value out of range means the default.
#include "EnvSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QString sourceRoot()
{
    return QDir::cleanPath(QStringLiteral(TESSMATE_FIXTURES "/../.."));
}

// The rows of the README's table under "## Settings in the environment": each
// TESSMATE_* name of a row's first column, with the row's last column.
QMap<QString, QString> readmeRows(QString* why)
{
    QFile file(sourceRoot() + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *why = QStringLiteral("cannot read ") + file.fileName();
        return {};
    }
    QMap<QString, QString> rows;
    bool inSection = false;
    const QRegularExpression name(QStringLiteral("`(TESSMATE_[A-Z0-9_]+)`"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("#")))
            inSection = line == QLatin1String("## Settings in the environment");
        if (!inSection || !line.startsWith(QLatin1Char('|')))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 5)
            continue;
        for (auto m = name.globalMatch(cells.at(1)); m.hasNext();)
            rows.insert(m.next().captured(1), cells.at(cells.size() - 2));
    }
    if (rows.isEmpty())
        *why
            = QStringLiteral("README.md has no table of TESSMATE_* variables under \"## Settings in the environment\"");
    return rows;
}

// The values in the parentheses of a README cell: "(100 passes of 50 ms)"
// gives 100 and 50, "(the shared GUID `x`)" gives x.
QSet<QString> defaultsIn(const QString& cell)
{
    QSet<QString> values;
    const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
    const QRegularExpression token(QStringLiteral("`([^`]+)`|([0-9]+(?:\\.[0-9]+)?)"));
    for (auto g = group.globalMatch(cell); g.hasNext();) {
        const QString inside = g.next().captured(1);
        for (auto t = token.globalMatch(inside); t.hasNext();) {
            const auto m = t.next();
            values.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
    }
    return values;
}

} // namespace

class TestEnvSettings : public QObject
{
    Q_OBJECT

private slots:
    void readmeTableIsTheCodesTable();
    void sourcesReadOnlyDeclaredVariables();
    void outOfRangeMeansTheDefault_data();
    void outOfRangeMeansTheDefault();
};

void TestEnvSettings::readmeTableIsTheCodesTable()
{
    QString why;
    const QMap<QString, QString> readme = readmeRows(&why);
    QVERIFY2(!readme.isEmpty(), qPrintable(why));
    QStringList missing;
    QStringList wrongDefault;
    QSet<QString> declared;
    for (const EnvSettings::Variable* v = EnvSettings::table(); v->name; ++v) {
        const QString name = QString::fromLatin1(v->name);
        declared.insert(name);
        if (!readme.contains(name)) {
            missing << name;
            continue;
        }
        // An empty default (TESSMATE_RIG: the server's own rig) has nothing to compare.
        const QString fallback = QString::fromUtf8(v->fallback);
        if (!fallback.isEmpty() && !defaultsIn(readme.value(name)).contains(fallback))
            wrongDefault << QStringLiteral("%1 (the code's default %2; README: %3)")
                                .arg(name, fallback, readme.value(name).trimmed());
    }
    QStringList undeclared;
    for (const QString& name : readme.keys()) {
        if (!declared.contains(name))
            undeclared << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in README.md's table: ") + missing.join(", ")));
    QVERIFY2(undeclared.isEmpty(),
             qPrintable(QStringLiteral("in README.md's table, not in EnvSettings.cpp: ") + undeclared.join(", ")));
    QVERIFY2(wrongDefault.isEmpty(), qPrintable(QStringLiteral("other default: ") + wrongDefault.join("; ")));
}

// A variable read past the table would be missing from the README again.
void TestEnvSettings::sourcesReadOnlyDeclaredVariables()
{
    QSet<QString> declared;
    for (const EnvSettings::Variable* v = EnvSettings::table(); v->name; ++v)
        declared.insert(QString::fromLatin1(v->name));
    const QRegularExpression literal(QStringLiteral("\"(TESSMATE_[A-Z0-9_]+)\""));
    const QRegularExpression directRead(
        QStringLiteral("(qEnvironmentVariable\\w*|qgetenv|getenv|secure_getenv)\\s*\\(\\s*\"TESSMATE_"));
    QStringList undeclared;
    QStringList direct;
    int files = 0;
    for (const char* folder : {"app", "libs", "platform", "src", "statushost"}) {
        QDirIterator it(sourceRoot() + QLatin1Char('/') + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            const QString where = QDir(sourceRoot()).relativeFilePath(path);
            for (auto m = literal.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                if (!declared.contains(name))
                    undeclared << where + QLatin1Char(' ') + name;
            }
            if (text.contains(directRead))
                direct << where;
        }
    }
    QVERIFY(files > 100);
    QVERIFY2(undeclared.isEmpty(), qPrintable(QStringLiteral("not declared: ") + undeclared.join(", ")));
    QVERIFY2(direct.isEmpty(), qPrintable(QStringLiteral("read past EnvSettings: ") + direct.join(", ")));
}

void TestEnvSettings::outOfRangeMeansTheDefault_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value"); // null: unset
    QTest::addColumn<QString>("expected");
    QTest::newRow("number unset") << QByteArray("TESSMATE_LINK_TICK_MS") << QByteArray() << "50";
    QTest::newRow("number empty") << QByteArray("TESSMATE_LINK_TICK_MS") << QByteArray("") << "50";
    QTest::newRow("number set") << QByteArray("TESSMATE_LINK_TICK_MS") << QByteArray("7") << "7";
    QTest::newRow("number below its least") << QByteArray("TESSMATE_LINK_TICK_MS") << QByteArray("0") << "50";
    QTest::newRow("number at its least 0") << QByteArray("TESSMATE_LINK_TIMEOUT_FLOOR_MS") << QByteArray("0") << "0";
    QTest::newRow("number not a number") << QByteArray("TESSMATE_STATUSHOST_CUT_MS") << QByteArray("5x") << "500";
    QTest::newRow("factor set") << QByteArray("TESSMATE_TIME_SCALE") << QByteArray("0.25") << "0.25";
    QTest::newRow("factor zero") << QByteArray("TESSMATE_TIME_SCALE") << QByteArray("0") << "1";
    QTest::newRow("factor negative") << QByteArray("TESSMATE_TIME_SCALE") << QByteArray("-2") << "1";
    QTest::newRow("text unset") << QByteArray("TESSMATE_SERVER_TITLE") << QByteArray()
                                << "6f1c2d0e-8a4b-4c57-9e3d-2b7a5f61c0d4";
    QTest::newRow("text set") << QByteArray("TESSMATE_SERVER_TITLE") << QByteArray("mine") << "mine";
}

void TestEnvSettings::outOfRangeMeansTheDefault()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    if (value.isNull())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), value);
    const EnvSettings::Variable& v = EnvSettings::variable(name.constData());
    QString got;
    switch (v.kind) {
    case EnvSettings::Kind::Number:
        got = QString::number(EnvSettings::number(name.constData()));
        break;
    case EnvSettings::Kind::Factor:
        got = QString::number(EnvSettings::factor(name.constData()));
        break;
    case EnvSettings::Kind::Text:
        got = EnvSettings::text(name.constData());
        break;
    }
    qunsetenv(name.constData());
    QCOMPARE(got, expected);
}

QTEST_MAIN(TestEnvSettings)
#include "tst_cfgsentinel_environment.moc"
