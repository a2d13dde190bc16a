/*
 * Makes the right-click entries and keeps their texts, ticks and enabled states up to date. The
 * work has two stages: build() creates the actions, and ensureMenus() later arranges them in
 * menus, either for a caller or for the methods here that touch a submenu. Because the states sit
 * on the actions, they can be set before a menu exists and show up once it does. A cabinet click
 * goes through showCabinetState() first and, if that returns true, through listGroups().
 */
#include "SceneMenus.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "EditorState.h"
#include "GroupControl.h"
#include "ReadBackCabinetSource.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPair>
#include <QPixmap>

namespace {

// The texts keep the scene's translation context.
QString text(const char* source)
{
    // The source text arrives in a variable, which the translation tools cannot extract; that is
    // why the literals below are wrapped in QT_TRANSLATE_NOOP with this same context.
    return QCoreApplication::translate("ScreenScene", source);
}

const char* menuStyleSheet()
{
    return "QMenu{background-color:rgb(53,56,62);color: rgb(230,230,230);border: 1px solid rgb(30,30,34);}"
           "QMenu::item{padding: 5px 18px 5px 18px;background-color:rgb(53,56,62);}"
           "QMenu:item:disabled{color:rgb(76,76,76);}"
           "QMenu::item:selected{background:rgb(230,112,7);}"
           "QMenu::indicator{width: 18px;height: 18px;}"
           "QMenu::indicator:exclusive:checked{image: url(:/Resource/Image/qMenu/icon_tick.png);}"
           "QMenu::indicator:exclusive:checked:selected{image: url(:/Resource/Image/qMenu/icon_tick.png);}"
           "QMenu::right-arrow{margin: 5px;image: url(:/Resource/Image/qMenu/btn_arrow_scrollbar_right.png);}";
}

} // namespace

// Meant to run once: another call would point the members at new actions while the earlier ones
// stay with their parent. Each table row pairs the address of a member with whether its action can
// be ticked.
void SceneMenus::build(QObject* actionParent)
{
    // In the order the scene has always made them.
    const QList<QPair<QAction**, bool>> entries = {
        {&actProperty, false}, {&actRestoreView, false}, {&actDisableEdit, true}, {&actShowLines, true},
        {&actSendInfo, true},  {&actReciveInfo, true},   {&actNetPortInfo, true}, {&actPaste, false},
        {&actShrink, true},    {&actSelectAll, false},   {&actFitIn, false},      {&actZoomIn, false},
        {&actZoomOut, false},  {&actCut, false},         {&actCopy, false},       {&actGroup, false},
        {&actUnGroup, false},  {&actDelete, false},      {&actDelLine, false},    {&actClear, false},
        {&actToTop, false},    {&actToBottom, false},    {&actUpdatePara, false}, {&actReadPara, false},
    };
    for (const auto& entry : entries) {
        *entry.first = new QAction(actionParent);
        (*entry.first)->setCheckable(entry.second);
    }
    // No menu exists yet at this point, so this sets the action texts and stops before the submenu
    // titles.
    retranslate();
}

void SceneMenus::ensureMenus()
{
    // Makes repeated calls cheap, and leaves the menus null when build() has not run; callers
    // therefore test a menu pointer afterwards.
    if (sceneMenu || !isBuilt())
        return;
    sceneMenu = new QMenu;
    sceneMenu->setObjectName(QStringLiteral("SceneMenu"));
    sceneMenu->addActions({actProperty, actPaste, actDisableEdit, actShowLines, actShrink});
    // The title stays empty until the retranslate() call further down.
    cabinetInfoMenu = sceneMenu->addMenu(QString());
    cabinetInfoMenu->addAction(actReciveInfo);
    sceneMenu->addSeparator();
    sceneMenu->addActions({actRestoreView, actFitIn, actSelectAll, actZoomIn, actZoomOut});

    cabinetMenu = new QMenu;
    cabinetMenu->setObjectName(QStringLiteral("CabinetMenu"));
    cabinetMenu->addActions({actCut, actCopy});
    cabinetMenu->addSeparator();
    cabinetMenu->addAction(actDelLine);
    cabinetMenu->addSeparator();
    cabinetMenu->addActions({actDelete, actClear});
    cabinetMenu->addSeparator();
    cabinetMenu->addActions({actGroup, actUnGroup});
    addToGroupMenu = cabinetMenu->addMenu(QString());
    cabinetMenu->addSeparator();
    cabinetMenu->addActions({actToTop, actToBottom});
    cabinetMenu->addSeparator();
    cabinetMenu->addActions({actUpdatePara, actReadPara});

    // Has to wait until both submenus exist: once sceneMenu is set, retranslate() uses
    // cabinetInfoMenu and addToGroupMenu without testing them.
    retranslate();
    // The submenus are child widgets of these two and take the style sheet over from them.
    for (QMenu* menu : {sceneMenu, cabinetMenu})
        menu->setStyleSheet(QString::fromLatin1(menuStyleSheet()));
}

