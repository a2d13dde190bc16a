<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="177"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>BrowseDeviceWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="34"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="104"/>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="44"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="106"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="81"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="107"/>
        <source>发现新设备</source>
        <translation>New device found</translation>
    </message>
</context>
<context>
    <name>BrowseInfoPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="120"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="312"/>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="143"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="314"/>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="171"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="316"/>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyAudioWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="27"/>
        <source>跟随模式</source>
        <translation>Follow mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="28"/>
        <source>固定模式</source>
        <translation>Fixed mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="141"/>
        <source>启用音频输出</source>
        <translation>Enable audio output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="142"/>
        <source>USB源音频输出</source>
        <translation>USB source audio output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="143"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="144"/>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="145"/>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyColortWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="24"/>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="25"/>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="26"/>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="27"/>
        <source>锐度</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="121"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="122"/>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyInputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="116"/>
        <source>源类型</source>
        <translation>Source type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="117"/>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="118"/>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="119"/>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="120"/>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="121"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyOutputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="100"/>
        <source>拼接带载</source>
        <translation>Splicing</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="101"/>
        <source>视频源同步</source>
        <translation>Video source sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="102"/>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="103"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyPriviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="181"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="182"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="183"/>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="184"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="185"/>
        <source>协议版本</source>
        <translation>Protocol version</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="188"/>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="189"/>
        <source>程序版本</source>
        <translation>Program version</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="190"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>BrowsePropertySystemWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="195"/>
        <source>通道切换特效</source>
        <translation>Channel switch effect</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="196"/>
        <source>启用3D</source>
        <translation>Enable 3D</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="197"/>
        <source>3D设置</source>
        <translation>3D settings</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="198"/>
        <source>左眼优先</source>
        <translation>Left eye first</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="199"/>
        <source>右眼优先</source>
        <translation>Right eye first</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="200"/>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="201"/>
        <source>上下</source>
        <translation>Top-bottom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="202"/>
        <source>左右</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="203"/>
        <source>续帧</source>
        <translation>Frame sequential</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="204"/>
        <source>液晶锁定</source>
        <translation>LCD lock</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="205"/>
        <source>智能灰阶</source>
        <translation>Smart grey scale</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="206"/>
        <source>去隔行</source>
        <translation>De-interlace</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="207"/>
        <source>零帧延迟</source>
        <translation>Zero frame delay</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="208"/>
        <source>3D降噪</source>
        <translation>3D noise reduction</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="209"/>
        <source>VGA自动调整</source>
        <translation>VGA auto adjust</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="210"/>
        <source>ADC校准</source>
        <translation>ADC calibration</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="480"/>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="480"/>
        <source>镜像翻转已开启！</source>
        <translation>Mirror flip is on!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="480"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="176"/>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="188"/>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="176"/>
        <source>瞬切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="177"/>
        <source>淡入淡出</source>
        <translation>Fade in and out</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="177"/>
        <source>弹出</source>
        <translation>Pop up</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="178"/>
        <source>中心收缩</source>
        <translation>Shrink to centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="178"/>
        <source>中心放大</source>
        <translation>Grow from centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="179"/>
        <source>左上收缩</source>
        <translation>Shrink to top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="179"/>
        <source>左上放大</source>
        <translation>Grow from top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="189"/>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="190"/>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="191"/>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="192"/>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="193"/>
        <source>较高</source>
        <translation>Fairly high</translation>
    </message>
</context>
<context>
    <name>BrowsePropertyWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="26"/>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="26"/>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="27"/>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="27"/>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="28"/>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="28"/>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>ConfigurationSettingDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="41"/>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="42"/>
        <source>排列方式</source>
        <translation>Arrangement</translation>
    </message>
</context>
<context>
    <name>CustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="78"/>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="79"/>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="80"/>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="81"/>
        <source>子输入</source>
        <translation>Sub-input</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="82"/>
        <source>更多</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="236"/>
        <source>服务未连接</source>
        <translation>The service is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="242"/>
        <source>注册服务失败</source>
        <translation>Registering with the service failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="271"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="275"/>
        <source>未找到设备</source>
        <translation>No device was found</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="295"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>DrawerItemKrelay</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="28"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="35"/>
        <source>数量</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="47"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="48"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="49"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="89"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
