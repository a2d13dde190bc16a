// A property of the plug-in's panels: whatever processor the operator picks
// and whatever panel and boxes they edit, an Apply (or a control that writes
// as it is set) changes the rig in exactly the chosen processor, at exactly
// the fields the panel shows changed, each to the value it shows; nothing
// else, on no other processor. Random sequences from a fixed seed, over the
// rig in the test's own process; a failure names the seed and the steps.

#include "fixtures/KRelayInProcessRig.h"
#include "fixtures/RigStateDiff.h"

#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "CustomWidget.h"
#include "InputMoreWidget.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "RigEdidBanks.h"
#include "VideoSourceInput.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace krelay;
using KRelayInProcess::typeInto;

namespace {

// The picture, audio and most system fields are given as offsets from here, so the cut width at
// Block + 5 takes the two bytes 0x02200005 and 0x02200006.
constexpr quint32 Block = 0x02200000;
constexpr quint32 Colour = 0x13050001;
// One generator runs through the whole test, so a sequence depends on every draw before it. Adding
// or dropping a single draw changes all later steps.
constexpr quint32 Seed = 20261230;
// Also the floor for the number of form runs checked at the end of the test.
constexpr int Sequences = 200;

// One thing the panel shows and the rig holds: where, in how many bytes,
// and how the shown value reads (a box's number, a box ticked, an entry or
// a choice of radios). A field without an address is checked in the EDID.
struct Field
{
    QString name;
    // Reads the widget at the moment of the call, not when the field was made. It holds a plain
    // pointer, so it may be called only while the window lives.
    std::function<int()> shown;
    quint32 address = 0;
    // 1 or 2 for a field with an address. 0 marks the EDID fields, which the rules for refused
    // operations leave out by this number.
    int bytes = 0;
    bool isSigned = false;
    // False for ticks and lists: their byte is expected to change, but its value is not compared
    // with the shown index or 0/1.
    bool valueChecked = true; // the rig holds the number the panel shows
};

// What the operator can change in one panel, and what writes it.
struct Form
{
    QString name;
    BrowsePropertyWidget::Page page = BrowsePropertyWidget::Properties;
    QList<Field> fields;
    // The controls the operator may edit, each with its way of editing.
    QList<std::pair<QWidget*, std::function<void(QRandomGenerator&)>>> edits;
    // The button that sends (the first one shown); none: the controls write
    // as they are set.
    QList<QPushButton*> applies;
    // The forms one Apply sends together: the Output tab's two picture
    // sections run one picture chain from one output record.
    QString unit;
    bool edid = false; // the fields are the announced timing of `source`
    int source = 0;
    // The decoded EDID is compared with the panel only when this is 1.
    int links = 1;
};

// Low byte first: 80 07 reads as 0x0780 = 1920, and FB FF reads as -5 when signed or 65531 when
// not. The caller passes one or two bytes.
int numberAt(const QByteArray& bytes, bool isSigned)
{
    if (bytes.size() == 1)
        return isSigned ? int(qint8(bytes.at(0))) : int(quint8(bytes.at(0)));
    // The quint8 casts keep a byte from 0x80 up from being sign-extended, which would fill the
    // high byte with ones in the OR.
    const quint16 v = quint16(quint8(bytes.at(0)) | (quint8(bytes.at(1)) << 8));
    return isSigned ? int(qint16(v)) : int(v);
}

// isVisible() is also false when a parent is hidden, so controls on a tab that is not showing
// count as not usable. A null pointer gives false.
bool usable(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// A number of the box's range other than the one it shows.
void typeOther(SpinBoxEx* box, QRandomGenerator& random)
{
    // A box with a single value has no other number to offer, and the loop below would never end
    // for it.
    const int low = box->minimum();
    const int high = box->maximum();
    if (high <= low)
        return;
    int v = box->value();
    // Draws again until the number differs. The + 1 brings in the maximum: for a box of -10 to 10,
    // bounded(21) gives 0 to 20 and so -10 to 10.
    while (v == box->value())
        v = low + int(random.bounded(quint32(high - low + 1)));
    typeInto(box, QString::number(v));
}

void clickBox(QAbstractButton* box, QRandomGenerator&)
{
    // Clicks near the left edge, where the tick mark sits. A plain Qt check box wider than its
    // text ignores a click in its empty part. The generator goes unused but keeps the signature
    // like that of the other edits.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Down or up a step with the keyboard, as the operator runs through a list.
void stepCombo(QComboBox* box, QRandomGenerator& random)
{
    box->setFocus(Qt::TabFocusReason);
    // At the first entry the step goes down and at the last one up, so a list of two or more
    // entries has somewhere to go. In between the generator decides, and only then is a number
    // drawn.
    const bool down = box->currentIndex() == 0 || (box->currentIndex() < box->count() - 1 && random.bounded(2));
    QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
}

// The EDID fields pass 0 for address and bytes. The lambda copies the pointer, so it stays good
// after this function returns.
Field spinField(const QString& name, SpinBoxEx* box, quint32 address, int bytes, bool isSigned = false)
{
    return {name, [box] { return box->value(); }, address, bytes, isSigned, true};
}

Field tickField(const QString& name, QAbstractButton* box, quint32 address)
{
    return {name, [box] { return box->isChecked() ? 1 : 0; }, address, 1, false, false};
}

} // namespace

// Keeps one rig and one window for all sequences. Each sequence reads a processor, lists its
// panels as forms, and has runForm() edit, send and compare the rig before and after.
class tst_krelay_panels_property : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyChangesExactlyWhatThePanelShows();

private:
    // The result points into the window's widgets, and the input source and its link count are
    // copied at the call. It is therefore built anew each time a processor is chosen.
    QList<Form> forms(DeviceSendCardParas* device);
    // One form's edits and its Apply, checked against what the processor held
    // (`held`: per form and field the value shown when it was last in step
    // with the processor, brought up to date for what was sent).
    bool runForm(const QList<Form>& all, int index, DeviceSendCardParas* device, QList<QList<int>>* held,
                 QRandomGenerator& random, QStringList* steps, QString* why);

    // Declared before the window, so that it is destroyed after it.
    KRelayInProcess::Road m_road;
    std::unique_ptr<KRelayInProcess::Window> m_window;
};

void tst_krelay_panels_property::initTestCase()
{
    QVERIFY2(m_road.setUp(KRelayInProcess::krelayRig()), qPrintable(m_road.why()));
    m_window = std::make_unique<KRelayInProcess::Window>();
    QVERIFY(m_window->open());
}

void tst_krelay_panels_property::cleanupTestCase()
{
    // The reverse of the set-up: the window goes while the rig it works on is still there.
    m_window.reset();
    m_road.tearDown();
}

// The position of a form in the returned list is its index in `held` and in runForm(), and the
// same goes for the fields within a form.
QList<Form> tst_krelay_panels_property::forms(DeviceSendCardParas* device)
{
    BrowsePropertyWidget* pane = m_window->pane();
    QList<Form> out;

    BrowsePropertyColortWidget* colour = pane->colourWidget();
    Form c{QStringLiteral("colour"), BrowsePropertyWidget::Colour, {}, {}, {colour->applyButton()}, {}};
    // The colour block: 0, contrast, sharpness, saturation, hue (16 bits, signed).
    const struct
    {
        const char* name;
        // The row of the box on the panel, which does not follow the address order: sharpness is
        // row 3 but lies at Colour + 2, before saturation at Colour + 3.
        int row;
        quint32 address;
        int bytes;
    } rows[] = {{"contrast", 0, Colour + 1, 1},
                {"saturation", 1, Colour + 3, 1},
                {"hue", 2, Colour + 4, 2},
                {"sharpness", 3, Colour + 2, 1}};
    for (const auto& r : rows) {
        // A copy of the pointer for the lambdas. Capturing r by reference would leave them with a
        // dangling reference once the loop is over.
        SpinBoxEx* box = colour->spinBox(r.row);
        // Row 2 is the hue, the one signed number of the four.
        c.fields << spinField(QString::fromLatin1(r.name), box, r.address, r.bytes, r.row == 2);
        c.edits.append({box, [box](QRandomGenerator& g) { typeOther(box, g); }});
    }
    out << c;

    BrowsePropertyAudioWidget* audio = pane->audioWidget();
    // No apply button is listed, so runForm() goes from the edits straight to waiting for the
    // operations they started.
    Form a{QStringLiteral("audio"), BrowsePropertyWidget::Audio, {}, {}, {}, {}};
    a.fields << spinField(QStringLiteral("volume"), audio->volumeSpinBox(), Block + 0xA1, 1)
             << tickField(QStringLiteral("audio on"), audio->audioBox(), Block + 0xA0)
             << Field{QStringLiteral("voice mode"),
                      [audio] { return audio->modeBox()->currentIndex(); },
                      Block + 0xA2,
                      1,
                      false,
                      false};
    a.edits.append({audio->volumeSpinBox(), [audio](QRandomGenerator& g) { typeOther(audio->volumeSpinBox(), g); }});
    a.edits.append({audio->audioBox(), [audio](QRandomGenerator& g) { clickBox(audio->audioBox(), g); }});
    a.edits.append({audio->modeBox(), [audio](QRandomGenerator& g) { stepCombo(audio->modeBox(), g); }});
    out << a;

    BrowsePropertySystemWidget* system = pane->systemWidget();
    Form s{QStringLiteral("system"), BrowsePropertyWidget::System, {}, {}, {}, {}};
    const struct
    {
        const char* name;
        CheckBoxEx* box;
        // 3D and zero delay lie outside Block and are given as full addresses.
        quint32 address;
    } ticks[] = {{"3D", system->threeDBox(), 0x02000039},
                 {"front-panel lock", system->lcdLockBox(), Block + 0xF7},
                 {"smart grey", system->greyBox(), Block + 0xF2},
                 {"de-interlace", system->deinterlaceBox(), Block + 0xF3},
                 {"zero delay", system->zeroDelayBox(), 0x02000074}};
    for (const auto& t : ticks) {
        CheckBoxEx* box = t.box;
        s.fields << tickField(QString::fromLatin1(t.name), box, t.address);
        s.edits.append({box, [box](QRandomGenerator& g) { clickBox(box, g); }});
    }
    const struct
    {
        const char* name;
        QComboBox* box;
        quint32 address;
    } lists[]
        = {{"switch effect", system->effectBox(), Block + 0x29}, {"3D denoise", system->denoiseBox(), Block + 0xF1}};
    for (const auto& l : lists) {
        QComboBox* box = l.box;
        s.fields << Field{
            QString::fromLatin1(l.name), [box] { return box->currentIndex(); }, l.address, 1, false, false};
        s.edits.append({box, [box](QRandomGenerator& g) { stepCombo(box, g); }});
    }
    out << s;

    OutPutMainScreenWidget* main = pane->outputWidget()->mainScreenWidget();
    // The cut and window boxes below all come from this child, so the main picture section has to
    // contain one.
    auto* custom = main->findChild<OutPutCustomWidget*>();
    // Shares the unit "picture" with the second picture, so an Apply in either section is checked
    // against the fields of both.
    Form m{QStringLiteral("main picture"), BrowsePropertyWidget::Output, {}, {},
           {main->applyButton()},          QStringLiteral("picture")};
    m.fields << Field{QStringLiteral("scaling"),
                      [main] {
                          // The index of the checked radio, 0 to 2, is also the number expected in
                          // the byte at Block, as this field has its value checked.
                          for (int i = 0; i < 3; ++i)
                              if (main->modeRadio(OutPutMainScreenWidget::Mode(i))->isChecked())
                                  return i;
                          // No radio is checked. The rig byte is read as unsigned, so -1 could
                          // never match it if the panel changed to this state.
                          return -1;
                      },
                      Block,
                      1,
                      false,
                      true};
    for (int i = 0; i < 3; ++i) {
        RadioButtonEx* radio = main->modeRadio(OutPutMainScreenWidget::Mode(i));
        // The click may hit the radio that is already chosen. The shown value then stays as it was
        // and no change is expected for it.
        m.edits.append({radio, [radio](QRandomGenerator&) { QTest::mouseClick(radio, Qt::LeftButton); }});
    }
    const struct
    {
        const char* name;
        SpinBoxEx* box;
        quint32 address;
        // Only the window position can be negative: an x of -5 is held as FB FF.
        bool isSigned;
    } boxes[] = {{"cut width", custom->cutWidthBox(), Block + 5, false},
                 {"cut height", custom->cutHeightBox(), Block + 7, false},
                 {"cut x", custom->cutXBox(), Block + 9, false},
                 {"cut y", custom->cutYBox(), Block + 11, false},
                 {"window width", custom->widthBox(), Block + 13, false},
                 {"window height", custom->heightBox(), Block + 15, false},
                 {"window x", custom->xBox(), Block + 17, true},
                 {"window y", custom->yBox(), Block + 19, true}};
    for (const auto& b : boxes) {
        SpinBoxEx* box = b.box;
        m.fields << spinField(QString::fromLatin1(b.name), box, b.address, 2, b.isSigned);
        m.edits.append({box, [box](QRandomGenerator& g) { typeOther(box, g); }});
    }
    out << m;

    BrowsePropertyOutputWidget* output = pane->outputWidget();
    OutPutSecondScreenWidget* second = output->secondScreenWidget();
    // Two buttons can send this form, and runForm() clicks the first one that is usable at that
    // moment.
    Form p{QStringLiteral("second picture"),
           BrowsePropertyWidget::Output,
           {},
           {},
           {second->applyButton(), output->secondApplyButton()},
           QStringLiteral("picture")};
    // From the opacity at 0x32 to the crop y at 0x42 the fields lie without a gap, so changes to
    // neighbours join into longer runs in runForm().
    p.fields << tickField(QStringLiteral("second picture on"), output->secondBox(), Block + 0x30)
             << spinField(QStringLiteral("opacity"), second->opacityBox(), Block + 0x32, 1)
             << tickField(QStringLiteral("crop"), second->cutSwitch(), Block + 0x3B);
    const struct
    {
        const char* name;
        SpinBoxEx* box;
        quint32 address;
    } pip[]
        = {{"window width", second->widthBox(), Block + 0x33},  {"window height", second->heightBox(), Block + 0x35},
           {"window x", second->xBox(), Block + 0x37},          {"window y", second->yBox(), Block + 0x39},
           {"crop width", second->cutWidthBox(), Block + 0x3C}, {"crop height", second->cutHeightBox(), Block + 0x3E},
           {"crop x", second->cutXBox(), Block + 0x40},         {"crop y", second->cutYBox(), Block + 0x42}};
    // All controls are listed whatever the switches say. Whether one can be edited is asked later,
    // when the run starts and again before each edit.
    p.edits.append({output->secondBox(), [output](QRandomGenerator& g) { clickBox(output->secondBox(), g); }});
    p.edits.append({second->cutSwitch(), [second](QRandomGenerator& g) { clickBox(second->cutSwitch(), g); }});
    p.edits.append({second->opacityBox(), [second](QRandomGenerator& g) { typeOther(second->opacityBox(), g); }});
    for (const auto& b : pip) {
        SpinBoxEx* box = b.box;
        p.fields << spinField(QString::fromLatin1(b.name), box, b.address, 2);
        p.edits.append({box, [box](QRandomGenerator& g) { typeOther(box, g); }});
    }
    out << p;

    // The custom resolution with its timing rows: the EDID of the source.
    BrowsePropertyInputWidget* input = pane->inputWidget();
    CustomWidget* resolution = input->customWidget();
    InputMoreWidget* timing = resolution->timingRows();
    Form e{QStringLiteral("input timing"), BrowsePropertyWidget::Input, {}, {}, {input->applyButton()}, {}};
    e.edid = true;
    // Fixed at this call. The test compares it with the panel's current source again before it
    // runs the form.
    e.source = input->currentSource();
    const DeviceCapability* cap = device->getDeviceCapability();
    // A source the capability does not list, or a device without a capability, counts as one link.
    e.links = cap && cap->m_videoSourceInputs.contains(e.source) ? cap->m_videoSourceInputs.value(e.source).number : 1;
    // Width and height have no entry among the edits, so they are never typed into here but are
    // still compared with the EDID. The order of these fields must match the inRig array in
    // runForm().
    e.fields << spinField(QStringLiteral("width"), resolution->widthBox(), 0, 0)
             << spinField(QStringLiteral("height"), resolution->heightBox(), 0, 0);
    // In the order of InputMoreWidget::Field, since the loop uses one index for the name and the
    // box.
    const char* const timingNames[]
        = {"h front porch", "h blanking", "h sync", "v front porch", "v blanking", "v sync"};
    for (int i = 0; i < InputMoreWidget::FieldCount; ++i) {
        SpinBoxEx* box = timing->spinBox(InputMoreWidget::Field(i));
        e.fields << spinField(QString::fromLatin1(timingNames[i]), box, 0, 0);
        e.edits.append({box, [box](QRandomGenerator& g) { typeOther(box, g); }});
    }
    out << e;
    // A form without a unit gets its own name as one, so its Apply is taken to send that form
    // alone.
    for (Form& f : out) {
        if (f.unit.isEmpty())
            f.unit = f.name;
    }
    return out;
}

// True means the rig changed as expected, or that nothing could be edited or sent. False comes
// with a text in `why`, where "refused" alone tells the caller to end the sequence without failing
// the test.
bool tst_krelay_panels_property::runForm(const QList<Form>& all, int index, DeviceSendCardParas* device,
                                         QList<QList<int>>* held, QRandomGenerator& random, QStringList* steps,
                                         QString* why)
{
    const Form& form = all.at(index);
    const RigTarget space = RigTarget::deviceSpace(device->getDeviceBaseInfo().getCommPortName(),
                                                   device->getDeviceBaseInfo().getDeviceID());
    const QString target = space.toString();
    // Taken before the edits and not before the Apply, because the audio and system controls write
    // while they are being edited.
    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_road.rig());
    // Reports of earlier operations would otherwise count as failures of this run.
    m_road.clearReports();