// The submenus go with their parent menus, so their pointers are only cleared. The actions belong
// to the object given to build() and stay, so isBuilt() remains true and ensureMenus() can make
// the menus afresh.
void SceneMenus::destroy()
{
    delete cabinetMenu;
    cabinetMenu = nullptr;
    delete sceneMenu;
    sceneMenu = nullptr;
    cabinetInfoMenu = nullptr;
    addToGroupMenu = nullptr;
}

// Can be called at any time, for instance after a language change: it does nothing before build(),
// and sets only the action texts while there are no menus.
void SceneMenus::retranslate()
{
    if (!isBuilt())
        return;
    const QList<QPair<QAction*, const char*>> texts = {
        {actProperty, QT_TRANSLATE_NOOP("ScreenScene", "属性")},
        {actRestoreView, QT_TRANSLATE_NOOP("ScreenScene", "画布 1:1")},
        {actDisableEdit, QT_TRANSLATE_NOOP("ScreenScene", "禁止编辑")},
        {actShowLines, QT_TRANSLATE_NOOP("ScreenScene", "显示连线")},
        {actSendInfo, QT_TRANSLATE_NOOP("ScreenScene", "发送卡信息")},
        {actReciveInfo, QT_TRANSLATE_NOOP("ScreenScene", "接收卡序号")},
        {actNetPortInfo, QT_TRANSLATE_NOOP("ScreenScene", "网口信息")},
        {actPaste, QT_TRANSLATE_NOOP("ScreenScene", "粘贴")},
        {actShrink, QT_TRANSLATE_NOOP("ScreenScene", "界面收缩")},
        {actSelectAll, QT_TRANSLATE_NOOP("ScreenScene", "全选")},
        {actFitIn, QT_TRANSLATE_NOOP("ScreenScene", "自适应")},
        {actZoomIn, QT_TRANSLATE_NOOP("ScreenScene", "放大")},
        {actZoomOut, QT_TRANSLATE_NOOP("ScreenScene", "缩小")},
        {actCut, QT_TRANSLATE_NOOP("ScreenScene", "剪切")},
        {actCopy, QT_TRANSLATE_NOOP("ScreenScene", "复制")},
        {actGroup, QT_TRANSLATE_NOOP("ScreenScene", "组合")},
        {actUnGroup, QT_TRANSLATE_NOOP("ScreenScene", "取消组合")},
        {actDelete, QT_TRANSLATE_NOOP("ScreenScene", "删除")},
        {actDelLine, QT_TRANSLATE_NOOP("ScreenScene", "删除连接")},
        {actClear, QT_TRANSLATE_NOOP("ScreenScene", "清空")},
        {actToTop, QT_TRANSLATE_NOOP("ScreenScene", "置顶")},
        {actToBottom, QT_TRANSLATE_NOOP("ScreenScene", "置底")},
        {actUpdatePara, QT_TRANSLATE_NOOP("ScreenScene", "更新参数")},
        {actReadPara, QT_TRANSLATE_NOOP("ScreenScene", "回读参数")},
    };
    for (const auto& entry : texts)
        entry.first->setText(text(entry.second));
    if (!sceneMenu)
        return;
    cabinetInfoMenu->setTitle(text(QT_TRANSLATE_NOOP("ScreenScene", "箱体信息")));
    addToGroupMenu->setTitle(text(QT_TRANSLATE_NOOP("ScreenScene", "添加到组合")));
}

void SceneMenus::showSceneState(bool pasteAllowed, bool panMode, bool showLines, bool sendInfo, bool reciveInfo,
                                bool netPortInfo)
{
    if (!isBuilt())
        return;
    // setChecked() emits toggled() when the state changes but not triggered(), so slots connected
    // to triggered() do not run from here.
    actPaste->setEnabled(pasteAllowed);
    actDisableEdit->setChecked(panMode);
    actShowLines->setChecked(showLines);
    actSendInfo->setChecked(sendInfo);
    actReciveInfo->setChecked(reciveInfo);
    actNetPortInfo->setChecked(netPortInfo);
}

