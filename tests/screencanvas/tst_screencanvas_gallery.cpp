// Pictures of the screen canvas for eyes, in Chinese and in English: a screen
// of 20 x 10 cabinets as error-rate, fan and power-supply items.
#include "CanvasFixture.h"
#include "ErrorRateCabinetItem.h"
#include "FanCabinetItem.h"
#include "PowerSupplyCabinetItem.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "fixtures/GallerySupport.h"

#include <QtTest>

// Shows one screen three times per language, once for each item kind, and saves a picture of each
// view. QtTest runs screen() once for every row that screen_data() adds. Nothing about the
// pictures is compared, so a run fails only on the language, a view that is not exposed, or the
// helpers.
class TestCanvasGallery : public QObject
{
    Q_OBJECT
private slots:
    void screen_data();
    void screen();
};

void TestCanvasGallery::screen_data()
{
    gallery::addLanguageRows();
}

void TestCanvasGallery::screen()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));

    const canvasfixture::Screen screen = canvasfixture::grid(20, 10, 128, 0, 0);
    struct Kind
    {
        enum_CabinetType kind;
        int type;
        const char* name;
    };
    for (const Kind& kind : {Kind{CabinetType_ErrorRate, ErrorRateCabinetItem::Type, "errorrate"},
                             Kind{CabinetType_Fan, FanCabinetItem::Type, "fan"},
                             Kind{CabinetType_PowerSupply, PowerSupplyCabinetItem::Type, "power"}}) {
        ScreenCanvasView view;
        view.resize(1100, 640);
        view.scene()->addCabinets(screen.list(), kind.kind);
        // Zoom to fit measures only items of the current type, so this must name the type just
        // added.
        view.setCurrItemType(kind.type);
        int i = 0;
        for (CabinetBaseItem* item : view.scene()->cabinetItems()) {
            if (auto* chart = qobject_cast<ErrorRateCabinetItem*>(item)) {
                // Item 1 gets {37, 53, 11, 300, 7}: the fourth count lies above the chart's range
                // on each item and shows the pinned top.
                chart->setListChartData({(i * 37) % 120, (i * 53) % 140, (i * 11) % 90, 300, (i * 7) % 60});
                chart->setLineValue(60);
            } else if (auto* config = qobject_cast<ConfigCabinetItem*>(item)) {
                config->setNumber(1 + i % 4);
            }
            // Indices 5, 22, 39 and so on up to 192: 12 of the 200 cabinets are drawn offline.
            if (i % 17 == 5) {
                item->setCabinetOfflineBorderColor(QColor(70, 70, 70));
                item->setIsDrawOffline(true);
            }
            ++i;
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.slot_zoomTofit();
        gallery::saveShot(&view, QStringLiteral("screencanvas"),
                          QStringLiteral("screen_%1_%2.png").arg(QLatin1String(kind.name), gallery::suffixOf(language)));
    }
}

QTEST_MAIN(TestCanvasGallery)
#include "tst_screencanvas_gallery.moc"
