// Screenshots of the kit for eyes: a drawer with two devices, each kind of
// message box and a panel with one of every control, saved as PNG files into
// the gallery folder of the build tree.
#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "CustomMegBox.h"
#include "DoubleSpinBoxEx.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvTableWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "NewTableWidget.h"
#include "OfflinePortItemContentFrame.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SliderEx.h"
#include "SliderExMouse.h"
#include "SpinBoxEx.h"
#include "StructCabinet.h"
#include "TabBarRd.h"
#include "TableWidgetEx.h"
#include "ToolButtonCombine.h"
#include "WidgetWithScrollEx.h"

#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTableWidgetItem>
#include <QtTest>

#include <functional>

// Lets a callable travel through the QtTest data table: addColumn and QFETCH find a column's type
// through Qt's meta-type system. The macro has to stand at global scope, before the first use of
// the type.
Q_DECLARE_METATYPE(std::function<int()>)

namespace {

// Prefix into the Qt resources built into the program. It ends in a slash, so a relative name can
// be appended directly.
const char kImages[] = ":/Resource/Images/globalResource/";

// TESSMATE_GALLERY_DIR must be defined by the build as a string literal, because QStringLiteral
// works on the literal itself at compile time.
QString galleryPath(const QString& file)
{
    return QDir(QStringLiteral(TESSMATE_GALLERY_DIR)).filePath(file);
}

// Saves the widget's picture and checks that it shows more than a flat fill.
void saveShot(QWidget* widget, const QString& file, QSize* size = nullptr)
{
    // grab() renders the widget with its children in device pixels, so on a scaled screen the
    // picture is larger than widget->size().
    const QPixmap shot = widget->grab();
    // A failing QVERIFY2 returns from this helper only. The calling test is marked as failed but
    // carries on, and *size keeps its former value.
    QVERIFY2(shot.save(galleryPath(file)), qPrintable(galleryPath(file)));
    // The picture is read back from disk, so the checks cover the written file and not just the
    // pixmap in memory. Converting to RGB32 gives one pixel format without alpha, so equal colours
    // compare as equal.
    const QImage image = QImage(galleryPath(file)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    QSet<QRgb> colours;
    // Sampling every second pixel in both directions looks at about a quarter of the picture: 300
    // by 420 pixels give 150 * 210 = 31500 samples.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    // At least nine different sampled colours are needed to pass. A plain background with one flat
    // shape on it would give too few.
    QVERIFY2(colours.size() > 8, qPrintable(file + ": nearly flat picture"));
    if (size) {
        *size = image.size();
    }
}

// Builds sample data in which only the size, the count and the port differ between calls. The
// physical size, weight, power and pixel pitch are fixed and are not derived from width and
// height.
StructCabinet cabinet(int width, int height, int count, int port)
{
    StructCabinet c;
    c.cabinetWidth = width;
    c.cabinetHeight = height;
    c.cabinetCount = count;
    c.deviceName = QString::fromUtf8("发送卡");
    c.portName = "COM3";
    c.portIndex = port;
    c.cabinetweight = 6.5f;
    c.cabinetpower = 200;
    c.cabinetVoltage = 220;
    c.cabinetsize = 500.f;
    c.cabinetHsize = 250.f;
    c.cabinetPointspace = 3.91f;
    return c;
}

DrawerItem* makeDevice(const QString& name, const QString& port, bool online,
                       const QList<QPair<ItemType, QList<StructCabinet>>>& rows)
{
    auto* item = new DrawerItem(nullptr);
    item->setDeviceName(name);
    item->setDevicePortName(port, true);
    item->setDrawItemPressed(false);
    item->setBOnline(online);
    auto* content = new DrawerItemContent(nullptr);
    content->setObjectName("DrawerItemContent");
    int portIndex = 1;
    for (const auto& row : rows) {
        content->addRowLineItem(portIndex++, row.first, row.second);
    }
    item->addItem(content);
    // The height is read after all rows have been added, so whatever they add to the content is
    // counted.
    item->setScrollAreaHeight(content->height());
    return item;
}

} // namespace

// QtTest runs the private slots as tests in the order of declaration. It treats three of them
// specially: initTestCase runs once at the start, cleanup runs after every test function and every
// data row, and messageBoxes_data only supplies the rows for messageBoxes.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawer();
    void messageBoxes_data();
    void messageBoxes();
    void controlsPanel();
};