<context>
    <name>InputMoreWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="16"/>
        <source>水平前肩</source>
        <translation>H front porch</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="16"/>
        <source>水平总数</source>
        <translation>H total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="17"/>
        <source>水平同步</source>
        <translation>H sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="17"/>
        <source>垂直前肩</source>
        <translation>V front porch</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>垂直总数</source>
        <translation>V total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>垂直同步</source>
        <translation>V sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="77"/>
        <source>水平极性</source>
        <translation>H polarity</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="78"/>
        <source>垂直极性</source>
        <translation>V polarity</translation>
    </message>
</context>
<context>
    <name>OutPutCustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="38"/>
        <source>在布局视图中调整输出窗口</source>
        <translation>Adjust the output window in the layout view</translation>
    </message>
</context>
<context>
    <name>OutPutMainScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="136"/>
        <source>主画面</source>
        <translation>Main picture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="137"/>
        <source>禁用缩放</source>
        <translation>Scaling off</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="138"/>
        <source>自定义缩放</source>
        <translation>Custom scaling</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="139"/>
        <source>自动全屏缩放</source>
        <translation>Auto full-screen scaling</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="140"/>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="141"/>
        <source>输出大小</source>
        <translation>Output size</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="142"/>
        <source>输出位置</source>
        <translation>Output position</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="143"/>
        <source>应用至所有源</source>
        <translation>Apply to all sources</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="144"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>OutPutSecondScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="40"/>
        <source>启用副画面</source>
        <translation>Enable second picture</translation>
    </message>
</context>
<context>
    <name>PreinstallWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="55"/>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="56"/>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
</context>
<context>
    <name>PropertyPriviewProtocolVersion</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="45"/>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="46"/>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="154"/>
        <source>参数无效</source>
        <translation>Invalid parameters</translation>
    </message>
</context>
<context>
    <name>SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="155"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="156"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="157"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="208"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="232"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Invalid parameters while reading the EDID: the number of source links is unknown</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="222"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Reading the EDID: the source type is not known</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="272"/>
        <source>读取位深时数据解析错误</source>
        <translation>Reading the splice data: the reply could not be parsed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="317"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="558"/>
        <source>设置当前要操作的源失败</source>
        <translation>Selecting the source to work on failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="345"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="361"/>
        <source>读取EDID错误</source>
        <translation>Reading the EDID failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="397"/>
        <source>数据解析错误</source>
        <translation>The reply could not be parsed</translation>
    </message>
</context>
<context>
    <name>SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="238"/>
        <source>服务退出</source>
        <translation>The service exited</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="261"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="270"/>
        <source>固件升级不可用</source>
        <translation>Firmware upgrade is not available</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="286"/>
        <source>固件升级失败</source>
        <translation>The firmware upgrade failed</translation>
    </message>
</context>
<context>
    <name>SpliceShowWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="26"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="28"/>
        <source>水平总点数</source>
        <translation>Horizontal total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="26"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="29"/>
        <source>垂直总点数</source>
        <translation>Vertical total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="27"/>
        <source>拼接行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="27"/>
        <source>拼接列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="28"/>
        <source>带载区域位置</source>
        <translation>Load area position</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="29"/>
        <source>带载宽度</source>
        <translation>Load width</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="30"/>
        <source>带载高度</source>
        <translation>Load height</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="30"/>
        <source>起始X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="31"/>
        <source>起始Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="102"/>
        <source>等分</source>
        <translation>Equal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="103"/>
        <source>不等分</source>
        <translation>Unequal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="106"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>addDeviceDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="64"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="143"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="144"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="145"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="146"/>
        <source>个数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="114"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="147"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="119"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="148"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>无选中项！</source>
        <translation>Nothing is selected!</translation>
    </message>
</context>
</TS>
