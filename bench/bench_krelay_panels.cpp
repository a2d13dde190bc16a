// Figures of the plug-in's property tabs on the "everything on" model,
// printed in one run (goal: each within 3x of its plain form and under 50 ms):
//  - a device change with all six tabs refreshed, beside setting the same
//    values into a plain form of as many widgets (labels, edits, boxes,
//    check boxes, radios, sliders and spin boxes);
//  - a language switch (English .qm installed, every tab retitled and
//    relabelled), beside setting as many texts on the plain form.
//
//   bench_krelay_panels [--runs N]     (default 50; the median is printed)

#include "fixtures/KRelayPanelFixtures.h"

#include "BrowsePropertyWidget.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "controlParas.h"
#include "inputParas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {

// Takes its copy by value, so the sort leaves the caller's samples in run order. An even count
// yields the upper of the two middle values: 50 samples give sorted index 25. No samples give 0.0,
// which the ratio printouts in main test for before dividing.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// As many plain widgets as the six tabs hold, in one frame.
struct PlainForm
{
    // Cycles through seven widget kinds, so a count of 16 makes three labels, three line edits and
    // two of each other kind. The frame is every widget's parent and deletes them; the vector only
    // borrows the pointers.
    explicit PlainForm(int count)
    {
        auto* layout = new QVBoxLayout(&frame);
        for (int i = 0; i < count; ++i) {
            QWidget* w = nullptr;
            switch (i % 7) {
            case 0: w = new QLabel(&frame); break;
            case 1: w = new QLineEdit(&frame); break;
            case 2: { auto* b = new QComboBox(&frame); b->addItems({"a", "b", "c"}); w = b; break; }
            case 3: w = new QCheckBox(&frame); break;
            case 4: w = new QRadioButton(&frame); break;
            case 5: w = new QSlider(Qt::Horizontal, &frame); break;
            default: w = new QSpinBox(&frame); break;
            }
            layout->addWidget(w);
            widgets.push_back(w);
        }
    }
    // Values depend on the round because Qt setters return early when nothing changes, which would
    // make the plain form look too cheap. Round 4, for instance, selects combo index 1, clears the
    // check boxes and moves the sliders to 4.
    void setValues(int round)
    {
        for (size_t i = 0; i < widgets.size(); ++i) {
            QWidget* w = widgets[i];
            // The modulo 100 keeps sliders and spin boxes inside their default range of 0 to 99,
            // so no value is clamped.
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QString::number(round + int(i)));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::number(round));
            else if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentIndex(round % 3);
            else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(round % 2);
            else if (auto* r = qobject_cast<QRadioButton*>(w)) r->setChecked(round % 2);
            else if (auto* s = qobject_cast<QSlider*>(w)) s->setValue(round % 100);
            else if (auto* p = qobject_cast<QSpinBox*>(w)) p->setValue(round % 100);
        }
    }
    void setTexts(const QString& text)
    {
        for (QWidget* w : widgets) {
            // QAbstractButton catches check boxes and radio buttons in one cast. Edits, combo
            // boxes, sliders and spin boxes have no caption and take the text as a tool tip.
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
            else if (auto* c = qobject_cast<QAbstractButton*>(w)) c->setText(text);
            else w->setToolTip(text);
        }
    }
    QFrame frame;
    std::vector<QWidget*> widgets;
};

// The source number keys both the input record and the EDID record inside it. Both lookups are
// dereferenced unchecked, so the model must hold that source.
void fill(DeviceSendCardParas& paras, int source)
{
    paras.getControlParas()->setMainScreenSource(source);
    InputSourceEDIDParam* edid = paras.getInputParas()->sourceRecord(source)->edidRecord(source);
    edid->setValWidth(1920);
    edid->setValHeight(1080);
    edid->setValRate(60);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 50;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    // A value that is not a number converts to 0 and is raised to one run; a trailing --runs
    // without a value keeps 50.
    if (at >= 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    KRelayGlobals::setOnline(true);
    auto cap = capability(Kind::Everything);
    Device first(cap.get(), 0);
    Device second(cap.get(), 1);
    fill(first.paras, 16);
    fill(second.paras, 96);

    BrowsePropertyWidget container;
    container.resize(400, 720);
    // Shown and processed before counting, so that the first layout is not charged to the first
    // sample.
    container.show();
    app.processEvents();
    const int widgetCount = container.findChildren<QWidget*>().size();
    PlainForm plain(widgetCount);
    plain.frame.show();
    app.processEvents();

    QTranslator english;
    const bool haveEnglish = english.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_en.qm"));

    std::vector<double> change, plainChange, language, plainLanguage;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        // Round 0 takes the second device, round 1 the first, and so on, so each round switches to
        // a device other than the one before.
        DeviceSendCardAssociateBase* handle = (i % 2) ? &first.handle : &second.handle;
        t.start();
        emit container.sigCurrentDeviceChange(handle);
        // Runs the posted layout and paint work inside the timed span; the plain form is timed the
        // same way.
        app.processEvents();
        change.push_back(t.nsecsElapsed() / 1e6);

        t.start();
        plain.setValues(i);
        app.processEvents();
        plainChange.push_back(t.nsecsElapsed() / 1e6);

        // The translator is swapped before the timer starts, so the figure leaves out the install
        // or remove call itself.
        if (i % 2)
            QCoreApplication::installTranslator(&english);
        else
            QCoreApplication::removeTranslator(&english);
        t.start();
        container.updateLanguage();
        app.processEvents();
        language.push_back(t.nsecsElapsed() / 1e6);

        t.start();
        plain.setTexts(i % 2 ? QStringLiteral("Output") : QStringLiteral("输出"));
        app.processEvents();
        plainLanguage.push_back(t.nsecsElapsed() / 1e6);
    }
    // An even run count ends on an odd round with the translator still installed.
    QCoreApplication::removeTranslator(&english);
    const double c = median(change), pc = median(plainChange), l = median(language), pl = median(plainLanguage);
    std::printf("widgets in the six tabs: %d (plain form of as many)%s\n", widgetCount,
                haveEnglish ? "" : "  [English .qm not found: the switch relabels in Chinese]");
    std::printf("device change, six tabs: %.3f ms   plain form: %.3f ms   ratio %.2fx   (goal <3x, <50 ms)\n", c, pc,
                pc > 0 ? c / pc : 0.0);
    std::printf("language switch:         %.3f ms   plain form: %.3f ms   ratio %.2fx   (goal <3x, <50 ms)\n", l, pl,
                pl > 0 ? l / pl : 0.0);
    // The records only borrow the model that cap owns, so they let go of it before the locals are
    // destroyed.
    first.paras.setDeviceCapability(nullptr);
    second.paras.setDeviceCapability(nullptr);
    // The goals are only printed; a missed ratio does not change the exit code.
    return 0;
}
