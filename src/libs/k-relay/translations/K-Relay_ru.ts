<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="177"/>
        <source>超时</source>
        <translation>Время ожидания истекло</translation>
    </message>
</context>
<context>
    <name>BrowseDeviceWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/KRelayPanes.cpp" line="54"/>
        <source>设备列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/KRelayPanes.cpp" line="173"/>
        <source>选中设备</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="236"/>
        <source>服务未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="242"/>
        <source>注册服务失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="271"/>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="275"/>
        <source>未找到设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="295"/>
        <source>超时</source>
        <translation>Время ожидания истекло</translation>
    </message>
</context>
<context>
    <name>IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="47"/>
        <source>回读所有参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="48"/>
        <source>回读主画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="49"/>
        <source>回读副画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="89"/>
        <source>当前版本不支持此操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KRelayMainWindow</name>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="44"/>
        <source>最小化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="45"/>
        <source>最大化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="46"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="47"/>
        <source>向下还原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="91"/>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBrowseWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="241"/>
        <source>当前程序版本不匹配，请升级至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="244"/>
        <source>升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="247"/>
        <source>或以上版本。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainStatusBar</name>
    <message>
        <location filename="../shell/MainStatusBar.cpp" line="34"/>
        <source>设备未就绪</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="32"/>
        <source>此功能尚未提供。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="50"/>
        <source>重连设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="52"/>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="54"/>
        <source>返回出厂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="56"/>
        <source>设备固化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="58"/>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="60"/>
        <source>自测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="62"/>
        <source>监控阈值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="64"/>
        <source>镜像翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="105"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="107"/>
        <source>备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="109"/>
        <source>还原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="166"/>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="366"/>
        <source>参数文件不存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="368"/>
        <source>参数文件是一个链接，已拒绝。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="370"/>
        <source>参数文件过大，已拒绝。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="374"/>
        <source>参数文件格式错误，已拒绝。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="376"/>
        <source>参数文件无法写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="378"/>
        <source>未选择设备。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="9"/>
        <source>设置颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="10"/>
        <source>设置通讯参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="11"/>
        <source>切换主通道源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="12"/>
        <source>切换副通道源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="13"/>
        <source>设置显示模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="14"/>
        <source>加载模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="15"/>
        <source>保存模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="16"/>
        <source>删除模板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="17"/>
        <source>设置监控阈值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="18"/>
        <source>设置Fn1按键指向的功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="19"/>
        <source>设置备份源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="20"/>
        <source>设置ADC校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="21"/>
        <source>设置VGA自动调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="22"/>
        <source>设置去隔行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="23"/>
        <source>设置智能灰阶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="24"/>
        <source>设置3D降噪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="25"/>
        <source>设置3D模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="26"/>
        <source>3D设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="27"/>
        <source>设置特效切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="28"/>
        <source>硬件锁屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="29"/>
        <source>设置零帧延迟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="30"/>
        <source>设置拼接参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="31"/>
        <source>设置主画面参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="32"/>
        <source>设置主画面参数到其它</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="33"/>
        <source>设置副画面参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="34"/>
        <source>设置排布方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="35"/>
        <source>设置位深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="36"/>
        <source>设置视频源的类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="37"/>
        <source>设置EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="38"/>
        <source>切换EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="39"/>
        <source>调节音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="40"/>
        <source>启用或者禁用音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="41"/>
        <source>设置音频模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="42"/>
        <source>同步视频源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="43"/>
        <source>设置PIP布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="44"/>
        <source>设置3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="45"/>
        <location filename="../shell/KRelayResultText.cpp" line="46"/>
        <source>设置自测试画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="47"/>
        <source>刷新设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="48"/>
        <source>恢复出厂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="49"/>
        <source>升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="50"/>
        <source>重连设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="51"/>
        <source>参数固化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="52"/>
        <source>主副画面交换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="53"/>
        <source>设置播放操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="54"/>
        <source>设置开关声音操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="55"/>
        <source>设置U盘播放音量大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="56"/>
        <source>设置循环方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="57"/>
        <source>设置U盘接口选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="58"/>
        <source>设备重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="59"/>
        <source>设置镜像翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="60"/>
        <source>设置一键备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="61"/>
        <source>还原系统配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="65"/>
        <source>正在设置颜色，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="66"/>
        <source>正在设置通讯参数，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="67"/>
        <source>正在切换主通道源，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="68"/>
        <source>正在切换副通道源，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="69"/>
        <source>正在设置显示模式，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="70"/>
        <source>正在加载模板，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="71"/>
        <source>正在保存模板，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="72"/>
        <source>正在删除模板，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="73"/>
        <source>正在设置监控阈值，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="74"/>
        <source>正在设置Fn1按键指向的功能，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="75"/>
        <source>正在设置备份源，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="76"/>
        <source>正在设置ADC校准，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="77"/>
        <source>正在设置VGA自动调整，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="78"/>
        <source>正在设置去隔行，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="79"/>
        <source>正在设置智能灰阶，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="80"/>
        <source>正在设置3D降噪，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="81"/>
        <source>正在设置3D模式，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="82"/>
        <source>正在3D设置，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="83"/>
        <source>正在设置特效切换，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="84"/>
        <source>正在硬件锁屏，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="85"/>
        <source>正在设置零帧延迟，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="86"/>
        <source>正在设置拼接参数，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="87"/>
        <source>正在设置主画面参数，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="88"/>
        <source>正在设置主画面参数到其它，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="89"/>
        <source>正在设置副画面参数，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="90"/>
        <source>正在设置排布方式，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="91"/>
        <source>正在设置位深，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="92"/>
        <source>正在设置视频源的类型，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="93"/>
        <source>正在设置EDID，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="94"/>
        <source>正在切换EDID，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="95"/>
        <source>正在调节音量，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="96"/>
        <source>正在启用或者禁用音频，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="97"/>
        <source>正在设置音频模式，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="98"/>
        <source>正在同步视频源，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="99"/>
        <source>正在设置PIP布局，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="100"/>
        <source>正在设置3D，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="101"/>
        <location filename="../shell/KRelayResultText.cpp" line="102"/>
        <source>正在设置自测试画面，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="103"/>
        <source>正在刷新设备，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="104"/>
        <source>正在恢复出厂，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="105"/>
        <source>正在升级，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="106"/>
        <source>正在重连设备，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="107"/>
        <source>正在参数固化，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="108"/>
        <source>正在主副画面交换，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="109"/>
        <source>正在设置播放操作，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="110"/>
        <source>正在设置开关声音操作，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="111"/>
        <source>正在设置U盘播放音量大小，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="112"/>
        <source>正在设置循环方式，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="113"/>
        <source>正在设置U盘接口选择，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="114"/>
        <source>正在设备重命名，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="115"/>
        <source>正在设置镜像翻转，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="144"/>
        <source>失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="146"/>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="155"/>
        <source>正在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="160"/>
        <source>当前设备：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="177"/>
        <location filename="../shell/KRelayResultText.cpp" line="196"/>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="179"/>
        <source>，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="192"/>
        <source>正在升级设备：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="194"/>
        <source>正在升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="196"/>
        <source>当前更新进度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="205"/>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="195"/>
        <location filename="../shell/MainWindow.cpp" line="588"/>
        <source>k-relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="358"/>
        <source>设备未连接或正忙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="398"/>
        <location filename="../shell/MainWindow.cpp" line="494"/>
        <location filename="../shell/MainWindow.cpp" line="513"/>
        <location filename="../shell/MainWindow.cpp" line="514"/>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="398"/>
        <source>确定返回出厂设置吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="398"/>
        <location filename="../shell/MainWindow.cpp" line="494"/>
        <location filename="../shell/MainWindow.cpp" line="514"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="398"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="768"/>
        <source>文件保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="769"/>
        <source>文件保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../krelaydll.cpp" line="74"/>
        <location filename="../standalone/main.cpp" line="24"/>
        <source>初始化日志文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="154"/>
        <source>参数无效</source>
        <translation>Недопустимые параметры</translation>
    </message>
</context>
<context>
    <name>SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="155"/>
        <source>回读主画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="156"/>
        <source>回读所有参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="157"/>
        <source>回读副画面参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="208"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="232"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="222"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="272"/>
        <source>读取位深时数据解析错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="317"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="558"/>
        <source>设置当前要操作的源失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="345"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="361"/>
        <source>读取EDID错误</source>
        <translation>Ошибка чтения EDID</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="397"/>
        <source>数据解析错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="238"/>
        <source>服务退出</source>
        <translation>Служба завершила работу</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="261"/>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="270"/>
        <source>固件升级不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="286"/>
        <source>固件升级失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="68"/>
        <source>K-Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="76"/>
        <source>V1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="105"/>
        <source>Copyright © Tessmate. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
