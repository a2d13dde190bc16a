// Pictures of the chromaticity diagram for eyes, in Chinese and in English:
// the three default triangles over the diagram with the Planckian locus and
// the colour gamut dialog's temperatures, and the same with the crosshair.
#include "CEIEBaseGraphicsView.h"
#include "CEIEGraphicsScene.h"
#include "CEIEGraphicsView.h"
#include "fixtures/GallerySupport.h"

#include <QGraphicsSceneMouseEvent>
#include <QtTest>

class TestChromaGallery : public QObject
{
    Q_OBJECT
private slots:
    void diagram_data();
    void diagram();
};

void TestChromaGallery::diagram_data()
{
    gallery::addLanguageRows();
}

void TestChromaGallery::diagram()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));

    CEIEGraphicsView view;
    view.setLsColorTempertureValuePoints({5000, 6000, 6500, 7000, 9000});
    view.getCEIEBaseGraphicsView()->setFrameShape(QFrame::NoFrame);
    view.resize(516, 516);
    gallery::saveShot(&view, QStringLiteral("chromaplot"),
                      QStringLiteral("diagram_%1.png").arg(gallery::suffixOf(language)));

    // The crosshair over the target's red vertex region, with its read-out.
    CEIEGraphicsScene* scene = view.scene();
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(scene->realToScene(QPointF(0.55, 0.35)));
    QCoreApplication::sendEvent(scene, &move);
    gallery::saveShot(&view, QStringLiteral("chromaplot"),
                      QStringLiteral("diagram_crosshair_%1.png").arg(gallery::suffixOf(language)));
}

QTEST_MAIN(TestChromaGallery)
#include "tst_chromaplot_gallery.moc"