bool SceneMenus::showCabinetState(const QList<QGraphicsItem*>& cabinets, DeviceBaseInfo* currentDevice, bool canGroup,
                                  bool canUnGroup, bool deviceEditMode, bool anyGroup)
{
    ensureMenus();
    if (!sceneMenu)
        return false;
    actGroup->setEnabled(canGroup);
    actUnGroup->setEnabled(canUnGroup);

    // Parameter entries need data read back from the cabinets' port.
    const ReadBackCabinetSource* readBack = EditorState::readBackSource();
    bool anyGrouped = false;
    bool anyReadBack = false;
    for (QGraphicsItem* selected : cabinets) {
        // The list has to hold cabinets alone, since the result of the cast is used without a
        // test.
        CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(selected);
        anyGrouped = anyGrouped || cabinet->isInGroup();
        // Once one cabinet has read-back data the source is not asked again, but the loop goes on
        // because anyGrouped depends on the remaining cabinets.
        if (readBack && !anyReadBack)
            anyReadBack = readBack->hasReadBackCabinets(currentDevice, cabinet->getCabinetInfo()->getUnPortID());
    }
    actUpdatePara->setEnabled(anyReadBack);
    // Reading takes exactly one cabinet: with two selected, one of them with data, updating is
    // offered and reading is not. An empty selection disables both.
    actReadPara->setEnabled(anyReadBack && cabinets.size() == 1);

    // One selected cabinet that is already in a group is enough to withdraw the submenu, even if
    // the others are free.
    const bool offerGroups = !anyGrouped && anyGroup;
    addToGroupMenu->menuAction()->setEnabled(offerGroups);
    for (QAction* action : {actCut, actCopy, actDelete, actClear, actDelLine})
        action->setEnabled(!deviceEditMode);
    return offerGroups;
}

// The returned actions follow the order of the groups, so entry i stands for groups[i]. The list
// is empty when build() has not run.
QList<QAction*> SceneMenus::listGroups(const QList<GroupControl*>& groups)
{
    QList<QAction*> entries;
    ensureMenus();
    if (!addToGroupMenu)
        return entries;
    // Deletes the entries of the previous call, which the submenu owns; pointers returned earlier
    // must not be used after this.
    addToGroupMenu->clear();
    for (GroupControl* group : groups) {
        QPixmap pixmap(15, 15);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is turned into an icon.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(group->getGroupColor(), 0));
            painter.setBrush(group->getGroupColor());
            // A disc 9 pixels across, from 3 to 12, centred in the 15-pixel pixmap.
            painter.drawEllipse(QRectF(QPointF(3, 3), QPointF(12, 12)));
        }
        entries.append(addToGroupMenu->addAction(QIcon(pixmap), group->getGroupName()));
    }
    return entries;
}

void SceneMenus::enableForMode(SceneMode mode)
{
    if (mode != SelectMode && mode != PanMode)
        return;
    // The submenus' own actions are switched below, so the menus have to exist, even if none has
    // been opened yet.
    ensureMenus();
    if (!sceneMenu)
        return;
    const bool select = mode == SelectMode;
    // followScale() sets this same entry from the zoom, so the later of the two calls decides.
    actRestoreView->setEnabled(select);
    actShowLines->setEnabled(select);
    cabinetInfoMenu->menuAction()->setEnabled(select);
    // Select mode does not switch the submenu back on; showCabinetState() decides that from the
    // selection.
    if (!select)
        addToGroupMenu->menuAction()->setEnabled(false);
}

void SceneMenus::setZoomEnabled(bool zoomIn, bool zoomOut)
{
    // Each action is tested by itself, so a zoom change before build() does no harm.
    if (actZoomIn)
        actZoomIn->setEnabled(zoomIn);
    if (actZoomOut)
        actZoomOut->setEnabled(zoomOut);
}

void SceneMenus::setShrinkChecked(bool checked)
{
    if (actShrink)
        actShrink->setChecked(checked);
}

void SceneMenus::followScale(double scale)
{
    // The comparison is exact: a scale of 1.0001 still counts as away from 1:1.
    if (actRestoreView)
        actRestoreView->setEnabled(scale != 1.0);
}

CabinetControl* SceneMenus::cabinetUnderFrame(const QList<QGraphicsItem*>& under)
{
    // Both tests are made on one item before the next is looked at, so list order decides: a
    // centre mark of cabinet A ahead of a selected cabinet B gives A. A cabinet that is not
    // selected does not match by its own body.
    for (QGraphicsItem* item : under) {
        CabinetControl* selected = qgraphicsitem_cast<CabinetControl*>(item);
        if (selected && selected->isSelected())
            return selected;
        if (CabinetControl* marked = CabinetCenterControl::cabinetOfMark(item))
            return marked;
    }
    return nullptr;
}