void TestGallery::initTestCase()
{
    // mkpath creates missing parent folders and also succeeds when the folder already exists. If
    // it fails, QtTest does not run the test functions, which would have nowhere to save.
    QVERIFY(QDir().mkpath(QStringLiteral(TESSMATE_GALLERY_DIR)));
    qInfo("platform %s, gallery in %s", qPrintable(QGuiApplication::platformName()), TESSMATE_GALLERY_DIR);
}

void TestGallery::cleanup()
{
    // An empty answerer replaces the one set by messageBoxes. That lambda refers to local
    // variables of the test function, so it must not stay installed once the function has
    // returned, even after a failed check.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

void TestGallery::drawer()
{
    // The panel lives on the stack and is the parent of the layout and the drawer, so leaving the
    // function destroys them too, also when a check returns early.
    QWidget panel;
    panel.setObjectName("galleryDrawerPanel");
    // The selector uses the object name, so the dark background applies to the panel and is not
    // inherited as a rule by the child widgets.
    panel.setStyleSheet("#galleryDrawerPanel{background:rgb(36,38,40);}");
    auto* layout = new QVBoxLayout(&panel);
    auto* drawer = new Drawer(&panel);
    layout->addWidget(drawer);

    drawer->addDrawerItem(makeDevice(QString::fromUtf8("发送卡 1"), "COM3", true,
                                     {{PortItem, {cabinet(500, 250, 6, 1), cabinet(500, 500, 2, 1), cabinet(250, 500, 1, 1)}},
                                      {CoaxialItem, {cabinet(128, 128, 12, 2)}}}));
    drawer->addDrawerItem(makeDevice(QString::fromUtf8("发送卡 2"), "COM4", false,
                                     {{PortItem, {cabinet(960, 540, 4, 1)}}}));
    drawer->setSelectItemByIndex(0);
    panel.resize(300, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(drawer->getSelectItem(), 0);

    QSize size;
    saveShot(&panel, "drawer.png", &size);
    // Compares in device pixels: a panel of 300 by 420 at a ratio of 2 must give a picture of 600
    // by 840. If saveShot stopped early, size is still invalid and this check fails as well.
    QCOMPARE(size, panel.size() * panel.devicePixelRatioF());
}

void TestGallery::messageBoxes_data()
{
    // Each row holds the picture's file name, the answer to give and the call that opens the box.
    // The call is stored rather than made here, because the answerer is installed only later, in
    // messageBoxes.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<std::function<int()>>("ask");

    // The explicit std::function wrapper is needed because operator<< takes the type of its
    // argument, and a bare lambda would not match the column's type.
    QTest::newRow("information") << "msgbox_information.png" << 1 << std::function<int()>([] {
        return CustomMegBox::informationMessageBox(nullptr, QString::fromUtf8("提示"),
                                                   QString::fromUtf8("参数保存成功。"), QString::fromUtf8("确定"));
    });
    QTest::newRow("warning") << "msgbox_warning.png" << 1 << std::function<int()>([] {
        return CustomMegBox::waringMessageBox(nullptr, QString::fromUtf8("警告"),
                                              QString::fromUtf8("设备数目不能超过200个！"), QString::fromUtf8("确定"));
    });
    QTest::newRow("critical") << "msgbox_critical.png" << 1 << std::function<int()>([] {
        return CustomMegBox::criticalMessageBox(nullptr, QString::fromUtf8("错误"),
                                                QString::fromUtf8("发送失败，请检查设备连接后重试。"),
                                                QString::fromUtf8("确定"));
    });
    QTest::newRow("question") << "msgbox_question.png" << 0 << std::function<int()>([] {
        return CustomMegBox::questionMessageBox(nullptr, QString::fromUtf8("询问"),
                                                QString::fromUtf8("是否删除所选的箱体？"),
                                                QString::fromUtf8("确定"), QString::fromUtf8("取消"));
    });
    // The answers differ between rows (0, 1, 2 and 255), so a box function that returned one fixed
    // number could not pass them all.
    QTest::newRow("question with apply") << "msgbox_question_apply.png" << 2 << std::function<int()>([] {
        return CustomMegBox::questionMessageBox(nullptr, QString::fromUtf8("询问"),
                                                QString::fromUtf8("工程已修改，是否保存？"), false,
                                                QString::fromUtf8("应用"), QString::fromUtf8("确定"),
                                                QString::fromUtf8("取消"));
    });
    QTest::newRow("tip") << "msgbox_tip.png" << 255 << std::function<int()>([] {
        return CustomMegBox::tipMessageBox(nullptr, QString::fromUtf8("提示"),
                                           QString::fromUtf8("程序已启动。"), false, QString::fromUtf8("应用"),
                                           QString::fromUtf8("确定"), QString::fromUtf8("取消"), true, 80, 80, 80);
    });
}

// Runs one row: it installs an answerer, makes the stored call and checks that the answer comes
// back through the box function unchanged. The picture is taken inside the answerer, while the
// dialog still exists.
void TestGallery::messageBoxes()
{
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(std::function<int()>, ask);

    int answered = 0;
    QString windowTitle;
    // Captures by reference, so the counter and the title can be checked after ask() returns. It
    // is valid only while this function runs.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        ++answered;
        // The title is copied now, since the dialog may no longer exist when ask() has returned.
        windowTitle = dialog->windowTitle();
        dialog->show();
        // QVERIFY contains a plain return, which does not fit a lambda that must return an int. A
        // warning is logged instead and the picture is still attempted.
        if (!QTest::qWaitForWindowExposed(dialog)) {
            qWarning("message box was not exposed");
        }
        saveShot(dialog, file);
        dialog->close();
        return answer;
    });
    // This comparison makes the call, so it has to come before the checks on answered and
    // windowTitle, which the answerer fills in.
    QCOMPARE(ask(), answer);
    // Exactly one dialog must reach the answerer: 0 would mean that the box never asked, 2 that it
    // asked again.
    QCOMPARE(answered, 1);
    // The window list names the box by its own title, never a placeholder.
    QVERIFY2(!windowTitle.isEmpty() && windowTitle != QStringLiteral("MyMessageBox"), qPrintable(windowTitle));
    QVERIFY(QFile::exists(galleryPath(file)));
}

