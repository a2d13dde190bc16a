#pragma once

// What the chip layout suites share: configurations made by the factory,
// images written as hex text, gain quadruples, and the checks each suite
// runs over its rows. Expected values live in the suites' tables.

#include "ChipRegistorConfigBase.h"
#include "GainCaculatorAccessor.h"

#include <QVector>
#include <QtTest>

#include <memory>

namespace chiptest {

using Config = std::unique_ptr<ChipRegistorConfigBase>;
using Gains = QVector<int>; // red, green, blue, fourth

inline Config create(int type)
{
    return Config(GainCaculatorAccessor::CreateRegistorConfig(VellEnumDefine::ChipType(type)));
}

// "22 FF 03" -> bytes; spaces are skipped.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

inline Gains gainsOf(const ChipRegistorConfigBase& config)
{
    return {config.redGain, config.greenGain, config.blueGain, config.fourthGain};
}

inline void setGains(ChipRegistorConfigBase& config, const Gains& gains)
{
    config.redGain = quint8(gains.value(0));
    config.greenGain = quint8(gains.value(1));
    config.blueGain = quint8(gains.value(2));
    config.fourthGain = quint8(gains.value(3));
}

// Currents are given to six decimals (relative for the larger scales).
inline bool sameCurrent(double actual, double expected)
{
    return qAbs(actual - expected) <= 1e-6 * qMax(1.0, qAbs(expected));
}

#define CHIP_COMPARE_CURRENT(actual, expected)                                             \
    QVERIFY2(chiptest::sameCurrent((actual), (expected)),                                  \
             qPrintable(QStringLiteral("current %1, expected %2")                          \
                            .arg(double(actual), 0, 'f', 7)                                \
                            .arg(double(expected), 0, 'f', 7)))

inline void addFactoryColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("supportsGain");
    QTest::addColumn<int>("registerLength");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("defaultStep");
    QTest::addColumn<double>("defaultCurrent");
    QTest::addColumn<int>("defaultGain");
}

// The factory's object for the type: class, description, image length, and
// a reset step that is a row of the table.
inline void checkFactory()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(bool, supportsGain);
    QFETCH(int, registerLength);
    QFETCH(int, stepCount);
    QFETCH(int, defaultStep);
    QFETCH(double, defaultCurrent);
    QFETCH(int, defaultGain);

    const Config config = create(type);
    QVERIFY(config);
    QCOMPARE(QString::fromLatin1(config->metaObject()->className()), className);
    QVERIFY(config->parent() == nullptr);
    QVERIFY(config->chipInfo);
    QCOMPARE(config->chipInfo->chipType, type);
    QCOMPARE(config->chipInfo->supportsGain, supportsGain);
    QCOMPARE(config->registerLength, registerLength);
    QVERIFY(config->registerData.isEmpty());
    QCOMPARE(gainsOf(*config), Gains({0, 0, 0, 0}));
    const CurrentGainStepInfo& table = config->chipInfo->stepInfo;
    QCOMPARE(table.stepCount, stepCount);
    QCOMPARE(table.steps.size(), stepCount);
    QCOMPARE(table.steps.firstKey(), 0);
    QCOMPARE(table.steps.lastKey(), stepCount - 1);
    QCOMPARE(config->defaultStep(), defaultStep);
    QVERIFY2(table.steps.contains(defaultStep), "the reset step is not a step of the table");
    CHIP_COMPARE_CURRENT(table.steps.value(defaultStep).current, defaultCurrent);
    QCOMPARE(int(table.steps.value(defaultStep).gain), defaultGain);
}

inline void addImageColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<Gains>("readBack");
}

// Build from the gains gives the image; the same object then reads that
// image back (into gains set to something else first) as readBack.
inline void checkImageAndReadBack()
{
    QFETCH(int, type);
    QFETCH(Gains, gains);
    QFETCH(QByteArray, image);
    QFETCH(Gains, readBack);

    const Config config = create(type);
    setGains(*config, gains);
    config->buildRegisterData();
    QCOMPARE(config->registerData.toHex(' '), image.toHex(' '));
    QCOMPARE(config->registerLength, image.size());
    QCOMPARE(gainsOf(*config), gains);

    setGains(*config, {0xA5, 0xA5, 0xA5, 0xA5});
    QVERIFY(config->parseRegisterData());
    QCOMPARE(gainsOf(*config), readBack);
    QCOMPARE(config->registerData.toHex(' '), image.toHex(' '));
}

inline void addCardImageColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<Gains>("readBack");
}

// A fresh object reads an image it did not build, as one read from a card.
inline void checkCardImage()
{
    QFETCH(int, type);
    QFETCH(QByteArray, image);
    QFETCH(Gains, readBack);

    const Config config = create(type);
    setGains(*config, {0xA5, 0xA5, 0xA5, 0xA5});
    config->registerData = image;
    QVERIFY(config->parseRegisterData());
    QCOMPARE(gainsOf(*config), readBack);
}

inline void addRefusalColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("image");
}

// Rows for one chip from an image it accepts: one byte short, one byte long,
// and the same image under another chip's type byte.
inline void addRefusalRows(const char* chip, int type, const char* acceptedImage)
{
    const QByteArray image = hex(acceptedImage);
    QTest::addRow("%s short", chip) << type << image.left(image.size() - 1);
    QTest::addRow("%s long", chip) << type << image + char(0);
    QByteArray other = image;
    other[0] = char(type == 0x02 ? 0x03 : 0x02);
    QTest::addRow("%s other type", chip) << type << other;
}

// Refused images leave all four gains as they were.
inline void checkRefusal()
{
    QFETCH(int, type);
    QFETCH(QByteArray, image);

    const Config config = create(type);
    const Gains before = {11, 22, 33, 44};
    setGains(*config, before);
    config->registerData = image;
    QVERIFY(!config->parseRegisterData());
    QCOMPARE(gainsOf(*config), before);
}

inline void addStepColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("gain");
}

inline void checkStepRow()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(double, current);
    QFETCH(int, gain);

    const Config config = create(type);
    const auto& steps = config->chipInfo->stepInfo.steps;
    QVERIFY(steps.contains(step));
    CHIP_COMPARE_CURRENT(steps.value(step).current, current);
    QCOMPARE(int(steps.value(step).gain), gain);
}

inline void addGainToCurrentColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("current");
}

inline void checkGainToCurrent()
{
    QFETCH(int, type);
    QFETCH(int, gain);
    QFETCH(int, step);
    QFETCH(double, current);

    const Config config = create(type);
    int gotStep = -2;
    float gotCurrent = -1.0f;
    config->gainToCurrent(gain, gotStep, gotCurrent);
    QCOMPARE(gotStep, step);
    CHIP_COMPARE_CURRENT(gotCurrent, current);
}

// The gain a caller writes for a step (the step table's own entry) must
// select that same step again, or a reset or a step choice shows another
// current than the one chosen.
inline void checkEveryStepGainSelectsItsStep(int type)
{
    const Config config = create(type);
    const auto& steps = config->chipInfo->stepInfo.steps;
    QVERIFY(!steps.isEmpty());
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        int step = -2;
        float current = -1.0f;
        config->gainToCurrent(it->gain, step, current);
        QVERIFY2(step == it.key(),
                 qPrintable(QStringLiteral("gain %1 of step %2 selects step %3")
                                .arg(it->gain).arg(it.key()).arg(step)));
        QCOMPARE(current, it->current);
    }
}

} // namespace chiptest