    // One to three edits of what the panel offers.
    QList<int> offered;
    for (int i = 0; i < form.edits.size(); ++i) {
        if (usable(form.edits.at(i).first))
            offered << i;
    }
    if (offered.isEmpty())
        return true;
    // bounded(3u) gives 0 to 2, so one to three edits.
    const int count = 1 + int(random.bounded(3u));
    for (int n = 0; n < count; ++n) {
        const int which = offered.at(int(random.bounded(quint32(offered.size()))));
        // An earlier edit may have hidden or disabled this control. The turn is then dropped
        // without a replacement, so fewer edits than drawn may take place.
        if (!usable(form.edits.at(which).first))
            continue;
        form.edits.at(which).second(random);
        steps->append(QStringLiteral("  edit %1")
                          .arg(QString::fromLatin1(form.edits.at(which).first->metaObject()->className())));
    }
    QPushButton* apply = nullptr;
    for (QPushButton* b : form.applies)
        apply = apply ? apply : (usable(b) ? b : nullptr);
    if (!form.applies.isEmpty()) {
        // `held` is left alone here. If a box held 12 and now shows 20, a later Apply of the same
        // unit still finds 12 -> 20 and expects it in the rig.
        if (!apply)
            return true; // nothing sends from here now: the edits wait
        QTest::mouseClick(apply, Qt::LeftButton);
        steps->append(QStringLiteral("  apply"));
    }
    // The second snapshot and the reports are complete only once the operations have ended.
    if (!m_road.settle()) {
        *why = QStringLiteral("the operations did not end");
        return false;
    }
    QStringList failures;
    for (const ST_OperationRes& r : m_road.reports()) {
        if (!r.m_bSuccess)
            failures << QStringLiteral("%1 %2").arg(int(r.m_eTag)).arg(r.m_strMessage);
    }
    // Every form this Apply sends.
    QList<int> sent;
    // For the "picture" unit this finds both sections, so an edit left waiting in one is expected
    // when the other is applied.
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).unit == form.unit)
            sent << i;
    }

    const RigStateDiff::Snapshot after = RigStateDiff::take(*m_road.rig());
    // A panel that tells the operator why it sends nothing sends nothing.
    if (!m_road.questions().isEmpty()) {
        steps->append(QStringLiteral("  told: %1").arg(m_road.questions().join(QStringLiteral(" | "))));
        *why = RigStateDiff::check(before, after, RigStateDiff::Expect());
        return why->isEmpty();
    }
    // What an operation refused (a timing whose clock does not fit) it
    // reports; the rig then changes nowhere but in the panel's own fields.
    if (!failures.isEmpty()) {
        steps->append(QStringLiteral("  failed: %1").arg(failures.join(QStringLiteral(" | "))));
        RigStateDiff::Expect own;
        // Some of the writes may have gone through before the refusal, so each field of the sent
        // forms may have changed or not. EDID fields have no bytes and are covered by the rule
        // below.
        for (int f : sent) {
            for (const Field& field : all.at(f).fields) {
                if (field.bytes > 0)
                    own.may(target, field.address, quint32(field.bytes));
            }
        }
        // Only the window and the selector may differ here. A change in the source's stored bank
        // after a refusal is an error.
        if (form.edid)
            own.may(target, RigEdidBanks::Window, RigEdidBanks::Size).may(target, RigEdidBanks::Selector, 1);
        *why = RigStateDiff::check(before, after, own);
        if (why->isEmpty())
            *why = QStringLiteral("refused"); // the sequence ends here: the panel and the processor part
        return false;
    }

    // A field that shows a new number gets a must rule, while EDID areas get may rules, since
    // their bytes can stay the same. Whatever has no rule has to be unchanged.
    RigStateDiff::Expect expect;
    QList<QPair<quint32, quint32>> chosen; // [first, end) of the fields shown changed
    QStringList changed;
    QStringList wrong;
    for (int f : sent) {
        for (int i = 0; i < all.at(f).fields.size(); ++i) {
            const Field& field = all.at(f).fields.at(i);
            const int now = field.shown();
            // The shown value becomes the new baseline at once, so the next run of the sequence
            // reports only what was edited after this one.
            const int was = (*held)[f][i];
            (*held)[f][i] = now;
            // No rule is made for this field, so a write that alters it shows up in the final
            // check.
            if (now == was)
                continue;
            changed << QStringLiteral("%1 %2 -> %3").arg(field.name).arg(was).arg(now);
            // The timing fields have no address to set a rule for. They are compared through the
            // decoded EDID further down.
            if (all.at(f).edid)
                continue;
            chosen.append({field.address, field.address + quint32(field.bytes)});
            if (field.valueChecked) {
                // Comparing the value catches a write that reached the right bytes with a wrong
                // number, which the snapshot rules alone would accept.
                const int inRig = numberAt(m_road.rig()->peek(space, field.address, field.bytes), field.isSigned);
                if (inRig != now)
                    wrong << QStringLiteral("%1 shows %2, the processor holds %3").arg(field.name).arg(now).arg(inRig);
            }
        }
    }
    steps->append(QStringLiteral("  shown changed: %1").arg(changed.join(QStringLiteral(", "))));
    // Neighbouring fields change as one run of bytes: one rule for them.
    std::sort(chosen.begin(), chosen.end());
    for (int i = 0; i < chosen.size(); ++i) {
        QPair<quint32, quint32> run = chosen.at(i);
        // Cut width [5, 7) and cut height [7, 9), as offsets in Block, join into [5, 9), one rule
        // of 4 bytes. Cut width and cut x [9, 11) stay two rules, as 9 is beyond 7. The inner loop
        // moves i past the fields it takes in.
        while (i + 1 < chosen.size() && chosen.at(i + 1).first <= run.second)
            run.second = qMax(run.second, chosen.at(++i).second);
        expect.must(target, run.first, run.second - run.first);
    }
    if (form.edid) {
        // The source's EDID and its links', and what the write selects.
        expect.may(target, RigEdidBanks::Window, RigEdidBanks::Size)
            .may(target, RigEdidBanks::bankAddress(form.source),
                 RigEdidBanks::Size * (RigEdidBanks::LinksPerSource + 1))
            .may(target, RigEdidBanks::PresenceTable + quint32(form.source), RigEdidBanks::LinksPerSource + 1)
            .may(target, RigEdidBanks::Selector, 1);
        if (form.links == 1) {
            KRelayEdidCodec::DetailedTiming t;
            KRelayEdidCodec::decodeTiming(RigEdidBanks::bank(after.stores.value(target), form.source), &t);
            // Same order as the fields of the input form: width, height, then the six timing rows.
            const int inRig[] = {t.width, t.height, t.hFrontPorch, t.hBlank, t.hSync, t.vFrontPorch, t.vBlank, t.vSync};
            // Every row is compared, also those not edited, because the EDID carries the whole
            // timing at once.
            for (int i = 0; i < form.fields.size(); ++i) {
                if (inRig[i] != form.fields.at(i).shown())
                    wrong << QStringLiteral("%1 shows %2, the EDID holds %3")
                                 .arg(form.fields.at(i).name)
                                 .arg(form.fields.at(i).shown())
                                 .arg(inRig[i]);
            }
        }
    }
    // Finds what the comparisons above cannot: bytes changed outside the rules, on this processor
    // or on another.
    const QString diff = RigStateDiff::check(before, after, expect);
    if (!diff.isEmpty())
        wrong << diff;
    *why = wrong.join(QLatin1Char('\n'));
    return wrong.isEmpty();
}