void TestGallery::controlsPanel()
{
    QWidget panel;
    panel.setObjectName("galleryPanel");
    // The second rule matches only labels whose galleryCaption property is true, so the grey
    // caption colour does not spill over to labels inside the controls.
    panel.setStyleSheet("#galleryPanel{background:rgb(56,58,63);} QLabel[galleryCaption=\"true\"]{color:rgb(153,153,153);}");
    auto* grid = new QGridLayout(&panel);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    int cell = 0;
    // Puts a caption and its control into the next free cell, three to a line. Each line takes two
    // grid rows, caption above control: the fifth call has cell 4, so row is 2 and column is 1,
    // with the caption in row 2 and the control in row 3. The counter is captured by reference, so
    // the order of the calls sets the positions. A span above 1 must still fit into the three
    // columns, since nothing here wraps it.
    const auto place = [&](const QString& caption, QWidget* widget, int span = 1) {
        auto* label = new QLabel(caption, &panel);
        // Set before the panel is shown, because style sheet rules on properties are not
        // re-evaluated by themselves when a property changes later.
        label->setProperty("galleryCaption", true);
        const int row = (cell / 3) * 2;
        const int column = cell % 3;
        grid->addWidget(label, row, column, 1, span);
        grid->addWidget(widget, row + 1, column, 1, span);
        cell += span;
    };

    auto* push = new PushButtonEx(&panel);
    push->setFixedSize(90, 30);
    push->setText(QString::fromUtf8("应用到所有箱体"));
    place("PushButtonEx", push);

    auto* label = new LabelEx(&panel);
    label->setFixedWidth(120);
    label->setStyleSheet("color:rgb(230,230,230);");
    label->setText(QString::fromUtf8("接收卡连接状态：已连接"));
    place("LabelEx", label);

    auto* check = new CheckBoxEx(&panel);
    check->setFixedWidth(140);
    check->setText(QString::fromUtf8("自动连线"));
    check->setChecked(true);
    place("CheckBoxEx", check);

    auto* radio = new RadioButtonEx(&panel);
    radio->setFixedWidth(140);
    radio->setText(QString::fromUtf8("前视图"));
    radio->setChecked(true);
    place("RadioButtonEx", radio);

    auto* combo = new ComboBoxEx(&panel);
    combo->setFixedSize(140, 26);
    combo->addItems({QString::fromUtf8("中文(zh-cn)"), "English(en)"});
    place("ComboBoxEx", combo);

    // kImages is a char array, so it is wrapped in QString to make + join the strings. A wrong
    // resource path would raise no error here, only give a null pixmap.
    auto* picture = new ComboboxItem(&panel, QPixmap(QString(kImages) + "drawer/netport.png"),
                                     QString::fromUtf8("网口"), 0);
    place("ComboboxItem", picture);

    auto* line = new LineEditEx(&panel);
    line->setFixedWidth(140);
    line->setText("Screen_01");
    place("LineEditEx", line);

    auto* spin = new SpinBoxEx(&panel);
    // The range is set before the value, because Qt's range controls clamp a value to the range in
    // force at that moment.
    spin->setRange(0, 359);
    spin->setValue(90);
    place("SpinBoxEx", spin);

    auto* dspin = new DoubleSpinBoxEx(&panel);
    // The decimals come first, because a Qt double spin box rounds a value to the decimals in
    // force when it is set.
    dspin->setDecimals(2);
    dspin->setValue(3.91);
    place("DoubleSpinBoxEx", dspin);

    auto* slider = new SliderEx(&panel);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(40);
    place("SliderEx", slider);

    auto* mouseSlider = new SliderExMouse(&panel);
    mouseSlider->setOrientation(Qt::Horizontal);
    mouseSlider->setRange(0, 100);
    mouseSlider->setValue(75);
    place("SliderExMouse", mouseSlider);

    auto* kvTool = new KvToolButton(&panel, TopToBottom);
    kvTool->setUpLabelImg(QString(kImages) + "toolbutton/add_normal.png",
                          QString(kImages) + "toolbutton/add_pressed.png");
    kvTool->setStrDownText(QString::fromUtf8("添加设备"));
    place("KvToolButton", kvTool);

    auto* combine = new ToolButtonCombine(&panel, ImageInLeft);
    combine->setFixedSize(130, 28);
    combine->setNormalImageStr(QString(kImages) + "listwidget/btn_refresh_guide_normal.png");
    combine->setNormalTextColor(QColor(230, 230, 230));
    combine->setIsPressed(false);
    combine->setText(QString::fromUtf8("刷新设备列表"));
    place("ToolButtonCombine", combine);

    auto* typeButton = new CabinetButton(&panel, BtnCabinetType);
    typeButton->setFixedSize(100, 80);
    typeButton->setCabinetName("P3.91");
    typeButton->setCabinetSize(128, 128);
    place("CabinetButton (type list)", typeButton);

    auto* rowButton = new CabinetButton(&panel, BtnCabinetInPort);
    rowButton->setFixedSize(69, 69);
    rowButton->setIsDrawCabinetCount(true);
    rowButton->setCabinetSize(500, 250);
    rowButton->setCabinetCount(6);
    place("CabinetButton (port row)", rowButton);

    auto* addButton = new CabinetButton(&panel, BtnAddCabinet);
    addButton->setFixedSize(40, 40);
    place("CabinetButton (add)", addButton);

    auto* scroll = new WidgetWithScrollEx(&panel);
    auto* strip = new QWidget;
    // The strip is 5 * 69 = 345 pixels wide while the scroll widget is fixed at 180, so the
    // content cannot fit and the picture shows the overflowing state.
    strip->setFixedSize(5 * 69, 69);
    for (int i = 0; i < 5; ++i) {
        auto* b = new CabinetButton(strip, BtnCabinetInPort);
        b->setFixedSize(69, 69);
        // The strip has no layout, so the buttons are placed by hand, edge to edge at 0, 69, 138,
        // 207 and 276.
        b->move(i * 69, 0);
        b->setIsDrawCabinetCount(true);
        // Every button gets its own data, from 320 by 160 with a count of 1 up to 576 by 160 with
        // a count of 5, so they can be told apart in the picture.
        b->setCabinetSize(320 + 64 * i, 160);
        b->setCabinetCount(i + 1);
    }
    scroll->addWidget(strip);
    scroll->setFixedSize(180, 74);
    place("WidgetWithScrollEx", scroll);

    auto* ports = new OfflinePortItemContentFrame(&panel);
    ports->addPortItem(6, PortItem);
    place("OfflinePortItemContentFrame", ports);

    auto* tabBar = new TabBarRd(&panel);
    tabBar->setTabBarType(TabBarRd::EqualWidth);
    tabBar->addTab(QString::fromUtf8("屏体"));
    tabBar->addTab(QString::fromUtf8("设备"));
    tabBar->addTab(QString::fromUtf8("箱体"));
    place("TabBarRd", tabBar);

    auto* kvTabBar = new KvTabBar(&panel);
    kvTabBar->addTab(QString::fromUtf8("亮度"));
    kvTabBar->addTab(QString::fromUtf8("色温"));
    place("KvTabBar", kvTabBar);

    auto* kvTabs = new KvTabWidget(&panel);
    kvTabs->addTab(new QLabel(QString::fromUtf8("第一页")), QString::fromUtf8("常规"));
    kvTabs->addTab(new QLabel(QString::fromUtf8("第二页")), QString::fromUtf8("高级"));
    kvTabs->setMinimumSize(200, 90);
    place("KvTabWidget", kvTabs);

    auto* numbered = new TableWidgetEx(&panel, NumberedTabs, QString::fromUtf8("屏幕"));
    numbered->addTable(true);
    numbered->addTable(false);
    numbered->setMinimumSize(240, 90);
    place("TableWidgetEx", numbered);

    auto* table = new NewTableWidget(&panel);
    // The row and column counts must be set before the items, because a Qt table widget does not
    // accept an item outside its current size.
    table->setColumnCount(3);
    table->setRowCount(3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The texts count from 1, row first: r = 0 and c = 2 give "1-3".
            table->setItem(r, c, new QTableWidgetItem(QString("%1-%2").arg(r + 1).arg(c + 1)));
        }
    }
    table->setMinimumSize(240, 120);
    place("NewTableWidget", table);

    auto* kvTable = new KvTableWidget(&panel);
    kvTable->setColumnCount(2);
    kvTable->setRowCount(3);
    for (int r = 0; r < 3; ++r) {
        kvTable->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8("端口 %1").arg(r + 1)));
        // Gives 512, 1024 and 1536 for the three rows.
        kvTable->setItem(r, 1, new QTableWidgetItem(QString::number(512 * (r + 1))));
    }
    kvTable->setMinimumSize(240, 120);
    place("KvTableWidget", kvTable);

    // Must follow the last place() call, so that the size hint covers every control. expandedTo
    // takes the larger value per direction: a hint of 700 by 900 becomes 760 by 900.
    panel.resize(panel.sizeHint().expandedTo(QSize(760, 600)));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    saveShot(&panel, "controls_panel.png");
}

// Generates main() with the application object that widgets need. The moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestGallery)
#include "tst_controls_gallery.moc"