void tst_krelay_panels_property::applyChangesExactlyWhatThePanelShows()
{
    QRandomGenerator random(Seed);
    const QList<DeviceBaseInfo> devices = m_road.devices();
    // With fewer processors a write to the wrong one would have little chance to show.
    QVERIFY(devices.size() >= 6);
    int applied = 0;
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        const DeviceBaseInfo& d = devices.at(int(random.bounded(quint32(devices.size()))));
        DeviceSendCardParas* device = m_road.paras(d.getCommPortName(), d.getDeviceID());
        QStringList steps{QStringLiteral("processor %1 #%2").arg(d.getCommPortName()).arg(d.getDeviceID())};
        // Picked in the device tree: read, then shown.
        QVERIFY2(m_road.refresh(device), qPrintable(steps.first()));
        m_window->choose(m_road.handle(device));
        // Has to follow choose(), since the forms copy the source and link count of the processor
        // now shown.
        const QList<Form> all = forms(device);
        QList<QList<int>> held;
        QList<int> offered;
        for (int f = 0; f < all.size(); ++f) {
            held << QList<int>();
            // The processor has just been read, so what the panel shows now is taken as what it
            // holds.
            for (const Field& field : all.at(f).fields)
                held.last() << field.shown();
            // `held` gets a list for hidden pages too, so that its indexes stay those of `all`.
            // Only the forms of visible pages can be drawn.
            if (m_window->pane()->visiblePages().contains(all.at(f).page))
                offered << f;
        }
        if (offered.isEmpty())
            continue;
        const int edits = 1 + int(random.bounded(2u));
        for (int e = 0; e < edits; ++e) {
            const int index = offered.at(int(random.bounded(quint32(offered.size()))));
            const Form& form = all.at(index);
            m_window->showTab(form.page);
            if (form.edid) {
                BrowsePropertyInputWidget* input = m_window->pane()->inputWidget();
                // A source that moved on since forms() ran would have its write checked against
                // the wrong bank. Such a turn is skipped and not counted as applied.
                if (!usable(input->customRadio()) || input->currentSource() != form.source || form.source == 0xFF)
                    continue;
                // The custom resolution has to be chosen and its rows opened first, or the timing
                // boxes are not visible and runForm() finds nothing to edit. Both clicks come
                // before its first snapshot.
                QTest::mouseClick(input->customRadio(), Qt::LeftButton);
                if (!input->customWidget()->timingRowsOpen()) {
                    for (QToolButton* b : input->customWidget()->findChildren<QToolButton*>())
                        if (b->text() == QStringLiteral("更多"))
                            QTest::mouseClick(b, Qt::LeftButton);
                }
            }
            steps << QStringLiteral(" %1").arg(form.name);
            QString why;
            const bool ok = runForm(all, index, device, &held, random, &steps, &why);
            // Counts every call of runForm(), also one that found nothing to edit or to send.
            ++applied;
            // The panel and the processor now differ, so `held` no longer fits. The next sequence
            // starts again with a fresh read.
            if (!ok && why == QLatin1String("refused"))
                break;
            QVERIFY2(ok, qPrintable(QStringLiteral("seed %1, sequence %2:\n%3\n%4")
                                        .arg(Seed)
                                        .arg(sequence)
                                        .arg(steps.join(QLatin1Char('\n')), why)));
        }
    }
    // With one or two turns per sequence, 200 sequences come to about 300. A total of 200 or less
    // means that many turns were skipped and the test checked too little.
    QVERIFY(applied > Sequences);
}

QTEST_MAIN(tst_krelay_panels_property)
#include "tst_krelay_panels_property.moc"
